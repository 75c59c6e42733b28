/*
 * Joins the deck rules to the screen: the rules decide and change the deck, while the callbacks
 * given to them query and start the animations. ready must have found the round table before IA or
 * triche runs.
 */
#include "table/round/Jeu.h"

#include "engine/AnimationPlayer.h"
#include "engine/Require.h"
#include "engine/SceneTree.h"
#include "table/cards/Animations.h"
#include "table/cards/Player.h"
#include "table/round/RoundTable.h"
#include "table/rules/Cheating.h"
#include "table/rules/ExchangeChoice.h"

namespace zibs {

void Jeu::ready() {
    table_ = &RoundTable::of(*this);
}

void Jeu::initGame2() {
    deck.initGame2(tree()->random());
}

std::string Jeu::IA(int seat) {
    // Read again each turn, so a profile applied after the node was built takes effect.
    flagSurdoue = table_->gifted();
    // Looked up at the first turn: a screen that never plays a turn needs no animations.
    if (!animations_) animations_ = &engine::require<Animations>(*table_, "Animations");
    Animations& animations = *animations_;
    auto playing = [&animations](int s) { return animations.taker(s).isPlaying(); };
    auto animate = [&animations](int s, int given, int taken, int slot) {
        animations.animCards(s, given, taken, slot);
    };
    // The zibs:: prefix is needed: inside the class, plain IA names this member.
    return zibs::IA(deck, seat, flagSurdoue, tree()->random(), playing, animate);
}

int Jeu::triche() {
    // The animation plays only if the rule invokes the callback.
    return zibs::triche(deck, [this] {
        engine::require<engine::AnimationPlayer>(*table_, "Animations/Triche").play("Triche");
    });
}

}  // namespace zibs
