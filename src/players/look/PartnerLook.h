#pragma once

// The human's partner's look: its poses and its four signs, the hand and the nod made
// once with the look, the others rebuilt from the pose of the moment. Owned by the
// partner's controller; the nodes are the screen's.

#include "engine/AnimationPlayer.h"
#include "players/SeatLook.h"

namespace zibs::look {

class PartnerLook : public SeatLook {
  public:
    PartnerLook(engine::Node& figure, engine::AnimationPlayer& signs);

    void applyPose(int rando) override;
    void applyAfraidPose() override;
    int headPose() const override;
    bool playSign(int n, int rando) override;

  private:
    void apply(int pose);
    void prepareHandAndNod();
    int addTrack(engine::Animation& a, const char* part, const char* property, bool discrete);
    engine::Vec2 positionOf(const char* part) const;

    engine::Node& figure_;
    engine::AnimationPlayer& signs_;
};

}  // namespace zibs::look
