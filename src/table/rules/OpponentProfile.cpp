/*
 * Builds the settings an opponent pair plays with, and finds its figure's pictures. A profile is
 * layered: struct defaults, then random draws, then the pair's row, which overrides only what it
 * fills in, then the layout and the sign names. Both tables are built once, indexed by pair number
 * and shared as constants. Pair numbers pass through one check before they index a table, so an
 * unknown pair plays as pair 0.
 */
#include "table/rules/OpponentProfile.h"

#include <array>
#include <optional>

#include "engine/Log.h"
#include "table/rules/FigureArt.h"

namespace zibs {
namespace {

// A pair's own values; an empty entry keeps the default.
struct PairRow {
    std::optional<int> timeChrono{};
    // Empty keeps the delay already drawn from 1, 2 and 3; a single entry fixes it, as {1} does.
    std::vector<int> timeBeforeAction{};  // uniform pick among these
    std::optional<double> playerSpeed{};
    std::optional<int> lookAtMe{};
    // The flags are plain bools, not optionals: a row that leaves one out sets it to false in the
    // profile.
    bool pasDeSigne = false;
    bool telepathie = false;
    bool afraidPartner = false;
    bool partnerOnlyHand = false;
    bool echangeCarteTriche = false;
    bool surdoue = false;
    std::optional<int> probaCZ{};
    std::optional<int> probaZibs{};
    std::optional<double> vitesseZibs{};
    std::optional<double> vitesseCZ{};
    // Positions matter: the names reach SignalTab in this order.
    std::array<int, 4> signs{};  // sign numbers 1 to 10; 0 is a pair without visible signs
};

const std::array<PairRow, kPairCount>& pairRows() {
    // A row's place in the array is its pair number, so rows must not be reordered. The designated
    // initializers must also follow the order in which PairRow declares its fields.
    static const std::array<PairRow, kPairCount> rows{{
        /* 0 */ {.signs = {5, 4, 2, 3}},
        /* 1 */ {.partnerOnlyHand = true, .signs = {6, 4, 2, 3}},
        /* 2 */ {.afraidPartner = true, .signs = {5, 1, 7, 3}},
        /* 3 */
        {.timeBeforeAction = {1},
         .playerSpeed = 1.5,
         .surdoue = true,
         .probaCZ = 102,
         .probaZibs = 102,
         .signs = {6, 1, 5, 4}},
        /* 4 */ {.pasDeSigne = true, .telepathie = true, .probaZibs = 30, .signs = {0, 0, 0, 0}},
        /* 5 */ {.lookAtMe = 9, .signs = {6, 2, 5, 3}},
        /* 6 */ {.timeChrono = 5, .timeBeforeAction = {1}, .playerSpeed = 2, .signs = {6, 1, 8, 3}},
        /* 7 */ {.pasDeSigne = true, .signs = {0, 0, 0, 0}},
        /* 8 */ {.timeBeforeAction = {3, 4}, .probaCZ = 35, .probaZibs = 40, .signs = {2, 6, 5, 1}},
        /* 9 */ {.echangeCarteTriche = true, .signs = {5, 6, 3, 2}},
        /* 10 */
        {.timeBeforeAction = {3, 4},
         .playerSpeed = 0.5,
         .probaCZ = 50,
         .vitesseZibs = 5,
         .vitesseCZ = 5,
         .signs = {6, 5, 9, 2}},
        /* 11 */ {.signs = {1, 3, 8, 10}},
        /* 12 */ {.playerSpeed = 10, .signs = {6, 2, 5, 3}},
        /* 13 */ {.probaCZ = 102, .vitesseZibs = 1, .vitesseCZ = 1, .signs = {5, 2, 3, 1}},
        /* 14 */
        {.timeChrono = 10,
         .timeBeforeAction = {1},
         .playerSpeed = 2,
         .lookAtMe = 7,
         .probaCZ = 102,
         .probaZibs = 102,
         .vitesseZibs = 1.5,
         .vitesseCZ = 1.5,
         .signs = {4, 3, 6, 5}},
    }};
    return rows;
}

// Where a pair's figure, dealt cards and Freeze snow go, for the left seat.
struct ArtRow {
    FigureLayout figure;
    Vec2 card;
    Vec2 snowPosition;
    Vec2 snowScale;
    double snowRotation;
};

const std::array<ArtRow, kPairCount>& artRows() {
    // The lambda runs on the first call only; later calls return the same array.
    static const std::array<ArtRow, kPairCount> rows = [] {
        std::array<ArtRow, kPairCount> out;
        for (std::size_t p = 0; p < out.size(); ++p) {
            // Both arrays have 15 entries and share the pair index, so row p here describes the
            // same pair as row p of pairRows().
            const FigureArtRow& r = figureArtRows()[p];
            out[p] = {{r.bodySheet, r.bodyFrame, r.leftBody, r.leftArm, r.arms3},
                      r.card,
                      r.snowPosition,
                      r.snowScale,
                      r.snowRotation};
        }
        return out;
    }();
    return rows;
}

// These values are drawn for every pair, even one whose row replaces them, so the draws come
// before applyRow.
void drawDefaults(OpponentProfile& p, engine::Random& random) {
    std::vector<int> delays{1, 2, 3};
    p.TimeBeforeAction = random.choose(delays);
    p.VitesseZibsQuandSigneAdverse = random.whole(2, 6);
    p.VitesseCZAdverse = random.whole(2, 4);
}

void applyRow(OpponentProfile& p, const PairRow& row, engine::Random& random) {
    // An unset entry falls back to what the profile already holds: pair 6 gets 5 seconds, pair 0
    // keeps 20.
    p.TimeChrono = row.timeChrono.value_or(p.TimeChrono);
    if (!row.timeBeforeAction.empty()) {
        // The pick works on a copy, so the shared constant row stays as it is.
        std::vector<int> choices = row.timeBeforeAction;
        p.TimeBeforeAction = random.choose(choices);
    }
    p.PlayerSpeed = row.playerSpeed.value_or(p.PlayerSpeed);
    p.LookAtMe = row.lookAtMe.value_or(p.LookAtMe);
    p.PasDeSigne = row.pasDeSigne;
    p.Telepathie = row.telepathie;
    p.AfraidPartner = row.afraidPartner;
    p.PartnerOnlyHand = row.partnerOnlyHand;
    p.EchangeCarteTriche = row.echangeCarteTriche;
    p.flagSurdoue = row.surdoue;
    p.probaCZQuandJeFaisSigne = row.probaCZ.value_or(p.probaCZQuandJeFaisSigne);
    p.ProbaZibsQuandSigneAdverse = row.probaZibs.value_or(p.ProbaZibsQuandSigneAdverse);
    // Pair 13 ends with 1 second here whatever was drawn, while pair 0 keeps its draw.
    p.VitesseZibsQuandSigneAdverse = row.vitesseZibs.value_or(p.VitesseZibsQuandSigneAdverse);
    p.VitesseCZAdverse = row.vitesseCZ.value_or(p.VitesseCZAdverse);
}

void applyArt(OpponentProfile& p, const ArtRow& art) {
    p.CardPosition = art.card;
    p.SnowPosition = art.snowPosition;
    p.SnowScale = art.snowScale;
    p.SnowRotation = art.snowRotation;
}

void nameSigns(OpponentProfile& p, const PairRow& row,
               const std::function<std::string(int)>& signName) {
    p.SignalTab.clear();
    for (int sign : row.signs) {
        // Sign 0, or a missing signName function, gives an empty name instead of skipping the
        // entry, so SignalTab has four entries for each pair.
        p.SignalTab.push_back(sign != 0 && signName ? signName(sign) : std::string());
    }
}

}  // namespace

OpponentProfile makeProfile(int pair, engine::Random& random,
                            const std::function<std::string(int signNumber)>& signName) {
    // Checked once, so both tables are read with the same valid index and a bad pair is reported a
    // single time.
    const int index = checkedPair(pair);
    OpponentProfile profile;
    // Seeding must come before drawDefaults and applyRow, since both draw from this generator.
    random.seedFromClock();
    drawDefaults(profile, random);
    applyRow(profile, pairRows()[index], random);
    applyArt(profile, artRows()[index]);
    nameSigns(profile, pairRows()[index], signName);
    // Set last: until then lookAtMe(), afraidPartner() and vitesseCZAdverse() return nothing.
    profile.applied = true;
    return profile;
}

FigureLayout figureLayout(int pair) {
    return artRows()[checkedPair(pair)].figure;
}

std::string bodyPicture(const FigureLayout& f) {
    // Any sheet number other than 2 falls back to the first picture.
    return f.bodySheet == 2 ? "image/CorpsGauche2.png" : "image/CorpsGauche.png";
}

std::string armPicture(const FigureLayout& f) {
    // The third arm picture wins over the body sheet, so a figure on sheet 2 can still use it.
    if (f.arms3) return "image/BrasGauche3.png";
    return f.bodySheet == 2 ? "image/BrasGauche2.png" : "image/BrasGauche.png";
}

int checkedPair(int pair) {
    if (pair >= 0 && pair < kPairCount) return pair;
    engine::console("opponent pair " + std::to_string(pair) +
                    " does not exist; playing against pair 0");
    return 0;
}

std::string figureNodeName(int pair, int seat) {
    // The pair is used as given, without checkedPair, and the two numbers are joined with no
    // separator: pair 3 at seat 1 gives "Scene/Player31".
    return "Scene/Player" + std::to_string(pair) + std::to_string(seat);
}

}  // namespace zibs
