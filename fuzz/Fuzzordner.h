#pragma once
#include <filesystem>

// A game folder for the fuzzers: bilder/ with every picture the seed levels and the game itself
// name (small plain ones, masks black), including the menu's; it goes when the fuzzer ends.
const std::filesystem::path& FuzzOrdner();
