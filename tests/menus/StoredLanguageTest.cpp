#include <gtest/gtest.h>

#include <string>

#include "engine/Button.h"
#include "engine/Label.h"
#include "services/ConfigManager.h"
#include "services/Services.h"
#include "services/Text.h"
#include "support/MenuFixture.h"
#include "support/TableFixture.h"

// Every stored language, including the ones the toggles cannot choose and values that name
// none, gives the same texts and the same toggle on the options screen and in the in-match
// menu.
namespace zibs {
namespace {

struct Stored {
    const char* langue;
    Language texts;      // the language the screens' texts are in
    bool englishToggle;  // else the French toggle shows as on
};
constexpr Stored kStored[] = {
    {"Francais", Language::French, false}, {"English", Language::English, true},
    {"Español", Language::Spanish, false}, {"Português", Language::Portuguese, false},
    {"Klingon", Language::French, false},  {"", Language::French, false},
};

std::string expected(const engine::Node& from, const char* key, Language l) {
    const std::string t = texts(from).text(key, l);
    EXPECT_FALSE(t.empty()) << key;
    return t;
}

TEST(StoredLanguage, OptionsScreenShowsItsTextsAndToggle) {
    for (const Stored& s : kStored) {
        SCOPED_TRACE(s.langue);
        MenuFixture f;
        f.config().langue = s.langue;
        f.open("Scenes/Options");
        EXPECT_EQ(f.text("Control/Header/Label"), expected(f.tree.root(), "OptionHeader", s.texts));
        EXPECT_EQ(f.text("Control/Langue"), expected(f.tree.root(), "Option1", s.texts));
        EXPECT_EQ(f.as<engine::Button>("Control/LangueControl/English")->pressedState,
                  s.englishToggle);
        EXPECT_NE(f.as<engine::Button>("Control/LangueControl/Francais")->pressedState,
                  s.englishToggle);
        // Showing the stored choice changes nothing.
        EXPECT_EQ(f.config().langue.text(), s.langue);
    }
}

TEST(StoredLanguage, InMatchMenuShowsItsTextsAndToggle) {
    for (const Stored& s : kStored) {
        SCOPED_TRACE(s.langue);
        TableFixture f;
        f.config().langue = s.langue;
        f.open();
        f.closeSignPopup();
        ASSERT_TRUE(f.tap("Score"));
        f.tree.advance(0.05);
        const std::string menu = "PopupMenu/";
        EXPECT_EQ(f.as<engine::Label>(menu + "ColumnButtons/Control5/Abandonner2")->text,
                  expected(f.tree.root(), "PopupMenuBouton5", s.texts));
        EXPECT_EQ(f.as<engine::Label>(menu + "ColumnParametre/Langue/Langue")->text,
                  expected(f.tree.root(), "Option1", s.texts));
        const std::string toggles = menu + "ColumnParametre/Langue/Control/";
        EXPECT_EQ(f.as<engine::Button>(toggles + "English")->pressedState, s.englishToggle);
        EXPECT_NE(f.as<engine::Button>(toggles + "Francais")->pressedState, s.englishToggle);
        EXPECT_EQ(f.config().langue.text(), s.langue);
    }
}

// Pressing the toggle that is on keeps the stored value: only a real choice replaces it.
TEST(StoredLanguage, ChoosingEnglishReplacesAValueTheTogglesCannotShow) {
    MenuFixture f;
    f.config().langue = "Português";
    f.open("Scenes/Options");
    f.tap("Control/LangueControl/Francais");
    EXPECT_EQ(f.config().langue.text(), "Português");
    f.tap("Control/LangueControl/English");
    EXPECT_EQ(f.config().langue.text(), "English");
    f.tap("Control/LangueControl/Francais");
    EXPECT_EQ(f.config().langue.text(), "Francais");
    EXPECT_EQ(f.text("Control/Header/Label"), "Options");
}

}  // namespace
}  // namespace zibs
