#include "table/CardsDealing.h"

#include <array>

#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "services/Audio.h"
#include "services/Services.h"
#include "table/Animations.h"
#include "table/rules/Cards.h"
#include "table/GameTable.h"

namespace zibs {

namespace {

using engine::Vec2;

constexpr std::array<Vec2, 4> kHandSlots{Vec2{742, 523}, Vec2{593, 523}, Vec2{444, 523},
                                         Vec2{295, 523}};
constexpr std::array<Vec2, 4> kPartnerPoints{Vec2{524, 157}, Vec2{516, 157}, Vec2{508, 157},
                                             Vec2{498, 157}};
constexpr std::array<double, 4> kPartnerRotations{10, 0, -5, -10};
// Each opponent's pile fans out toward the middle. The right pile is not quite the mirror of
// the left one: its last card goes one unit further.
constexpr std::array<Vec2, 4> kLeftOffsets{Vec2{0, 0}, Vec2{7, -2.5}, Vec2{12.5, -5},
                                           Vec2{16.5, -7}};
constexpr std::array<Vec2, 4> kRightOffsets{Vec2{0, 0}, Vec2{-7, -2.5}, Vec2{-12.5, -5},
                                            Vec2{-17.5, -7}};
constexpr Vec2 kOpponentScale{0.05, 0.25};
constexpr Vec2 kDealtScale{0.4, 0.4};
constexpr Vec2 kHandScale{0.8, 0.8};
constexpr Vec2 kPartnerScale{0.186, 0.212};
constexpr double kDealtRotation = -180;
constexpr double kOpponentRotation = 15;
constexpr Vec2 kStockWay{319, 351};
constexpr double kArmMark = 0.9;
// Until the table's profile is known, the left pile of pair 0.
constexpr Vec2 kFirstPairCards{150, 297.5};

std::string cardName(int k) {
    return "Card" + std::to_string(k);
}

// Track paths are read from the player's parent, `Animations`.
std::string trackPath(const std::string& onTable) {
    return "../" + onTable;
}

}  // namespace

DealFlight dealFlight(int k, Vec2 cardPosition) {
    std::size_t round = static_cast<std::size_t>(k / 4);
    switch (k % 4) {
        case 0:
            return {"Card0", kHandSlots[round], kHandScale, 0};
        case 1:
            return {cardName(k), cardPosition + kLeftOffsets[round], kOpponentScale,
                    -kOpponentRotation};
        case 2:
            return {cardName(k), kPartnerPoints[round], kPartnerScale, kPartnerRotations[round]};
        default:
            return {cardName(k), mirrored(cardPosition) + kRightOffsets[round], kOpponentScale,
                    kOpponentRotation};
    }
}

void CardsDealing::ready() {
    finished.connect(lifetime(),
                     [this](const std::string& n) { _on_CardsDealing_animation_finished(n); });
}

engine::Node* CardsDealing::onTable(const std::string& path) const {
    return find("../../" + path);
}

Vec2 CardsDealing::cardPosition() const {
    if (auto* table = dynamic_cast<GameTable*>(find("../.."))) return table->profile.CardPosition;
    engine::console("the deal finds no table profile; the opponents' cards go to pair 0's place");
    return kFirstPairCards;
}

void CardsDealing::deal() {
    // The human's cards appear one by one as they land.
    for (int i = 0; i < 4; ++i)
        if (auto* s = onTable("Sprite" + std::to_string(i))) s->hide();
    startFlight(0);
}

void CardsDealing::startFlight(int k) {
    flight = k;
    engine::Animation& a = animation(kFlight);
    a.clearTracks();
    a.length = 1;
    addFlightTracks(a, dealFlight(k, cardPosition()), k);
    addArm(a, k);
    if (k == kFlights - 1) lastCardLeaves(a);
    play(kFlight);
    audio(*this).play("Cartes");
}

void CardsDealing::addFlightTracks(engine::Animation& a, const DealFlight& f, int k) {
    std::string path = trackPath("Scene/Cards/" + f.card);
    auto key = [&](const char* prop, engine::Value from, engine::Value to) {
        engine::Track& t = a.tracks[static_cast<std::size_t>(a.addTrack(path, prop))];
        t.insertKey(0, std::move(from));
        t.insertKey(1, std::move(to));
    };
    key("position", kDeckCentre, f.end);
    key("scale", kDealtScale, f.endScale);
    key("rotation", kDealtRotation, f.endRotation);
    engine::Track& shown = a.tracks[static_cast<std::size_t>(
        a.addTrack(path, "visible", engine::UpdateMode::Discrete))];
    shown.insertKey(0, true);
    if (k % 4 != 0) return;
    // The human's card flies face up, showing the card its hand sprite already holds.
    auto* hand = dynamic_cast<engine::Sprite*>(onTable("Sprite" + std::to_string(k / 4)));
    engine::Track& face =
        a.tracks[static_cast<std::size_t>(a.addTrack(path, "frame", engine::UpdateMode::Discrete))];
    face.insertKey(0, static_cast<double>(hand ? hand->frame() : kCardBack));
}

// On its first card each computer player reaches out: its arm takes the holding frame.
void CardsDealing::addArm(engine::Animation& a, int k) {
    const char* arm = k == 1   ? "Scene/BrasGauche"
                      : k == 2 ? "Scene/BrasFace"
                      : k == 3 ? "Scene/BrasDroite"
                               : nullptr;
    if (!arm) return;
    auto* sprite = dynamic_cast<engine::Sprite*>(onTable(arm));
    int rest = k == 2 || !sprite ? 0 : sprite->frame();
    engine::Track& t = a.tracks[static_cast<std::size_t>(
        a.addTrack(trackPath(arm), "frame", engine::UpdateMode::Discrete))];
    t.insertKey(0, static_cast<double>(rest));
    t.insertKey(kArmMark, static_cast<double>(rest + 1));
}

// The last card leaves the deck: the rest of the deck slides to the stock pile and the
// round may start.
void CardsDealing::lastCardLeaves(engine::Animation& a) {
    if (auto* card0 = onTable("Scene/Cards/Card0")) card0->zIndex = -1;
    if (auto* b = dynamic_cast<engine::Button*>(onTable("Start Next"))) b->disabled = false;
    for (const char* card : {"Scene/Cards/Card0", "Scene/Cards/Card16"}) {
        engine::Track& t =
            a.tracks[static_cast<std::size_t>(a.addTrack(trackPath(card), "position"))];
        t.insertKey(0, kDeckCentre);
        t.insertKey(0.3, kStockWay);
        t.insertKey(1, kStockPile);
    }
}

void CardsDealing::land(int k) {
    if (k % 4 != 0) return;
    if (auto* hand = onTable("Sprite" + std::to_string(k / 4))) hand->show();
    // Card0 goes back to the deck, face down, for the human's next card.
    if (auto* card0 = dynamic_cast<engine::Sprite*>(onTable("Scene/Cards/Card0"))) {
        card0->position = kDeckCentre;
        card0->setFrame(kCardBack);
        card0->scale = kDealtScale;
        card0->rotation = 0;
    }
}

void CardsDealing::_on_CardsDealing_animation_finished(const std::string& name) {
    if (name != kFlight || flight < 0) return;
    land(flight);
    if (flight + 1 < kFlights) startFlight(flight + 1);
}

}  // namespace zibs
