/*
 * Hands the deck to the rule functions along with what they need from the scene: the tree's random
 * source and callbacks that reach the table's animation nodes. The parent must be a GameTable,
 * since the cast is unchecked.
 */
#include "table/Jeu.h"

#include "engine/AnimationPlayer.h"
#include "engine/SceneTree.h"
#include "table/Animations.h"
#include "table/rules/Cheating.h"
#include "table/rules/ExchangeChoice.h"
#include "table/GameTable.h"

namespace zibs {

GameTable& Jeu::table() const {
    return *static_cast<GameTable*>(parent());
}

void Jeu::initGame2() {
    deck.initGame2(tree()->random());
}

std::string Jeu::IA(int seat) {
    flagSurdoue = table().profile.flagSurdoue;
    auto* anims = find("../Animations");
    // With no Animations node, or no player for that seat, this answers false, so the seat counts
    // as not playing.
    auto playing = [anims](int s) {
        auto* p =
            anims ? anims->findAs<engine::AnimationPlayer>("Player" + std::to_string(s)) : nullptr;
        return p && p->isPlaying();
    };
    auto animate = [anims](int s, int given, int taken, int slot) {
        if (auto* a = dynamic_cast<Animations*>(anims)) a->animCards(s, given, taken, slot);
    };
    return zibs::IA(deck, seat, flagSurdoue, tree()->random(), playing, animate);
}

int Jeu::triche() {
    auto* player = find("../Animations/Triche");
    return zibs::triche(deck, [player] {
        if (auto* p = dynamic_cast<engine::AnimationPlayer*>(player)) p->play("Triche");
    });
}

}  // namespace zibs
