#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Vec2.h"

namespace zibs {

using engine::Vec2;

inline constexpr int kPairCount = 15;
// Every pair's chance that the human's partner counter-calls an opponent's real sign.
inline constexpr int kPartnerCounterCallChance = 50;

// The constants one opponent pair plays with for a whole round. Percentages are met when a
// draw of 1 to 100 falls below them, so 102 always succeeds.
struct OpponentProfile {
    int TimeChrono = 20;              // round timer, seconds
    int TimeBeforeAction = 1;         // wait before each computer pick, seconds
    double PlayerSpeed = 1;           // playback speed of the opponents' take animations
    int LookAtMe = 4;                 // exclusive upper bound of the opponents' pose draw
    bool PasDeSigne = false;          // the pair makes no visible sign
    bool Telepathie = false;          // the opponents agree without a sign
    bool AfraidPartner = false;       // the human's partner never makes the side's sign
    bool PartnerOnlyHand = false;     // the partner knows only sign 1
    bool EchangeCarteTriche = false;  // the opponents pass each other a card
    bool flagSurdoue = false;         // the computer players use the gifted exchange rules
    int probaCZQuandJeFaisSigne = 66;
    int ProbaPartnerReussiCZ = kPartnerCounterCallChance;
    int ProbaZibsQuandSigneAdverse = 75;
    double VitesseZibsQuandSigneAdverse = 2;  // seconds
    double VitesseCZAdverse = 2;              // seconds
    std::vector<std::string> SignalTab;       // the four candidate sign names
    Vec2 CardPosition;                        // where the left opponent's cards land
    Vec2 SnowPosition;                        // Freeze snow over the left opponent
    Vec2 SnowScale;
    double SnowRotation = 0;  // degrees
    // False until the table has applied the pair's profile. The computer players start
    // before that, and must not take the defaults above for the pair's values.
    bool applied = false;

    // The values the computer players read in their first step, unset until applied.
    std::optional<int> lookAtMe() const { return appliedOnly(LookAtMe); }
    std::optional<bool> afraidPartner() const { return appliedOnly(AfraidPartner); }
    std::optional<double> vitesseCZAdverse() const { return appliedOnly(VitesseCZAdverse); }

  private:
    template <class T>
    std::optional<T> appliedOnly(T value) const {
        return applied ? std::optional<T>(value) : std::nullopt;
    }
};

// The profile of a pair (0 to 14; another index is reported and plays as pair 0). Reseeds
// `random` from the clock first, as every table does (a locked generator keeps its
// sequence), then draws the random defaults and applies the pair's own values.
// `signName` gives the name of a sign number 1 to 10 in the current language.
OpponentProfile makeProfile(int pair, engine::Random& random,
                            const std::function<std::string(int signNumber)>& signName);

// How the left opponent's figure is dressed; the right one is its mirror image.
struct FigureLayout {
    int bodySheet = 1;  // 1 or 2
    int bodyFrame = 0;
    Vec2 leftBody;
    Vec2 leftArm;
    bool arms3 = false;  // arms from the third arm picture, cut into 2 columns
    bool operator==(const FigureLayout&) const = default;
};

FigureLayout figureLayout(int pair);

inline constexpr double kTableWidth = 1024;

// What the left side places at x, the right side places at 1024 - x.
constexpr Vec2 mirrored(Vec2 left) {
    return {kTableWidth - left.x, left.y};
}
// Each body shape has two arm frames (at rest, reaching); the first is the one shown.
constexpr int armFrame(int bodyFrame) {
    return 2 * bodyFrame;
}
constexpr int rightBodyFrame(const FigureLayout& f) {
    return f.bodyFrame;
}
constexpr int rightArmFrame(const FigureLayout& f) {
    return armFrame(f.bodyFrame);
}
constexpr Vec2 rightBody(const FigureLayout& f) {
    return mirrored(f.leftBody);
}
constexpr Vec2 rightArm(const FigureLayout& f) {
    return mirrored(f.leftArm);
}

// Pictures of the figure's body and arms (both seats use the same ones).
std::string bodyPicture(const FigureLayout& f);
std::string armPicture(const FigureLayout& f);
// Name of the figure node of a pair at seat 1 or 3, e.g. "Scene/Player141".
std::string figureNodeName(int pair, int seat);
// The pair itself, or pair 0 (reported) for a pair that does not exist.
int checkedPair(int pair);

}  // namespace zibs
