#include "Datei.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>
#include <streambuf>
#include <cerrno>
#include <cstring>

#include "Fehler.h"

namespace {

// Closes the descriptor on every way out.
struct Deskriptor {
  int fd;
  ~Deskriptor() {
    if (fd >= 0) close(fd);
  }
};

std::string Grund(int fehler, Sprache sprache = Sprache::Deutsch) {
  switch (fehler) {
    case ENOENT:
    case ENOTDIR:
      return Text(sprache, "Datei nicht gefunden");
    case EACCES:
    case EPERM:
      return Text(sprache, "keine Leserechte");
    case EISDIR:
      return Text(sprache, "das ist ein Ordner, keine Datei");
    default:
      return std::strerror(fehler);
  }
}

template <class Puffer>
Puffer Lies(const std::filesystem::path& pfad, const std::string& art, const std::string& name, std::uintmax_t groesste,
            Sprache sprache) {
  const std::string gezeigt = name.empty() ? pfad.string() : name;
  auto fehler = [&](const std::string& grund) {
    std::string text = Text(sprache, "%1 \"%2\" kann nicht geöffnet werden", {Text(sprache, art), gezeigt});
    if (gezeigt != pfad.string()) text += " (" + pfad.string() + ")";
    return Fehler(text + ": " + grund + ".");
  };
  auto pruefe = [&](const struct stat& st) {
    // A folder opens like a file on Linux and fails only at the first read.
    if (S_ISDIR(st.st_mode)) throw fehler(Grund(EISDIR, sprache));
    // A FIFO without a writer blocks the open, a device like /dev/zero never ends.
    if (!S_ISREG(st.st_mode)) throw fehler(Text(sprache, "das ist keine gewöhnliche Datei"));
    if (static_cast<std::uintmax_t>(st.st_size) > groesste)
      throw fehler(Text(sprache, "zu groß (%1 Bytes, erlaubt sind höchstens %2)",
                        {std::to_string(st.st_size), std::to_string(groesste)}));
  };
  if (pfad.empty()) throw fehler(Text(sprache, "kein Name angegeben"));
  // Looked at before the open, so nothing that is not a plain file is ever opened.
  struct stat vorher {};
  if (stat(pfad.c_str(), &vorher) != 0) throw fehler(Grund(errno, sprache));
  pruefe(vorher);
  // Non-blocking in case the path was swapped for a FIFO in between; a plain file ignores it.
  Deskriptor d{open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
  if (d.fd < 0) throw fehler(Grund(errno, sprache));
  struct stat st {};
  if (fstat(d.fd, &st) != 0) throw fehler(Grund(errno, sprache));
  pruefe(st);
  Puffer inhalt;
  inhalt.reserve(static_cast<std::size_t>(st.st_size));
  char stueck[65536];
  for (;;) {
    const ssize_t n = read(d.fd, stueck, sizeof stueck);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      throw fehler(Text(sprache, "Lesefehler, %1", {Grund(errno, sprache)}));
    }
    if (inhalt.size() + static_cast<std::size_t>(n) > groesste) throw fehler(Text(sprache, "zu groß"));
    inhalt.insert(inhalt.end(), stueck, stueck + n);
  }
  return inhalt;
}

}  // namespace

std::string LeseDatei(const std::filesystem::path& pfad, const std::string& art, const std::string& name,
                      std::uintmax_t groesste, Sprache sprache) {
  return Lies<std::string>(pfad, art, name, groesste, sprache);
}

std::vector<unsigned char> LeseBytes(const std::filesystem::path& pfad, const std::string& art, const std::string& name,
                                     std::uintmax_t groesste, Sprache sprache) {
  return Lies<std::vector<unsigned char>>(pfad, art, name, groesste, sprache);
}

std::optional<std::string> KeinSchlichterName(const std::string& name, Sprache sprache) {
  if (name.empty()) return Text(sprache, "der Name ist leer");
  if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos)
    return Text(sprache, "ein Name ohne Ordner wird erwartet (kein \"/\" oder \"\\\")");
  if (name.find("..") != std::string::npos) return Text(sprache, "\"..\" ist in einem Namen nicht erlaubt");
  if (name.find('\0') != std::string::npos) return Text(sprache, "der Name enthält ein Nullzeichen");
  return std::nullopt;
}

namespace {

bool InGruppe(gid_t gruppe) {
  if (getegid() == gruppe) return true;
  const int n = getgroups(0, nullptr);
  if (n <= 0) return false;
  std::vector<gid_t> gruppen(static_cast<std::size_t>(n));
  const int m = getgroups(n, gruppen.data());
  for (int i = 0; i < m; ++i)
    if (gruppen[static_cast<std::size_t>(i)] == gruppe) return true;
  return false;
}

Fehler Schreibfehler(const std::filesystem::path& pfad, const std::string& grund, Sprache sprache) {
  return Fehler(
      Text(sprache, "%1 \"%2\" kann nicht geschrieben werden: %3.", {Text(sprache, "Datei"), pfad.string(), grund}));
}

}  // namespace

std::filesystem::path ZielDerVerknuepfung(const std::filesystem::path& pfad, Sprache sprache) {
  std::filesystem::path p = pfad;
  // As many steps as the kernel follows before it gives up (ELOOP).
  for (int schritt = 0; schritt < 40; ++schritt) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(p, ec))) return p;
    const std::filesystem::path ziel = std::filesystem::read_symlink(p, ec);
    if (ec) return p;
    p = ziel.is_absolute() ? ziel : p.parent_path() / ziel;
  }
  throw Schreibfehler(pfad, Text(sprache, "zu viele symbolische Verknüpfungen hintereinander"), sprache);
}

std::optional<std::string> NichtBeschreibbar(const std::filesystem::path& pfad, Sprache sprache) {
  struct stat st {};
  if (stat(pfad.c_str(), &st) != 0) return std::nullopt;
  if (S_ISDIR(st.st_mode)) return Text(sprache, "das ist ein Ordner, keine Datei");
  const uid_t ich = geteuid();
  if (st.st_uid == ich) {
    if (st.st_mode & S_IWUSR) return std::nullopt;
    return Text(sprache, "die Datei ist schreibgeschützt (keine Schreibrechte für ihren Besitzer)");
  }
  if ((st.st_mode & S_IWGRP) && InGruppe(st.st_gid)) return std::nullopt;
  if (st.st_mode & S_IWOTH) return std::nullopt;
  return Text(sprache, "die Datei gehört einem anderen Benutzer (Nummer %1) und ist für Sie nicht beschreibbar",
              {std::to_string(st.st_uid)});
}

namespace {

// Why a symbolic link on the way to pfad must not be followed for writing: one that another user
// made (a link planted in a shared folder would have us replace the file it names). Links of
// the user and of root are followed.
std::optional<std::string> FremdeVerknuepfung(const std::filesystem::path& pfad, Sprache sprache) {
  std::filesystem::path p = pfad;
  for (int schritt = 0; schritt < 40; ++schritt) {
    struct stat st {};
    if (lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return std::nullopt;
    if (st.st_uid != geteuid() && st.st_uid != 0)
      return Text(sprache,
                  "\"%1\" ist eine symbolische Verknüpfung eines anderen Benutzers (Nummer %2); ihr wird nicht "
                  "gefolgt",
                  {p.string(), std::to_string(st.st_uid)});
    std::error_code ec;
    const std::filesystem::path ziel = std::filesystem::read_symlink(p, ec);
    if (ec) return std::nullopt;
    p = ziel.is_absolute() ? ziel : p.parent_path() / ziel;
  }
  return std::nullopt;
}

std::string Hex8(std::uint32_t n) {
  static constexpr char kZiffern[] = "0123456789abcdef";
  std::string s(8, '0');
  for (int i = 7; i >= 0; --i, n >>= 4) s[static_cast<std::size_t>(i)] = kZiffern[n & 15];
  return s;
}

}  // namespace

// Collects what a streaming writer gives and hands it to the file in large pieces.
class Ausgabedatei::Puffer : public std::streambuf {
 public:
  explicit Puffer(Ausgabedatei& d) : d_(d) { setp(stueck_, stueck_ + sizeof stueck_); }
  // The first fault, kept for Uebernimm.
  std::optional<std::string> fehler;

  bool Leere() {
    const std::ptrdiff_t n = pptr() - pbase();
    setp(stueck_, stueck_ + sizeof stueck_);
    if (n == 0 || fehler) return !fehler;
    try {
      d_.Schreibe(std::string_view(stueck_, static_cast<std::size_t>(n)));
    } catch (const Fehler& e) {
      fehler = e.what();
    }
    return !fehler;
  }

 protected:
  int_type overflow(int_type c) override {
    if (!Leere()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(c);
      pbump(1);
    }
    return traits_type::not_eof(c);
  }
  int sync() override { return Leere() ? 0 : -1; }

 private:
  Ausgabedatei& d_;
  char stueck_[65536];
};

Fehler Ausgabedatei::Fehlschlag(const std::string& grund) const {
  return Fehler(Text(sprache_, "%1 \"%2\" kann nicht geschrieben werden: %3.", {Text(sprache_, art_), pfad_.string(), grund}));
}

Ausgabedatei::Ausgabedatei(const std::filesystem::path& pfad, Sprache sprache, int warteMs, const std::string& art)
    : pfad_(pfad), sprache_(sprache), art_(art) {
  if (pfad.empty()) throw Fehlschlag(Text(sprache, "kein Name angegeben"));
  if (auto grund = FremdeVerknuepfung(pfad, sprache)) throw Fehlschlag(*grund);
  struct stat st {};
  if (stat(pfad.c_str(), &st) == 0 && S_ISCHR(st.st_mode)) {
    // /dev/null, /dev/full, a terminal: nothing to put in place, nothing to lock.
    direkt_ = true;
    ziel_ = neu_ = pfad;
    fd_ = open(pfad.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) throw Fehlschlag(std::strerror(errno));
    return;
  }
  try {
    ziel_ = ZielDerVerknuepfung(pfad, sprache);
  } catch (const Fehler&) {
    throw Fehlschlag(Text(sprache, "zu viele symbolische Verknüpfungen hintereinander"));
  }
  const std::filesystem::path ordner = ziel_.parent_path().empty() ? "." : ziel_.parent_path();
  const std::string name = ziel_.filename().string();
  if (name.empty() || name == "." || name == "..") throw Fehlschlag(Text(sprache, "das ist ein Ordner, keine Datei"));
  if (auto grund = NichtBeschreibbar(ziel_, sprache)) throw Fehlschlag(*grund);
  struct stat alt {};
  const bool gibtEs = lstat(ziel_.c_str(), &alt) == 0;
  if (gibtEs && !S_ISREG(alt.st_mode)) throw Fehlschlag(Text(sprache, "das ist keine gewöhnliche Datei"));
  struct stat o {};
  if (stat(ordner.c_str(), &o) != 0 || !S_ISDIR(o.st_mode))
    throw Fehlschlag(Text(sprache, "den Ordner \"%1\" gibt es nicht", {ordner.string()}));

  // The lock first: whoever holds it is the only one creating, writing and renaming here.
  sperre_ = ordner / ("." + name + ".lock");
  for (int gewartet = 0, versuch = 0;; ++versuch) {
    // Read-only and non-blocking: a planted file is neither changed nor waited on.
    sperrFd_ = open(sperre_.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (sperrFd_ < 0) {
      const int e = errno;
      throw Fehlschlag(e == ELOOP    ? Text(sprache, "die Sperrdatei \"%1\" ist eine symbolische Verknüpfung",
                                            {sperre_.string()})
                       : e == EACCES ? Text(sprache, "die Sperrdatei \"%1\" lässt sich nicht öffnen (keine Rechte)",
                                            {sperre_.string()})
                                     : std::string(std::strerror(e)));
    }
    struct stat s {};
    if (fstat(sperrFd_, &s) != 0 || !S_ISREG(s.st_mode)) {
      Verwirf();
      throw Fehlschlag(Text(sprache, "die Sperrdatei \"%1\" ist keine gewöhnliche Datei", {sperre_.string()}));
    }
    if (flock(sperrFd_, LOCK_EX | LOCK_NB) != 0) {
      close(sperrFd_);
      sperrFd_ = -1;
      if (errno != EWOULDBLOCK || gewartet >= warteMs)
        throw Fehlschlag(Text(sprache, "ein anderer Lauf schreibt die Datei gerade (Sperrdatei \"%1\")",
                              {sperre_.string()}));
      usleep(10'000);
      gewartet += 10;
      continue;
    }
    // The holder before may have removed the lock file after we opened it: then ours locks nothing.
    struct stat jetzt {};
    if (lstat(sperre_.c_str(), &jetzt) == 0 && jetzt.st_dev == s.st_dev && jetzt.st_ino == s.st_ino) break;
    close(sperrFd_);
    sperrFd_ = -1;
    if (versuch > 100) throw Fehlschlag(Text(sprache, "ein anderer Lauf schreibt die Datei gerade (Sperrdatei \"%1\")",
                                            {sperre_.string()}));
  }

  // Created, never opened: a name that is taken, by a file or a link, is passed over.
  std::random_device zufall;
  for (int versuch = 0; fd_ < 0; ++versuch) {
    neu_ = ordner / (versuch == 0 ? name + ".teil" : name + "." + Hex8(zufall()) + ".teil");
    fd_ = open(neu_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, gibtEs ? 0600 : 0644);
    if (fd_ < 0 && (errno != EEXIST || versuch > 100)) {
      const int e = errno;
      neu_.clear();
      Verwirf();
      throw Fehlschlag(e == EACCES ? Text(sprache, "keine Schreibrechte im Ordner") : std::strerror(e));
    }
  }
  if (gibtEs) {
    if (fchmod(fd_, alt.st_mode & 07777) != 0) {
      const int e = errno;
      Verwirf();
      throw Fehlschlag(Text(sprache, "Rechte: %1", {std::strerror(e)}));
    }
    // Only root may give a file away; a member may still keep the group.
    if (fchown(fd_, alt.st_uid, alt.st_gid) != 0) {
      const int nurGruppe = fchown(fd_, static_cast<uid_t>(-1), alt.st_gid);
      (void)nurGruppe;
    }
  }
}

Ausgabedatei::~Ausgabedatei() { Verwirf(); }

void Ausgabedatei::Schreibe(std::string_view text) {
  if (fd_ < 0) throw Fehlschlag(Text(sprache_, "Schreibfehler, %1", {std::strerror(EBADF)}));
  for (std::size_t geschrieben = 0; geschrieben < text.size();) {
    const ssize_t n = write(fd_, text.data() + geschrieben, text.size() - geschrieben);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw Fehlschlag(Text(sprache_, "Schreibfehler, %1", {std::strerror(errno)}));
    geschrieben += static_cast<std::size_t>(n);
  }
}

void Ausgabedatei::Kuerze(std::uintmax_t laenge) {
  if (direkt_) return;
  if (puffer_) puffer_->Leere();
  if (fd_ < 0 || ftruncate(fd_, static_cast<off_t>(laenge)) != 0 ||
      lseek(fd_, static_cast<off_t>(laenge), SEEK_SET) < 0)
    throw Fehlschlag(Text(sprache_, "Schreibfehler, %1", {std::strerror(fd_ < 0 ? EBADF : errno)}));
}

std::ostream& Ausgabedatei::Strom() {
  if (!strom_) {
    puffer_ = std::make_unique<Puffer>(*this);
    strom_ = std::make_unique<std::ostream>(puffer_.get());
  }
  return *strom_;
}

void Ausgabedatei::Uebernimm() {
  auto scheitere = [&](const std::string& grund) {
    Verwirf();
    return Fehlschlag(grund);
  };
  if (fd_ < 0) throw scheitere(Text(sprache_, "Schreibfehler, %1", {std::strerror(EBADF)}));
  if (puffer_ && (!puffer_->Leere() || puffer_->fehler)) throw scheitere(*puffer_->fehler);
  if (direkt_) {
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0) throw scheitere(Text(sprache_, "Schreibfehler, %1", {std::strerror(errno)}));
    return;
  }
  if (fsync(fd_) != 0) throw scheitere(Text(sprache_, "Schreibfehler, %1", {std::strerror(errno)}));
  // Renamed is the name, not the descriptor: if something else took the name meanwhile, it stays.
  struct stat meine {}, jetzt {};
  if (fstat(fd_, &meine) != 0 || lstat(neu_.c_str(), &jetzt) != 0 || meine.st_dev != jetzt.st_dev ||
      meine.st_ino != jetzt.st_ino) {
    const std::string name = neu_.string();
    neu_.clear();  // no longer ours: not removed
    throw scheitere(Text(sprache_, "die vorläufige Datei \"%1\" wurde inzwischen ersetzt", {name}));
  }
  const int fd = fd_;
  fd_ = -1;
  if (close(fd) != 0) throw scheitere(Text(sprache_, "Schreibfehler, %1", {std::strerror(errno)}));
  if (rename(neu_.c_str(), ziel_.c_str()) != 0) throw scheitere(std::strerror(errno));
  neu_.clear();
  // The rename itself is on disk only once the folder is.
  const std::filesystem::path ordner = ziel_.parent_path().empty() ? "." : ziel_.parent_path();
  Deskriptor o{open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (o.fd >= 0) fsync(o.fd);
  Verwirf();
}

void Ausgabedatei::Verwirf() noexcept {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (!direkt_ && !neu_.empty()) unlink(neu_.c_str());
  neu_.clear();
  if (sperrFd_ >= 0) {
    // Removed while still held, and only our own, so the next writer locks a file that stays.
    struct stat s {}, jetzt {};
    if (fstat(sperrFd_, &s) == 0 && s.st_uid == geteuid() && lstat(sperre_.c_str(), &jetzt) == 0 &&
        jetzt.st_dev == s.st_dev && jetzt.st_ino == s.st_ino)
      unlink(sperre_.c_str());
    close(sperrFd_);
    sperrFd_ = -1;
  }
}

void SchreibeDateiGanz(const std::filesystem::path& pfad, const std::string& text, Sprache sprache) {
  // Another window or the editor may be saving the same file this moment: it takes a blink.
  Ausgabedatei datei(pfad, sprache, 2000);
  datei.Schreibe(text);
  datei.Uebernimm();
}
