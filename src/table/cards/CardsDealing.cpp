#include "table/cards/CardsDealing.h"

#include "engine/Button.h"
#include "engine/Require.h"
#include "engine/Sprite.h"
#include "table/cards/Animations.h"
#include "table/round/RoundTable.h"
#include "table/rules/Cards.h"
#include "table/rules/OpponentProfile.h"

namespace zibs {

namespace {

using engine::Vec2;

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

std::string cardName(int k) {
    return "Card" + std::to_string(k);
}

// Track paths are read from the player's parent, `Animations`.
std::string trackPath(const std::string& onTable) {
    return "../" + onTable;
}

std::string cardPath(const std::string& card) {
    return "Scene/Cards/" + card;
}

}  // namespace

DealFlight dealFlight(int k, const DealPlaces& places) {
    std::size_t round = static_cast<std::size_t>(k / 4);
    switch (k % 4) {
        case 0:
            return {"Card0", places.hand[round], kHandScale, 0};
        case 1:
            return {cardName(k), places.leftCards + kLeftOffsets[round], kOpponentScale,
                    -kOpponentRotation};
        case 2:
            return {cardName(k), kPartnerPoints[round], kPartnerScale, kPartnerRotations[round]};
        default:
            return {cardName(k), mirrored(places.leftCards) + kRightOffsets[round], kOpponentScale,
                    kOpponentRotation};
    }
}

void CardsDealing::ready() {
    using engine::require;
    table_ = &RoundTable::of(*this);
    RoundTable& t = *table_;
    for (std::size_t i = 0; i < hand_.size(); ++i)
        hand_[i] = &require<engine::Sprite>(t, "Sprite" + std::to_string(i));
    for (std::size_t k = 0; k < cards_.size(); ++k)
        cards_[k] = &require<engine::Sprite>(t, cardPath(cardName(static_cast<int>(k))));
    // The rest of the deck, which slides to the stock as the last card leaves.
    require<engine::Node>(t, cardPath("Card16"));
    arms_ = {&require<engine::Sprite>(t, "Scene/BrasGauche"),
             &require<engine::Sprite>(t, "Scene/BrasFace"),
             &require<engine::Sprite>(t, "Scene/BrasDroite")};
    startNext_ = &require<engine::Button>(t, "Start Next");
}

DealPlaces CardsDealing::places() const {
    DealPlaces p;
    for (std::size_t i = 0; i < hand_.size(); ++i) p.hand[i] = hand_[i]->position;
    p.leftCards = table_->opponentCards();
    return p;
}

engine::Task CardsDealing::deal() {
    // The human's cards appear one by one as they land.
    for (auto* s : hand_) s->hide();
    for (int k = 0; k < kFlights; ++k) {
        startFlight(k);
        co_await engine::finished(*this);
        land(k);
    }
}

void CardsDealing::startFlight(int k) {
    flight = k;
    engine::Animation& a = animation(kFlight);
    a.clearTracks();
    a.length = 1;
    addFlightTracks(a, dealFlight(k, places()), k);
    addArm(a, k);
    if (k == kFlights - 1) lastCardLeaves(a);
    play(kFlight);
    table_->playCue("Cartes");
}

void CardsDealing::addFlightTracks(engine::Animation& a, const DealFlight& f, int k) {
    std::string path = trackPath(cardPath(f.card));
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
    engine::Track& face =
        a.tracks[static_cast<std::size_t>(a.addTrack(path, "frame", engine::UpdateMode::Discrete))];
    face.insertKey(0, static_cast<double>(hand_[static_cast<std::size_t>(k / 4)]->frame()));
}

// On its first card each computer player reaches out: its arm takes the holding frame.
void CardsDealing::addArm(engine::Animation& a, int k) {
    static constexpr const char* kArms[] = {"Scene/BrasGauche", "Scene/BrasFace",
                                            "Scene/BrasDroite"};
    if (k < 1 || k > 3) return;
    auto i = static_cast<std::size_t>(k - 1);
    int rest = k == 2 ? 0 : arms_[i]->frame();
    engine::Track& t = a.tracks[static_cast<std::size_t>(
        a.addTrack(trackPath(kArms[i]), "frame", engine::UpdateMode::Discrete))];
    t.insertKey(0, static_cast<double>(rest));
    t.insertKey(kArmMark, static_cast<double>(rest + 1));
}

// The last card leaves the deck: the rest of the deck slides to the stock pile and the
// round may start.
void CardsDealing::lastCardLeaves(engine::Animation& a) {
    cards_[0]->zIndex = -1;
    startNext_->disabled = false;
    for (const char* card : {"Card0", "Card16"}) {
        engine::Track& t =
            a.tracks[static_cast<std::size_t>(a.addTrack(trackPath(cardPath(card)), "position"))];
        t.insertKey(0, kDeckCentre);
        t.insertKey(0.3, kStockWay);
        t.insertKey(1, kStockPile);
    }
}

void CardsDealing::land(int k) {
    if (k % 4 != 0) return;
    hand_[static_cast<std::size_t>(k / 4)]->show();
    // Card0 goes back to the deck, face down, for the human's next card.
    engine::Sprite& card0 = *cards_[0];
    card0.position = kDeckCentre;
    card0.setFrame(kCardBack);
    card0.scale = kDealtScale;
    card0.rotation = 0;
}

}  // namespace zibs
