#pragma once
// Level files as text, for tests, benchmarks and the fuzzer: record lines of every kind and the
// whole file around them. Every field is closed by a comma, as the reader demands.
#include <cstdint>
#include <string>
#include <vector>

namespace leveltext {

std::string N(std::int64_t v);

// A record line: the fields joined, each closed by a comma.
std::string Zeile(const std::vector<std::string>& felder);
// A whole level file from record lines.
std::string Level(const std::vector<std::string>& datensaetze, const std::string& hintergrund = "hg");

// A record of the ten common fields (kind, X, Y, width, 1, height, 1, field 8, deadly, picture),
// followed by the kind's own fields.
std::string Satz(int art, int x, int y, int b, int h, const std::string& feld8, bool toedlich, const std::string& bild,
                 const std::vector<std::string>& weitere = {});

// Kind 1. The player starts with its left edge and top edge on those of the marker.
std::string Startmarke(int x, int y, int b = 2, int h = 2, const std::string& bild = "start");
// Kind 7.
std::string Block(int x, int y, int b, int h, int nummer, bool toedlich = false, const std::string& bild = "stein");
// Kind 2: moves schrittX per step between minX and maxX; never vertically.
std::string BewegterBlock(int x, int y, int b, int h, int nummer, int schrittX = 0, int minX = -100000,
                          int maxX = 100000, bool toedlich = false, const std::string& bild = "brett");
// Kind 2 moving schrittY per step between minY and maxY; never sideways.
std::string Aufzug(int x, int y, int b, int h, int nummer, int schrittY, int minY, int maxY,
                   const std::string& bild = "brett");
// Kind 16.
std::string Gegner(int x, int y, int b, int h, const std::string& bild, int tempoX = 0, int tempoY = 0);
// Kind 10.
std::string Checkpunkt(int x, int y, int b = 2, int h = 2);

}  // namespace leveltext
