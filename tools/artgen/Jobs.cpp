/*
 * Builds the list of pictures the tool can produce. Each Job pairs a file name and a pixel size
 * with the function that paints it; the adders here only record that function, and no drawing
 * happens while the list is put together. allJobs passes a single vector through the adders in
 * turn, and each appends to it. A size given here has to agree with the cells its painter assumes,
 * because the two are written in different places.
 */
#include "Jobs.h"

#include "AchievementArt.h"
#include "Bodies.h"
#include "BoosterArt.h"
#include "Cards.h"
#include "Characters.h"
#include "HeadSheets.h"
#include "InMatchArt.h"
#include "MapArt.h"
#include "MenuArt.h"
#include "OptionsArt.h"
#include "PartSheets.h"
#include "PortraitArt.h"
#include "RecapArt.h"
#include "RecapArtObjects.h"
#include "Table.h"
#include "TutorialArt.h"
#include "Ui.h"

namespace artgen {

namespace {

void addCardsAndTable(std::vector<Job>& jobs) {
    // Sheets are sized as columns times rows of one cell, here nine by six cards, so a change to
    // the card constants resizes the sheet as well.
    jobs.push_back({"Cartes.png", 9 * kCardW, 6 * kCardH, paintCardSheet});
    jobs.push_back({"Pile.png", 150, 206, paintStockPile});
    jobs.push_back({"Select.png", 150, 206, paintSelect});
    jobs.push_back({"Table.png", 940, 330, paintTable});
    jobs.push_back({"Chaise.png", 220, 200, paintChair});
    jobs.push_back({"Fond0.png", 960, 650, paintCafeRoom});
    jobs.push_back({"Fond1.png", 1080, 740, paintBombRoom});
    jobs.push_back({"Fond2.png", 1080, 940, paintSwirlRoom});
    jobs.push_back({"Fond-1.png", 1100, 1000, paintClassroom});
}

void addFigures(std::vector<Job>& jobs) {
    for (int pair = 0; pair < kPairCount; ++pair) {
        // The width is six frames of 120, the cell size that paintTheirFaces steps by; a seventh
        // mood would need 840 here. The pair is captured by value because the painter is stored in
        // the list and outlives the loop variable.
        jobs.push_back({"Eux" + std::to_string(pair) + ".png", 720, 120,
                        [pair](const Canvas& c) { paintTheirFaces(c, pair); }});
    }
    addFigureParts(jobs);
    jobs.push_back({"Partenaire-Head.png", 540, 200, paintPartnerHeadSheet});
    // Three frames of 120, one for each mood in paintOurFaces.
    jobs.push_back({"Nous.png", 360, 120, paintOurFaces});
    // The two body sheets share one painter and differ only in the number passed to it, as do the
    // first two arm sheets below, so their sizes must stay equal within each pair.
    jobs.push_back(
        {"CorpsGauche.png", 8 * 220, 300, [](const Canvas& c) { paintBodySheet(c, 1); }});
    jobs.push_back(
        {"CorpsGauche2.png", 8 * 220, 300, [](const Canvas& c) { paintBodySheet(c, 2); }});
    jobs.push_back(
        {"BrasGauche.png", 16 * kArm, kArmH, [](const Canvas& c) { paintArmSheet(c, 1); }});
    jobs.push_back(
        {"BrasGauche2.png", 16 * kArm, kArmH, [](const Canvas& c) { paintArmSheet(c, 2); }});
    jobs.push_back({"BrasGauche3.png", 2 * kArm, kArmH, paintChampionArms});
    jobs.push_back({"CorpsFace.png", 240, 200, paintPartnerBody});
    jobs.push_back({"BrasFace.png", 2 * kPartnerArmW, kPartnerArmH, paintPartnerArms});
}

void addControls(std::vector<Job>& jobs) {
    // Makes a painter for a plain button of the given colour. The inner function copies the
    // colour, since it is kept in the list after this call has returned and a reference would
    // dangle.
    const auto button = [](std::uint32_t colour) {
        return [colour](const Canvas& c) { paintButton(c, Rgb::hex(colour)); };
    };
    jobs.push_back({"BoutonStart.png", 200, 70, button(0x35b24a)});
    jobs.push_back({"BoutonSigne.png", 200, 70, button(0x2f8ae0)});
    jobs.push_back({"BoutonZibs.png", 200, 70, button(0xf28a1e)});
    jobs.push_back({"BoutonDZ.png", 200, 70, button(0x8a44d0)});
    jobs.push_back({"BoutonCZ.png", 200, 70, button(0xe0343a)});
    jobs.push_back({"BoutonContinuer.png", 240, 76, button(0x35b24a)});
    jobs.push_back({"BoutonRetour.png", 240, 76, button(0xa8605e)});
    jobs.push_back({"Bulle.png", 260, 150, paintBubble});
    jobs.push_back({"Popup.png", 780, 560, paintPopup});
    jobs.push_back({"Header.png", 520, 90, paintHeader});
    jobs.push_back({"Fleche.png", 90, 90, paintArrow});
    jobs.push_back({"TopMenu.png", 1024, 64, paintTopMenu});
    jobs.push_back({"Vie.png", 110, 56, paintLives});
    jobs.push_back({"Compteur.png", 170, 52, paintCounter});
}

void addEffects(std::vector<Job>& jobs) {
    // Seven columns by three rows of 200, so 1400 by 600 pixels. Writing the product keeps the
    // cell size readable next to the painter's name.
    jobs.push_back({"Chrono.png", 7 * 200, 3 * 200, paintChrono});
    jobs.push_back({"Bombe.png", 200, 200, paintBomb});
    jobs.push_back({"Explosion.png", 600, 600, paintExplosion});
    jobs.push_back({"Confetti.png", 4 * 24, 24, paintConfetti});
    jobs.push_back({"Etoile.png", 64, 64, paintStar});
    jobs.push_back({"Etoile2.png", 64, 64, paintMedal});
    jobs.push_back({"Chiffres.png", 8 * 80, 2 * 100, paintDigits});
}

void addPreMatch(std::vector<Job>& jobs) {
    jobs.push_back({"Personnage.png", 5 * 260, 3 * 220, paintPortraitSheet});
    jobs.push_back({"Persos.png", 5 * 300, 3 * 300, paintMapFigures});
    // Names count from 0, so the files run from Tournoi0-Head.png up to kPairCount - 1. Raising
    // kPairCount also extends the Eux and Perso series, and the painters must then cope with the
    // new pair numbers.
    for (int n = 0; n < kPairCount; ++n)
        jobs.push_back({"Tournoi" + std::to_string(n) + "-Head.png", 150, 120,
                        [n](const Canvas& c) { paintRecapHead(c, n); }});
    jobs.push_back({"Case.png", 466, 466, paintLevelTile});
    jobs.push_back({"Lock.png", 80, 100, paintLock});
    jobs.push_back({"Inconnu.png", 120, 120, paintUnknown});
    jobs.push_back({"Defeat.png", 200, 200, paintDefeat});
    jobs.push_back({"Trophee.png", 6 * 100, 100, paintTrophies});
    jobs.push_back({"Table Menu.png", 1024, 600, paintChallengeRoom});
    // The button helper is local to addControls, so the two buttons here spell out their painters.
    jobs.push_back({"BoutonAbandon.png", 240, 76,
                    [](const Canvas& c) { paintButton(c, Rgb::hex(0xe0343a)); }});
    jobs.push_back(
        {"BoutonMode.png", 200, 60, [](const Canvas& c) { paintButton(c, Rgb::hex(0x2f8ae0)); }});
}

void addRecapArt(std::vector<Job>& jobs) {
    // Each pair gets one picture with room for two portraits of 280 by 220 side by side;
    // PersoNous.png has the same layout, so both sizes should change together.
    for (int pair = 0; pair < kPairCount; ++pair)
        jobs.push_back({"Perso" + std::to_string(pair) + ".png", 2 * 280, 220,
                        [pair](const Canvas& c) { paintChallengePortraits(c, pair); }});
    jobs.push_back({"PersoNous.png", 2 * 280, 220, paintOurPortraits});
    jobs.push_back({"Recompenses.png", 6 * 200, 200, paintRewards});
    jobs.push_back({"BoutonFermer.png", 64, 64, paintCloseButton});
    jobs.push_back({"ObjetCartes.png", 200, 160, paintObjectCards});
    jobs.push_back({"ObjetSigne.png", 200, 160, paintObjectSign});
    jobs.push_back({"ObjetPartenaire.png", 200, 160, paintObjectPartner});
    jobs.push_back({"ObjetZib.png", 200, 160, paintObjectCall});
    jobs.push_back({"ObjetContrezibs.png", 200, 160, paintObjectCounterCall});
}

}  // namespace

// The list is built afresh on each call and belongs to the caller. Jobs keep the order of these
// calls, and nothing here checks for a file name used twice, so a new job needs a name of its own.
std::vector<Job> allJobs() {
    std::vector<Job> jobs;
    addCardsAndTable(jobs);
    addFigures(jobs);
    addControls(jobs);
    addEffects(jobs);
    addMenuArt(jobs);
    addPreMatch(jobs);
    addRecapArt(jobs);
    addInMatchArt(jobs);
    addBoosterArt(jobs);
    addWheelArt(jobs);
    addOptionsArt(jobs);
    addTutorialArt(jobs);
    addAchievementArt(jobs);
    return jobs;
}

}  // namespace artgen
