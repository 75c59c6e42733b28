#pragma once

#include <string>

#include "engine/AnimationPlayer.h"

namespace zibs {

// Where one of the sixteen deal flights takes its card.
struct DealFlight {
    std::string card;  // a sprite of `Scene/Cards`
    engine::Vec2 end;
    engine::Vec2 endScale;
    double endRotation = 0;
};

// Flight k (0 to 15) of the deal, in the order human, left opponent, partner, right
// opponent, four times; cardPosition is where the left opponent's cards land.
DealFlight dealFlight(int k, engine::Vec2 cardPosition);

// The deal: sixteen one-second flights from the deck centre, each built when the one
// before it lands. Start/Next becomes usable as the last card leaves the deck.
class CardsDealing : public engine::AnimationPlayer {
  public:
    CardsDealing() : AnimationPlayer("CardsDealing") {}

    static constexpr int kFlights = 16;
    static constexpr const char* kFlight = "Flight";

    // The flight under way, or the last one that landed; -1 before the deal.
    int flight = -1;

    void deal();
    void _on_CardsDealing_animation_finished(const std::string& name);

    void ready() override;

  private:
    engine::Node* onTable(const std::string& path) const;
    engine::Vec2 cardPosition() const;
    void startFlight(int k);
    void addFlightTracks(engine::Animation& a, const DealFlight& f, int k);
    void addArm(engine::Animation& a, int k);
    void lastCardLeaves(engine::Animation& a);
    void land(int k);
};

}  // namespace zibs
