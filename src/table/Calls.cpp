/*
 * Handles the three call buttons of the human player, seat 0. Each handler plays its push
 * animation, judges the hands, gives the verdict to Bulle for settlement and then stages the
 * announcement. A wrong call takes the same way, with right set to false.
 */
#include "table/Calls.h"

#include <array>

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/SceneTree.h"
#include "services/Audio.h"
#include "services/GameDataManager.h"
#include "services/Services.h"
#include "table/Bulle.h"
#include "table/GameTable.h"
#include "table/Jeu.h"

namespace zibs {

// Compares the values just as handOf() returns them; a 0 gets no special treatment here, unlike in
// humanHoldsFour().
bool holdsFour(const Deck& deck, int seat) {
    auto v = deck.handOf(seat);
    return v[0] == v[1] && v[1] == v[2] && v[2] == v[3];
}

// A card of value 0 counts for every value from 1 to 13. With 7, 0, 7, 0 the count for 7 reaches 4
// and the hand qualifies; with 7, 0, 7, 5 it stops at 3.
bool humanHoldsFour(const Deck& deck) {
    std::array<int, 14> counts{};
    for (int i = 0; i < 4; ++i) {
        int v = getValeur(deck.cartes[static_cast<std::size_t>(i)]);
        if (v == 0)
            for (int k = 1; k <= 13; ++k) ++counts[static_cast<std::size_t>(k)];
        else if (v >= 1 && v <= 13)
            ++counts[static_cast<std::size_t>(v)];
    }
    for (int k = 1; k <= 13; ++k)
        if (counts[static_cast<std::size_t>(k)] >= 4) return true;
    return false;
}

namespace {

void push(GameTable& t, const char* animation) {
    if (auto* p = t.animationPlayer("PushButtons")) p->play(animation);
}

Bulle& bubble(GameTable& t) {
    return *t.findAs<Bulle>("Bulle");
}

}  // namespace

void annonce(GameTable& t, const std::string& kind) {
    const char* shown = kind == "Z" ? "Z" : kind == "DZ" ? "DZ" : "CZ";
    // All three labels are set each time, so the one shown by an earlier call disappears.
    for (const char* k : {"Z", "DZ", "CZ"})
        if (auto* l = t.find(std::string("Animations/Annonces/Zibs/") + k))
            l->setVisible(std::string(k) == shown);
    if (auto* p = t.animationPlayer("Annonces")) p->playBackwards("ZIBS");
    if (auto* p = t.animationPlayer("Shake2")) p->play("Shake");
    audio(t).play("Annonces");
}

void _on_Zibs_pressed(GameTable& t) {
    push(t, "PushButtonZibs");
    bubble(t).bulle(0, "Z", holdsFour(t.Jeu1->deck, 2), false);
    annonce(t, "Z");
}

void _on_Double_Zibs_pressed(GameTable& t) {
    push(t, "PushButtonDZ");
    const Deck& d = t.Jeu1->deck;
    bubble(t).bulle(0, "DZ", holdsFour(d, 2) && humanHoldsFour(d), false);
    annonce(t, "DZ");
}

void _on_Contre_Zibs_pressed(GameTable& t) {
    push(t, "PushButtonCZ");
    const Deck& d = t.Jeu1->deck;
    bool right = holdsFour(d, 1) || holdsFour(d, 3);
    if (right) gameData(t).data["SigneAdverse"] = t.tree()->random().whole(1, 5);
    bubble(t).bulle(0, "CZ", right, false);
    annonce(t, "CZ");
}

void connectCallButtons(GameTable& t) {
    // The handler is copied into the connection, since wire's own argument is gone when a press
    // arrives. The table is held by reference, so the connection is tied to its lifetime.
    auto wire = [&t](const char* path, void (*handler)(GameTable&)) {
        if (auto* b = t.findAs<engine::Button>(path))
            b->pressed.connect(t.lifetime(), [&t, handler] { handler(t); });
    };
    wire("Zib's", _on_Zibs_pressed);
    wire("Double Zib's", _on_Double_Zibs_pressed);
    wire("Contre Zib's", _on_Contre_Zibs_pressed);
}

}  // namespace zibs
