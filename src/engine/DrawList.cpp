/*
 * Compares two recorded frames to find which parts of the screen must be drawn again, and finds
 * which commands cannot be seen. Commands run from bottom to top, and both jobs depend on that
 * order. damageBetween pairs equal commands of the two frames, collects the bounds of those that
 * are new, gone or reordered, clips them to the screen and merges neighbours. It relies on
 * computeBounds having filled each command's bounds, as does sight, which walks down from the top
 * collecting covers.
 */
#include "engine/DrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

bool ScreenRect::intersects(const ScreenRect& o) const {
    // Edges that only touch do not intersect: spans 0 to 10 and 10 to 20 share no pixel.
    return !empty() && !o.empty() && x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
}

ScreenRect ScreenRect::united(const ScreenRect& o) const {
    // An empty rectangle must not count, or its corner would stretch the union.
    if (empty()) return o;
    if (o.empty()) return *this;
    int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    int x1 = std::max(x + w, o.x + o.w), y1 = std::max(y + h, o.y + o.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

ScreenRect ScreenRect::clippedTo(const ScreenRect& o) const {
    int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

bool DrawCommand::sameAs(const DrawCommand& o) const {
    // Bounds and the opaque flag are not compared, so a difference in those alone causes no
    // damage.
    return textureId == o.textureId && std::equal(src, src + 4, o.src) &&
           std::equal(dst, dst + 4, o.dst) && centre[0] == o.centre[0] &&
           centre[1] == o.centre[1] && rotation == o.rotation && flip == o.flip && color == o.color;
}

void DrawCommand::computeBounds() {
    double x0 = dst[0], y0 = dst[1], x1 = dst[0] + dst[2], y1 = dst[1] + dst[3];
    // Bounds are widened so that edge pixels touched by rounding are included; too small a box
    // would leave stale pixels behind. Unrotated, x 10 and width 30 give bounds from 9 to 41.
    double margin = 1;
    if (texture && rotation != 0) {
        // Corners turned about the centre of rotation.
        double rad = rotation * std::numbers::pi / 180.0;
        double c = std::cos(rad), s = std::sin(rad);
        double cx = dst[0] + centre[0], cy = dst[1] + centre[1];
        double xs[4] = {x0, x1, x1, x0}, ys[4] = {y0, y0, y1, y1};
        // Start values beyond any corner, so that the first one replaces them.
        x0 = y0 = 1e18;
        x1 = y1 = -1e18;
        for (int i = 0; i < 4; ++i) {
            double dx = xs[i] - cx, dy = ys[i] - cy;
            double px = cx + dx * c - dy * s, py = cy + dx * s + dy * c;
            x0 = std::min(x0, px), x1 = std::max(x1, px);
            y0 = std::min(y0, py), y1 = std::max(y1, py);
        }
        margin = 3;
    }
    int ix = static_cast<int>(std::floor(x0 - margin));
    int iy = static_cast<int>(std::floor(y0 - margin));
    bounds = {ix, iy, static_cast<int>(std::ceil(x1 + margin)) - ix,
              static_cast<int>(std::ceil(y1 + margin)) - iy};
}

ScreenRect DrawCommand::hides() const {
    if (!opaque || rotation != 0 || color.a != 255) return {};
    // Only the pixels the rectangle covers whole.
    int x0 = static_cast<int>(std::ceil(dst[0])), y0 = static_cast<int>(std::ceil(dst[1]));
    int x1 = static_cast<int>(std::floor(dst[0] + dst[2]));
    int y1 = static_cast<int>(std::floor(dst[1] + dst[3]));
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<Sight> DrawList::sight(const ScreenRect& screen) const {
    // Small opaque pieces rarely hide a whole node: only large ones are kept as covers.
    constexpr long kCoverArea = 64 * 64;
    std::vector<Sight> out(commands.size(), Sight::Shown);
    std::vector<ScreenRect> covers;
    // Going down from the top, covers holds only what is drawn after the command at hand. One
    // cover must contain all its visible part; two that do so only together are not noticed.
    for (std::size_t i = commands.size(); i-- > 0;) {
        const DrawCommand& c = commands[i];
        ScreenRect seen = c.bounds.clippedTo(screen);
        if (seen.empty()) {
            out[i] = Sight::OffWindow;
            continue;
        }
        for (const ScreenRect& cover : covers)
            if (seen.clippedTo(cover) == seen) {
                out[i] = Sight::Covered;
                break;
            }
        ScreenRect h = c.hides();
        // A covered command need not become a cover itself: what it hides on screen already lies
        // within the one above it.
        if (h.area() >= kCoverArea && out[i] == Sight::Shown) covers.push_back(h);
    }
    return out;
}

bool DrawList::sameAs(const DrawList& o) const {
    if (commands.size() != o.commands.size()) return false;
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (!commands[i].sameAs(o.commands[i])) return false;
    return true;
}

namespace {

std::size_t hashOf(const DrawCommand& c) {
    // Colour, centre and flip are left out, which only lets unequal commands share a hash; sameAs
    // decides.
    std::size_t h = std::hash<std::uint64_t>{}(c.textureId);
    auto mix = [&h](double v) { h = h * 1000003u ^ std::hash<double>{}(v); };
    for (float v : c.dst) mix(v);
    for (int v : c.src) mix(v);
    mix(c.rotation);
    return h;
}

// Pairs each command of `after` with an unused equal one of `before`, in order; -1 when
// there is none.
std::vector<long> matchCommands(const DrawList& before, const DrawList& after) {
    // Sorted by hash, then by place: one block of memory rather than a node per command,
    // and the first unused equal command of a run is the earliest.
    using Entry = std::pair<std::size_t, std::size_t>;
    // An old command answers for one new one at most, so a second equal copy counts as new.
    std::vector<bool> used(before.commands.size(), false);
    std::vector<long> match(after.commands.size(), -1);
    // What stays the same from the bottom pairs with itself, as the search below would
    // pair it: most of a frame, when only something near the top moves.
    std::size_t same = 0;
    const std::size_t both = std::min(before.commands.size(), after.commands.size());
    for (; same < both && before.commands[same].sameAs(after.commands[same]); ++same) {
        used[same] = true;
        match[same] = static_cast<long>(same);
    }
    std::vector<Entry> byHash;
    byHash.reserve(before.commands.size() - same);
    for (std::size_t i = same; i < before.commands.size(); ++i)
        byHash.emplace_back(hashOf(before.commands[i]), i);
    std::sort(byHash.begin(), byHash.end());
    for (std::size_t j = same; j < after.commands.size(); ++j) {
        const std::size_t h = hashOf(after.commands[j]);
        long best = -1;
        // Place 0 is the lowest for a hash, so the search lands on the start of its run.
        for (auto it = std::lower_bound(byHash.begin(), byHash.end(), Entry{h, 0});
             it != byHash.end() && it->first == h; ++it) {
            std::size_t i = it->second;
            if (used[i] || !before.commands[i].sameAs(after.commands[j])) continue;
            best = static_cast<long>(i);
            break;
        }
        if (best >= 0) used[static_cast<std::size_t>(best)] = true;
        match[j] = best;
    }
    // Appended after the entries for the new frame. Old command 3 becomes -5, and -2 - (-5) gives
    // 3 back in damageBetween.
    for (std::size_t i = 0; i < used.size(); ++i)
        if (!used[i]) match.push_back(-2 - static_cast<long>(i));  // vanished: marked apart
    return match;
}

bool near(const ScreenRect& a, const ScreenRect& b) {
    // A gap of up to 15 pixels counts as near, one of 16 does not.
    constexpr int kSlack = 16;
    ScreenRect grown{a.x - kSlack, a.y - kSlack, a.w + 2 * kSlack, a.h + 2 * kSlack};
    return grown.intersects(b);
}

}  // namespace

std::vector<ScreenRect> damageBetween(const DrawList& before, const DrawList& after,
                                      const ScreenRect& screen) {
    std::vector<ScreenRect> out;
    std::vector<long> match = matchCommands(before, after);
    // The highest old place kept so far. If A, B, C becomes C, A, B, then C sets it to 2, and A
    // and B, at 0 and 1, are damaged.
    long lastOld = -1;
    for (std::size_t j = 0; j < match.size(); ++j) {
        long m = match[j];
        if (m <= -2) {
            out.push_back(before.commands[static_cast<std::size_t>(-2 - m)].bounds);
        } else if (m == -1) {
            // A command that moved is damaged twice: here where it is now, and above where it was.
            out.push_back(after.commands[j].bounds);
        } else if (m < lastOld) {
            // Drawn in another order than before: what overlaps it may now be above it.
            out.push_back(after.commands[j].bounds);
        } else {
            lastOld = m;
        }
    }
    for (auto& r : out) r = r.clippedTo(screen);
    std::erase_if(out, [](const ScreenRect& r) { return r.empty(); });
    return mergeRects(std::move(out), 8);
}

std::vector<ScreenRect> mergeRects(std::vector<ScreenRect> rects, std::size_t maxRects) {
    bool merged = true;
    while (merged) {
        // Each merge restarts the search, since the grown rectangle may now be near one already
        // passed. It ends because every merge removes a rectangle.
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i)
            for (std::size_t k = i + 1; k < rects.size() && !merged; ++k) {
                if (!near(rects[i], rects[k])) continue;
                rects[i] = rects[i].united(rects[k]);
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(k));
                merged = true;
            }
    }
    // Past the limit, one rectangle around everything replaces them, trading extra area for fewer
    // passes.
    if (rects.size() > maxRects) {
        ScreenRect all;
        for (auto& r : rects) all = all.united(r);
        rects = {all};
    }
    return rects;
}

}  // namespace engine
