#include "services/FolderAccess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "Game.h"
#include "engine/Storage.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/Services.h"
#include "services/Text.h"
#include "support/FolderContents.h"
#include "support/TempDataDir.h"

namespace zibs {
namespace {

namespace fs = std::filesystem;
using State = engine::DataFolderLock::State;

TEST(FolderAccess, OnlyAHeldLockOnAWritableFolderKeepsProgress) {
    struct Case {
        State lock;
        bool writable;
        FolderAccess access;
        const char* notice;
    };
    const Case cases[] = {
        {State::Held, true, FolderAccess::Own, nullptr},
        {State::HeldElsewhere, true, FolderAccess::SecondCopy, nullptr},
        {State::HeldElsewhere, false, FolderAccess::SecondCopy, nullptr},
        {State::Unavailable, true, FolderAccess::NoLock, "StartupNoLock"},
        // Said once: a folder that takes no file is the reason there is no lock either.
        {State::Unavailable, false, FolderAccess::ReadOnly, "StartupReadOnly"},
        {State::Held, false, FolderAccess::ReadOnly, "StartupReadOnly"},
    };
    const Text table;
    for (const Case& c : cases) {
        FolderAccess got = folderAccess(c.lock, c.writable);
        EXPECT_EQ(got, c.access) << static_cast<int>(c.lock) << c.writable;
        EXPECT_EQ(savingFor(got), got == FolderAccess::Own ? Saving::On : Saving::Off);
        const char* key = noticeKey(got);
        EXPECT_EQ(key == nullptr, c.notice == nullptr);
        if (!key || !c.notice) continue;
        EXPECT_STREQ(key, c.notice);
        for (Language langue :
             {Language::French, Language::English, Language::Spanish, Language::Portuguese})
            EXPECT_FALSE(table.text(key, langue).empty()) << key << " " << static_cast<int>(langue);
    }
}

// A copy that may not write reads what is there, upgrades it in memory and plays on, and
// neither writes nor moves aside a single file, even a damaged one.
TEST(FolderAccess, WithSavingOffNothingInTheDataFolderIsWrittenOrMoved) {
    TempDataDir dir;
    const fs::path folder = engine::userDataDir(appInfo());
    ASSERT_TRUE(engine::writeFileAtomic(folder / "config.ini", "[langue]\nlangue=\"English\"\n"));
    for (const char* record : {R"({"version": 0.3, "SigneAdverse": 2})", "{\"version\": "}) {
        ASSERT_TRUE(engine::writeFileAtomic(folder / "save.dat", record));
        const auto before = folderContents(folder);
        testing::internal::CaptureStdout();
        {
            Game game(Saving::Off);
            ASSERT_TRUE(game.start());
            engine::Node& root = game.tree().root();
            EXPECT_EQ(config(root).langue.text(), "English");
            gameData(root).data["Monnaie"] = 40;
            gameData(root).saveData();
            config(root).signe = 3;
            config(root).saveConfig();
            EXPECT_EQ(gameData(root).whole("Monnaie"), 40);
            for (int i = 0; i < 60; ++i) game.tree().advance(0.1);
        }
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(folderContents(folder), before) << record;
    }
}

// A screens folder without the first screen, or with a damaged one, is said, not a black
// window: start() fails with the screen's name on the console.
TEST(Game, AMissingOrUnreadableFirstScreenFailsToStart) {
    TempDataDir dir;
    struct Case {
        const char* content;  // nullptr: no file at all
        const char* said;
    };
    const Case cases[] = {{nullptr, "no screen file for Scenes/Intro"},
                          {"{\"name\": ", "unreadable screen file for Scenes/Intro"}};
    for (const Case& c : cases) {
        engine::AppInfo app = appInfo();
        app.scenes = dir.root() / "screens";
        fs::create_directories(app.scenes / "Scenes");
        fs::remove(app.scenes / "Scenes/Intro.json");
        if (c.content) {
            ASSERT_TRUE(engine::writeFileAtomic(app.scenes / "Scenes/Intro.json", c.content));
        }
        testing::internal::CaptureStdout();
        Game game(Saving::On, app);
        EXPECT_FALSE(game.start());
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(c.said), std::string::npos) << out;
        EXPECT_NE(out.find("cannot open screen Scenes/Intro"), std::string::npos) << out;
    }
}

}  // namespace
}  // namespace zibs
