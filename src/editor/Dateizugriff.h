#pragma once
#include <QString>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Sprache.h"

// The editor's reads and writes of levels, recordings and proofs, through the game's own file
// code: a FIFO, device or folder is refused and the size bounded; a write is whole or not at all,
// through links, keeping mode and owner.

// The file's text; nothing when it cannot be read, the reason then in fehler.
std::optional<std::string> LiesDatei(const QString& pfad, std::string* fehler = nullptr,
                                     Sprache sprache = Sprache::Deutsch);
// Empty when written, else the reason.
QString SchreibeDatei(const QString& pfad, const std::string& text, Sprache sprache = Sprache::Deutsch);
// A path of Qt's as the file system names it.
std::filesystem::path Dateipfad(const QString& pfad);
