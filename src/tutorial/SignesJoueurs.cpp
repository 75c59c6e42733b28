/*
 * Starts the tutorial's computer players once their nodes are ready. Each ready runs the animation
 * player's own setup, finds the table root, then calls begin with a new table view and a new look.
 * The two opponents share one path that differs by seat, while the partner is set up on its own.
 */
#include "tutorial/SignesJoueurs.h"

#include "engine/Require.h"
#include "players/look/OpponentLook.h"
#include "players/look/PartnerLook.h"
#include "players/look/SeatFigure.h"
#include "tutorial/GameTable.h"
#include "tutorial/TutorialPlayerTable.h"

namespace zibs::tuto {

namespace {

// Opponent pair 0 at seat 1 or 3 of the tutorial, with the lessons' head-frame order.
std::unique_ptr<SeatLook> opponentLook(GameTable& root, int seat, engine::AnimationPlayer& signs) {
    look::SeatFigure s;
    s.pair = 0;
    // One set of drawings serves both sides: seat 3 is the mirrored one.
    s.mirrored = seat == 3;
    s.figure = &engine::require<engine::Node>(root, "Scene/Player" + std::to_string(seat));
    s.headFrames = TutorialPlayerTable::kOpponentHeadFrames;
    const std::string side = seat == 3 ? "Droite" : "Gauche";
    // The seat's side is captured by value because the look keeps this function after opponentLook
    // returns. At seat 3, "@Bras" gives Scene/BrasDroite.
    s.tableNode = [&root, side](const std::string& name) -> engine::Node* {
        if (name == "@Corps") return root.find("Scene/Corps" + side);
        if (name == "@Bras") return root.find("Scene/Bras" + side);
        return nullptr;
    };
    return std::make_unique<look::OpponentLook>(std::move(s), signs);
}

void startOpponent(OpponentController& c, int seat) {
    GameTable& root = GameTable::of(c);
    // The controller is itself the animation player that the look receives.
    c.begin(0, std::make_unique<TutorialPlayerTable>(root, true), opponentLook(root, seat, c));
}

}  // namespace

void SignesJoueur1::ready() {
    AnimationPlayer::ready();
    startOpponent(*this, 1);
}

void SignesJoueur3::ready() {
    AnimationPlayer::ready();
    startOpponent(*this, 3);
}

void SignesJoueur2::ready() {
    AnimationPlayer::ready();
    GameTable& root = GameTable::of(*this);
    auto& figure = engine::require<engine::Node>(root, "Scene/Player2");
    begin(std::make_unique<TutorialPlayerTable>(root, false),
          std::make_unique<look::PartnerLook>(figure, *this));
}

}  // namespace zibs::tuto
