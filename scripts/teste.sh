#!/usr/bin/env bash
# Set-up, then the whole test suite: a normal build, a build under AddressSanitizer and
# UndefinedBehaviorSanitizer, 45 seconds of fuzzing the level reader and 30 each of the BMP and
# replay readers, 20 of the editor's reader and 30 of --check on a level with its proof.
# With --schnell: the normal build and only the fast tests (label schnell), for the loop while working.
# The whole suite also builds the web page (scripts/web.sh) and tests it against the desktop in
# headless Chromium; MIT_WEB=0 leaves it out, --schnell leaves it out unless MIT_WEB=1.
set -euo pipefail
cd "$(dirname "$0")/.."
schnell=0
case "${1:-}" in
  "") ;;
  --schnell) schnell=1 ;;
  *) echo "Aufruf: $0 [--schnell]" >&2; exit 2 ;;
esac
MIT_XVFB=1 ./scripts/setup.sh
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=offscreen

if [ "${MIT_WEB:-$((1 - schnell))}" = 1 ]; then
  # Built first: the normal build then finds build-web/ and tests the page (label web).
  echo "== Web-Build =="
  ./scripts/web.sh --nur-bauen
fi

echo "== Normaler Build =="
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C build -j2
if [ "$schnell" = 1 ]; then
  ctest --test-dir build -j2 --output-on-failure --timeout 300 -L schnell
  echo "Schnelle Tests bestanden."
  exit 0
fi
ctest --test-dir build -j2 --output-on-failure --timeout 300

echo "== Build mit ASan + UBSan =="
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPLIMM_SANITIZE=ON -DPLIMM_BENCH=OFF >/dev/null
ninja -C build-san -j2
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
  ctest --test-dir build-san -j2 --output-on-failure --timeout 600

echo "== Fuzzing des Level-Lesers (45 s) =="
CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLIMM_FUZZ=ON \
  -DPLIMM_SANITIZE=ON -DPLIMM_QT=OFF -DPLIMM_TESTS=OFF -DPLIMM_BENCH=OFF >/dev/null
ninja -C build-fuzz -j2 plimmjagd_fuzz_level plimmjagd_fuzz_bmp plimmjagd_fuzz_replay plimmjagd_fuzz_levelsatz \
  plimmjagd_fuzz_beweis
mkdir -p build-fuzz/korpus build-fuzz/korpus_bmp build-fuzz/korpus_replay build-fuzz/korpus_levelsatz \
  build-fuzz/korpus_beweis
cp fuzz/korpus/* build-fuzz/korpus/
build-fuzz/plimmjagd_fuzz_level -max_total_time=45 -max_len=4096 -print_final_stats=1 build-fuzz/korpus 2>&1 | tail -n 15

echo "== Fuzzing des BMP-Lesers (30 s) =="
cp fuzz/korpus_bmp/* build-fuzz/korpus_bmp/
build-fuzz/plimmjagd_fuzz_bmp -max_total_time=30 -max_len=4096 -print_final_stats=1 build-fuzz/korpus_bmp 2>&1 | tail -n 15

echo "== Fuzzing des Aufzeichnungs-Lesers (30 s) =="
cp fuzz/korpus_replay/* build-fuzz/korpus_replay/
build-fuzz/plimmjagd_fuzz_replay -max_total_time=30 -max_len=4096 -print_final_stats=1 build-fuzz/korpus_replay 2>&1 | tail -n 15

echo "== Fuzzing des Editor-Lesers (20 s) =="
cp fuzz/korpus/* build-fuzz/korpus_levelsatz/
build-fuzz/plimmjagd_fuzz_levelsatz -max_total_time=20 -max_len=4096 -print_final_stats=1 build-fuzz/korpus_levelsatz 2>&1 | tail -n 15

echo "== Fuzzing von --check auf Level und Beweis (30 s, kleine Grenzen) =="
cp fuzz/korpus_beweis/* build-fuzz/korpus_beweis/
build-fuzz/plimmjagd_fuzz_beweis -max_total_time=30 -max_len=4096 -print_final_stats=1 build-fuzz/korpus_beweis 2>&1 | tail -n 15
echo "Alle Tests bestanden."
