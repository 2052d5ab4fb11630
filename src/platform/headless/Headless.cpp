/*
 * Fakes music and input boxes, recording their use, and wires them into one Plattform.
 */
#include "Headless.h"

#include <system_error>

#include "../Fehler.h"

void StummeMusik::Oeffne(const std::filesystem::path& datei) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(datei, ec))
    throw Fehler("Musikstück kann nicht geöffnet werden: " + datei.string());
  // A failed open throws earlier and keeps the previous piece.
  offen = datei;
  spielt = false;
  ++geoeffnet;
}

std::optional<std::string> SkriptDialoge::Eingabe(const std::string& titel, const std::string&, const std::string&) {
  eingaben.push_back(titel);
  if (antworten.empty()) return std::nullopt;
  auto a = antworten.front();
  antworten.pop_front();
  return a;
}

HeadlessPlattform::HeadlessPlattform(const std::filesystem::path& exeOrdner) {
  p.exeOrdner = exeOrdner;
  // These point at this object's own members, so p must not outlive it.
  p.klang = &klang;
  p.musik = &musik;
  p.dialoge = &dialoge;
}
