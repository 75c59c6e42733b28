#pragma once

#include <array>
#include <string>

#include "engine/AnimationPlayer.h"

namespace engine {
class Sprite;
}

namespace zibs {

// The star flight of a won match: stars (challenge points in the Challenge) fly from the
// result popup into the top bar's counter, which counts up as each one lands.
class Etoile : public engine::AnimationPlayer {
  public:
    Etoile() : AnimationPlayer("Etoile") {}

    // Where every star leaves from and lands.
    static constexpr engine::Vec2 kFrom{380, 240};
    static constexpr engine::Vec2 kTo{209, 25};
    static constexpr int kStars = 31;
    static constexpr double kFlight = 1;        // seconds a star takes
    static constexpr double kSpacing = 0.1;     // between two stars of a batch
    static constexpr double kFlash = 0.09;      // the landing flash
    static constexpr double kSameSpot = 0.001;  // a star leaving again right as it landed

    // `step` batches of `diffScore` stars, one batch a second, counting up from currentStar.
    void EtoileMove(int diffScore, int step, int currentStar);
    // Stars land on this counter label, at `to`, instead of on the top bar's: for a screen
    // without a top bar.
    void landOn(std::string counterLabel, engine::Vec2 to);

    void ready() override;

  private:
    void setPictures(const std::string& picture);
    void addStarTracks(engine::Animation& a, int star, int step);
    void addCounterTrack(engine::Animation& a, int diffScore, int step, int currentStar,
                         bool challenge);
    void addFlashTrack(engine::Animation& a, int diffScore, int step);
    std::string childPath(const std::string& child) const;

    std::string counter_;  // empty: the top bar's counter
    engine::Vec2 to_ = kTo;
    std::array<engine::Sprite*, kStars> stars_{};
    engine::Sprite* flash_ = nullptr;
};

}  // namespace zibs
