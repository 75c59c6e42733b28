#include "tutorial/Zabs.h"

#include "engine/AnimationPlayer.h"
#include "engine/Sprite.h"
#include "players/PartnerRules.h"
#include "tutorial/Bulle.h"
#include "tutorial/GameTable.h"

namespace zibs::tuto {

void Zabs::ready() {
    table_ = &GameTable::of(*this);
    pressed.connect(lifetime(), [this] { _on_Zabs_pressed(); });
}

void Zabs::_on_Zabs_pressed() {
    GameTable& t = *table_;
    t.nodes().pushButtons->play("PushButtonSigne");
    t.playCue("Clic");
    t.playCue("Wouhou");
    t.nodes().shake->play("Shake");
    // The lesson's players have no seat states and no chance: a facing opponent always
    // catches the sign, so nobody murmurs and nothing waits.
    constexpr int kActive = 1;
    const SignCatch c =
        catchHumanSign(t.head(1).frame(), kActive, t.head(3).frame(), kActive, [] { return true; });
    std::optional<SignCall> call = c.counterCall();
    if (!c.caught) call = partnerAnswer(t.head(2).frame(), kActive, t.holdsFour(0), t.holdsFour(2));
    if (call) t.nodes().bulle->bulle(call->speaker, call->kind, call->right, true);
}

}  // namespace zibs::tuto
