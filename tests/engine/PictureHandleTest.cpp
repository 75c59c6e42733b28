#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "engine/Canvas.h"
#include "engine/Renderer.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"

using namespace engine;

namespace {

// Two one-colour pictures in a folder of their own, and an app that finds them there.
class PictureHandleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SDL_Init(SDL_INIT_VIDEO);
        app.assets = std::filesystem::path(ZIBS_TEST_OUTPUT) / "picture-handles";
        std::filesystem::create_directories(app.assets);
        write("red.png", 0xffd02020u);
        write("blue.png", 0xff2040d0u);
    }
    void write(const std::string& name, Uint32 argb) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        SDL_FillRect(s, nullptr, argb);
        ASSERT_EQ(IMG_SavePNG(s, (app.assets / name).string().c_str()), 0);
        SDL_FreeSurface(s);
    }
    AppInfo app;
    PictureHandle held;
};

}  // namespace

TEST_F(PictureHandleTest, GivesThePictureItsPathNamesNow) {
    Canvas canvas(app);
    Renderer& r = canvas.renderer();
    const std::uint64_t red = r.texture("red.png").id, blue = r.texture("blue.png").id;
    ASSERT_NE(red, 0u);
    ASSERT_NE(blue, red);
    EXPECT_EQ(r.texture("red.png", held).id, red);
    EXPECT_EQ(r.texture("red.png", held).id, red);
    EXPECT_EQ(r.texture("blue.png", held).id, blue);
    EXPECT_EQ(r.texture("red.png", held).id, red);
    // A missing picture is nothing, and is not kept in place of the last one.
    EXPECT_EQ(r.texture("gone.png", held).texture, nullptr);
    EXPECT_EQ(r.texture("red.png", held).id, red);
}

// A handle filled by one renderer means nothing to another, even one made where the first was.
TEST_F(PictureHandleTest, BelongsToTheRendererThatFilledIt) {
    {
        Canvas first(app);
        ASSERT_NE(first.renderer().texture("red.png", held).texture, nullptr);
    }
    Canvas second(app);
    const TextureInfo info = second.renderer().texture("red.png", held);
    EXPECT_EQ(info.texture, second.renderer().texture("red.png").texture);
}

TEST_F(PictureHandleTest, ASpriteDrawsThePictureItWasLastGiven) {
    SceneTree tree;
    Sprite& s = tree.root().add<Sprite>("Sprite");
    s.position = {100, 100};
    s.texture = "red.png";
    Canvas canvas(app);
    canvas.render(tree.root());
    EXPECT_EQ(canvas.pixel(100, 100), (Color{0xd0, 0x20, 0x20, 255}));
    s.texture = "blue.png";
    canvas.render(tree.root());
    EXPECT_EQ(canvas.pixel(100, 100), (Color{0x20, 0x40, 0xd0, 255}));
}
