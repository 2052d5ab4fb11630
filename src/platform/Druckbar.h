#pragma once
#include <string>
#include <string_view>

// Text from a file made safe to show on a terminal or in a box: control characters (C0, DEL and
// the C1 range), the marks that turn the direction of text (U+202E and its kin), and bytes that are no valid UTF-8, become \xNN per byte; printable UTF-8 stays
// as it is. Applying it twice changes nothing more.
std::string Druckbar(std::string_view text);
