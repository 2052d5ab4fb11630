// The editor's command line: --editor with or without a file, alone; --test-run (once --testlauf)
// for its test runs.
#include <gtest/gtest.h>

#include "shell/lauf/Optionen.h"

namespace {

struct Editorfall {
  std::vector<std::string> argumente;
  bool gueltig;
  bool editor;
  std::string datei;
  bool testlauf;
};

class EditorOptions : public testing::TestWithParam<Editorfall> {};

TEST_P(EditorOptions, ReadsTheFileAndRefusesEverythingBeside) {
  const Editorfall& f = GetParam();
  const Aufruf a = LeseOptionen(f.argumente);
  ASSERT_EQ(a.ok(), f.gueltig) << a.fehler;
  if (!a.ok()) return;
  EXPECT_EQ(a.optionen.editor, f.editor);
  EXPECT_EQ(a.optionen.editorDatei, f.datei);
  EXPECT_EQ(a.optionen.testlauf, f.testlauf);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditorOptions,
                         testing::Values(Editorfall{{"--editor"}, true, true, "", false},
                                         Editorfall{{"--editor", "neu.txt"}, true, true, "neu.txt", false},
                                         Editorfall{{"--editor=mein level.txt"}, true, true, "mein level.txt", false},
                                         Editorfall{{"--editor", "a.txt", "b.txt"}, false, false, "", false},
                                         Editorfall{{"--editor", "--level", "a.txt"}, false, false, "", false},
                                         Editorfall{{"--editor", "--check", "a.txt"}, false, false, "", false},
                                         Editorfall{{"--editor", "--editor"}, false, false, "", false},
                                         Editorfall{{"--level", "a.txt", "--test-run"}, true, false, "", true},
                                         Editorfall{{"--level", "a.txt", "--testlauf"}, true, false, "", true},
                                         Editorfall{{"--editor", "--test-run"}, false, false, "", false},
                                         Editorfall{{"--test-run=ja"}, false, false, "", false},
                                         Editorfall{{"--testlauf=ja"}, false, false, "", false}));

TEST(EditorOptionsHelp, HelpNamesTheEditor) {
  EXPECT_NE(Hilfetext().find("--editor [DATEI]"), std::string::npos);
  EXPECT_NE(Kurzhilfe().find("--editor"), std::string::npos);
}

}  // namespace
