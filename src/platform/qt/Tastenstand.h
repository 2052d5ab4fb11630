#pragma once
#include <functional>

#include "Tastenbelegung.h"

class QKeyEvent;

// The key of an event as Tastenbelegung names keys: a character on the number pad is another key
// than the same character elsewhere; arrows and Enter are the same keys wherever they are.
int Tastencode(const QKeyEvent& e);

// Windows virtual-key code (VK) of a key of the window as the player's keys give it, or -1 for
// keys the game does not poll. Left and right Ctrl are one key; the number pad's digits are other keys.
int VirtuelleTaste(const QKeyEvent& e, const Tastenbelegung& belegung = {});

class QWidget;

// Blocks the thread for ms, as the original's Sleep did: the window stays frozen. The keys
// pressed and released meanwhile reach the game's key state, as the original's key query reads
// the keyboard itself; only key and focus events are handled. Mouse clicks and closing wait
// until the running handler has returned, as they did in the frozen original window. No timer
// fires in between.
// The wait ends early once `fenster` is asked to close (that request waits like the others) or
// abbruch() says so: a long pause never keeps the program from ending. False when cut short.
bool Schlafe(int ms, const QWidget* fenster = nullptr, const std::function<bool()>& abbruch = {});

// The keys of the time the thread was blocked, without waiting further.
inline void HoleTastenNach() { Schlafe(0); }
