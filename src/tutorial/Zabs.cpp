#include "tutorial/Zabs.h"

#include "engine/AnimationPlayer.h"
#include "engine/Sprite.h"
#include "tutorial/Bulle.h"
#include "tutorial/GameTable.h"
#include "tutorial/StepRules.h"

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
    auto answer = signAnswer(t.head(1).frame(), t.head(3).frame(), t.head(2).frame(),
                             t.holdsFour(0), t.holdsFour(2));
    if (answer) t.nodes().bulle->bulle(answer->speaker, answer->kind, answer->right, true);
}

}  // namespace zibs::tuto
