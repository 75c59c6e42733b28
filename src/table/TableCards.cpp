#include "table/TableCards.h"

#include "engine/Button.h"
#include "engine/Sprite.h"
#include "table/GameTable.h"
#include "table/Jeu.h"

namespace zibs {

namespace {

constexpr int kCardIndices[] = {0, 1, 2, 3, 16, 17, 18, 19};

void showMarker(GameTable& t, int index, bool shown) {
    if (auto* b = t.cardButton(index))
        if (auto* m = b->find("Select")) m->setVisible(shown);
}

void hideAllMarkers(GameTable& t) {
    for (int i : kCardIndices) showMarker(t, i, false);
}

}  // namespace

void cancelSelection(GameTable& t) {
    hideAllMarkers(t);
    t.Jeu1->Select.reset();
    t.comptSelect = 0;
}

void _on_TouchButton_pressed(GameTable& t, int index) {
    Jeu& jeu = *t.Jeu1;
    if (t.comptSelect == 0 || !jeu.Select) {
        jeu.Select = index;
        showMarker(t, index, true);
        t.comptSelect = 1;
        return;
    }
    int other = *jeu.Select;
    jeu.deck.swap(other, index);
    bool bothHand = other < 4 && index < 4;
    bool bothMiddle = other >= 16 && index >= 16;
    if (bothHand || bothMiddle) t.echangeMesCartes = true;
    t.MultipleThread += 1;
    for (int i : {other, index})
        if (i >= 16)
            if (auto* s = t.findAs<engine::Sprite>("Sprite" + std::to_string(i)))
                s->setFrame(t.PosToFrame(i));
    t.game();
    hideAllMarkers(t);
    jeu.Select.reset();
    t.comptSelect = 0;
}

void connectCardButtons(GameTable& t) {
    for (int i : kCardIndices)
        if (auto* b = t.cardButton(i))
            b->pressed.connect(t.lifetime(), [&t, i] { _on_TouchButton_pressed(t, i); });
}

}  // namespace zibs
