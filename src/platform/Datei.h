#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The one way the game reads a file from disk: all of it at once. A missing file, a folder, a
// file without read permission, a failed read or an absurdly large file is a Fehler whose German
// text names the file: `ART "NAME" kann nicht geöffnet werden (PFAD): GRUND.` (NAME is the path
// when empty; the path in brackets only when it differs). Never aborts.
std::string LeseDatei(const std::filesystem::path& pfad, const std::string& art = "Datei",
                      const std::string& name = {});
std::vector<unsigned char> LeseBytes(const std::filesystem::path& pfad, const std::string& art = "Datei",
                                     const std::string& name = {});

// Larger files are refused before anything is read (nothing the game reads comes near it).
constexpr std::uintmax_t kGroessteDatei = 256u << 20;
