/*
 * Checks the table of on-screen texts and the loading of the rules. A table entry's key is a base
 * key plus one letter for the language, E, F, P or S, and most tests go through a small helper
 * that looks up a base key in a language given by its stored name. Others walk the whole table to
 * check a rule on each entry. The tests cover which entries exist, which are empty, and the
 * blanks, line breaks and tags that callers or the layout depend on. The rules tests at the end
 * read a file instead of the table.
 */
#include "services/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "services/RulesText.h"

namespace {

using zibs::Text;

// One table shared by the tests, built at the first call. It is const, so no test can alter what a
// later one sees.
const Text& table() {
    static const Text text;
    return text;
}

// Looks up by the language's stored name, as the settings hold it.
std::string lookup(std::string_view key, std::string_view langue) {
    // An unknown language name is reported as a failure and then read as French, so that the
    // calling test can go on instead of reading an empty optional.
    const std::optional<zibs::Language> language = zibs::parseLanguage(langue);
    EXPECT_TRUE(language) << langue;
    return table().text(key, language.value_or(zibs::Language::French));
}

// Base key -> the language letters it has entries for.
std::map<std::string, std::string> lettersByBase() {
    // Splits off the last character of each entry: "Main3S" adds S to the base "Main3". The
    // letters are appended in the order the table is walked, so the comparisons with "EFPS" and
    // "EF" below rely on entries coming in key order.
    std::map<std::string, std::string> bases;
    for (const auto& [entry, text] : table().data()) {
        bases[entry.substr(0, entry.size() - 1)] += entry.back();
    }
    return bases;
}

// Counts UTF-8 characters, not bytes, by skipping continuation bytes, whose top two bits are 10.
// An "é" takes two bytes and counts once, which matters where texts are aligned by column.
std::size_t characters(const std::string& s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Counts occurrences that do not overlap, as the search goes on after the end of each match. The
// needle must not be empty, or the position would never move forward.
std::size_t count(const std::string& s, std::string_view needle) {
    std::size_t n = 0;
    for (auto at = s.find(needle); at != std::string::npos;
         at = s.find(needle, at + needle.size())) {
        ++n;
    }
    return n;
}

bool startsWith(const std::string& s, std::string_view p) {
    return s.starts_with(p);
}
bool endsWith(const std::string& s, std::string_view p) {
    return s.ends_with(p);
}

// Both ends are included, and the start may be negative: ("ModeName", -1, 3) gives five keys, from
// "ModeName-1" to "ModeName3".
std::vector<std::string> numbered(const std::string& base, int from, int to) {
    std::vector<std::string> keys;
    for (int i = from; i <= to; ++i) keys.push_back(base + std::to_string(i));
    return keys;
}

// Pages of information message m, found through search.
int pageCount(int m) {
    // Pages count from 0 and the loop stops at the first one missing, so the result is the number
    // of pages without a gap. A message that does not exist has 0.
    int pages = 0;
    while (table().search(m, pages)) ++pages;
    return pages;
}

// Base keys whose Spanish and Portuguese entries exist but hold no text. The set is compared
// whole, so translating one of them means taking it out here.
const std::set<std::string> kEmptyInSpanishAndPortuguese = {"Main3",
                                                            "Option5",
                                                            "Option6",
                                                            "OptionPopText",
                                                            "OptionPopText2",
                                                            "PreMatchUnknownDesc",
                                                            "PreMatchGiveUp3",
                                                            "GamePopupLabel10",
                                                            "PopupFinMeileurTour",
                                                            "PopupFinVictoire",
                                                            "PopupMenuBouton1",
                                                            "PopupMenuBouton7",
                                                            "PopupMenuAbandon0"};

}  // namespace

// Guards against entries lost or added by accident. The six extra bases are checked and removed
// first, so that the totals below speak of the base table alone.
TEST(Text, TableHasItsSizeAndLanguageSets) {
    auto bases = lettersByBase();
    // The tutorial's own texts, in French and English, and what the window says at start-up,
    // in all four languages, come on top of the base table.
    for (const char* extra : {"StartupReadOnly", "StartupNoLock", "StartupNoScreen"}) {
        // Checked before the lookup with [], which would otherwise insert an empty entry for a
        // missing key.
        ASSERT_TRUE(bases.count(extra)) << extra;
        EXPECT_EQ(bases[extra], "EFPS") << extra;
        bases.erase(extra);
    }
    for (const char* extra : {"TutoButton2", "TutoTextPop2", "TutoTextPop4"}) {
        ASSERT_TRUE(bases.count(extra)) << extra;
        EXPECT_EQ(bases[extra], "EF") << extra;
        bases.erase(extra);
    }
    EXPECT_EQ(bases.size(), 286u);
    // The whole table, extras included: three tutorial texts in two languages make 6, and three
    // start-up texts in four languages make 12.
    EXPECT_EQ(table().data().size(), 920u + 6u + 12u);

    int fourLanguages = 0, frenchEnglish = 0;
    for (const auto& [base, letters] : bases) {
        if (letters == "EFPS") {
            ++fourLanguages;
        } else if (letters == "EF") {
            ++frenchEnglish;
        } else {
            ADD_FAILURE() << base << " has the languages " << letters;
        }
    }
    // These agree with the totals above: 174 and 112 make 286 bases, and 174 times 4 plus 112
    // times 2 makes 920 entries.
    EXPECT_EQ(fourLanguages, 174);
    EXPECT_EQ(frenchEnglish, 112);
}

TEST(Text, ThirteenKeysAreEmptyInSpanishAndPortuguese) {
    std::set<std::string> empties;
    for (const auto& [base, letters] : lettersByBase()) {
        // A base without Spanish and Portuguese entries also looks up as empty, so it is left out
        // here to keep "present but empty" apart from "absent".
        if (letters != "EFPS") continue;
        const bool es = lookup(base, "Español").empty();
        const bool pt = lookup(base, "Português").empty();
        // The two languages have to be empty together; a text translated into just one of them is
        // reported by its base key.
        EXPECT_EQ(es, pt) << base;
        if (es || pt) empties.insert(base);
    }
    EXPECT_EQ(empties, kEmptyInSpanishAndPortuguese);
}

// Only these two languages are promised to be complete. The walk covers each entry, including
// those no screen list below names.
TEST(Text, NoFrenchOrEnglishTextIsEmpty) {
    for (const auto& [entry, text] : table().data()) {
        if (entry.back() == 'F' || entry.back() == 'E') {
            EXPECT_FALSE(text.empty()) << entry;
        }
    }
}

// Samples from several screens, compared in full, line breaks and blanks included. "Z" and "ZE"
// are the delicate pair: "Z" in English is the entry "ZE", while "ZE" in English is the entry
// "ZEE".
TEST(Text, LooksUpByLanguageLetter) {
    EXPECT_EQ(lookup("Z", "English"), "Zibps");
    EXPECT_EQ(lookup("ZE", "English"), "You are too slow, you loose !");
    EXPECT_EQ(lookup("ZE", "Francais"), "La bombe a explosé, t'es trop lent !");
    EXPECT_EQ(lookup("Z", "Francais"), "Zibs");
    EXPECT_EQ(lookup("DZ", "Español"), "Doble Zibps");
    EXPECT_EQ(lookup("DZ", "Português"), "Duplo Zibps");
    EXPECT_EQ(lookup("CZ", "English"), "Cut");
    EXPECT_EQ(lookup("CZ", "Español"), "Corta");
    EXPECT_EQ(lookup("PreMatchHeader4", "Francais"), "Quart de finale");
    EXPECT_EQ(lookup("PopupMenuHeaderScore4", "Francais"), "SCORE - Quart de finale");
    EXPECT_EQ(lookup("PopupMenuHeaderScore1", "English"), "SCORE - First round");
    EXPECT_EQ(lookup("GamePopupHeader6", "English"), "Final");
    EXPECT_EQ(lookup("Main1", "Francais"), "The ZIB'S\nChallenge");
    EXPECT_EQ(lookup("GameBulle2", "English"), "Double \n ZIBPS !");
    EXPECT_EQ(lookup("PubBouton4", "English"), "Connection error");
}

TEST(Text, NeverFallsBackBetweenLanguages) {
    // Main3 has an empty Spanish entry; Niveau has none at all.
    EXPECT_TRUE(table().data().contains("Main3S"));
    // An empty entry and a missing one give the same empty string, so a caller cannot tell them
    // apart by the text alone.
    EXPECT_EQ(lookup("Main3", "Español"), "");
    EXPECT_FALSE(table().data().contains("NiveauS"));
    EXPECT_EQ(lookup("Niveau", "Español"), "");
    EXPECT_EQ(lookup("Niveau", "Português"), "");
    EXPECT_EQ(lookup("Niveau", "Francais"), "Niv");
}

// A missing key is no error for the lookup: it gives an empty string, which a screen would show as
// nothing.
TEST(Text, UnknownKeysGiveNoText) {
    EXPECT_EQ(lookup("NoSuchKey", "Francais"), "");
    EXPECT_EQ(lookup("", "English"), "");
    // The language letter is always the last character: "ZE" in English is Z's entry.
    EXPECT_EQ(lookup("Z", "English"), table().data().at("ZE"));
    EXPECT_EQ(lookup("ZE", "English"), table().data().at("ZEE"));
}

// Message 5 has six pages, 0 to 5, so page 5 is found and page 6 is not. Message numbers outside 0
// to 7 are refused, a negative one included.
TEST(Text, SearchFindsInformationPages) {
    EXPECT_TRUE(table().search(5, 5));
    EXPECT_FALSE(table().search(5, 6));
    EXPECT_FALSE(table().search(3, 1));
    EXPECT_FALSE(table().search(8, 0));
    EXPECT_FALSE(table().search(-1, 0));
    // Number of pages of messages 0 to 7, 25 in all. Adding or removing a page means changing this
    // list and its twin in the test of the screens' keys.
    const int pages[] = {2, 2, 4, 1, 1, 6, 5, 4};
    int total = 0;
    for (int m = 0; m < 8; ++m) {
        EXPECT_EQ(pageCount(m), pages[m]) << "message " << m;
        total += pageCount(m);
    }
    EXPECT_EQ(total, 25);
}

// Since an unknown key silently gives no text, a misspelt or deleted one would go unnoticed on
// screen. This list names the keys that the table must hold.
TEST(Text, EveryKeyTheScreensAskForExists) {
    std::vector<std::string> keys = {"BackButton",
                                     "BoosterSelect",
                                     "BoosterSelect2",
                                     "CZ",
                                     "DZ",
                                     "GameAnnonce1",
                                     "GameAnnonce2",
                                     "GameAnnonce3",
                                     "GameBulle1",
                                     "GameBulle2",
                                     "GameBulle3",
                                     "GameBulle4",
                                     "GameButton1",
                                     "GameButton1bis",
                                     "GameButton1ter",
                                     "GameButton2",
                                     "GameButton3",
                                     "GameButton4",
                                     "GameButton5",
                                     "GamePopupLabel0",
                                     "GamePopupLabel1",
                                     "GamePopupLabel10",
                                     "GamePopupLabel2",
                                     "GamePopupLabel3",
                                     "GamePopupLabel4",
                                     "GamePopupLabel5",
                                     "GamePopupLabel6",
                                     "GamePopupLabel7",
                                     "GamePopupLabel8",
                                     "GamePopupLabel9",
                                     "Main1",
                                     "Main2",
                                     "Main3",
                                     "MessageHeader",
                                     "MessagePrecedent",
                                     "Niveau",
                                     "Non",
                                     "Option1",
                                     "Option2",
                                     "Option3",
                                     "Option4",
                                     "Option5",
                                     "Option6",
                                     "OptionHeader",
                                     "OptionPopText",
                                     "OptionPopText2",
                                     "Oui",
                                     "PopUpChallenge",
                                     "PopupBoosterBonus",
                                     "PopupBoosterHeader",
                                     "PopupFinHeader",
                                     "PopupFinMeileurTour",
                                     "PopupFinRecord",
                                     "PopupFinScore",
                                     "PopupFinVictoire",
                                     "PopupMenuAbandon",
                                     "PopupMenuAbandon0",
                                     "PopupMenuHeaderOptions",
                                     "PopupMenuHeaderRegle",
                                     "PopupMenuHeaderScore",
                                     "PopupMenuHeaderSignes",
                                     "PopupMenuName",
                                     "PopupMenuSigne",
                                     "PopupMenuSigne2",
                                     "PopupMenuSigne3",
                                     "PopupSignalBooster1",
                                     "PopupSigneButton",
                                     "PopupSigneExplication",
                                     "PopupSigneHeader",
                                     "PopupSigneHeader2",
                                     "PopupVieHeader",
                                     "PopupVieLabel1",
                                     "PopupVieLabel2",
                                     "PopupVieNextOne2",
                                     "PreMatchButton1",
                                     "PreMatchButton2",
                                     "PreMatchButton3",
                                     "PreMatchButton4",
                                     "PreMatchGiveUp",
                                     "PreMatchGiveUp2",
                                     "PreMatchGiveUp3",
                                     "PreMatchHeaderChallenges",
                                     "PreMatchHeaderScore",
                                     "PreMatchUnknownDesc",
                                     "PreMatchUnknownName",
                                     "PubBouton1",
                                     "PubBouton2",
                                     "PubBouton3",
                                     "PubBouton4",
                                     "PubBouton5",
                                     "RegleHeader",
                                     "RoueHeader",
                                     "Stats1",
                                     "Stats2",
                                     "Stats3",
                                     "Stats4",
                                     "SuccesCompte1",
                                     "SuccesCompte2",
                                     "SuccesCompte3",
                                     "SuccesHeader1",
                                     "SuccesHeader2",
                                     "TutoButton0",
                                     "TutoButton1",
                                     "TutoHeader1",
                                     "TutoHeader2",
                                     "TutoHeader3",
                                     "TutoHeader4",
                                     "TutoHeader5",
                                     "TutoTextPop1",
                                     "TutoTextPop3",
                                     "TutoTextPop5",
                                     "TutoTextPop6",
                                     "TutoTextPop7",
                                     "TutoTextPop8",
                                     "TutoTextPop8bis",
                                     "TutoTextPop9",
                                     "TutoTextPop10",
                                     "TutoTextPop11",
                                     "TutoTextPop12",
                                     "TutoTextPop13",
                                     "Z",
                                     "ZE"};
    // Keys named as ranges, and the keys that callers build from numbers.
    auto append = [&keys](std::vector<std::string> more) {
        // Takes its argument by value and copies the keys onto the end of the list.
        keys.insert(keys.end(), more.begin(), more.end());
    };
    append(numbered("GamePopupJoueur", 0, 3));
    append(numbered("PopupMenuBouton", 1, 7));
    append(numbered("PopupSigneLabel", 1, 10));
    append(numbered("TutoMiniPop", 0, 8));
    append(numbered("ModeName", -1, 3));
    append(numbered("ModeDescription", -1, 3));
    append(numbered("PopupMenuHeaderScore", 1, 6));
    append(numbered("PopupMenuName", 0, 14));
    append(numbered("PopupFinTour", 0, 7));
    append(numbered("GamePopupHeader", 0, 6));
    append(numbered("PreMatchName", 0, 14));
    append(numbered("PreMatchDesc", 0, 14));
    append(numbered("PreMatchHeader", 1, 6));
    // Achievement texts run from 1 to 28 without a 15, so the range is added in two parts. The
    // check after the loop makes sure that 15 stays absent.
    append(numbered("Succes", 1, 14));
    append(numbered("Succes", 16, 28));
    const int pages[] = {2, 2, 4, 1, 1, 6, 5, 4};
    for (int m = 0; m < 8; ++m) {
        // Builds keys such as "Message5-0" to "Message5-5"; the last page is one less than the
        // count.
        append(numbered("Message" + std::to_string(m) + "-", 0, pages[m] - 1));
    }

    for (const std::string& key : keys) {
        // Asked for in French and English only, because some of these keys have no text in Spanish
        // and Portuguese.
        EXPECT_FALSE(lookup(key, "Francais").empty()) << key;
        EXPECT_FALSE(lookup(key, "English").empty()) << key;
    }
    EXPECT_FALSE(table().data().contains("Succes15F"));
}

// Callers join these texts with a name, a number or another text and add no blank themselves.
// Trimming the blanks in the table would run the words together.
TEST(Text, TextsThatCallersCompleteKeepTheirBlanks) {
    for (const char* langue : {"Francais", "English"}) {
        for (const char* key :
             {"PreMatchUnknownDesc", "PopUpChallenge", "GamePopupLabel1", "GamePopupLabel3",
              "GamePopupLabel5", "TutoTextPop9", "TutoTextPop13"}) {
            EXPECT_TRUE(endsWith(lookup(key, langue), " ")) << key << " " << langue;
        }
        EXPECT_EQ(lookup("GamePopupLabel0", langue), " !");
        EXPECT_TRUE(startsWith(lookup("TutoTextPop12", langue), "\n\n")) << langue;
    }
    // Three lookups joined just as they are: the blank before "Zibs" comes from the first text and
    // the one before the exclamation mark from the last.
    EXPECT_EQ(lookup("GamePopupLabel1", "Francais") + lookup("Z", "Francais") +
                  lookup("GamePopupLabel0", "Francais"),
              "Bravo! Tu as un Zibs !");
    EXPECT_EQ(lookup("PreMatchUnknownDesc", "English"),
              "To unlock this new opponent, reach level ");
}

// The round's name has to start in the same column on each line, so the label is followed by
// blanks up to 21 characters.
TEST(Text, EndOfChallengeRoundLinesArePadded) {
    // The label expected at the start of the line. An empty one means that the label is not
    // checked for that language, though the width still is.
    const std::map<std::string, std::string> word = {
        {"Francais", "Tour :"}, {"English", "Round:"}, {"Español", ""}, {"Português", ""}};
    for (const auto& [langue, prefix] : word) {
        for (int r = 0; r <= 7; ++r) {
            const std::string line = lookup("PopupFinTour" + std::to_string(r), langue);
            // Fatal, because the steps below need a line longer than its label and blanks. This
            // counts bytes, while the width below counts characters.
            ASSERT_GT(line.size(), 21u) << langue << " " << r;
            if (!prefix.empty()) {
                EXPECT_TRUE(startsWith(line, prefix)) << line;
            }
            // The round name starts at the 22nd character, right after the blanks.
            const std::size_t nameAt = line.find_first_not_of(' ', line.find(':') + 1);
            // Everything before the name is measured in characters, so that an accented letter in
            // a label would still count as one column.
            EXPECT_EQ(characters(line.substr(0, nameAt)), 21u) << langue << " " << r;
        }
    }
    // Both "Tour :" and "Round:" are 6 characters long, and 6 plus 15 blanks makes 21.
    const std::string pad(15, ' ');
    EXPECT_EQ(lookup("PopupFinTour1", "Francais"), "Tour :" + pad + "1er tour");
    EXPECT_EQ(lookup("PopupFinTour2", "English"), "Round:" + pad + "2nd round");
    EXPECT_EQ(lookup("PopupFinTour0", "English"), "Round:" + pad + "Final");
    EXPECT_EQ(lookup("PopupFinTour7", "Francais"), "Tour :" + pad + "Victoire !!!");
    EXPECT_EQ(lookup("PopupFinTour7", "English"), "Round:" + pad + "Victory !!!");
}

// The layout is three paragraphs of text with an empty one between each two, which gives five
// pairs of tags of which two are empty.
TEST(Text, DifficultyExplanationsAreFiveCentredParagraphs) {
    for (const char* key : {"OptionPopText", "OptionPopText2"}) {
        for (const char* langue : {"Francais", "English"}) {
            const std::string text = lookup(key, langue);
            EXPECT_EQ(count(text, "[center]"), 5u) << key;
            EXPECT_EQ(count(text, "[/center]"), 5u) << key;
            EXPECT_EQ(count(text, "[center][/center]"), 2u) << key;
            EXPECT_TRUE(startsWith(text, "[center]")) << key;
            EXPECT_TRUE(endsWith(text, "?[/center]")) << key;
            // Paragraphs 2 and 4 are the empty ones.
            const std::size_t first = text.find("[/center]") + 9;
            // The first empty paragraph follows the first closing tag directly; the 9 above is the
            // length of "[/center]".
            EXPECT_EQ(text.find("[center][/center]"), first) << key;
        }
    }
    EXPECT_NE(lookup("OptionPopText", "English").find("false"), std::string::npos);
    EXPECT_NE(lookup("OptionPopText", "Francais").find("faux signes"), std::string::npos);
}

// Holds for each language that has the page.
TEST(Text, InformationPagesAreOneCentredParagraph) {
    for (const auto& [entry, text] : table().data()) {
        // The dash tells the pages, such as "Message5-0", from other keys with the same start,
        // such as "MessageHeader".
        if (!entry.starts_with("Message") || entry.find('-') == std::string::npos) continue;
        EXPECT_TRUE(startsWith(text, "[center]")) << entry;
        EXPECT_TRUE(endsWith(text, "[/center]")) << entry;
        EXPECT_EQ(count(text, "[center]"), 1u) << entry;
    }
    // The closing pages of messages 5, 6 and 7, which have 6, 5 and 4 pages; they share one text.
    // A page added after them has to be reflected here.
    for (const char* last : {"Message5-5", "Message6-4", "Message7-3"}) {
        EXPECT_EQ(lookup(last, "Francais"), "[center]A toi de jouer ![/center]");
        EXPECT_EQ(lookup(last, "English"), "[center]It's your turn now![/center]");
    }
}

TEST(Text, TutorialPagesArePlainParagraphs) {
    for (const char* key :
         {"TutoTextPop1", "TutoTextPop3", "TutoTextPop5", "TutoTextPop6", "TutoTextPop7",
          "TutoTextPop8", "TutoTextPop8bis", "TutoTextPop9", "TutoTextPop13"}) {
        for (const char* langue : {"Francais", "English"}) {
            const std::string text = lookup(key, langue);
            // These pages carry no tags, unlike the information pages, so a bracket of any kind is
            // refused.
            EXPECT_EQ(text.find('['), std::string::npos) << key;
            EXPECT_EQ(text.find("\n\n\n"), std::string::npos) << key;
            // Paragraphs are separated by exactly one empty line: three line breaks in a row are
            // refused above, and at least one pair is needed here.
            EXPECT_GE(count(text, "\n\n"), 1u) << key << ": one paragraph only";
        }
    }
    // The step pages of steps 12 and 13 end just before the sign's name.
    EXPECT_TRUE(endsWith(lookup("TutoTextPop9", "Francais"), ": "));
    EXPECT_TRUE(endsWith(lookup("TutoTextPop13", "English"), ": "));
}

// The lines are one more than the line breaks. Hint 0 is left out of this rule, though its key has
// to exist.
TEST(Text, HintsAreTwoToFourLines) {
    for (int i = 1; i <= 8; ++i) {
        for (const char* langue : {"Francais", "English"}) {
            const std::size_t lines =
                count(lookup("TutoMiniPop" + std::to_string(i), langue), "\n") + 1;
            EXPECT_GE(lines, 2u) << i;
            EXPECT_LE(lines, 4u) << i;
        }
    }
}

// Two line breaks make three lines, and the question mark must be the very last character, with no
// blank or line break after it.
TEST(Text, QuestionsAreThreeLines) {
    for (const char* key : {"PreMatchGiveUp", "PreMatchGiveUp2", "PreMatchGiveUp3",
                            "PopupMenuAbandon0", "PopupMenuAbandon"}) {
        for (const char* langue : {"Francais", "English", "Español", "Português"}) {
            const std::string text = lookup(key, langue);
            if (text.empty()) continue;  // the Spanish and Portuguese empties
            EXPECT_EQ(count(text, "\n"), 2u) << key << " " << langue;
            EXPECT_TRUE(endsWith(text, "?")) << key << " " << langue;
        }
    }
}

// A caller can split the text at the first colon: the title before it, then one blank, then the
// condition. The title itself must therefore contain no colon.
TEST(Text, AchievementsAreTitleColonCondition) {
    std::vector<std::string> keys = numbered("Succes", 1, 14);
    const auto more = numbered("Succes", 16, 28);
    keys.insert(keys.end(), more.begin(), more.end());
    for (const std::string& key : keys) {
        for (const char* langue : {"Francais", "English", "Español", "Português"}) {
            const std::string text = lookup(key, langue);
            const std::size_t colon = text.find(':');
            // Fatal, because the checks that follow use the position as an index.
            ASSERT_NE(colon, std::string::npos) << key << " " << langue;
            EXPECT_GT(colon, 0u) << key;
            EXPECT_EQ(text.substr(colon, 2), ": ") << key << " " << langue;
            // No blank is allowed before the colon in any of the four languages, French included.
            EXPECT_NE(text[colon - 1], ' ') << key << " " << langue;
            EXPECT_GT(text.size(), colon + 2) << key;
        }
    }
    // Spot checks that the numbers in the conditions are still those expected: 100, 10 games in a
    // row and 80.
    EXPECT_NE(lookup("Succes3", "English").find("100"), std::string::npos);
    EXPECT_NE(lookup("Succes12", "Francais").find("10 parties de suite"), std::string::npos);
    EXPECT_NE(lookup("Succes28", "English").find("80"), std::string::npos);
}

// The score board has narrow places for names, which are therefore stored a second time with line
// breaks in them.
TEST(Text, ScoreBoardNamesSpanTwoOrThreeLines) {
    for (int pair = 0; pair <= 14; ++pair) {
        for (const char* langue : {"Francais", "English"}) {
            const std::string name = lookup("PopupMenuName" + std::to_string(pair), langue);
            const std::size_t breaks = count(name, "\n");
            EXPECT_GE(breaks, 1u) << pair << " " << langue;
            EXPECT_LE(breaks, 2u) << pair << " " << langue;
            // The same words as the display name, broken over lines.
            std::string joined = name;
            // Turning each line break into a blank must give the display name of the same number
            // exactly, so a name changed in one place has to be changed in the other, and a blank
            // next to a line break would show up as a double one.
            std::replace(joined.begin(), joined.end(), '\n', ' ');
            EXPECT_EQ(joined, lookup("PreMatchName" + std::to_string(pair), langue));
        }
    }
}

// French texts say "Zibs" and the other languages say "Zibps"; this keeps the two spellings from
// mixing. The search minds upper and lower case, so both forms are tried, and a title written
// "ZIB'S" matches neither because of its apostrophe.
TEST(Text, CallNamesStayTheSameEverywhere) {
    for (const auto& [entry, text] : table().data()) {
        const char letter = entry.back();
        if (letter == 'F') {
            EXPECT_EQ(text.find("Zibps"), std::string::npos) << entry;
            EXPECT_EQ(text.find("ZIBPS"), std::string::npos) << entry;
        } else {
            EXPECT_EQ(text.find("Zibs"), std::string::npos) << entry;
            EXPECT_EQ(text.find("ZIBS"), std::string::npos) << entry;
            // The French word for the third call must not be left behind in a translated text.
            EXPECT_EQ(text.find("Contre"), std::string::npos) << entry;
        }
    }
}

// Asks for at least one digit in the name, in each of the four languages. An empty name would fail
// as well.
TEST(Text, RoboticPairHasCodeNames) {
    for (const char* langue : {"Francais", "English", "Español", "Português"}) {
        const std::string name = lookup("PreMatchName6", langue);
        EXPECT_TRUE(std::any_of(name.begin(), name.end(), [](char c) {
            return c >= '0' && c <= '9';
        })) << langue;
    }
}

TEST(RulesText, LoadsBothLanguages) {
    const std::string fr = zibs::rulesText(zibs::Language::French);
    const std::string en = zibs::rulesText(zibs::Language::English);
    ASSERT_FALSE(fr.empty());
    ASSERT_FALSE(en.empty());
    EXPECT_NE(fr, en);
    // The rules exist in two languages, so Spanish gets the English text. This differs from the
    // table, which never falls back to another language.
    EXPECT_EQ(zibs::rulesText(zibs::Language::Spanish), en);
    // Samples the terms that the rules must mention, in the exact case given, so that an
    // incomplete or wrong file is noticed without comparing its whole text.
    for (const char* term : {"Zibs", "Double Zibs", "Contre Zibs", "Start", "SUIVANT", "signe",
                             "5 points", "Explosive", "Tournis", "Freeze", "Signal", "Joker"}) {
        EXPECT_NE(fr.find(term), std::string::npos) << term;
    }
    for (const char* term : {"Zibps", "Double Zibps", "Cut", "Start", "Next", "signal", "5 points",
                             "Explosive", "Moving cards", "Freeze", "Signal", "Joker"}) {
        EXPECT_NE(en.find(term), std::string::npos) << term;
    }
    // "Zibps" does not contain "Zibs", so this finds only a French spelling left in the English
    // rules.
    EXPECT_EQ(en.find("Zibs"), std::string::npos);
    // Paragraphs are separated by blank lines.
    EXPECT_GE(count(fr, "\n\n"), 10u);
    // Ten separators mean at least eleven paragraphs; a file whose empty lines were lost while
    // loading would fail here.
    EXPECT_GE(count(en, "\n\n"), 10u);
}

// A missing rules file must not stop the game: the caller gets an empty text and the console gets
// a line about it.
TEST(RulesText, MissingFileGivesNoTextAndAConsoleLine) {
    testing::internal::CaptureStdout();
    // The second argument replaces the place where the rules are looked for, here with a path
    // meant not to exist.
    const std::string text = zibs::rulesText(
        zibs::Language::French, std::filesystem::path(ZIBS_TEST_OUTPUT) / "no-rules-here");
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(text, "");
    // Only part of the message is compared, so the rest of the line may change freely.
    EXPECT_NE(out.find("something went wrong"), std::string::npos);
}
