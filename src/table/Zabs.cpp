#include "table/Zabs.h"

#include "engine/AnimationPlayer.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "table/Bulle.h"
#include "table/Calls.h"
#include "table/GameTable.h"
#include "table/Jeu.h"

namespace zibs {

void Zabs::ready() {
    pressed.connect(lifetime(), [this] { press(); });
}

namespace {

int headFrame(const GameTable& t, const std::string& path) {
    auto* h = t.findAs<engine::Sprite>(path);
    return h ? h->frame() : -1;
}

}  // namespace

engine::Task Zabs::press() {
    auto& t = *static_cast<GameTable*>(parent());
    if (auto* p = t.animationPlayer("PushButtons")) p->play("PushButtonSigne");
    if (auto* p = t.animationPlayer("Shake")) p->play("Shake");
    const Deck& deck = t.Jeu1->deck;
    win0 = humanHoldsFour(deck);
    bool partnerFour = holdsFour(deck, 2);
    bool leftFaces = headFrame(t, figureNodeName(t.adversaire, 1) + "/Head") == 0;
    bool rightFaces = headFrame(t, figureNodeName(t.adversaire, 3) + "/Head") == 0;
    int catcher = 0;
    bool caught = false;
    auto* bubble = t.findAs<Bulle>("Bulle");
    if (leftFaces || rightFaces) {
        if (leftFaces && t.Player1State == 1)
            catcher = 1;
        else if (rightFaces && t.Player3State == 1)
            catcher = 3;
        double draw = tree()->random().real(0, 100);
        if (catcher != 0 && draw < t.profile.probaCZQuandJeFaisSigne)
            caught = true;
        else if (catcher != 0) {
            bubble->bulle(catcher, "M", true, true);
            co_await engine::wait(*this, 0.5);
        }
    }
    if (!caught && t.Player2State == 1 && headFrame(t, "Scene/Player2/Head") == 1) {
        if (win0 && partnerFour)
            bubble->bulle(2, "DZ", true, true);
        else
            bubble->bulle(2, "Z", win0, true);
    }
    if (caught) bubble->bulle(catcher, "CZ", true, true);
}

}  // namespace zibs
