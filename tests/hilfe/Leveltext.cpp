/*
 * Builds level files as text, one comma-separated record per object. The helpers for single
 * objects pick the record type and any trailing fields, Satz puts the ten common fields in front,
 * Zeile joins them, and Level stacks the finished records into a file. Values are written as
 * given, without a check.
 */
#include "Leveltext.h"

namespace leveltext {

std::string N(std::int64_t v) { return std::to_string(v); }

// The last field ends in a comma too: {"7", "20"} gives "7,20,". A comma inside a field would
// shift those after it.
std::string Zeile(const std::vector<std::string>& felder) {
  std::string z;
  for (const auto& f : felder) z += f + ",";
  return z;
}

// The count on the first line comes from the vector, so it matches the records that follow.
std::string Level(const std::vector<std::string>& datensaetze, const std::string& hintergrund) {
  std::string t = std::to_string(datensaetze.size()) + "\n";
  for (const auto& d : datensaetze) t += d + "\n";
  return t + hintergrund + "\n";
}

std::string Satz(int art, int x, int y, int b, int h, const std::string& feld8, bool toedlich, const std::string& bild,
                 const std::vector<std::string>& weitere) {
  // Counted from 1, x is field 2, y 3, width 4, height 6 and the picture 10; weitere starts at
  // field 11.
  std::vector<std::string> felder = {N(art), N(x), N(y), N(b), "1", N(h), "1", feld8, toedlich ? "true" : "false",
                                     bild};
  felder.insert(felder.end(), weitere.begin(), weitere.end());
  return Zeile(felder);
}

std::string Startmarke(int x, int y, int b, int h, const std::string& bild) {
  return Satz(1, x, y, b, h, "0", false, bild);
}

std::string Block(int x, int y, int b, int h, int nummer, bool toedlich, const std::string& bild) {
  return Satz(7, x, y, b, h, "0", toedlich, bild, {N(nummer)});
}

std::string BewegterBlock(int x, int y, int b, int h, int nummer, int schrittX, int minX, int maxX, bool toedlich,
                          const std::string& bild) {
  // After the number in field 11 come the x limits, the y limits and the two steps. The y step is
  // 0, so its limits are just set far out.
  return Satz(2, x, y, b, h, "0", toedlich, bild, {N(nummer), N(minX), N(maxX), "-100000", "100000", N(schrittX), "0"});
}

std::string Aufzug(int x, int y, int b, int h, int nummer, int schrittY, int minY, int maxY, const std::string& bild) {
  return Satz(2, x, y, b, h, "0", false, bild, {N(nummer), "-100000", "100000", N(minY), N(maxY), "0", N(schrittY)});
}

std::string Gegner(int x, int y, int b, int h, const std::string& bild, int tempoX, int tempoY) {
  return Satz(16, x, y, b, h, "0", false, bild, {N(tempoX), N(tempoY)});
}

std::string Checkpunkt(int x, int y, int b, int h) { return Satz(10, x, y, b, h, "0", false, "respawn"); }

}  // namespace leveltext
