#pragma once

// An opponent's look: applies its pair's poses and builds its pair's signs from the look
// tables, mirrored on seat 3. Owned by the seat's controller; the nodes are the screen's.

#include "engine/AnimationPlayer.h"
#include "players/SeatLook.h"
#include "players/look/SeatFigure.h"

namespace zibs::look {

class OpponentLook : public SeatLook {
  public:
    OpponentLook(SeatFigure seat, engine::AnimationPlayer& signs);

    void applyPose(int rando) override;
    int headPose() const override;
    bool playSign(int n, int rando) override;

    // The variant a sign takes now, for the pose draw of the step.
    Pose variant(int rando) const;
    // Builds sign n for the pose draw into `a` (its tracks replaced); false when this pose
    // plays nothing.
    bool buildSign(int n, int rando, engine::Animation& a);

  private:
    engine::Node* target(const std::string& name) const;
    XY poseValue(int pose, const Setting& s) const;
    XY keyValue(const SignTrack& t, const SignKey& k, XY base, Pose variant) const;
    void addTrack(engine::Animation& a, const SignTrack& t, Pose variant);

    SeatFigure seat_;
    const PairLook& look_;
    engine::AnimationPlayer& signs_;
};

}  // namespace zibs::look
