#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Sprache.h"

// Larger files are refused before anything is read (the kinds of files have smaller limits in
// Grenzen.h).
constexpr std::uintmax_t kGroessteDatei = 256u << 20;

// The one way the game reads a file from disk: all of it at once. A missing file, a folder, a
// FIFO or device (refused before it is opened, so nothing blocks), a file without read
// permission, a failed read or a file larger than groesste is a Fehler whose German
// text names the file: `ART "NAME" kann nicht geöffnet werden (PFAD): GRUND.` (NAME is the path
// when empty; the path in brackets only when it differs). Never aborts.
// The text is English when sprache is (art is given in German and looked up).
std::string LeseDatei(const std::filesystem::path& pfad, const std::string& art = "Datei", const std::string& name = {},
                      std::uintmax_t groesste = kGroessteDatei, Sprache sprache = Sprache::Deutsch);
std::vector<unsigned char> LeseBytes(const std::filesystem::path& pfad, const std::string& art = "Datei",
                                     const std::string& name = {}, std::uintmax_t groesste = kGroessteDatei,
                                     Sprache sprache = Sprache::Deutsch);

// Why name is not a plain file name inside one folder (empty, a separator '/' or '\\', "..",
// absolute), in German; nothing when it is one. Names from files must not lead elsewhere.
std::optional<std::string> KeinSchlichterName(const std::string& name, Sprache sprache = Sprache::Deutsch);

// Why the user may not overwrite the file at pfad (through symbolic links), in sprache; nothing
// when it may be written or does not exist yet. Decided by the mode bits for the effective user,
// also for root: a file without its owner's write bit, or another user's file without write for
// group or others, counts as not writable, so a protected level is not overwritten by accident.
std::optional<std::string> NichtBeschreibbar(const std::filesystem::path& pfad, Sprache sprache = Sprache::Deutsch);

// The file a path names once its symbolic links are followed; the path itself when it is none.
// The end of the chain need not exist yet.
std::filesystem::path ZielDerVerknuepfung(const std::filesystem::path& pfad);

// Writes text whole or not at all: into a new file beside the link's target, synced and renamed
// over it, so a link stays a link and the target keeps its mode, and owner and group where
// permitted. A file that is not writable (NichtBeschreibbar) is refused. Any fault is a Fehler
// whose text, in sprache, names the file and the reason.
void SchreibeDateiGanz(const std::filesystem::path& pfad, const std::string& text, Sprache sprache = Sprache::Deutsch);
