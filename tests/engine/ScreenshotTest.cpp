/*
 * Renders a small tree of a felt, a card and a title to a canvas, checks sample pixels and saves
 * the picture as a PNG.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/Canvas.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "engine/TestFonts.h"

using namespace engine;

TEST(Screenshot, DrawsWhatThePlayerSees) {
    SDL_Init(SDL_INIT_VIDEO);
    SceneTree tree;
    Control& felt = tree.root().add<Control>("Felt");
    felt.size = {1024, 600};
    felt.color = Color::fromHex("1f7a3a");
    Control& card = felt.add<Control>("Card");
    card.position = {400, 200};
    card.size = {100, 140};
    card.color = Color::white();
    Label& title = felt.add<Label>("Title");
    title.size = {1024, 80};
    title.text = "Zib's ∞";
    title.style.size = 48;
    title.style.align = 1;
    Canvas canvas(appWithTestFonts());
    EXPECT_TRUE(canvas.render(tree.root()));
    // The card spans x 400 to 500 and y 200 to 340, so this is its centre; the next point lies on
    // bare felt.
    EXPECT_EQ(canvas.pixel(450, 270), Color::white());
    EXPECT_EQ(canvas.pixel(50, 500), Color::fromHex("1f7a3a"));
    bool lettersDrawn = false;
    // Searches around the middle, x 512. The felt's red is only 31, so a bright pixel must belong
    // to a letter.
    for (int x = 400; x < 624 && !lettersDrawn; ++x)
        for (int y = 10; y < 70 && !lettersDrawn; ++y)
            lettersDrawn = canvas.pixel(x, y).r > 200 && canvas.pixel(x, y).g > 200;
    EXPECT_TRUE(lettersDrawn);
    EXPECT_TRUE(canvas.savePng(std::string(ZIBS_TEST_OUTPUT) + "/engine-screenshot.png"));
}
