#include "engine/FramePainter.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Renderer.h"
#include "engine/SceneTree.h"

namespace engine {

namespace {

constexpr ScreenRect kScreen{0, 0, kLogicalWidth, kLogicalHeight};
// Past this share of the screen one whole redraw is cheaper than many clipped passes.
constexpr double kWholeShare = 0.6;

// Adds n and its ancestors, climbing no further than a node this pass has added already
// (whose ancestors it added with it).
void addWithAncestors(const Node* n, std::vector<const Node*>& out, const void* pass, long at) {
    for (; n && n->markOnce(pass, at); n = n->parent()) out.push_back(n);
}

void sortOut(std::vector<const Node*>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

}  // namespace

void FramePainter::dropUnseen(Node& root) {
    std::vector<Sight> sight = next_.sight(kScreen);
    // All of them, covered or outside too: a move may bring them into sight.
    placed_.clear();
    if (next_.wholePixels)
        for (const DrawCommand& c : next_.commands)
            placed_.push_back({c.node, c.at[0], c.at[1], c.at[2], c.at[3], c.rotation != 0});
    shown_.clear();
    offWindow_.clear();
    // The two lists are marked apart: a node may be on both.
    const void* onScreen = &shown_;
    const void* outside = &offWindow_;
    ++passes_;
    for (const Node* n : next_.faded) addWithAncestors(n, shown_, onScreen, passes_);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < next_.commands.size(); ++i) {
        const DrawCommand& c = next_.commands[i];
        if (sight[i] == Sight::Shown) {
            addWithAncestors(c.node, shown_, onScreen, passes_);
            next_.commands[kept++] = c;
        } else if (sight[i] == Sight::OffWindow) {
            addWithAncestors(c.node, offWindow_, outside, passes_);
        }
    }
    // What no pixel of the screen shows is neither drawn nor compared.
    next_.commands.resize(kept);
    sortOut(shown_);
    sortOut(offWindow_);
    if (SceneTree* tree = root.tree()) {
        tree->noteShown(shown_, offWindow_);
        tree->notePlaced(placed_, next_.wholePixels);
    }
}

void FramePainter::recordFrame(Node& root) {
    // Pictures the frame needs for the first time are decoded together, then it is
    // recorded again with them. A whole frame (the first one above all) looks for them
    // first, so that its text is rendered while they decode.
    r_.deferLoads(true);
    if (whole_) {
        r_.sketch(root);
        r_.beginLoads();
    }
    r_.record(root, next_);
    r_.deferLoads(false);
    if (r_.finishLoads()) r_.record(root, next_);
    dropUnseen(root);
}

bool FramePainter::paint(Node& root) {
    recordFrame(root);
    r_.prepare(next_);
    if (whole_) {
        drawWhole();
        drawn_.push_back(kScreen);
    } else if (!partial) {
        if (next_.sameAs(last_)) return false;
        drawWhole();
        drawn_.push_back(kScreen);
    } else {
        std::vector<ScreenRect> areas = damageBetween(last_, next_, kScreen);
        if (areas.empty()) return false;
        long area = 0;
        for (auto& a : areas) area += a.area();
        if (static_cast<double>(area) > kWholeShare * static_cast<double>(kScreen.area())) {
            drawWhole();
        } else {
            drawAreas(areas, layered ? base_.update(last_, next_, background_) : 0);
        }
        // Drawn whole or not, only these areas differ from the frame before.
        drawn_.insert(drawn_.end(), areas.begin(), areas.end());
    }
    std::swap(last_, next_);
    whole_ = false;
    ++frames_;
    return true;
}

void FramePainter::drawWhole() {
    r_.clear(background_);
    for (const DrawCommand& c : next_.commands) r_.execute(c);
}

void FramePainter::drawAreas(const std::vector<ScreenRect>& areas, std::size_t fromBase) {
    SDL_Renderer* sdl = r_.sdl();
    for (const ScreenRect& a : areas) {
        SDL_Rect clip{a.x, a.y, a.w, a.h};
        SDL_RenderSetClipRect(sdl, &clip);
        if (fromBase > 0) {
            base_.restore(a);
        } else {
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(sdl, background_.r, background_.g, background_.b, background_.a);
            SDL_RenderFillRect(sdl, &clip);
            SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        }
        for (std::size_t i = fromBase; i < next_.commands.size(); ++i)
            if (next_.commands[i].bounds.intersects(a)) r_.execute(next_.commands[i]);
    }
    SDL_RenderSetClipRect(sdl, nullptr);
}

}  // namespace engine
