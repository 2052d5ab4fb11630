#pragma once
#include <stdexcept>
#include <string>

// The one error type of the game. A handler that meets it ends at that point; the
// front end shows its text in the error box (nothing is rolled back).
struct Fehler : std::runtime_error {
  using std::runtime_error::runtime_error;
};
