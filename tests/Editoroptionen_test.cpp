// The editor's command line: --editor with or without a file, alone.
#include <gtest/gtest.h>

#include "shell/lauf/Optionen.h"

namespace {

// Feeds argument lists to LeseOptionen and compares the Aufruf it returns with a table of
// Editorfall rows. In a row with gueltig false only the refusal counts: the test returns before it
// looks at editor and datei.
struct Editorfall {
  std::vector<std::string> argumente;
  bool gueltig;
  bool editor;
  std::string datei;
};

class EditorOptions : public testing::TestWithParam<Editorfall> {};

TEST_P(EditorOptions, ReadsTheFileAndRefusesEverythingBeside) {
  const Editorfall& f = GetParam();
  const Aufruf a = LeseOptionen(f.argumente);
  // A mismatch ends the test here and prints the parser's own message, so options of a wrongly
  // refused call are not compared.
  ASSERT_EQ(a.Gueltig(), f.gueltig) << a.fehler;
  if (!a.Gueltig()) return;
  EXPECT_EQ(a.optionen.editor, f.editor);
  EXPECT_EQ(a.optionen.editorDatei, f.datei);
}

// The file may follow as its own argument or after an equals sign. Each element is one argument,
// so the space in "mein level.txt" does not split it.
INSTANTIATE_TEST_SUITE_P(Cases, EditorOptions,
                         testing::Values(Editorfall{{"--editor"}, true, true, ""},
                                         Editorfall{{"--editor", "neu.txt"}, true, true, "neu.txt"},
                                         Editorfall{{"--editor=mein level.txt"}, true, true, "mein level.txt"},
                                         Editorfall{{"--editor", "a.txt", "b.txt"}, false, false, ""},
                                         Editorfall{{"--editor", "--level", "a.txt"}, false, false, ""},
                                         Editorfall{{"--editor", "--check", "a.txt"}, false, false, ""},
                                         Editorfall{{"--editor", "--editor"}, false, false, ""},
                                         Editorfall{{"--editor", "--fullscreen"}, false, false, ""}));

TEST(EditorOptionsHelp, HelpNamesTheEditor) {
  EXPECT_NE(Hilfetext().find("--editor [DATEI]"), std::string::npos);
  EXPECT_NE(Kurzhilfe().find("--editor"), std::string::npos);
}

}  // namespace
