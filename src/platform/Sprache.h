#pragma once
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

// The language the player reads. German is the source language: every text is written in German
// and looked up by that wording; English is a table beside it. Passed along as a value, never kept
// in a global.
enum class Sprache { Deutsch, Englisch };

// "de" or "en" (--language, the kept setting); anything else is none.
std::optional<Sprache> SpracheAusKuerzel(std::string_view kuerzel);
const char* Kuerzel(Sprache s);

// From locale variables in the order they count (LANGUAGE, LC_ALL, LC_MESSAGES, LANG): the first
// one set decides; a German one ("de", "de_AT.UTF-8", "de:en") gives German, any other English.
// None set, or "C"/"POSIX": English, as for any language the game does not speak.
Sprache SpracheAusLocale(std::initializer_list<const char*> variablen);
// The same from this process's environment.
Sprache SpracheDerUmgebung();

// The text in language s; a German text without an English entry stays German.
std::string Text(Sprache s, std::string_view deutsch);
// The same with %1, %2, ... replaced by the values, in the order given.
std::string Text(Sprache s, std::string_view deutsch, std::initializer_list<std::string_view> werte);
// "N word" for a count in the reports: German keeps the word as written for every number (tools
// read the German reports), English says "1 enemy" but "2 enemies".
std::string Anzahl(Sprache s, std::size_t n, std::string_view deutsch);
