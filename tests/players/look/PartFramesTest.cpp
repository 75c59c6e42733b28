#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "players/look/LookFixture.h"
#include "services/App.h"

namespace {

// How many pixels of a sheet's frame, and of the whole sheet, are not wholly transparent.
struct Ink {
    int frame = 0;
    int sheet = 0;
};

Ink inkOf(const engine::Sprite& s) {
    SDL_Surface* loaded = IMG_Load(engine::assetPath(zibs::appInfo(), s.texture).c_str());
    if (!loaded) {
        ADD_FAILURE() << "cannot read " << s.texture;
        return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const int w = rgba->w / s.hframes;
    const int x0 = (s.frame() % s.hframes) * w;
    Ink ink;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            ++ink.sheet;
            if (x >= x0 && x < x0 + w) ++ink.frame;
        }
    }
    SDL_FreeSurface(rgba);
    return ink;
}

// A sheet with nothing at all is a feature that figure lacks (a beard for a shaven face).
void checkParts(const engine::Node& node, const std::string& where) {
    for (const auto& c : node.children()) {
        if (!c->visible()) continue;
        const auto* s = dynamic_cast<const engine::Sprite*>(c.get());
        if (s && !s->texture.empty()) {
            const Ink ink = inkOf(*s);
            EXPECT_TRUE(ink.sheet == 0 || ink.frame > 20)
                << where << " " << c->name() << " frame " << s->frame();
        }
        checkParts(*c, where);
    }
}

}  // namespace

// A part that a pose shows is drawn in the frame that pose picks: a drawing left out of a
// turned head must not leave the table an empty frame to show.
TEST(PartFrames, EveryShownPartHasADrawingInItsFrame) {
    for (int pair = 0; pair < 15; ++pair) {
        for (int seat : {1, 3}) {
            for (int rando : {3, 2, 1}) {
                engine::AnimationPlayer signs;
                LookFixture::makeSigns(signs);
                auto figure = zibs::look::buildFigure("Figure", pair, seat);
                LookFixture::makeLook(*figure, pair, seat, signs)->applyPose(rando);
                checkParts(*figure, "pair " + std::to_string(pair) + " seat " +
                                        std::to_string(seat) + " draw " + std::to_string(rando));
            }
        }
    }
}
