#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Game.h"
#include "engine/SceneTree.h"
#include "services/App.h"
#include "support/TempDataDir.h"

namespace zibs {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The node at the names `path` below a file's root.
json* nodeAt(json& root, const std::vector<std::string>& path) {
    json* n = &root;
    for (const std::string& name : path) {
        json* next = nullptr;
        for (json& c : (*n)["children"])
            if (c.value("name", "") == name) next = &c;
        if (!next) return nullptr;
        n = next;
    }
    return n;
}

// The game's own screens, one node's type misspelt, as a damaged installation has them: the
// screen holding it does not open and the console names the node; nothing aborts.
TEST(MisspeltNode, AScreenWithANodeOfTheWrongKindIsRefusedNamingTheNode) {
    struct Case {
        const char* file;
        std::vector<std::string> node;
        const char* screen;
        const char* named;
    };
    const std::vector<Case> cases = {
        // The information message's page text, written only when a message pops.
        {"Common/Message",
         {"Message"},
         "Scenes/PreMatch",
         "/root/Control/Message needs Message, which is of another kind"},
        // A booster stock on the wheel, written only when it turns.
        {"Common/Roue",
         {"PartieDroite", "Freeze", "Label"},
         "Scenes/MainMenu",
         "/root/SceneRoot/Roue needs PartieDroite/Freeze/Label, which is of another kind"},
        // The Training chooser's opponent name.
        {"Scenes/PreMatch",
         {"Details", "Nom"},
         "Scenes/PreMatch",
         "/root/Control needs Details/Nom, which is of another kind"},
        // A challenge's trophy, drawn only on the challenge list.
        {"Scenes/PreMatch",
         {"ChallengeScreen", "Challenge0", "Control", "Trophée"},
         "Scenes/PreMatch",
         "/root/Control needs ChallengeScreen/Challenge0/Control/Trophée, which is of another "
         "kind"},
        // The top bar's second counter, written at the table only in the Challenge.
        {"Common/TopMenu",
         {"Etoile2", "Label"},
         "Scenes/GameTable",
         "/root/SceneRoot/TopMenu needs Etoile2/Label, which is of another kind"},
        // The advert button's caption, written only once an advert has loaded.
        {"Common/PopupBoosters",
         {"SecondPart", "ExtraFreeBonus2", "Pub", "Label"},
         "Scenes/MainMenu",
         "/root/SceneRoot/PopupBoosters needs SecondPart/ExtraFreeBonus2/Pub/Label, which is of "
         "another kind"},
        // The in-match menu's rules page, written only when its tab is opened.
        {"Table/PopupMenu",
         {"ColumnRegle", "Francais", "Texte"},
         "Scenes/GameTable",
         "/root/SceneRoot/PopupMenu needs ColumnRegle/Francais/Texte, which is of another kind"},
        // The sign popup's explanation, written only on its second page.
        {"Table/PopupSigne",
         {"Column2", "Explication"},
         "Scenes/GameTable",
         "/root/SceneRoot/PopupSigne needs Column2/Explication, which is of another kind"},
        // The Freeze booster's flakes, thrown only when it is played.
        {"Table/Boosters",
         {"Freeze", "GoFreeze1"},
         "Scenes/GameTable",
         "/root/SceneRoot/Boosters needs Freeze/GoFreeze1, which is of another kind"},
        // The signal popup's sign name, written only once the crystal ball is tapped.
        {"Table/PopupSignal",
         {"Column2", "Grid", "Label"},
         "Scenes/GameTable",
         "/root/SceneRoot/PopupSignal needs Column2/Grid/Label, which is of another kind"},
    };
    const fs::path shipped = appInfo().scenes;
    for (const Case& c : cases) {
        TempDataDir dir;
        engine::AppInfo app = appInfo();
        app.scenes = dir.root() / "screens";
        fs::copy(shipped, app.scenes, fs::copy_options::recursive);
        const fs::path file = app.scenes / (std::string(c.file) + ".json");
        json screen = json::parse(std::ifstream(file));
        json* node = nodeAt(screen, c.node);
        ASSERT_NE(node, nullptr) << c.file;
        (*node)["type"] = "Labl";
        std::ofstream(file) << screen.dump(1);

        Game game(Saving::On, app);
        ASSERT_TRUE(game.start());
        testing::internal::CaptureStdout();
        EXPECT_FALSE(game.tree().setScene(c.screen)) << c.file;
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(std::string("screen ") + c.screen + " cannot open: "), std::string::npos)
            << out;
        EXPECT_NE(out.find(c.named), std::string::npos) << out;
        EXPECT_EQ(game.tree().currentScenePath(), Game::firstScreen());
    }
}

}  // namespace
}  // namespace zibs
