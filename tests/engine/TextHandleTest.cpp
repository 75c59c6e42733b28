#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "engine/Canvas.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/SceneTree.h"
#include "engine/TestFonts.h"

using namespace engine;

namespace {

// Every pixel of two canvases compared, on a coarse grid.
void expectSamePixels(const Canvas& a, const Canvas& b) {
    for (int y = 0; y < 600; y += 2)
        for (int x = 0; x < 1024; x += 2) ASSERT_EQ(a.pixel(x, y), b.pixel(x, y)) << x << "," << y;
}

// One renderer, one label's handle and a plain style.
class TextHandleTest : public ::testing::Test {
  protected:
    int sdl = SDL_Init(SDL_INIT_VIDEO);
    Canvas canvas{appWithTestFonts()};
    Renderer& r = canvas.renderer();
    TextHandle held;
    TextStyle style;
};

}  // namespace

// A texture's id is new each time text is rendered: the same id means no new rendering.
TEST_F(TextHandleTest, KeepsItsTextureUntilTextOrStyleChange) {
    const std::uint64_t first = r.text("Jouer", style, held).id;
    ASSERT_NE(first, 0u);
    EXPECT_EQ(r.text("Jouer", style, held).id, first);
    // The handle gives what the cache itself holds for that text.
    EXPECT_EQ(r.text("Jouer", style).id, first);

    std::string grown = "Jouer";
    grown += "!";
    const std::uint64_t changed = r.text(grown, style, held).id;
    EXPECT_NE(changed, first);

    struct Case {
        const char* what;
        void (*change)(TextStyle&);
    };
    const Case cases[] = {
        {"size", [](TextStyle& s) { s.size += 2; }},
        {"colour",
         [](TextStyle& s) {
             s.color = Color{200, 30, 30, 255};
         }},
        {"outline", [](TextStyle& s) { s.outline = 2; }},
        {"wrap width", [](TextStyle& s) { s.wrapWidth = 40; }},
    };
    for (const Case& c : cases) {
        TextStyle other = style;
        c.change(other);
        EXPECT_NE(r.text(grown, other, held).id, changed) << c.what;
        // Back to the first style: the cache still holds it, nothing is rendered again.
        EXPECT_EQ(r.text(grown, style, held).id, changed) << c.what;
    }
    EXPECT_EQ(r.text("", style, held).id, 0u);
    EXPECT_EQ(r.text(grown, style, held).id, changed);
}

// Once the cache has pushed a text out, its texture is gone: the handle must not give it.
TEST_F(TextHandleTest, RendersAgainOnceTheCacheLetItGo) {
    style.size = 10;
    const std::uint64_t first = r.text("Retour", style, held).id;
    for (int i = 0; i < 700; ++i) r.text(std::to_string(i), style);
    const TextureInfo again = r.text("Retour", style, held);
    EXPECT_NE(again.id, first);
    EXPECT_NE(again.texture, nullptr);
    EXPECT_EQ(r.text("Retour", style).id, again.id);
}

// A handle filled by one renderer means nothing to another, even one made where the first was.
TEST_F(TextHandleTest, BelongsToTheRendererThatFilledIt) {
    {
        Canvas first(appWithTestFonts());
        ASSERT_NE(first.renderer().text("Options", style, held).texture, nullptr);
    }
    Canvas second(appWithTestFonts());
    const TextureInfo info = second.renderer().text("Options", style, held);
    const TextureInfo own = second.renderer().text("Options", style);
    EXPECT_EQ(info.texture, own.texture);
    EXPECT_EQ(info.id, own.id);
}

// Labels drawn through their handles look as freshly made labels do, frame after frame,
// when their text changes and when it changes back.
TEST_F(TextHandleTest, LabelsDrawTheirCurrentText) {
    SceneTree tree;
    Label& plain = tree.root().add<Label>("Plain");
    plain.size = {600, 80};
    plain.text = "Choisis ton signe";
    plain.style.size = 40;
    RichLabel& rich = tree.root().add<RichLabel>("Rich");
    rich.position = {0, 200};
    rich.size = {600, 300};
    rich.text = "[center]Pierre[/center]\n[color=ff0000]Feuille[/color]";
    Canvas kept(appWithTestFonts());
    const char* plains[] = {"Choisis ton signe", "Choose your sign", "Choisis ton signe"};
    const char* richs[] = {"[center]Pierre[/center]\n[color=ff0000]Feuille[/color]",
                           "[center]Rock[/center]\nPaper", "[center]Rock[/center]\nPaper"};
    for (int i = 0; i < 3; ++i) {
        plain.text = plains[i];
        rich.text = richs[i];
        plain.style.color = i == 2 ? Color{250, 200, 40, 255} : Color::white();
        ASSERT_TRUE(kept.render(tree.root()));
        Canvas fresh(appWithTestFonts());
        ASSERT_TRUE(fresh.render(tree.root()));
        SCOPED_TRACE(i);
        expectSamePixels(kept, fresh);
    }
}
