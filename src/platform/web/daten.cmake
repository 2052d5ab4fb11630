# Copies what the page packs: bilder/, sounds/ and the levels with their proofs.
file(REMOVE_RECURSE ${ZIEL})
file(MAKE_DIRECTORY ${ZIEL})
file(COPY ${QUELLE}/bilder ${QUELLE}/sounds DESTINATION ${ZIEL})
file(GLOB level ${QUELLE}/Map*.txt)
file(COPY ${level} DESTINATION ${ZIEL})
