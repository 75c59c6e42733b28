/*
 * Checks how ConfigManager loads, saves and recovers config.ini, and how Setting keeps a value
 * together with its kind. A manager reads the file when it is built, and saveConfig writes it, so
 * the tests write a file, build a manager, and look at its fields, its printed messages and the
 * files left in the folder. A second manager built after a save shows what survives the round
 * trip. The Setting tests at the end need no files and cover conversion, comparison and parsing.
 */
#include "services/App.h"
#include "services/ConfigManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Storage.h"
#include "support/TempDataDir.h"

namespace zibs {
namespace {

namespace fs = std::filesystem;
using Kind = Setting::Kind;

// GoogleTest builds a new object of this class for each test, so each starts with its own
// TempDataDir and no config.ini.
class ConfigManagerTest : public ::testing::Test {
  protected:
    fs::path file() const { return engine::userDataDir(zibs::appInfo()) / "config.ini"; }
    fs::path damaged() const { return engine::userDataDir(zibs::appInfo()) / "config.ini.damaged"; }
    // ASSERT_TRUE returns from this helper alone; the calling test records the failure and carries
    // on.
    void write(const std::string& text) const {
        ASSERT_TRUE(engine::writeFileAtomic(file(), text));
    }
    std::string read(const fs::path& p) const {
        std::string text;
        EXPECT_TRUE(engine::readFile(p, text)) << p;
        return text;
    }
    // Builds a manager from the data folder and returns what it printed.
    std::string loadPrinting(std::optional<ConfigManager>& out) const {
        testing::internal::CaptureStdout();
        // Building in place inside the optional lets the caller keep the manager, while the
        // capture covers exactly its construction. A ConfigManager already held there would be
        // destroyed first.
        out.emplace();
        return testing::internal::GetCapturedStdout();
    }

    TempDataDir dir_;
};

void expectDefaults(const ConfigManager& c) {
    EXPECT_EQ(c.langue.text(), "Francais");
    EXPECT_EQ(c.musique.kind(), Kind::Whole);
    EXPECT_EQ(c.musique.whole(), 3);
    EXPECT_EQ(c.son.whole(), 3);
    EXPECT_EQ(c.vitesse.whole(), 2);
    EXPECT_EQ(c.difficulte.whole(), 1);
    EXPECT_EQ(c.pointPourGagner.whole(), 5);
    EXPECT_EQ(c.math.kind(), Kind::Truth);
    EXPECT_FALSE(c.math.truth());
    EXPECT_EQ(c.signe.whole(), 1);
    EXPECT_EQ(c.tournoi.whole(), 0);
    EXPECT_EQ(c.adversaire.whole(), 0);
    EXPECT_EQ(c.page.whole(), 0);
    EXPECT_EQ(c.tuto.kind(), Kind::Truth);
    EXPECT_FALSE(c.tuto.truth());
}

// The exact text of a saved default configuration. It is compared byte for byte, so the order of
// sections, the blank lines between them and the quotes round text all count.
const char* const kDefaultFile =
    "[langue]\nlangue=\"Francais\"\n\n[musique]\nmusique=3\n\n[son]\nson=3\n\n"
    "[vitesse]\nvitesse=2\n\n[difficulte]\ndifficulte=1\n\n"
    "[pointPourGagner]\npointPourGagner=5\n\n[math]\nmath=false\n\n[signe]\nsigne=1\n\n"
    "[tournoi]\ntournoi=0\n\n[adversaire]\nadversaire=0\n\n[page]\npage=0\n\n"
    "[tuto]\ntuto=false\n";

TEST_F(ConfigManagerTest, FirstRunTakesDefaultsAndWritesNothing) {
    std::optional<ConfigManager> config;
    // A missing file prints the same message as a failed read, but nothing is set aside because
    // there is nothing to keep.
    EXPECT_EQ(loadPrinting(config), "something went wrong\n");
    expectDefaults(*config);
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_FALSE(fs::exists(damaged()));
    EXPECT_EQ(config->file(), file());
}

TEST_F(ConfigManagerTest, SaveWritesTheTwelveSectionsInOrder) {
    ConfigManager config;
    config.saveConfig();
    EXPECT_EQ(read(file()), kDefaultFile);
    ConfigManager again;
    expectDefaults(again);
}

TEST_F(ConfigManagerTest, ValuesKeepTheirKindThroughSaveAndLoad) {
    ConfigManager config;
    config.musique = 4.0;  // from a slider
    config.son = 2.5;
    config.difficulte = 2;
    config.langue = "Fr\"an\\cais\nbis";
    config.tuto = true;
    config.adversaire = "7";  // a value of another kind is carried as it is
    config.page = -3;
    // Too large for a 64-bit integer, so it has to come back as a real number.
    config.vitesse = 1e20;
    config.saveConfig();

    std::string text = read(file());
    // The ".0" carries the kind: without it, 4 would be read back as a whole number.
    EXPECT_NE(text.find("musique=4.0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("son=2.5\n"), std::string::npos) << text;
    // Quotes, backslashes and line breaks are escaped, so the text stays on one line of the file
    // and cannot end its own string early.
    EXPECT_NE(text.find("langue=\"Fr\\\"an\\\\cais\\nbis\"\n"), std::string::npos) << text;

    ConfigManager again;
    struct Case {
        const char* name;
        // A reference into the manager again, which therefore has to outlive the table.
        const Setting& got;
        Kind kind;
        Setting want;
    };
    const std::vector<Case> cases = {
        {"musique", again.musique, Kind::Real, 4.0},
        {"son", again.son, Kind::Real, 2.5},
        {"difficulte", again.difficulte, Kind::Whole, 2},
        {"langue", again.langue, Kind::Text, "Fr\"an\\cais\nbis"},
        {"tuto", again.tuto, Kind::Truth, true},
        {"adversaire", again.adversaire, Kind::Text, "7"},
        {"page", again.page, Kind::Whole, -3},
        {"vitesse", again.vitesse, Kind::Real, 1e20},
        {"signe", again.signe, Kind::Whole, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got.kind(), c.kind) << c.name;
        EXPECT_EQ(c.got, c.want) << c.name;
    }
    EXPECT_EQ(again.musique.whole(), 4);
}

TEST_F(ConfigManagerTest, StoredValuesAreTakenAsTheyAre) {
    struct Case {
        const char* line;
        // A pointer to member lets one table reach any field; config.*c.member below applies it to
        // the manager of that row.
        Setting ConfigManager::*member;
        Kind kind;
        // Numbers compare by value, so a want of 4 also matches a stored 4.0. That is why the kind
        // has its own column.
        Setting want;
    };
    const std::vector<Case> cases = {
        {"[musique]\nmusique=4.0\n", &ConfigManager::musique, Kind::Real, 4},
        {"[musique]\nmusique=4\n", &ConfigManager::musique, Kind::Whole, 4},
        {"[langue]\nlangue=\"English\"\n", &ConfigManager::langue, Kind::Text, "English"},
        {"[langue]\nlangue=\"\"\n", &ConfigManager::langue, Kind::Text, ""},
        {"[langue]\nlangue=\"a=b ; c\"\n", &ConfigManager::langue, Kind::Text, "a=b ; c"},
        {"[math]\nmath=true\n", &ConfigManager::math, Kind::Truth, true},
        {"[signe]\nsigne=\"x\"\n", &ConfigManager::signe, Kind::Text, "x"},
        {"[son]\r\nson = 2\r\n", &ConfigManager::son, Kind::Whole, 2},
        {"; comment\n[son]\n# note\n  son=1.5  \n", &ConfigManager::son, Kind::Real, 1.5},
        {"[tournoi]\ntournoi=-1\n", &ConfigManager::tournoi, Kind::Whole, -1},
        {"[page]\npage=1e3\n", &ConfigManager::page, Kind::Real, 1000},
        {"[tuto]\ntuto=7\n", &ConfigManager::tuto, Kind::Whole, 7},
        // A key of the right name in another section does not count.
        {"[son]\nmusique=9\n", &ConfigManager::musique, Kind::Whole, 3},
        // The last of two copies wins.
        {"[signe]\nsigne=2\n[signe]\nsigne=3\n", &ConfigManager::signe, Kind::Whole, 3},
    };
    for (const Case& c : cases) {
        // Replaces the file of the previous row, and the manager built next reads just this text.
        write(c.line);
        ConfigManager config;
        const Setting& got = config.*c.member;
        EXPECT_EQ(got.kind(), c.kind) << c.line;
        EXPECT_EQ(got, c.want) << c.line;
        EXPECT_FALSE(fs::exists(damaged())) << c.line;
    }
}

TEST_F(ConfigManagerTest, ExtraSectionsAreIgnoredAndGoneAfterTheNextSave) {
    const std::string text =
        "[langue]\nlangue=\"English\"\nextra=1\n\n[other]\nother=\"x\"\nlangue=\"no\"\n";
    write(text);
    ConfigManager config;
    EXPECT_EQ(config.langue.text(), "English");
    EXPECT_EQ(config.musique.whole(), 3);  // missing sections take their defaults
    // The file must still hold its extra entries here; they go when saveConfig writes the known
    // settings anew.
    EXPECT_EQ(read(file()), text);         // loading never writes
    config.saveConfig();
    std::string saved = read(file());
    EXPECT_EQ(saved.find("other"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("extra"), std::string::npos) << saved;
    EXPECT_NE(saved.find("[tuto]\ntuto=false\n"), std::string::npos) << saved;
}

TEST_F(ConfigManagerTest, TextBrokenPartWayKeepsWhatWasReadAndIsKeptAside) {
    const std::string good = "[langue]\nlangue=\"English\"\n[musique]\nmusique=4.0\n";
    // Each tail breaks the text in a different way after two good sections. Where signe=4 follows
    // the break, it must not be taken: signe keeps its default of 1, because reading stops at the
    // first error.
    const std::vector<std::string> breaks = {
        "[son]\nson=\"2\n[signe]\nsigne=4\n",  // a quote never closed
        "[son]\nson=Vector2(1, 2)\n[signe]\nsigne=4\n",
        "[son\nson=2\n[signe]\nsigne=4\n",
        "[son]\nson\n[signe]\nsigne=4\n",
        "[son]\nson=\"2\" junk\n[signe]\nsigne=4\n",
        "[son]\nson=\n",
        "[son]\n=2\n",
        "[son]\nson=tru\n",
    };
    for (const std::string& tail : breaks) {
        write(good + tail);
        std::optional<ConfigManager> config;
        // The second line tells the player where the file went, so the path printed must be that
        // of the damaged copy.
        EXPECT_EQ(loadPrinting(config),
                  "something went wrong\nkept the unreadable file as " + damaged().string() + "\n")
            << tail;
        EXPECT_EQ(config->langue.text(), "English") << tail;
        // musique=4.0 stood before the break, so it keeps both its value and its real kind instead
        // of falling back to the default whole 3.
        EXPECT_EQ(config->musique.kind(), Kind::Real) << tail;
        EXPECT_EQ(config->musique.whole(), 4) << tail;
        EXPECT_EQ(config->son.whole(), 3) << tail;
        EXPECT_EQ(config->signe.whole(), 1) << tail;
        // The unreadable file is moved, not copied, so nothing is left under the original name
        // until the next save.
        EXPECT_FALSE(fs::exists(file())) << tail;
        EXPECT_EQ(read(damaged()), good + tail);  // replaces the copy of the case before
    }
}

TEST_F(ConfigManagerTest, AFileThatCannotBeReadIsKeptAsideAndTheGameGoesOn) {
    fs::create_directories(file());  // opens, but cannot be read
    std::optional<ConfigManager> config;
    EXPECT_NE(loadPrinting(config).find("something went wrong"), std::string::npos);
    expectDefaults(*config);
    // The directory itself was moved aside. That frees the name config.ini, and the save below can
    // then create a normal file there.
    EXPECT_TRUE(fs::is_directory(damaged()));
    config->saveConfig();
    EXPECT_EQ(read(file()), kDefaultFile);
}

TEST_F(ConfigManagerTest, AFailedWriteIsReportedAndKeepsTheOldFile) {
    write(kDefaultFile);
    ConfigManager config;
    config.musique = 5.0;
    // The new text goes to a temporary file first. A directory under that name blocks the write
    // before config.ini is touched, so the old content survives.
    fs::path temp = engine::temporaryFor(file());
    fs::create_directories(temp);  // the write cannot even start
    testing::internal::CaptureStdout();
    config.saveConfig();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "something went wrong\n");
    EXPECT_EQ(read(file()), kDefaultFile);
    // The failed save does not undo the change in memory: the manager still holds 5.0, which
    // equals 5 by value.
    EXPECT_EQ(config.musique, 5);
}

TEST_F(ConfigManagerTest, AnUnwritableFolderIsReported) {
    fs::path blocker = dir_.root() / "file";
    ASSERT_TRUE(engine::writeFileAtomic(blocker, "x"));
    // Two ways to have no usable folder: a parent that does not exist, and a parent that is a
    // regular file.
    for (const fs::path& p : {dir_.root() / "missing" / "config.ini", blocker / "config.ini"}) {
        std::optional<ConfigManager> config;
        testing::internal::CaptureStdout();
        config.emplace(p);
        config->tournoi = 1;
        config->saveConfig();
        // One message comes from loading in emplace and the other from saveConfig, so the capture
        // has to begin before the manager is built.
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "something went wrong\nsomething went wrong\n")
            << p;
        EXPECT_EQ(config->tournoi, 1);
        EXPECT_FALSE(fs::exists(p));
    }
}

TEST(Setting, ReadsOfTheWrongKindAreSafe) {
    // A value and what each reader should return for it, whatever kind it holds.
    struct Case {
        Setting value;
        int whole;
        double real;
        bool truth;
        std::string text;
    };
    // whole() rounds to the nearest number with halves away from zero, so 2.4 gives 2, 2.6 gives 3
    // and -2.5 gives -3. Values beyond int stop at INT_MAX or INT_MIN. Text reads as 0 and false,
    // even "abc", and text() of anything but text is empty.
    const std::vector<Case> cases = {
        {"abc", 0, 0.0, false, "abc"},
        {"", 0, 0.0, false, ""},
        {3, 3, 3.0, true, ""},
        {0, 0, 0.0, false, ""},
        {2.6, 3, 2.6, true, ""},
        {2.4, 2, 2.4, true, ""},
        {-2.5, -3, -2.5, true, ""},
        {true, 1, 1.0, true, ""},
        {false, 0, 0.0, false, ""},
        {1e300, INT_MAX, 1e300, true, ""},
        {-1e300, INT_MIN, -1e300, true, ""},
        {9000000000LL, INT_MAX, 9e9, true, ""},
    };
    for (const Case& c : cases) {
        std::string name = c.value.literal();
        EXPECT_EQ(c.value.whole(), c.whole) << name;
        EXPECT_DOUBLE_EQ(c.value.real(), c.real) << name;
        EXPECT_EQ(c.value.truth(), c.truth) << name;
        EXPECT_EQ(c.value.text(), c.text) << name;
    }
    // NaN has no nearest whole number and is not equal to 0, so it needs its own answer: 0 and
    // false.
    Setting nan = std::nan("");
    EXPECT_EQ(nan.whole(), 0);
    EXPECT_FALSE(nan.truth());
}

TEST(Setting, NumbersCompareByValueWhateverTheirKind) {
    EXPECT_EQ(Setting(3), Setting(3.0));
    EXPECT_TRUE(Setting(4.0) == 4);
    EXPECT_TRUE(4 == Setting(4.0));
    EXPECT_NE(Setting(3), Setting(3.5));
    EXPECT_NE(Setting(3), Setting("3"));
    // Truth values stand apart from numbers in comparisons, although whole() turns true into 1.
    EXPECT_NE(Setting(1), Setting(true));
    EXPECT_EQ(Setting("English"), "English");
    EXPECT_NE(Setting("English"), "Francais");
    EXPECT_EQ(Setting(false), false);
}

TEST(Setting, LiteralsReadBackToTheSameValueAndKind) {
    // Includes values whose kind or content is easily lost in text: 4.0 could become 4, 1e-7 could
    // round to 0, and quotes, backslashes, empty text and a non-ASCII letter test the quoting.
    const std::vector<Setting> values = {3,    -12,  4.0,   -0.5,      0.1, 1e-7,
                                         1e20, true, false, "a\"b\\c", "",  "é"};
    for (const Setting& v : values) {
        std::string text = v.literal();
        // parse starts at pos and moves it past what it has read. Ending at text.size() shows that
        // the whole literal was used, with nothing left over.
        std::size_t pos = 0;
        auto back = Setting::parse(text, pos);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(back->kind(), v.kind()) << text;
        EXPECT_EQ(*back, v) << text;
        EXPECT_EQ(pos, text.size()) << text;
    }
    EXPECT_EQ(Setting(4.0).literal(), "4.0");
    EXPECT_EQ(Setting(4).literal(), "4");
}

}  // namespace
}  // namespace zibs
