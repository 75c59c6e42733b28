/*
 * Connects the tiles, arrows and swipes of the pre-match screen to its browsing views and holds
 * the drawing helpers those views share. One pair of arrows serves the views: _on_precedent and
 * _on_Suivant test the screen's state strings, then the mode, to decide what a step means. Swipes
 * end in the same two handlers.
 */
#include "menus/choosers/Choosers.h"

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "menus/choosers/Swipe.h"
#include "menus/prematch/PreMatch.h"
#include "menus/progress/Progression.h"

namespace zibs {

namespace pg = progression;

void Choosers::connect() {
    // The index is captured by value, because the handler runs long after the loop has ended.
    for (int i = 0; i < 10; ++i)
        s_.button("AventureScreen/Control" + std::to_string(i) + "/Case/Button")
            .pressed.connect(s_.lifetime(), [this, i] { _on_Aventure_pressed(i); });
    for (int j = 0; j < 3; ++j)
        s_.button("ChallengeScreen/Challenge" + std::to_string(j) + "/Button")
            .pressed.connect(s_.lifetime(), [this, j] { _on_Button_pressed(j); });
    s_.button("Fleche").pressed.connect(s_.lifetime(), [this] { _on_precedent(); });
    s_.button("Fleche2").pressed.connect(s_.lifetime(), [this] { _on_Suivant(); });
    // The detector is optional; without it the arrows still work.
    if (auto* swipe = s_.findAs<Swipe>("SwipeDetector"))
        swipe->swipe.connect(s_.lifetime(),
                             [this](engine::Vec2 d) { _on_SwipeDetector_swipe(d.x); });
}

void Choosers::drawStars(const std::string& path, int earned) {
    for (int k = 1; k <= 5; ++k) {
        engine::Node& star = s_.node(path + "/Etoile" + std::to_string(k));
        // Shown again first, since the views hide the stars of levels not won. With 3 earned,
        // stars 1 to 3 are white and 4 and 5 dark.
        star.show();
        star.modulate = k <= earned ? engine::Color::white() : engine::Color::fromHex("565050");
    }
}

void Choosers::showDetailsBox() {
    s_.node("Details").show();
    s_.node("Button/BackButton").show();
}

void Choosers::portrait(int pair, bool silhouette) {
    engine::Sprite& p = s_.sprite("Details/Personnage");
    p.setFrame(pair);
    p.modulate = silhouette ? engine::Color::black() : engine::Color::white();
}

void Choosers::_on_precedent() {
    // "oui" means the map is open and "plus" the details of one level.
    if (s_.AventureScreen == "oui") {
        s_.PageAventure -= 1;
        PrintAventure();
    } else if (s_.AventureScreen == "plus") {
        if (s_.progress().adventureLevel() != pg::kFirstLevel) levelStep(-1);
    } else if (s_.ChallengeScreen == "plus" || s_.RecapScreen == "plus") {
        // The step is lowered before it is drawn, so CurrentStep and the view agree.
        if (s_.CurrentStep > 1) stepParam(--s_.CurrentStep);
    } else if (s_.mode() == GameMode::Training) {
        s_.CurrentStep = pg::trainingStep(s_.CurrentStep, -1);
        entrainementParam(s_.CurrentStep);
    }
}

void Choosers::_on_Suivant() {
    if (s_.AventureScreen == "oui") {
        s_.PageAventure += 1;
        PrintAventure();
    } else if (s_.AventureScreen == "plus") {
        // There is no upper check here: AventureLevelDetails hides Fleche2 at the highest level
        // reached and at the last one.
        levelStep(1);
    } else if (s_.ChallengeScreen == "plus" || s_.RecapScreen == "plus") {
        if (s_.CurrentStep < pg::kSteps) stepParam(++s_.CurrentStep);
    } else if (s_.mode() == GameMode::Training) {
        s_.CurrentStep = pg::trainingStep(s_.CurrentStep, 1);
        entrainementParam(s_.CurrentStep);
    }
}

// Previous and Next act only through an arrow the view shows, so no view moves past its
// first or last item.
void Choosers::_on_SwipeDetector_swipe(double dx) {
    // A negative dx is a move to the left, which brings the next item. Swipe emits only travels of
    // 20 or more, so the band of 15 drops none of them.
    if (dx < -15 && s_.node("Fleche2").visible())
        _on_Suivant();
    else if (dx > 15 && s_.node("Fleche").visible())
        _on_precedent();
}

}  // namespace zibs
