/*
 * Checks how JSON screen files become typed node trees, and what is said and kept when a file is
 * missing, damaged or asks for too much. Most tests write files into a temporary directory, point
 * a SceneLoader at it, register scripts, capture stdout, load by a path without its .json ending,
 * then look at the tree and the captured text. Some call build on parsed JSON or set properties on
 * a node directly, and need no files. The last two put the loader behind SceneTree's scene
 * factory, where a component's demands on its parts are met or refused.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Particles.h"
#include "engine/Require.h"
#include "engine/SceneLoader.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "support/TempDataDir.h"

using namespace engine;

namespace {

// Creates the parent directories first, since an ofstream does not create them and fails silently
// without them. The temporary stream is closed at the end of its statement, so the text is written
// out before a loader reads it.
void write(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p) << text;
}

// Adds nothing to Node but a type of its own, so a dynamic_cast shows whether a script named in a
// file decided the node's class. Its built-in name differs from those in the files, which shows
// that the file's name wins.
struct Marked : Node {
    Marked() : Node("Marked") {}
};

}  // namespace

TEST(SceneLoader, BuildsTypedNodesWithPropertiesAnimationsIncludesAndBehaviours) {
    TempDataDir dir;
    // The two includes override different things: Title replaces the name and the text but leaves
    // font_size alone, while Stamped replaces the name and adds a script.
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
    // Comes before load, so that the script name "Marked" in the files can be turned into this
    // type.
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
    // The size 30 stands only in Parts/Caption.json, while the text came from the including node:
    // props are merged key by key, not replaced as a block.
    EXPECT_EQ(title->style.size, 30);
    // An include may give the included tree another behaviour.
    EXPECT_NE(root->findAs<Marked>("Stamped"), nullptr);
}

TEST(SceneLoader, MissingOrDamagedScreenFilesAreReportedNotFatal) {
    TempDataDir dir;
    // The text stops after the colon, so it is not valid JSON at all. This is reported as
    // "unreadable", apart from files that parse but hold values of the wrong kind, which are
    // "damaged".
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
    // Each [center] pair makes one paragraph, and the text after the last closing tag makes a
    // fourth that is not centred.
    auto p = RichLabel::parse(
        "[center]Bienvenue ![/center][center][/center][center][color=a70707]Attention[/color]"
        "[/center]plain");
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].text, "Bienvenue !");
    EXPECT_TRUE(p[0].centred);
    // An empty pair still counts as a paragraph. Were it dropped, Attention would move up to index
    // 1 and the blank line would be lost.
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
    // The node path goes as far as names are known: a child whose name is a number, or which is no
    // object, is reported under its parent Root. In the last case Bad includes Loop as Part, and
    // Loop includes Bad as Back, so the line names Parts/Loop.json, where the circle closes, and
    // the path Root/Part/Back.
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
        // A new directory and loader for each case keep one damaged screen from affecting the
        // next.
        TempDataDir dir;
        write(dir.root() / "Scenes/Bad.json", c.screen);
        // Written for every case, though only the last one includes it.
        write(dir.root() / "Parts/Loop.json",
              R"({"name": "Loop", "children": [{"include": "Scenes/Bad", "name": "Back"}]})");
        SceneLoader loader(dir.root().string());
        testing::internal::CaptureStdout();
        // One wrong value refuses the whole screen; no partly built tree is returned.
        EXPECT_EQ(loader.load("Scenes/Bad"), nullptr) << c.what;
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("damaged screen file "), std::string::npos) << c.what << ": " << out;
        EXPECT_NE(out.find(c.named), std::string::npos) << c.what << ": " << out;
    }
}

TEST(SceneLoader, ADeeplyNestedScreenIsRefusedNotOverflowed) {
    std::string screen;
    for (int i = 0; i < 5000; ++i) screen += R"({"name": "N", "children": [)";
    // The innermost node is an empty object, and the closing loop matches the opening one, so the
    // JSON is well formed. The refusal therefore comes from the depth, 5000 levels against a limit
    // of 64, and not from the syntax.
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
    // build takes JSON already in memory, so no directory is prepared for this loader.
    SceneLoader loader("unused");
    // 4294967296 is 2^32, which would become 0 if cut to 32 bits, and 2147483648 is one more than
    // INT_MAX. Converting 1e300 straight to an int is undefined in C++, so the limit has to be
    // applied before the conversion.
    auto n = loader.build(nlohmann::json::parse(R"({"name": "Root", "children": [
        {"name": "Card", "type": "Sprite", "props": {"hframes": 4294967296, "vframes": 4294967296, "frame": 1e300,
                                                     "z_index": -1e300}},
        {"name": "Title", "type": "Label", "props": {"text": 1e300, "font_size": 2147483648,
                                                     "font_color": [1e9, -5, 300]}}]})"));
    ASSERT_NE(n, nullptr);
    auto* title = dynamic_cast<Label*>(n->find("Title"));
    ASSERT_NE(title, nullptr);
    // Sizes that would allocate beyond reason are kept within their bounds.
    EXPECT_EQ(title->style.size, SceneLoader::kMaxFontSize);
    auto* card = dynamic_cast<Sprite*>(n->find("Card"));
    ASSERT_NE(card, nullptr);
    // Asking for the largest frame lands on the sprite's last one, which reveals both bounded
    // counts at once: 1024 * 1024 - 1 = 1048575.
    card->setFrame(INT_MAX);
    EXPECT_EQ(card->frame(), SceneLoader::kMaxFrames * SceneLoader::kMaxFrames - 1);
    // 1e9 and 300 come down to 255, -5 comes up to 0, and the alpha that the list leaves out is
    // 255.
    EXPECT_EQ(title->style.color, (Color{255, 0, 255, 255}));
    // A number given as a text property goes through the whole-number range first, hence the
    // digits of INT_MAX. asString on a plain Value does not, and prints 1e300 by its own digits.
    EXPECT_EQ(title->text, "2147483647");
    EXPECT_EQ(asString(Value(1e300)).substr(0, 4), "1000");
    EXPECT_EQ(asWhole(Value(-1e300)), INT_MIN);
}

// Each value sizes an allocation: unbounded, 1e10 particles abort and 1e8 take gigabytes.
TEST(SceneLoader, CountsThatSizeAnAllocationAreBoundedWithFileAndNode) {
    struct Case {
        std::string node;  // one node of the screen, as JSON
        // Receives the first child of the root and tells whether the bounded value was stored.
        std::function<bool(Node&)> kept;
        std::string named;  // expected in the console line
    };
    // A dynamic_cast to a reference throws on a node of the wrong kind, so a bad cast fails the
    // test instead of dereferencing null.
    auto particles = [](Node& n) -> Particles& { return dynamic_cast<Particles&>(n); };
    const std::string longText(100000, 'x');
    // Two limits apply in turn: the number is first brought into int range, then into the
    // property's own bounds. So 1e10 is reported as 2147483647, while 1e8 fits an int and is
    // reported as it stands; both end as 1000.
    const std::vector<Case> cases = {
        {R"({"name": "Burst", "type": "Particles", "props": {"amount": 1e10}})",
         [&](Node& n) { return particles(n).amount == Particles::kMaxAmount; },
         "node Root/Burst: amount 2147483647 is beyond 0 to 1000; 1000 is used"},
        {R"({"name": "Burst", "type": "Particles", "props": {"amount": 1e8}})",
         [&](Node& n) { return particles(n).amount == Particles::kMaxAmount; },
         "amount 100000000 is beyond"},
        {R"({"name": "Burst", "type": "Particles", "props": {"amount": -5}})",
         [&](Node& n) { return particles(n).amount == 0; }, "amount -5 is beyond"},
        {R"({"name": "Title", "type": "Label", "props": {"font_size": 4294967296}})",
         [](Node& n) { return dynamic_cast<Label&>(n).style.size == SceneLoader::kMaxFontSize; },
         "node Root/Title: font_size"},
        {R"({"name": "Title", "type": "Label", "props": {"outline": 100000}})",
         [](Node& n) { return dynamic_cast<Label&>(n).style.outline == SceneLoader::kMaxOutline; },
         "node Root/Title: outline 100000"},
        {R"({"name": "Card", "type": "Sprite", "props": {"hframes": 1e9, "vframes": 0}})",
         [](Node& n) {
             // Both ends of the range are tested: hframes comes down to 1024 and vframes goes up
             // from 0 to 1.
             auto& s = dynamic_cast<Sprite&>(n);
             return s.hframes == SceneLoader::kMaxFrames && s.vframes == 1;
         },
         "node Root/Card: hframes 1000000000 is beyond 1 to 1024"},
        {R"({"name": "Title", "type": "Label", "props": {"text": ")" + longText + R"("}})",
         [](Node& n) { return dynamic_cast<Label&>(n).text.size() == SceneLoader::kMaxTextLength; },
         "node Root/Title: text is longer than 8192 bytes"},
        // The same counts keyed in a prepared animation.
        {R"({"name": "Anim", "type": "AnimationPlayer", "animations": {"Go": {"tracks": [
             {"path": "../Burst", "prop": "amount", "keys": [[0, 1e10]]}]}}},
            {"name": "Burst", "type": "Particles"})",
         [](Node& n) {
             // The key itself is bounded at load, before anything is played. The console line
             // names Anim, which holds the key, not Burst, which it aims at.
             auto& a = dynamic_cast<AnimationPlayer&>(n);
             return asNumber(a.animations["Go"].tracks[0].keys[0].value) == Particles::kMaxAmount;
         },
         "node Root/Anim: amount 2147483647 is beyond"},
    };
    for (const Case& c : cases) {
        TempDataDir dir;
        // The text is pasted into the children list, so a case may hold several nodes parted by
        // commas; the one to check must come first.
        write(dir.root() / "Scenes/Big.json", R"({"name": "Root", "children": [)" + c.node + "]}");
        SceneLoader loader(dir.root().string());
        testing::internal::CaptureStdout();
        auto root = loader.load("Scenes/Big");
        // The capture ends before the ASSERT below, which leaves the test on failure: a capture
        // left open would swallow later output and make the next CaptureStdout abort.
        std::string out = testing::internal::GetCapturedStdout();
        // Unlike a value of the wrong kind, an excessive count does not refuse the screen.
        ASSERT_NE(root, nullptr) << c.named << "\n" << out;
        EXPECT_TRUE(c.kept(*root->children().front())) << c.named;
        EXPECT_NE(out.find("screen file Scenes/Big.json, node Root/"), std::string::npos) << out;
        EXPECT_NE(out.find(c.named), std::string::npos) << c.named << "\n" << out;
    }
    // Within the bounds nothing is said.
    testing::internal::CaptureStdout();
    SceneLoader("unused").build(
        nlohmann::json::parse(R"({"name": "R", "type": "Particles", "props": {"amount": 90}})"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// A particle emitter told through code keeps its amount within bounds too.
TEST(Particles, AnAmountBeyondReasonIsKeptWithinBounds) {
    Particles p;
    // No loader takes part, so the bound must hold in setProperty itself. The values lie beyond
    // int range, within it but above the maximum, and below zero.
    for (double asked : {1e10, 1e8, -3.0}) {
        p.setProperty("amount", asked);
        EXPECT_GE(p.amount, 0) << asked;
        EXPECT_LE(p.amount, Particles::kMaxAmount) << asked;
    }
}

// Opacity keys beyond 0 to 1 (an overshooting curve, a damaged file) become valid channels.
TEST(Node, AnOpacityOutsideZeroToOneStaysAValidChannel) {
    // 1.14 * 255 is about 290, more than a channel holds, so it stops at 255. 0.5 * 255 is 127.5
    // and gives 127: the fraction is cut off, not rounded.
    const std::vector<std::pair<double, int>> cases = {{1.14, 255}, {1e300, 255}, {-0.5, 0},
                                                       {-1e300, 0}, {0.5, 127},   {1.0, 255}};
    for (auto [alpha, channel] : cases) {
        Node n;
        n.setProperty("modulate:a", alpha);
        EXPECT_EQ(n.modulate.a, channel) << alpha;
    }
}

namespace {

// A component that takes its node "Go" for a button, as the menus' components do.
struct NeedsAButton : Node {
    NeedsAButton() : Node("NeedsAButton") {}
    void ready() override {
        // Go is both added and asked for as a Button here, so a missing or misfit node shows while
        // the screen is opening and can still be refused.
        parts.add(*this, "Go");
        parts.as<Button>("Go");
        // Caption is optional and its kind is not asked for here, so a wrong one goes unnoticed
        // until caption() is called.
        if (find("Caption")) parts.add(*this, "Caption");
    }
    // Asked for on a tap, after the screen has opened.
    Label& caption() { return parts.as<Label>("Caption"); }
    NodeParts parts;
};

}  // namespace

// A misspelt type in a screen file makes a node of another kind than its component takes.
TEST(SceneLoader, ANodeOfTheWrongKindIsRefusedLikeAMissingOneNotAnAbort) {
    TempDataDir dir;
    write(dir.root() / "Scenes/Good.json",
          R"({"name": "Root", "script": "NeedsAButton",
              "children": [{"name": "Go", "type": "Button"}]})");
    write(dir.root() / "Scenes/Misspelt.json",
          R"({"name": "Root", "script": "NeedsAButton",
              "children": [{"name": "Go", "type": "Buton"}]})");
    write(dir.root() / "Scenes/Missing.json", R"({"name": "Root", "script": "NeedsAButton"})");
    SceneLoader loader(dir.root().string());
    loader.registerScript<NeedsAButton>("NeedsAButton");
    SceneTree tree;
    // The factory holds the loader by reference. The loader is declared before the tree and so
    // outlives it.
    tree.setSceneFactory([&](const std::string& path) { return loader.load(path); });
    // Opens a good screen first, so that there is one to stay on when the next two are refused.
    ASSERT_TRUE(tree.setScene("Scenes/Good"));
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Scenes/Misspelt", "/root/Root/Go is of another kind"},
        {"Scenes/Missing", "/root/Root needs Go, which is not there"}};
    for (const auto& [screen, named] : cases) {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(tree.setScene(screen));
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("screen " + screen + " cannot open: " + named), std::string::npos)
            << out;
        // The screen before stays open.
        EXPECT_NE(tree.root().find("Root/Go"), nullptr);
        // Scenes/Misspelt has a Root/Go as well, so finding the path is not enough; the cast shows
        // that it is still the good screen's button.
        EXPECT_NE(dynamic_cast<Button*>(tree.root().find("Root/Go")), nullptr);
    }
}

// Too late to refuse the screen: the console names the node and the game goes on.
TEST(SceneLoader, APartOfTheWrongKindAskedForOnceTheScreenIsOpenIsSaidNotFatal) {
    TempDataDir dir;
    write(dir.root() / "Scenes/Late.json",
          R"({"name": "Root", "script": "NeedsAButton", "children": [
              {"name": "Go", "type": "Button"}, {"name": "Caption", "type": "Labl"}]})");
    SceneLoader loader(dir.root().string());
    loader.registerScript<NeedsAButton>("NeedsAButton");
    SceneTree tree;
    tree.setSceneFactory([&](const std::string& path) { return loader.load(path); });
    testing::internal::CaptureStdout();
    // Opens despite the misspelt Labl, because ready() adds Caption without asking for its kind.
    ASSERT_TRUE(tree.setScene("Scenes/Late"));
    auto& component = dynamic_cast<NeedsAButton&>(*tree.currentScene());
    // Two taps, to see that the second neither fails nor repeats the message.
    for (int tap = 0; tap < 2; ++tap) component.caption().text = "Zib's";
    std::string out = testing::internal::GetCapturedStdout();
    const std::string said = "/root/Root/Caption is of another kind than its screen needs";
    ASSERT_NE(out.find(said), std::string::npos) << out;
    // The first and last places of the message are the same, so it occurs exactly once.
    EXPECT_EQ(out.find(said), out.rfind(said)) << "said once: " << out;
    EXPECT_EQ(tree.currentScene(), tree.root().find("Root"));
}
