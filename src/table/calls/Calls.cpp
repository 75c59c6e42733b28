/*
 * Judges the human's three calls against the hands in the deck and passes each verdict to the
 * bubble, which settles the round, before the announcement is shown. Every handler takes the same
 * path: push animation, verdict, bubble, caption. The calls go out as speaker 0 with no bubble
 * drawn, since the caption stands in for it.
 */
#include "table/calls/Calls.h"

#include <array>

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Require.h"
#include "engine/SceneTree.h"
#include "services/Audio.h"
#include "services/GameDataManager.h"
#include "services/Services.h"
#include "table/calls/Bulle.h"
#include "table/round/GameTable.h"
#include "table/round/Jeu.h"

namespace zibs {

bool holdsFour(const Deck& deck, int seat) {
    // No joker is substituted here: the values 7, 7, 7, 0 are not four of a kind.
    auto v = deck.handOf(seat);
    return v[0] == v[1] && v[1] == v[2] && v[2] == v[3];
}

bool humanHoldsFour(const Deck& deck) {
    std::array<int, 14> counts{};
    for (int i = 0; i < 4; ++i) {
        int v = getValeur(deck.cartes[static_cast<std::size_t>(i)]);
        // A joker has value 0 and adds one to every count, so 7, 7, 0, 7 brings the count of 7 to
        // four, while 7, 7, 0, 5 stops at three.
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
    t.nodes().pushButtons->play(animation);
}

Bulle& bubble(GameTable& t) {
    return *t.nodes().bulle;
}

}  // namespace

void annonce(RoundTable& t, BubbleKind kind) {
    using engine::require;
    // Any kind other than Z and DZ gets the CZ caption.
    const std::string shown = kind == BubbleKind::Z ? "Z" : kind == BubbleKind::DZ ? "DZ" : "CZ";
    for (const char* k : {"Z", "DZ", "CZ"})
        require<engine::Node>(t, std::string("Animations/Annonces/Zibs/") + k)
            .setVisible(k == shown);
    require<engine::AnimationPlayer>(t, "Animations/Annonces").playBackwards("ZIBS");
    require<engine::AnimationPlayer>(t, "Animations/Shake2").play("Shake");
    audio(t).play("Annonces");
}

void _on_Zibs_pressed(GameTable& t) {
    push(t, "PushButtonZibs");
    bubble(t).bulle(0, BubbleKind::Z, holdsFour(t.deck().deck, 2), false);
    annonce(t, BubbleKind::Z);
}

void _on_Double_Zibs_pressed(GameTable& t) {
    push(t, "PushButtonDZ");
    const Deck& d = t.deck().deck;
    bubble(t).bulle(0, BubbleKind::DZ, holdsFour(d, 2) && humanHoldsFour(d), false);
    annonce(t, BubbleKind::DZ);
}

void _on_Contre_Zibs_pressed(GameTable& t) {
    push(t, "PushButtonCZ");
    const Deck& d = t.deck().deck;
    bool right = holdsFour(d, 1) || holdsFour(d, 3);
    if (right) t.progress().setOpponentsSign(t.tree()->random().whole(1, 5));
    bubble(t).bulle(0, BubbleKind::CZ, right, false);
    annonce(t, BubbleKind::CZ);
}

void connectCallButtons(GameTable& t) {
    // The lambda copies the handler, since wire's parameters are gone by the time of a press, but
    // keeps the table by reference; tying the connection to the table's lifetime keeps that
    // reference valid.
    auto wire = [&t](engine::Button* b, void (*handler)(GameTable&)) {
        b->pressed.connect(t.lifetime(), [&t, handler] { handler(t); });
    };
    wire(t.nodes().zibs, _on_Zibs_pressed);
    wire(t.nodes().doubleZibs, _on_Double_Zibs_pressed);
    wire(t.nodes().contreZibs, _on_Contre_Zibs_pressed);
}

}  // namespace zibs
