#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
        {"include": "Parts/Caption", "name": "Title", "props": {"text": "Zib's"}}
      ]})");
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
