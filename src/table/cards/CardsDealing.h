#pragma once

#include <array>
#include <string>

#include "engine/AnimationPlayer.h"
#include "engine/Task.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace zibs {

class RoundTable;

// Where one of the sixteen deal flights takes its card.
struct DealFlight {
    std::string card;  // a sprite of `Scene/Cards`
    engine::Vec2 end;
    engine::Vec2 endScale;
    double endRotation = 0;
};

// Where the deal puts the cards: the human's four hand places, as the screen sets its hand
// sprites, and the left opponent's pile (the right one is its mirror image).
struct DealPlaces {
    std::array<engine::Vec2, 4> hand;
    engine::Vec2 leftCards;
};

// Flight k (0 to 15) of the deal, in the order human, left opponent, partner, right
// opponent, four times.
DealFlight dealFlight(int k, const DealPlaces& places);

// The deal: sixteen one-second flights from the deck centre, one after the other. Start/Next
// becomes usable as the last card leaves the deck.
class CardsDealing : public engine::AnimationPlayer {
  public:
    CardsDealing() : AnimationPlayer("CardsDealing") {}

    static constexpr int kFlights = 16;
    static constexpr const char* kFlight = "Flight";

    // The flight under way, or the last one that landed; -1 before the deal.
    int flight = -1;

    engine::Task deal();

    void ready() override;

  private:
    DealPlaces places() const;
    void startFlight(int k);
    void addFlightTracks(engine::Animation& a, const DealFlight& f, int k);
    void addArm(engine::Animation& a, int k);
    void lastCardLeaves(engine::Animation& a);
    void land(int k);

    RoundTable* table_ = nullptr;
    std::array<engine::Sprite*, 4> hand_{};
    std::array<engine::Sprite*, 16> cards_{};  // Scene/Cards/Card0 to Card15
    std::array<engine::Sprite*, 3> arms_{};    // left, partner, right
    engine::Button* startNext_ = nullptr;
};

}  // namespace zibs
