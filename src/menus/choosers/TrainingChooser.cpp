/*
 * Shows one training opponent, open or still locked. The position comes from pg::trainingStep
 * through the arrow handlers, which is why both arrows stay shown at each position.
 */
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "menus/choosers/Choosers.h"
#include "menus/prematch/PreMatch.h"
#include "menus/progress/Progression.h"

namespace zibs {

namespace pg = progression;

void Choosers::entrainementParam(int position) {
    Progress p = s_.progress();
    s_.node("Fleche").show();
    s_.node("Fleche2").show();
    s_.node("Details").show();
    s_.node("Details/Defeat").hide();
    int pair = p.trainingPair(position);
    bool open = pg::trainingUnlocked(p, position);
    portrait(pair, !open);
    // A locked opponent keeps the black portrait and gets the unknown mark, while the button is
    // hidden.
    s_.node("Details/Inconnu").setVisible(!open);
    s_.node("Button/BackButton").setVisible(open);
    if (open) {
        s_.label("Details/Nom").text = s_.text("PreMatchName" + std::to_string(pair));
        s_.label("Details/Description").text = s_.text("PreMatchDesc" + std::to_string(pair));
    } else {
        s_.label("Details/Nom").text = s_.text("PreMatchUnknownName");
        // Levels are stored from 0 but shown from 1, so a stored 9 reads "10!".
        s_.label("Details/Description").text = s_.text("PreMatchUnknownDesc") +
                                               std::to_string(p.trainingUnlockLevel(position) + 1) +
                                               "!";
    }
}

}  // namespace zibs
