#pragma once

class QDialog;

// A pad's button pressed over a box of the window (a message, an input, the summary, the
// controls): Left and Up, Right and Down move the focus to the box's previous or next button,
// A (Space) presses the button in focus (in a text field the box's default one, else accepts),
// B (Ctrl) and Start (Escape) cancel as Escape does. Other keys do nothing there.
void PadInBox(QDialog& box, int vk);
