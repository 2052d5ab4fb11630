#include "Datei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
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

Fehler Schreibfehler(const std::filesystem::path& pfad, const std::string& grund, Sprache sprache = Sprache::Deutsch) {
  return Fehler(Text(sprache, "Datei \"%1\" kann nicht geschrieben werden: %2.", {pfad.string(), grund}));
}

}  // namespace

std::filesystem::path ZielDerVerknuepfung(const std::filesystem::path& pfad) {
  std::filesystem::path p = pfad;
  // As many steps as the kernel follows before it gives up (ELOOP).
  for (int schritt = 0; schritt < 40; ++schritt) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(p, ec))) return p;
    const std::filesystem::path ziel = std::filesystem::read_symlink(p, ec);
    if (ec) return p;
    p = ziel.is_absolute() ? ziel : p.parent_path() / ziel;
  }
  throw Schreibfehler(pfad, "zu viele symbolische Verknüpfungen hintereinander");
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

void SchreibeDateiGanz(const std::filesystem::path& pfad, const std::string& text, Sprache sprache) {
  if (pfad.empty()) throw Schreibfehler(pfad, Text(sprache, "kein Name angegeben"), sprache);
  const std::filesystem::path ziel = ZielDerVerknuepfung(pfad);
  if (auto grund = NichtBeschreibbar(ziel, sprache)) throw Schreibfehler(pfad, *grund, sprache);
  struct stat alt {};
  const bool gibtEs = stat(ziel.c_str(), &alt) == 0;
  if (gibtEs && !S_ISREG(alt.st_mode))
    throw Schreibfehler(pfad, Text(sprache, "das ist keine gewöhnliche Datei"), sprache);

  // In the target's folder, so the rename stays on one file system and replaces atomically.
  static std::atomic<unsigned> zaehler{0};
  const std::filesystem::path ordner = ziel.parent_path().empty() ? "." : ziel.parent_path();
  std::filesystem::path neu;
  Deskriptor d{-1};
  for (int versuch = 0; d.fd < 0; ++versuch) {
    neu = ordner /
          ("." + ziel.filename().string() + "." + std::to_string(getpid()) + "-" + std::to_string(zaehler++) + ".neu");
    d.fd = open(neu.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (d.fd < 0 && (errno != EEXIST || versuch > 100))
      throw Schreibfehler(pfad, errno == EACCES ? Text(sprache, "keine Schreibrechte im Ordner") : std::strerror(errno),
                          sprache);
  }
  auto scheitere = [&](const std::string& grund) {
    unlink(neu.c_str());
    return Schreibfehler(pfad, grund, sprache);
  };
  for (std::size_t geschrieben = 0; geschrieben < text.size();) {
    const ssize_t n = write(d.fd, text.data() + geschrieben, text.size() - geschrieben);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw scheitere(Text(sprache, "Schreibfehler, %1", {std::strerror(errno)}));
    geschrieben += static_cast<std::size_t>(n);
  }
  if (gibtEs) {
    if (fchmod(d.fd, alt.st_mode & 07777) != 0) throw scheitere(Text(sprache, "Rechte: %1", {std::strerror(errno)}));
    // Only root may give a file away; a member may still keep the group.
    if (fchown(d.fd, alt.st_uid, alt.st_gid) != 0) {
      const int nurGruppe = fchown(d.fd, static_cast<uid_t>(-1), alt.st_gid);
      (void)nurGruppe;
    }
  }
  if (fsync(d.fd) != 0) throw scheitere(Text(sprache, "Schreibfehler, %1", {std::strerror(errno)}));
  const int fd = d.fd;
  d.fd = -1;
  if (close(fd) != 0) throw scheitere(Text(sprache, "Schreibfehler, %1", {std::strerror(errno)}));
  if (rename(neu.c_str(), ziel.c_str()) != 0) throw scheitere(std::strerror(errno));
  // The rename itself is on disk only once the folder is.
  Deskriptor o{open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (o.fd >= 0) fsync(o.fd);
}
