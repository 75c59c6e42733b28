/*
 * Writes the running match's score and the opposing pair's name into a recap node, reading both
 * from the saved record for the mode asked.
 */
#include "menus/prematch/RecapView.h"

#include "engine/Label.h"
#include "engine/Log.h"
#include "menus/progress/Progression.h"
#include "services/GameDataManager.h"
#include "services/Services.h"

namespace zibs {

void fillStandInRecap(engine::Node& recap, int mode) {
    auto* score = recap.findAs<engine::Label>("Score");
    auto* header = recap.findAs<engine::Label>("Header/HeaderLabel");
    // The score label is required and its absence ends the call with a log line; the header is
    // optional.
    if (!score) {
        engine::console("the score recap has no place for the score");
        return;
    }
    if (header) header->text = localText(recap, "PreMatchHeaderScore");
    Progress p(gameData(recap));
    // The number is cast as it is, so it must follow GameMode's own values.
    auto m = static_cast<GameMode>(mode);
    int pair = m == GameMode::Training ? p.trainingOpponent()
               : m == GameMode::Adventure
                   ? p.levelPair(p.adventureLevel())
                   : p.challengePair(p.currentChallenge(), p.challengeStep());
    std::string line =
        std::to_string(p.matchScore(m, 1)) + " - " + std::to_string(p.matchScore(m, 2));
    score->text = line + "\n" + localText(recap, "PreMatchName" + std::to_string(pair));
}

}  // namespace zibs
