#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

// What happens in a run, as the parts of a run (recording, replay, trace, tick limit) want to
// hear it. TForm1 tells every observer it holds, in the order they were added; each method is a
// no-op unless the observer wants it.
class Laufbeobachter {
 public:
  virtual ~Laufbeobachter() = default;
  // Around every tick of timer_run; BeiTaktEnde also after a failed tick.
  virtual void BeiTaktBeginn() {}
  virtual void BeiTaktEnde() {}
  // Before each clock step, with its length.
  virtual void BeiUhrschritt(std::int64_t) {}
  // Every real key change.
  virtual void BeiTaste(int, bool) {}
  // After every Sleep: the clock has moved on and the keys pressed meanwhile are fetched.
  virtual void BeiSchlafende() {}
  // Every mouse move or press over the play area, before its handler.
  virtual void BeiMaus(bool, int, int) {}
  // Every click on chMusik, with the state it left, before its handler.
  virtual void BeiMusikKlick(bool) {}
  // Every cue, as it starts.
  virtual void BeiKlang(const std::filesystem::path&) {}
  // A level opened without the game's map box (the window's menu bar), before it starts.
  virtual void BeiKarte(const std::string&) {}
};
