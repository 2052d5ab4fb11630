#pragma once
#include <string>
#include <vector>

// The words of a line of one of the game's text files, split at blanks and tabs.
inline std::vector<std::string> Woerter(const std::string& zeile) {
  const auto leer = [](char c) { return c == ' ' || c == '\t'; };
  std::vector<std::string> w;
  std::size_t i = 0;
  while (i < zeile.size()) {
    while (i < zeile.size() && leer(zeile[i])) ++i;
    const std::size_t anfang = i;
    while (i < zeile.size() && !leer(zeile[i])) ++i;
    if (i > anfang) w.push_back(zeile.substr(anfang, i - anfang));
  }
  return w;
}
