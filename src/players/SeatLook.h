#pragma once

namespace zibs {

// What a computer seat's figure does when its controller says so: take one of its poses
// and play one of its signs. A look knows its figure's nodes, its head-frame order and its
// pose and sign tables; the controllers know only pose draws and sign numbers, so another
// screen's players can bring looks of their own. Owned by the seat's controller.
class SeatLook {
  public:
    virtual ~SeatLook() = default;

    // Shows the figure and applies the pose of the pose draw. Opponents: 1 turned toward
    // their own partner, 2 the third pose, any other facing the human. The partner: 1
    // facing the human, 2 toward seat 1, 3 toward seat 3.
    virtual void applyPose(int rando) = 0;
    // The partner's frightened pose; opponents have none.
    virtual void applyAfraidPose() {}
    // The seat's HeadPose: the frame its head shows.
    virtual int headPose() const = 0;
    // Rebuilds sign n (1 to 4) for the pose of draw `rando` on the seat's animation player
    // and plays it from its start. False when this pair and pose play nothing.
    virtual bool playSign(int n, int rando) = 0;
};

}  // namespace zibs
