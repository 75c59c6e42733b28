#include "players/SignesJoueur2.h"

#include "engine/SceneTree.h"
#include "players/PartnerRules.h"

namespace zibs {

namespace {

constexpr double kPoseHold = 0.5;

}  // namespace

void SignesJoueur2::ready() {
    AnimationPlayer::ready();
    if (start_) start_(*this);
}

void SignesJoueur2::begin(std::unique_ptr<PlayerTable> table, std::unique_ptr<SeatLook> look) {
    table_ = std::move(table);
    look_ = std::move(look);
    MvtPartner();
}

int SignesJoueur2::whole(int from, int below) {
    return tree()->random().whole(from, below);
}

engine::WaitAwaiter SignesJoueur2::pace(double seconds) {
    return engine::wait(*this, seconds, engine::DuringPause::StandsStill);
}

int SignesJoueur2::catcher() {
    const PlayerTable& t = *table_;
    int head1 = t.headPose(1), head3 = t.headPose(3);
    int speaker = catchingSpeaker(head1, t.seatState(1), head3, t.seatState(3));
    // The draw is made whenever an opponent looks this way, frozen or not.
    int rando3 = whole(1, 101);
    return speaker != 0 && catchesSign(rando3, t.signe()) ? speaker : 0;
}

engine::Task SignesJoueur2::MvtPartner() {
    PlayerTable& t = *table_;
    tree()->random().seedFromClock();
    if (t.terms().AfraidPartner.value_or(false)) {
        look_->applyAfraidPose();
        co_return;
    }
    if (!PositionLock && t.seatState(2) == 1) {
        rando = whole(1, kPartnerPoses + 1);
        look_->applyPose(rando);
    }
    int rando2 = whole(1, 21);
    PartnerSign sign = choosePartnerSign(t.holdsFour(2), t.seatState(2), rando2, t.signe());
    co_await pace(kPoseHold);
    PlayerTerms terms = t.terms();
    sign = silencePartnerSign(
        sign, {t.compt(), t.seatState(2), terms.AfraidPartner.value_or(false), t.adventureLevel()});
    if (sign.animToPlay != 0) look_->playSign(sign.animToPlay, rando);
    // The opponents' heads are read in the instant the sign starts.
    bool watched = t.headPose(1) == 2 || t.headPose(3) == 2;
    int speaker = sign.jeFaisMonSigne && watched ? catcher() : 0;
    if (speaker != 0) CZ = true;
    // Read once the profile is applied; a table that never applies one paces like its default.
    co_await pace(terms.VitesseCZAdverse ? *terms.VitesseCZAdverse : whole(2, 4));
    // A screen that moved on meanwhile may have cleared the catch: only a standing one calls.
    if (speaker != 0 && CZ) {
        t.bulle(speaker, BubbleKind::CZ);
        co_await pace(0);
    }
    MvtPartner();
}

}  // namespace zibs
