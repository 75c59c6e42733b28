/*
 * Draws the Adventure map page by page, shows the details of one level, and turns a tap on a tile
 * or a step by an arrow into the stored current level. Both routes store the level first and then
 * call AventureLevelDetails, which reads it back from the progress. Page -1 holds three levels
 * with negative numbers, while the other pages show ten tiles counted on from kLevelsPerWorld
 * times the page.
 */
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "menus/TopMenu.h"
#include "menus/choosers/AnimationsPreMatch.h"
#include "menus/choosers/Choosers.h"
#include "menus/prematch/PreMatch.h"
#include "menus/progress/Progression.h"

namespace zibs {

namespace pg = progression;

void Choosers::PrintAventure() {
    Progress p = s_.progress();
    int page = s_.PageAventure;
    int levelMax = p.adventureLevelMax();
    s_.part<AnimationsPreMatch>("Animations")
        .MoveLevelNow(levelMax, page == levelMax / pg::kLevelsPerWorld);
    s_.DefineFond(page);
    s_.label("Header/HeaderLabel").text = s_.text("ModeName" + std::to_string(page));
    // _on_precedent and _on_Suivant change the page with no bound of their own, so hiding the
    // arrows here sets its limits.
    s_.node("Fleche").setVisible(page != -1);
    s_.node("Fleche2").setVisible(page != p.lastWorld());
    for (int i = 0; i < 10; ++i) {
        if (page == -1) {
            engine::Node& tile = s_.node("AventureScreen/Control" + std::to_string(i));
            tile.setVisible(i < 3);
            // On page -1 tiles 0, 1 and 2 stand for levels -3, -2 and -1; the other seven are
            // hidden and not drawn.
            if (i < 3) drawTile(i, i - 3);
        } else {
            s_.node("AventureScreen/Control" + std::to_string(i)).show();
            drawTile(i, pg::kLevelsPerWorld * page + i);
        }
    }
}

void Choosers::drawTile(int tile, int level) {
    std::string at = "AventureScreen/Control" + std::to_string(tile);
    Progress p = s_.progress();
    // A negative level skips levelState and counts as Current, so it is open and shows no stars.
    pg::LevelState state =
        level < 0 ? pg::LevelState::Current : pg::levelState(level, p.adventureLevelMax());
    bool locked = state == pg::LevelState::Locked;
    auto& figure = s_.sprite(at + "/Persos");
    figure.setVisible(!locked);
    figure.setFrame(p.levelPair(level));
    s_.node(at + "/Lock").setVisible(locked);
    s_.button(at + "/Case/Button").disabled = locked;
    s_.node(at + "/Case").modulate =
        locked ? engine::Color::fromHex("9d8585") : engine::Color::white();
    s_.label(at + "/Head/Label").text = pg::levelCaption(level, s_.text("Niveau"));
    if (state == pg::LevelState::Won) {
        drawStars(at, p.levelStars(level));
    } else {
        for (int k = 1; k <= 5; ++k) s_.node(at + "/Etoile" + std::to_string(k)).hide();
    }
}

void Choosers::_on_Aventure_pressed(int tile) {
    Progress p = s_.progress();
    // Reverses the numbering of PrintAventure: tile 0 on page -1 gives level -3. No lock is
    // checked here; drawTile disables the button of a locked tile.
    int level = s_.PageAventure == -1 ? tile - 3 : pg::kLevelsPerWorld * s_.PageAventure + tile;
    p.setAdventureLevel(level);
    s_.save();
    AventureLevelDetails();
}

void Choosers::levelStep(int delta) {
    Progress p = s_.progress();
    int level = p.adventureLevel() + delta;
    p.setAdventureLevel(level);
    // A step can cross into another world, and the details take background, mode and variant from
    // the page, so the page must follow the level.
    s_.PageAventure = pg::worldOf(level);
    s_.save();
    AventureLevelDetails();
}

void Choosers::AventureLevelDetails() {
    Progress p = s_.progress();
    int level = p.adventureLevel();
    int levelMax = p.adventureLevelMax();
    int page = s_.PageAventure;
    // From here on the arrows step through levels instead of map pages.
    s_.AventureScreen = "plus";
    s_.node("Fleche").setVisible(level != pg::kFirstLevel);
    // The highest level reached has no stars to show yet and no open level after it.
    s_.node("EtoilesAventure").setVisible(level != levelMax);
    s_.node("Fleche2").setVisible(level != levelMax && level != pg::lastLevel(p));
    s_.setPlayText("PreMatchButton3");
    s_.showMode(page);
    p.setNextVariant(tableVariant(page));
    s_.save();
    showDetailsBox();
    s_.topMenu().show();
    if (level >= 0) {
        s_.label("Header/HeaderLabel").text = pg::levelCaption(level, s_.text("Niveau"));
        drawStars("EtoilesAventure", p.levelStars(level));
    } else {
        s_.label("Header/HeaderLabel").text = pg::levelCaption(level, "");
        for (int k = 1; k <= 5; ++k) s_.node("EtoilesAventure/Etoile" + std::to_string(k)).hide();
    }
    s_.node("AventureScreen").hide();
    // With false the call only stops the pulse; levelMax is not used then.
    s_.part<AnimationsPreMatch>("Animations").MoveLevelNow(levelMax, false);
    s_.DefineFond(page);
    int pair = p.levelPair(level);
    portrait(pair, false);
    s_.label("Details/Nom").text = s_.text("PreMatchName" + std::to_string(pair));
    s_.label("Details/Description").text = s_.text("PreMatchDesc" + std::to_string(pair));
    s_.node("Details/Defeat").hide();
    s_.node("Details/Inconnu").hide();
}

}  // namespace zibs
