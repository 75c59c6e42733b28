#include "menus/options/PopupDifficulte.h"

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Require.h"
#include "engine/SceneTree.h"
#include "menus/progress/Progression.h"
#include "services/ConfigManager.h"
#include "services/Progress.h"
#include "services/Services.h"

namespace zibs {

namespace {

engine::Slider& slider(engine::Node& from) {
    return engine::require<engine::Slider>(engine::screenRoot(from), "DifficulteSlider");
}

// The running challenge's score and step become its bests where they are higher.
void raiseChallengeBests(Progress& p) {
    int c = p.currentChallenge();
    if (p.challengeScore() > p.challengeBestScore(c))
        p.setChallengeBestScore(c, p.challengeScore());
    if (p.challengeStep() > p.challengeBestStep(c)) p.setChallengeBestStep(c, p.challengeStep());
}

// Every step's counters back to 0 and the ladder back to its first step; Training and
// Adventure keep theirs.
void abandonChallenge(Progress& p) {
    for (int side : {1, 2})
        for (int step = 0; step < progression::kSteps; ++step) p.setStepScore(side, step, 0);
    p.setChallengeStep(1);
    p.setChallengeScore(0);
}

}  // namespace

void PopupDifficulte::ready() {
    engine::require<engine::Button>(*this, "Non").pressed.connect(lifetime(), [this] {
        _on_Non_pressed();
    });
    engine::require<engine::Button>(*this, "Oui").pressed.connect(lifetime(), [this] {
        _on_Oui_pressed();
    });
}

void PopupDifficulte::setTextFor(int difficulty) {
    engine::require<engine::Label>(*this, "Texte").text =
        localText(*this, difficulty == 2 ? "OptionPopText2" : "OptionPopText");
}

void PopupDifficulte::pop() {
    show();
    tree()->paused = true;
}

void PopupDifficulte::close() {
    hide();
    tree()->paused = false;
}

// The slider goes back to the stored level; the move that does so opens nothing, since
// it then equals `difficulte`.
void PopupDifficulte::_on_Non_pressed() {
    close();
    engine::Slider& s = slider(*this);
    s.setValue(s.value() == 1 ? 2 : 1);
}

void PopupDifficulte::_on_Oui_pressed() {
    int v = static_cast<int>(slider(*this).value());
    Progress p(gameData(*this));
    raiseChallengeBests(p);
    setTextFor(v);
    ConfigManager& c = config(*this);
    c.difficulte = v;
    c.saveConfig();
    close();
    abandonChallenge(p);
    p.save();
}

}  // namespace zibs
