#include "tutorial/TutorialPlayerTable.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/Progress.h"
#include "services/Services.h"
#include "tutorial/Bulle.h"
#include "tutorial/Button.h"
#include "tutorial/GameTable.h"
#include "tutorial/PopupTuto.h"

namespace zibs::tuto {

namespace {

// The partner paces its steps by the 4-s wait after its sign; the opponents' partner
// calls always come 2 to 5 s after a real sign, 15 times in 20.
constexpr double kPartnerWait = 4;
constexpr int kOwnPartnerCalls = 75;
// The opponents' pose draw runs over all three poses, 1 to 3, at every step: facing the
// human is as likely as the turned pose, which the lesson of the sign needs.
constexpr int kPoseDrawBound = 4;

}  // namespace

PlayerTerms TutorialPlayerTable::terms() const {
    PlayerTerms t;
    t.LookAtMe = kPoseDrawBound;
    t.ProbaPartnerReussiCZ = 0;
    t.ProbaZibsQuandSigneAdverse = kOwnPartnerCalls;
    t.AfraidPartner = false;
    t.VitesseCZAdverse = kPartnerWait;
    return t;
}

int TutorialPlayerTable::seatState(int seat) const {
    return opponents_ && seat == 2 ? 0 : 1;
}

// The partner never signs in the last lesson: its flag is cleared whenever its step asks.
// Before the round's Start it shows no sign, so it has no sign an opponent could catch.
bool TutorialPlayerTable::holdsFour(int seat) const {
    if (opponents_ || seat != 2) return root_.fourMarked(seat);
    signStep_ = root_.TutoStep;
    if (root_.TutoStep == 10) root_.markFour(2, false);
    return root_.fourMarked(2) && compt() > 0;
}

int TutorialPlayerTable::compt() const {
    return root_.nodes().startNext->compt;
}

int TutorialPlayerTable::difficulte() const {
    signStep_ = root_.TutoStep;
    const auto& level = root_.nodes().popupTuto->level;
    return root_.TutoStep == 10 && level == 2 ? 2 : 1;
}

int TutorialPlayerTable::signeAdverse() const {
    return std::clamp(Progress(gameData(root_)).opponentsSign(), 1, 4);
}

int TutorialPlayerTable::signe() const {
    return std::clamp(config(root_).signe.whole(), 1, 4);
}

int TutorialPlayerTable::headPose(int seat) const {
    const int frame = root_.head(seat).frame();
    if (seat == 2) return frame;
    const auto& f = kOpponentHeadFrames;
    return static_cast<int>(std::find(f.begin(), f.end(), frame) - f.begin()) % 3;
}

void TutorialPlayerTable::bulle(int speaker, BubbleKind kind) {
    if (signStep_ != root_.TutoStep) {
        engine::console("seat " + std::to_string(speaker) + " drops a call from step " +
                        std::to_string(signStep_) + ": the lesson has moved on");
        return;
    }
    root_.nodes().bulle->bulle(speaker, kind, true, true);
}

}  // namespace zibs::tuto
