#include "Spielpad.h"

#include <SDL.h>

#include "../Tastatur.h"

namespace {
constexpr int kWaffen[] = {VK::K1, VK::K2, VK::K3};
SDL_GameController* Controller(void* c) { return static_cast<SDL_GameController*>(c); }
}  // namespace

Spielpad::Spielpad(std::function<void(int vk, bool unten)> taste, std::ostream& meldungen)
    : taste_(std::move(taste)), meldungen_(meldungen) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // No SDL window has the focus here: the Qt window does.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    meldungen_ << "Warnung: Spielpads sind nicht verfügbar (" << SDL_GetError() << ").\n";
    return;
  }
  bereit_ = true;
  // Pads already plugged in arrive as SDL_CONTROLLERDEVICEADDED with the first Pumpe.
}

Spielpad::~Spielpad() {
  if (!bereit_) return;
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(Controller(pad.controller));
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Spielpad::LadeBelegungen(const std::filesystem::path& datei) {
  if (!bereit_) return;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(datei, ec)) return;
  if (SDL_GameControllerAddMappingsFromFile(datei.c_str()) < 0)
    meldungen_ << "Warnung: Spielpad-Belegungen in " << datei.string() << " nicht lesbar (" << SDL_GetError() << ").\n";
}

void Spielpad::Pumpe() {
  if (!bereit_) return;
  SDL_PumpEvents();
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_JOYAXISMOTION, SDL_CONTROLLERSENSORUPDATE) > 0) {
    switch (e.type) {
      case SDL_JOYDEVICEADDED:
        // A joystick that is no game controller would be ignored without a word.
        if (!SDL_IsGameController(e.jdevice.which)) {
          const char* name = SDL_JoystickNameForIndex(e.jdevice.which);
          const std::string n = name ? name : "ohne Namen";
          if (gemeldet_.insert(n).second)
            meldungen_ << "Spielpad \"" << n
                       << "\" hat keine Tastenbelegung und wird nicht benutzt (eine Belegung gibt "
                          "SDL_GAMECONTROLLERCONFIG).\n";
        }
        break;
      case SDL_CONTROLLERDEVICEADDED:
        Hinzu(e.cdevice.which);
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        Weg(e.cdevice.which);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        if (auto it = pads_.find(e.cbutton.which); it != pads_.end())
          Knopf(it->second, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
      case SDL_CONTROLLERAXISMOTION:
        if (auto it = pads_.find(e.caxis.which); it != pads_.end()) {
          if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) it->second.x = e.caxis.value;
          if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) it->second.y = e.caxis.value;
          Gleiche();
        }
        break;
      default:
        break;
    }
  }
  // Nobody else reads SDL's queue (sound needs none of it): it must not fill up.
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

void Spielpad::Hinzu(int index) {
  SDL_GameController* c = SDL_GameControllerOpen(index);
  if (!c) {
    meldungen_ << "Spielpad kann nicht geöffnet werden (" << SDL_GetError() << ").\n";
    return;
  }
  const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
  // The same pad is announced again after a remapping; it stays open once.
  if (pads_.count(id)) {
    SDL_GameControllerClose(c);
    return;
  }
  pads_[id].controller = c;
}

void Spielpad::Weg(std::int32_t id) {
  auto it = pads_.find(id);
  if (it == pads_.end()) return;
  SDL_GameControllerClose(Controller(it->second.controller));
  pads_.erase(it);
  // Whatever it held goes up.
  Gleiche();
}

void Spielpad::Knopf(Pad& pad, int knopf, bool unten) {
  if (unten ? !pad.knoepfe.insert(knopf).second : pad.knoepfe.erase(knopf) == 0) return;
  const bool schulter = knopf == SDL_CONTROLLER_BUTTON_LEFTSHOULDER || knopf == SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
  if (schulter && unten) {
    waffe_ = (waffe_ + (knopf == SDL_CONTROLLER_BUTTON_RIGHTSHOULDER ? 1 : 2)) % 3;
    pad.waffenTaste = kWaffen[waffe_];
  } else if (schulter && !pad.knoepfe.count(SDL_CONTROLLER_BUTTON_LEFTSHOULDER) &&
             !pad.knoepfe.count(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER)) {
    pad.waffenTaste = -1;
  }
  Gleiche();
}

// Compares the keys all pads hold with the ones reported and reports the difference:
// releases first, so a weapon key handed on from one shoulder button to the other is pressed anew.
void Spielpad::Gleiche() {
  std::set<int> soll;
  for (const auto& eintrag : pads_) {
    const Pad& pad = eintrag.second;  // clang 14 cannot capture a structured binding
    auto k = [&](int knopf) { return pad.knoepfe.count(knopf) > 0; };
    if (k(SDL_CONTROLLER_BUTTON_DPAD_LEFT) || pad.x < -kTotzone) soll.insert(VK::LEFT);
    if (k(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) || pad.x > kTotzone) soll.insert(VK::RIGHT);
    if (k(SDL_CONTROLLER_BUTTON_DPAD_UP) || pad.y < -kTotzone) soll.insert(VK::UP);
    if (k(SDL_CONTROLLER_BUTTON_DPAD_DOWN) || pad.y > kTotzone) soll.insert(VK::DOWN);
    if (k(SDL_CONTROLLER_BUTTON_A)) soll.insert(VK::SPACE);
    if (k(SDL_CONTROLLER_BUTTON_X) || k(SDL_CONTROLLER_BUTTON_B)) soll.insert(VK::CONTROL);
    if (k(SDL_CONTROLLER_BUTTON_START)) soll.insert(VK::ESCAPE);
    if (pad.waffenTaste >= 0) soll.insert(pad.waffenTaste);
  }
  const std::set<int> vorher = unten_;
  unten_ = soll;
  for (int vk : vorher)
    if (!soll.count(vk)) taste_(vk, false);
  for (int vk : soll)
    if (!vorher.count(vk)) taste_(vk, true);
}
