#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Fehler.h"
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
// The end of the chain need not exist yet. A chain too long is a Fehler in sprache.
std::filesystem::path ZielDerVerknuepfung(const std::filesystem::path& pfad, Sprache sprache = Sprache::Deutsch);

// The one writer of every file the game writes. The text goes into a temporary file created
// afresh beside the target (NAME.teil, or NAME.XXXXXXXX.teil when that name is taken) with
// O_CREAT | O_EXCL | O_NOFOLLOW, so a file or link planted beside the output is never opened; it
// gets the target's mode (a new file 0644 under the umask), and Uebernimm syncs it and renames it
// over the target. Symbolic links to the target are followed only when they belong to the user or
// to root. A character device (/dev/null, /dev/full) is written in place. A target that is not
// writable (NichtBeschreibbar) is refused at the start. While the file is open a lock is held on
// .NAME.lock beside the target (flock, opened without following links; the kernel lets go of it
// when the process dies): a second writer of the same file waits up to warteMs, then is refused
// with a message naming the file. Every fault is a Fehler whose text, in sprache, reads
// `ART "PFAD" kann nicht geschrieben werden: GRUND.` (art in German, looked up).
// Dropped without Uebernimm, the temporary file is removed and the target stays as it was.
class Ausgabedatei {
 public:
  Ausgabedatei(const std::filesystem::path& pfad, Sprache sprache = Sprache::Deutsch, int warteMs = 0,
               const std::string& art = "Datei");
  ~Ausgabedatei();
  Ausgabedatei(const Ausgabedatei&) = delete;
  Ausgabedatei& operator=(const Ausgabedatei&) = delete;

  // The path given, the file it leads to, and the temporary file (the device itself when Direkt).
  const std::filesystem::path& Pfad() const { return pfad_; }
  const std::filesystem::path& Ziel() const { return ziel_; }
  const std::filesystem::path& Neu() const { return neu_; }
  bool Direkt() const { return direkt_; }

  void Schreibe(std::string_view text);
  // Cuts the temporary file to laenge bytes and goes on writing there (not on a device).
  void Kuerze(std::uintmax_t laenge);
  // A stream into the file, for writers that stream; its faults come out in Uebernimm.
  std::ostream& Strom();
  // Syncs and puts the file in its place; afterwards nothing more is written.
  void Uebernimm();
  // Removes the temporary file and lets go of the lock; the target stays as it was.
  void Verwirf() noexcept;

 private:
  class Puffer;
  Fehler Fehlschlag(const std::string& grund) const;

  std::filesystem::path pfad_, ziel_, neu_, sperre_;
  Sprache sprache_;
  std::string art_;
  int fd_ = -1, sperrFd_ = -1;
  bool direkt_ = false;
  std::unique_ptr<Puffer> puffer_;
  std::unique_ptr<std::ostream> strom_;
};

// Writes text whole or not at all through Ausgabedatei, waiting a little for another writer of
// the same file, so a link stays a link and the target keeps its mode, and owner and group where
// permitted.
void SchreibeDateiGanz(const std::filesystem::path& pfad, const std::string& text, Sprache sprache = Sprache::Deutsch);
