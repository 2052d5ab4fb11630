#include "Datei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::string Grund(int fehler) {
  switch (fehler) {
    case ENOENT:
    case ENOTDIR:
      return "Datei nicht gefunden";
    case EACCES:
    case EPERM:
      return "keine Leserechte";
    case EISDIR:
      return "das ist ein Ordner, keine Datei";
    default:
      return std::strerror(fehler);
  }
}

template <class Puffer>
Puffer Lies(const std::filesystem::path& pfad, const std::string& art, const std::string& name) {
  const std::string gezeigt = name.empty() ? pfad.string() : name;
  auto fehler = [&](const std::string& grund) {
    std::string text = art + " \"" + gezeigt + "\" kann nicht geöffnet werden";
    if (gezeigt != pfad.string()) text += " (" + pfad.string() + ")";
    return Fehler(text + ": " + grund + ".");
  };
  if (pfad.empty()) throw fehler("kein Name angegeben");
  Deskriptor d{open(pfad.c_str(), O_RDONLY | O_CLOEXEC)};
  if (d.fd < 0) throw fehler(Grund(errno));
  struct stat st {};
  if (fstat(d.fd, &st) != 0) throw fehler(Grund(errno));
  // A folder opens like a file on Linux and fails only at the first read.
  if (S_ISDIR(st.st_mode)) throw fehler(Grund(EISDIR));
  // Pipes are fine (a shell's <(...)); devices like /dev/zero would never end.
  if (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode)) throw fehler("das ist keine gewöhnliche Datei");
  if (static_cast<std::uintmax_t>(st.st_size) > kGroessteDatei)
    throw fehler("zu groß (" + std::to_string(st.st_size >> 20) + " MB)");
  Puffer inhalt;
  inhalt.reserve(static_cast<std::size_t>(st.st_size));
  char stueck[65536];
  for (;;) {
    const ssize_t n = read(d.fd, stueck, sizeof stueck);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      throw fehler("Lesefehler, " + Grund(errno));
    }
    if (inhalt.size() + static_cast<std::size_t>(n) > kGroessteDatei) throw fehler("zu groß");
    inhalt.insert(inhalt.end(), stueck, stueck + n);
  }
  return inhalt;
}

}  // namespace

std::string LeseDatei(const std::filesystem::path& pfad, const std::string& art, const std::string& name) {
  return Lies<std::string>(pfad, art, name);
}

std::vector<unsigned char> LeseBytes(const std::filesystem::path& pfad, const std::string& art,
                                     const std::string& name) {
  return Lies<std::vector<unsigned char>>(pfad, art, name);
}
