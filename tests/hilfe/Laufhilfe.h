#pragma once
// Runs of the command line and the window's session, shared by the core tests and the Qt tests.
#include <filesystem>
#include <string>

namespace laufhilfe {

// A folder shaped like the executable's: the test pictures beside the level files written into it.
class Spielordner {
 public:
  Spielordner();
  ~Spielordner();
  Spielordner(const Spielordner&) = delete;
  Spielordner& operator=(const Spielordner&) = delete;
  // Writes a file into the folder and returns its path.
  std::string Schreibe(const std::string& name, const std::string& inhalt) const;
  std::string Pfad(const std::string& name) const { return (ordner / name).string(); }
  std::string Lies(const std::string& name) const;
  std::filesystem::path ordner;
};

// A second level: a start above a long floor and the goal close by on it.
std::string ZweitesLevel();

// Plays a run through everything a player can do in the window while a session records it to
// lauf.txt, with its trace in aufgenommen.spur: keys, late steps, mouse, boxes with answers and
// error boxes. Throws std::runtime_error when the run does not go as planned.
void NimmImFensterAuf(const Spielordner& o);

}  // namespace laufhilfe
