#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/AnimationPlayer.h"
#include "engine/Label.h"
#include "engine/SceneLoader.h"
#include "engine/Sprite.h"
#include "support/TempDataDir.h"

using namespace engine;

namespace {

void write(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

struct Marked : Node {
    Marked() : Node("Marked") {}
};

}  // namespace

TEST(SceneLoader, BuildsTypedNodesWithPropertiesAnimationsIncludesAndBehaviours) {
    TempDataDir dir;
    write(dir.root() / "Scenes/Table.json", R"({
      "name": "SceneRoot", "script": "Marked", "children": [
        {"name": "Card", "type": "Sprite", "pause": "process",
         "props": {"texture": "image/Cartes.png", "hframes": 9, "frame": 4,
                   "position": [10, 20], "visible": false}},
        {"name": "Anim", "type": "AnimationPlayer", "animations": {"Go": {"length": 2,
          "tracks": [{"path": "Card", "prop": "frame", "mode": "discrete",
                      "keys": [[0, 1], [1, 5]]}]}}},
        {"include": "Parts/Caption", "name": "Title", "props": {"text": "Zib's"}},
        {"include": "Parts/Plain", "name": "Stamped", "script": "Marked"}
      ]})");
    write(dir.root() / "Parts/Plain.json", R"({"name": "Plain", "type": "Node"})");
    write(dir.root() / "Parts/Caption.json",
          R"({"name": "Caption", "type": "Label", "props": {"text": "x", "font_size": 30}})");
    SceneLoader loader(dir.root().string());
    loader.registerScript<Marked>("Marked");
    auto root = loader.load("Scenes/Table");
    ASSERT_TRUE(root);
    EXPECT_NE(dynamic_cast<Marked*>(root.get()), nullptr);
    EXPECT_EQ(root->name(), "SceneRoot");
    auto* card = root->findAs<Sprite>("Card");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->frame(), 4);
    EXPECT_EQ(card->position, (Vec2{10, 20}));
    EXPECT_FALSE(card->visible());
    EXPECT_EQ(card->pauseMode, PauseMode::Process);
    auto* anim = root->findAs<AnimationPlayer>("Anim");
    ASSERT_TRUE(anim && anim->has("Go"));
    EXPECT_DOUBLE_EQ(anim->animations["Go"].length, 2);
    auto* title = root->findAs<Label>("Title");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text, "Zib's");
    EXPECT_EQ(title->style.size, 30);
    // An include may give the included tree another behaviour.
    EXPECT_NE(root->findAs<Marked>("Stamped"), nullptr);
}

TEST(SceneLoader, MissingOrDamagedScreenFilesAreReportedNotFatal) {
    TempDataDir dir;
    write(dir.root() / "Scenes/Broken.json", "{\"name\": ");
    SceneLoader loader(dir.root().string());
    testing::internal::CaptureStdout();
    EXPECT_EQ(loader.load("Scenes/Nowhere"), nullptr);
    EXPECT_EQ(loader.load("Scenes/Broken"), nullptr);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("no screen file for Scenes/Nowhere"), std::string::npos);
    EXPECT_NE(out.find("unreadable screen file for Scenes/Broken"), std::string::npos);
}

TEST(RichLabel, ParsesCentredParagraphsBlankLinesAndColour) {
    auto p = RichLabel::parse(
        "[center]Bienvenue ![/center][center][/center][center][color=a70707]Attention[/color]"
        "[/center]plain");
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].text, "Bienvenue !");
    EXPECT_TRUE(p[0].centred);
    EXPECT_EQ(p[1].text, "");
    EXPECT_TRUE(p[2].hasColor);
    EXPECT_EQ(p[2].color, Color::fromHex("a70707"));
    EXPECT_EQ(p[2].text, "Attention");
    EXPECT_FALSE(p[3].centred);
    EXPECT_EQ(RichLabel::plain("[center]A toi de jouer ![/center]"), "A toi de jouer !");
}

// A damaged installation: each file is refused with a line naming the file and the node.
TEST(SceneLoader, ValuesOfTheWrongKindAreReportedWithFileAndNode) {
    struct Case {
        const char* what;
        std::string screen;
        std::string named;  // expected in the console line
    };
    const std::vector<Case> cases = {
        {"a name that is a number", R"({"name": "Root", "children": [{"name": 7}]})",
         "Scenes/Bad.json, node Root: \"name\" is number, not a text"},
        {"a child that is not an object", R"({"name": "Root", "children": [{"name": "A"}, 3]})",
         "Scenes/Bad.json, node Root: a node is number, not an object"},
        {"children that are no list", R"({"name": "Root", "children": {"name": "A"}})",
         "node Root: \"children\" is object, not a list"},
        {"a colour with text",
         R"({"name": "Root", "children": [{"name": "Title", "type": "Label",
             "props": {"font_color": [255, "red", 0]}}]})",
         "node Root/Title: property font_color is array"},
        {"a type that is a list", R"({"name": "Root", "type": ["Sprite"]})",
         "node Root: \"type\" is array, not a text"},
        {"props that are a text", R"({"name": "Root", "props": "visible"})",
         "node Root: \"props\" is string, not an object"},
        {"an animation key that is a number",
         R"({"name": "Root", "type": "AnimationPlayer",
             "animations": {"Go": {"tracks": [{"keys": [1]}]}}})",
         "node Root: a key of Go is not [time, value]"},
        {"an animation length in text",
         R"({"name": "Root", "type": "AnimationPlayer", "animations": {"Go": {"length": "2"}}})",
         "node Root: \"length\" is string, not a number"},
        {"a screen that includes itself",
         R"({"name": "Root", "children": [{"include": "Scenes/Bad", "name": "Again"}]})",
         "Scenes/Bad.json, node Root/Again: includes Scenes/Bad"},
        {"two screens that include each other",
         R"({"name": "Root", "children": [{"include": "Parts/Loop", "name": "Part"}]})",
         "Parts/Loop.json, node Root/Part/Back: includes Scenes/Bad"},
    };
    for (const Case& c : cases) {
        TempDataDir dir;
        write(dir.root() / "Scenes/Bad.json", c.screen);
        write(dir.root() / "Parts/Loop.json",
              R"({"name": "Loop", "children": [{"include": "Scenes/Bad", "name": "Back"}]})");
        SceneLoader loader(dir.root().string());
        testing::internal::CaptureStdout();
        EXPECT_EQ(loader.load("Scenes/Bad"), nullptr) << c.what;
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("damaged screen file "), std::string::npos) << c.what << ": " << out;
        EXPECT_NE(out.find(c.named), std::string::npos) << c.what << ": " << out;
    }
}

TEST(SceneLoader, ADeeplyNestedScreenIsRefusedNotOverflowed) {
    std::string screen;
    for (int i = 0; i < 5000; ++i) screen += R"({"name": "N", "children": [)";
    screen += "{}";
    for (int i = 0; i < 5000; ++i) screen += "]}";
    TempDataDir dir;
    write(dir.root() / "Scenes/Deep.json", screen);
    SceneLoader loader(dir.root().string());
    testing::internal::CaptureStdout();
    EXPECT_EQ(loader.load("Scenes/Deep"), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("nodes nested deeper than 64"),
              std::string::npos);
}

// Numbers too large for a whole number are kept at its bounds, wherever a property takes
// them as one.
TEST(SceneLoader, HugeNumbersStayWithinTheWholeNumbersRange) {
    SceneLoader loader("unused");
    auto n = loader.build(nlohmann::json::parse(R"({"name": "Root", "children": [
        {"name": "Card", "type": "Sprite", "props": {"hframes": 4294967296, "vframes": 4294967296, "frame": 1e300,
                                                     "z_index": -1e300}},
        {"name": "Title", "type": "Label", "props": {"text": 1e300, "font_size": 2147483648,
                                                     "font_color": [1e9, -5, 300]}}]})"));
    ASSERT_NE(n, nullptr);
    auto* title = dynamic_cast<Label*>(n->find("Title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->style.size, INT_MAX);
    auto* card = dynamic_cast<Sprite*>(n->find("Card"));
    ASSERT_NE(card, nullptr);
    card->setFrame(INT_MAX);
    EXPECT_EQ(card->frame(), INT_MAX);
    EXPECT_EQ(title->style.color, (Color{255, 0, 255, 255}));
    EXPECT_EQ(title->text, "2147483647");
    EXPECT_EQ(asString(Value(1e300)).substr(0, 4), "1000");
    EXPECT_EQ(asWhole(Value(-1e300)), INT_MIN);
}
