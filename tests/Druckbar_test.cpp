// Text from files on a terminal or in a box: control bytes escaped, printable UTF-8 kept.
#include "platform/Druckbar.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Druckfall {
  std::string ein, aus;
};

class Printable : public testing::TestWithParam<Druckfall> {};

TEST_P(Printable, EscapesWhatATerminalWouldObey) {
  EXPECT_EQ(Druckbar(GetParam().ein), GetParam().aus);
  // Escaping again changes nothing: a text may pass two places that escape.
  EXPECT_EQ(Druckbar(GetParam().aus), GetParam().aus);
}

INSTANTIATE_TEST_SUITE_P(Text, Printable,
                         testing::Values(Druckfall{"Map1.txt: in Ordnung", "Map1.txt: in Ordnung"},
                                         Druckfall{"\x1b]0;Titel\x07", "\\x1b]0;Titel\\x07"},
                                         Druckfall{"a\tb\r\nc", "a\\x09b\\x0d\\x0ac"},
                                         Druckfall{std::string("x\0y", 3), "x\\x00y"}, Druckfall{"\x7f", "\\x7f"},
                                         // C1 controls as UTF-8 (U+009B is CSI) and as bare bytes.
                                         Druckfall{"\xc2\x9b"
                                                   "31m",
                                                   "\\xc2\\x9b31m"},
                                         Druckfall{"\x9b"
                                                   "31m",
                                                   "\\x9b31m"},
                                         Druckfall{"Höhe Schlüssel – …", "Höhe Schlüssel – …"},
                                         Druckfall{"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
                                         // Broken, overlong and cut-off sequences are bytes, not characters.
                                         Druckfall{"\xc3", "\\xc3"}, Druckfall{"\xc0\xaf", "\\xc0\\xaf"},
                                         Druckfall{"\xed\xa0\x80", "\\xed\\xa0\\x80"},
                                         Druckfall{"\xe2\x82", "\\xe2\\x82"},
                                         Druckfall{"Pfad\\mit\\x41", "Pfad\\mit\\x41"},
                                         // Marks that turn the text's direction: a title could pose as another.
                                         Druckfall{"Level \xe2\x80\xaetxt.exe", "Level \\xe2\\x80\\xaetxt.exe"},
                                         Druckfall{"\xe2\x81\xa6x\xe2\x81\xa9", "\\xe2\\x81\\xa6x\\xe2\\x81\\xa9"},
                                         Druckfall{"\xe2\x80\x8f\xd8\x9c", "\\xe2\\x80\\x8f\\xd8\\x9c"},
                                         // Neighbours of those marks are plain characters.
                                         Druckfall{"\xe2\x80\xaf\xe2\x80\x94", "\xe2\x80\xaf\xe2\x80\x94"}));

}  // namespace
