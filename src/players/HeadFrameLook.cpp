#include <memory>

#include "engine/Sprite.h"
#include "players/SeatLook.h"
#include "table/GameTable.h"

namespace zibs {

namespace {

// A plain look until the figures' own poses and signs are drawn: the figure is shown and
// its head takes the frame of the pose; no sign is played.
class HeadFrameLook : public SeatLook {
  public:
    HeadFrameLook(engine::Sprite& head, bool partner) : head_(head), partner_(partner) {}

    void applyPose(int rando) override {
        if (head_.parent()) head_.parent()->show();
        head_.setFrame(partner_ ? partnerFrame(rando) : opponentFrame(rando));
    }
    void applyAfraidPose() override {
        if (partner_) head_.setFrame(kFacing);
    }
    int headPose() const override { return head_.frame(); }
    bool playSign(int, int) override { return false; }

  private:
    static constexpr int kFacing = 1;  // the partner facing the human
    static int opponentFrame(int rando) { return rando == 1 ? 2 : rando == 2 ? 1 : 0; }
    static int partnerFrame(int rando) { return rando == 1 ? 1 : rando == 2 ? 0 : 2; }

    engine::Sprite& head_;
    bool partner_;
};

}  // namespace

std::unique_ptr<SeatLook> makeTableLook(GameTable& table, int seat, engine::AnimationPlayer&) {
    return std::make_unique<HeadFrameLook>(table.head(seat), seat == 2);
}

}  // namespace zibs
