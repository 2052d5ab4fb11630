/*
 * Turns a termination signal into a flag and a readable pipe end, so ordinary code can react
 * later. The constructor opens the pipe before it installs Fange, which sets the state that
 * Gefangen, Lesende and Leere work on. The destructor undoes both in reverse order.
 */
#include "Signale.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iterator>

namespace {

// A signal handler reaches nothing but these: the one place where the game keeps a global.
volatile std::sig_atomic_t gefangen = 0;
int rohr[2] = {-1, -1};

constexpr int kSignale[] = {SIGTERM, SIGINT, SIGHUP};
struct sigaction vorher[std::size(kSignale)];

extern "C" void Fange(int signal) {
  // Saved because write may change errno under the code that was interrupted.
  const int fehler = errno;
  gefangen = signal;
  if (rohr[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] const auto n = write(rohr[1], &byte, 1);
  }
  errno = fehler;
}

}  // namespace

Signalwache::Signalwache() {
  gefangen = 0;
  // Non-blocking at both ends: a full pipe cannot hang Fange, and Leere stops once the pipe is
  // empty.
  if (pipe2(rohr, O_CLOEXEC | O_NONBLOCK) != 0) rohr[0] = rohr[1] = -1;
  struct sigaction neu {};
  neu.sa_handler = Fange;
  sigemptyset(&neu.sa_mask);
  neu.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(kSignale); ++i) sigaction(kSignale[i], &neu, &vorher[i]);
}

Signalwache::~Signalwache() {
  // Handlers go back first, else a late signal could write to a closed descriptor.
  for (std::size_t i = 0; i < std::size(kSignale); ++i) sigaction(kSignale[i], &vorher[i], nullptr);
  for (int& ende : rohr) {
    if (ende >= 0) close(ende);
    ende = -1;
  }
}

int Signalwache::Gefangen() const { return gefangen; }

int Signalwache::Lesende() const { return rohr[0]; }

void Signalwache::Leere() const {
  char puffer[16];
  while (rohr[0] >= 0 && read(rohr[0], puffer, sizeof puffer) > 0) {
  }
}

std::string Signalname(int signal) {
  switch (signal) {
    case SIGTERM:
      return "SIGTERM";
    case SIGINT:
      return "SIGINT";
    case SIGHUP:
      return "SIGHUP";
  }
  return "Signal " + std::to_string(signal);
}
