/*
 * Turns a call into points, stored records and, after a wait, the result popup. bulle() draws the
 * bubble if asked, then settle() marks the round, pauses the tree, writes the scores through the
 * table and passes the new totals to matchRecords(). The totals stay in local variables, because
 * the stored ones may already be reset when the popup opens. Kind "M" skips both the settlement
 * and the popup.
 */
#include "table/Bulle.h"

#include <algorithm>

#include "engine/AnimationPlayer.h"
#include "engine/Label.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "services/Audio.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/Services.h"
#include "table/GameTable.h"
#include "table/Popup.h"
#include "table/rules/Scores.h"
#include "table/StartNext.h"

namespace zibs {

namespace {

const char* bubbleKey(const std::string& kind) {
    if (kind == "Z") return "GameBulle1";
    if (kind == "DZ") return "GameBulle2";
    if (kind == "CZ") return "GameBulle3";
    return "GameBulle4";
}

}  // namespace

GameTable& Bulle::table() const {
    return *static_cast<GameTable*>(parent());
}

// Seats 0 and 2 are side 1, seats 1 and 3 side 2. A right "DZ" from seat 0 gives {2, 0}, a wrong
// one {0, 1}: a mistake costs one point whatever the kind. For side 2 the flag is not looked at,
// so "DZ" from seat 3 gives {0, 2}.
std::pair<int, int> Bulle::points(int speaker, const std::string& kind, bool right) {
    bool side1 = speaker == 0 || speaker == 2;
    int worth = kind == "DZ" ? 2 : 1;
    if (!side1) return {0, worth};
    if (!right) return {0, 1};
    return {worth, 0};
}

void Bulle::showOver(int speaker, const std::string& kind) {
    GameTable& t = table();
    std::string head =
        speaker == 2 ? "Scene/Player2/Head" : figureNodeName(t.adversaire, speaker) + "/Head";
    engine::Vec2 at;
    if (auto* h = t.find(head)) at = h->globalTransform().origin;
    engine::Vec2 offset = speaker == 1   ? engine::Vec2{60, -50}
                          : speaker == 2 ? engine::Vec2{40, -80}
                                         : engine::Vec2{-260, -50};
    position = at + offset;
    if (auto* img = find("ImageBulle")) img->flipH = speaker == 3;
    if (auto* l = findAs<engine::Label>("Texte")) l->text = localText(*this, bubbleKey(kind));
    if (kind == "M") audio(*this).play("Mmmhhh");
    show();
}

void Bulle::matchRecords(int score1, int score2) {
    GameDataManager& g = gameData(*this);
    auto& d = g.data;
    int mode = config(*this).tournoi.whole();
    if (score1 >= kPointsToWin) {
        if (mode == 1) {
            int step = g.whole("TournoiStep");
            // The win is weighted by the step: a margin of 3 at step 4 adds 12.
            d["TournoiCurrentScore"] = g.whole("TournoiCurrentScore") + (score1 - score2) * step;
            int challenge = g.whole("CurrentChallenge");
            if (step > g.listWhole("ChallengeBestTour", challenge))
                g.setListWhole("ChallengeBestTour", challenge, step);
            d["TournoiStep"] = step + 1;
        } else if (mode == 2 && g.whole("AventureLevelNow") >= 0) {
            int level = g.whole("AventureLevelNow");
            // Ten levels share a list: level 23 is entry 3 of AventureStars2. Only a better
            // margin, capped at 5, replaces the stored one.
            std::string stars = "AventureStars" + std::to_string(level / 10);
            int margin = std::min(5, score1 - score2);
            if (g.listWhole(stars, level % 10) < margin) g.setListWhole(stars, level % 10, margin);
            if (g.whole("AventureLevelMax") == level) {
                d["AventureLevelMax"] = level + 1;
                g.saveData();
            }
        }
    } else if (score2 >= kPointsToWin && mode == 1) {
        d["TournoiStep"] = 1;
    }
    // Mode 1 keeps its scores per step and needs no reset; the other modes use the same two keys
    // again for the next match.
    if ((score1 >= kPointsToWin || score2 >= kPointsToWin) && mode != 1) {
        d[matchScoreKey(mode, 1)] = 0;
        d[matchScoreKey(mode, 2)] = 0;
    }
}

void Bulle::settle(int speaker, const std::string& kind, bool right, int& score1, int& score2) {
    GameTable& t = table();
    t.markSettled();
    tree()->paused = true;
    if (t.compt() > 0) t.WriteScore(0, -1);
    auto [a, b] = points(speaker, kind, right);
    t.WriteScore(a, b);
    // Read before matchRecords(), which may change TournoiStep and with it the entry ReadScore()
    // looks at.
    score1 = t.ReadScore(1);
    score2 = t.ReadScore(2);
    matchRecords(score1, score2);
}

// kind is taken by value because the coroutine still needs it after the wait, when a caller's
// string may be gone.
engine::Task Bulle::bulle(int speaker, std::string kind, bool right, bool show) {
    GameTable& t = table();
    // A round is settled once: a call that comes after it changes nothing.
    if (kind != "M" && t.isSettled()) co_return;
    if (show && speaker != 0) showOver(speaker, kind);
    int score1 = t.ReadScore(1), score2 = t.ReadScore(2);
    if (kind != "M") settle(speaker, kind, right, score1, score2);
    gameData(*this).saveData();
    if (auto* p = t.animationPlayer("MovingButtons")) p->play("MovingButtonScore");
    co_await engine::wait(*this, 2.0);
    if (kind == "M") {
        hide();
        co_return;
    }
    bool side1 = speaker == 0 || speaker == 2;
    audio(*this).play(side1 && right ? "Win" : "Loose");
    if (auto* popup = t.findAs<Popup>("Popup"))
        popup->pop(speaker, kind, right, score1, score2, t.adversaire);
}

}  // namespace zibs
