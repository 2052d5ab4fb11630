// "Als Link kopieren": the level travels in the link, deflated and base64url, as the page reads it.
#include "editor/Levellink.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

TEST(LevelLink, CarriesEveryShippedLevelByteForByteInURLSafeCharacters) {
  for (const char* name : {"Map101.txt", "Map1.txt", "Map2.txt", "Map3.txt"}) {
    SCOPED_TRACE(name);
    std::ifstream f(std::filesystem::path(PLIMM_BUILD_DIR) / name, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    const QString link = LevelLink(kSeitenAdresse, text);
    ASSERT_TRUE(link.startsWith(kSeitenAdresse + "?level=eN")) << link.left(60).toStdString();  // a zlib stream
    for (const QChar c : link.mid(kSeitenAdresse.size() + 7))
      ASSERT_TRUE(c.isLetterOrNumber() || c == '-' || c == '_') << c.toLatin1();
    EXPECT_LT(link.size(), static_cast<qsizetype>(text.size()));  // deflated: shorter than the text
    EXPECT_EQ(LevelAusLink(link), text);
  }
  EXPECT_EQ(LevelAusLink(kSeitenAdresse), "");
}

}  // namespace
