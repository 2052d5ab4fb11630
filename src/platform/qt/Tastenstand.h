#pragma once

class QKeyEvent;

// Windows virtual-key code (VK) of a key of the window, or -1 for keys the game does not poll.
// Left and right Ctrl are one key; the number pad's digits are other keys.
int VirtuelleTaste(const QKeyEvent& e);

// After the thread was blocked (a Sleep), the keys pressed and released meanwhile reach the
// game's key state at once, as the original's key query reads the keyboard itself. Only key
// and focus events are handled here; mouse clicks and closing wait until the running handler
// has returned, as they did in the frozen original window. No timer fires in between.
void HoleTastenNach();
