#pragma once
#include <string>

// SIGTERM, SIGINT and SIGHUP end a run cleanly instead of killing it: while a Signalwache lives,
// their handler only notes the signal and writes one byte to a pipe (async-signal-safe), and the
// run looks between its steps (Gefangen) or a window's event loop watches the pipe (Lesende).
// One at a time; the handlers before it come back when it goes.
class Signalwache {
 public:
  Signalwache();
  ~Signalwache();
  Signalwache(const Signalwache&) = delete;
  Signalwache& operator=(const Signalwache&) = delete;

  // The signal caught, 0 while none came.
  int Gefangen() const;
  // The pipe's end that becomes readable when a signal came; -1 without one.
  int Lesende() const;
  // Empties the pipe after it became readable.
  void Leere() const;
};

// "SIGTERM", "SIGINT", "SIGHUP"; "Signal N" for others.
std::string Signalname(int signal);
