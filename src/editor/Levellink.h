#pragma once
#include <QString>
#include <string>

// The page of the web build serves on this address (scripts/web.sh).
inline const QString kSeitenAdresse = QStringLiteral("http://127.0.0.1:8000/");

// A link that starts the level in the web page: ?level= with the level's text deflated (zlib)
// and written as base64url without padding, as the page reads it.
QString LevelLink(const QString& seite, const std::string& leveltext);
// The level text a link of LevelLink carries; empty when it carries none.
std::string LevelAusLink(const QString& link);
