/*
 * Checks the mapping between languages and the names stored in the settings, in both directions.
 * parseLanguage() is strict and gives nothing for an unknown name, while languageOf() always
 * settles on a language, French when in doubt. The last test follows an unknown name through a
 * save, a load and another save.
 */
#include "services/Language.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/Storage.h"
#include "services/ConfigManager.h"
#include "support/TempDataDir.h"

namespace zibs {
namespace {

TEST(Language, StoredNamesReadBackAndNothingElseNamesALanguage) {
    for (Language l :
         {Language::French, Language::English, Language::Spanish, Language::Portuguese})
        EXPECT_EQ(parseLanguage(storedName(l)), l) << storedName(l);
    EXPECT_EQ(storedName(Language::French), "Francais");
    EXPECT_EQ(storedName(Language::English), "English");
    // Matching is exact: a lower-case letter or a trailing space is enough to miss.
    for (const char* other : {"", "Deutsch", "francais", "English "})
        EXPECT_EQ(parseLanguage(other), std::nullopt) << other;
}

TEST(Language, AValueThatNamesNoLanguageReadsAsFrench) {
    EXPECT_EQ(languageOf(Setting("Português")), Language::Portuguese);
    EXPECT_EQ(languageOf(Setting("Klingon")), Language::French);
    // A number is not taken as an index into the languages.
    EXPECT_EQ(languageOf(Setting(2)), Language::French);
}

// An unknown stored name is said on the console and written back as it came.
TEST(Language, AnUnknownStoredNameIsSaidAndKept) {
    TempDataDir dir;
    ConfigManager first;
    first.langue = "Klingon";
    first.saveConfig();
    testing::internal::CaptureStdout();
    ConfigManager again(first.file());
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("\"Klingon\""), std::string::npos) << out;
    EXPECT_EQ(again.language(), Language::French);
    // Saving writes the stored text, not the French it was read as; only setLanguage() replaces
    // it.
    again.saveConfig();
    std::string text;
    ASSERT_TRUE(engine::readFile(first.file(), text));
    EXPECT_NE(text.find("langue=\"Klingon\""), std::string::npos) << text;
    again.setLanguage(Language::English);
    EXPECT_EQ(again.langue.text(), "English");
}

}  // namespace
}  // namespace zibs
