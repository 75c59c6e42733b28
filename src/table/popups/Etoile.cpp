#include "table/popups/Etoile.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/Require.h"
#include "engine/Sprite.h"
#include "services/Audio.h"
#include "services/ConfigManager.h"
#include "services/Services.h"

namespace zibs {

namespace {

double leaves(int batch, int star) {
    return batch + Etoile::kSpacing * star;
}
double lands(int batch, int star) {
    return leaves(batch, star) + Etoile::kFlight;
}

}  // namespace

void Etoile::ready() {
    for (std::size_t i = 0; i < stars_.size(); ++i)
        stars_[i] = &engine::require<engine::Sprite>(*this, "Etoile" + std::to_string(i));
    flash_ = &engine::require<engine::Sprite>(*this, "Etoile");
    // One cue per landing star: the flash hides right after each landing.
    flash_->visibilityChanged.connect(lifetime(), [this] {
        if (!flash_->visible()) audio(*this).play("Stars");
    });
}

// Paths of the tracks are taken from the player's parent.
std::string Etoile::childPath(const std::string& child) const {
    return name() + "/" + child;
}

void Etoile::landOn(std::string counterLabel, engine::Vec2 to) {
    counter_ = std::move(counterLabel);
    to_ = to;
}

void Etoile::setPictures(const std::string& picture) {
    for (engine::Sprite* s : stars_) s->texture = picture;
    flash_->texture = picture;
}

// One sprite carries star `star` of every batch. Its landing in one batch is the moment it
// leaves for the next, so the next leaving is keyed a hair later to keep both keys.
void Etoile::addStarTracks(engine::Animation& a, int star, int step) {
    std::string sprite = childPath("Etoile" + std::to_string(star));
    int position = a.addTrack(sprite, "position", engine::UpdateMode::Continuous);
    int visible = a.addTrack(sprite, "visible", engine::UpdateMode::Discrete);
    for (int j = 0; j < step; ++j) {
        double from = leaves(j, star) + (j > 0 ? kSameSpot : 0);
        a.tracks[position].insertKey(from, kFrom);
        a.tracks[position].insertKey(lands(j, star), to_);
        a.tracks[visible].insertKey(from, true);
        a.tracks[visible].insertKey(lands(j, star), false);
    }
}

// Keys go in counting order, so where two landings fall on the same moment the higher
// count is the one kept.
void Etoile::addCounterTrack(engine::Animation& a, int diffScore, int step, int currentStar,
                             bool challenge) {
    std::string label = !counter_.empty() ? counter_
                        : challenge       ? "/root/SceneRoot/TopMenu/Etoile2/Label"
                                          : "/root/SceneRoot/TopMenu/Etoile/Label";
    int counter = a.addTrack(label, "text", engine::UpdateMode::Discrete);
    for (int j = 0; j < step; ++j)
        for (int i = 0; i < diffScore; ++i)
            a.tracks[counter].insertKey(lands(j, i),
                                        std::to_string(currentStar + diffScore * j + i + 1));
}

void Etoile::addFlashTrack(engine::Animation& a, int diffScore, int step) {
    int flash = a.addTrack(childPath("Etoile"), "visible", engine::UpdateMode::Discrete);
    for (int j = 0; j < step; ++j)
        for (int i = 0; i < diffScore; ++i) {
            a.tracks[flash].insertKey(lands(j, i), true);
            a.tracks[flash].insertKey(lands(j, i) + kFlash, false);
        }
}

void Etoile::EtoileMove(int diffScore, int step, int currentStar) {
    engine::Animation& a = animation("ScoreStar");
    a.clearTracks();
    if (diffScore <= 0 || step <= 0) {
        engine::console("a star flight of " + std::to_string(diffScore) + " stars in " +
                        std::to_string(step) + " batches flies nothing");
        return;
    }
    bool challenge = config(*this).tournoi.whole() == 1;
    if (challenge) setPictures("image/Etoile2.png");
    flash_->position = to_;
    // Past the sprites there are, a star still counts and flashes; it only does not fly.
    for (int i = 0; i < std::min(diffScore, kStars); ++i) addStarTracks(a, i, step);
    addCounterTrack(a, diffScore, step, currentStar, challenge);
    addFlashTrack(a, diffScore, step);
    a.length = lands(step - 1, diffScore - 1) + kFlash + 0.01;
    play("ScoreStar");
}

}  // namespace zibs
