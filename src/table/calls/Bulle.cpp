#include "table/calls/Bulle.h"

#include <algorithm>

#include "engine/AnimationPlayer.h"
#include "engine/Label.h"
#include "engine/Require.h"
#include "engine/SceneTree.h"
#include "engine/Sprite.h"
#include "services/Audio.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/Services.h"
#include "table/popups/Popup.h"
#include "table/round/GameTable.h"
#include "table/rules/CallPoints.h"
#include "table/rules/MatchRecords.h"
#include "table/rules/Statistics.h"

namespace zibs {

const char* bubbleKey(BubbleKind kind) {
    switch (kind) {
        case BubbleKind::Z:
            return "GameBulle1";
        case BubbleKind::DZ:
            return "GameBulle2";
        case BubbleKind::CZ:
            return "GameBulle3";
        default:
            return "GameBulle4";
    }
}

void Bulle::ready() {
    table_ = &GameTable::of(*this);
    image_ = &engine::require<engine::Node>(*this, "ImageBulle");
    text_ = &engine::require<engine::Label>(*this, "Texte");
}

engine::Vec2 Bulle::placeOver(int speaker, engine::Vec2 head) const {
    // The call buttons stand in two columns between the figures, from x 216 to 386 and
    // from 638 to 808, below y 85: a bubble goes over its speaker's head beside them, and
    // the partner's at the window's top edge, up to the right of its head, over the top bar.
    constexpr double kLeftRoom = 214;
    constexpr double kTop = 4;
    const double w = size.x;
    if (speaker == 2) return {head.x + 36, kTop};
    const double y = std::max(kTop, head.y - 150);
    if (speaker == 1) return {std::min(head.x - 20, kLeftRoom - w), y};
    return {std::max(1024 - kLeftRoom, head.x + 20 - w), y};
}

void Bulle::showOver(int speaker, BubbleKind kind) {
    position = placeOver(speaker, table_->head(speaker).globalTransform().origin);
    image_->flipH = speaker == 3;
    text_->text = localText(*this, bubbleKey(kind));
    if (kind == BubbleKind::M) audio(*this).play("Mmmhhh");
    show();
}

void Bulle::settle(int speaker, BubbleKind kind, bool right, int& score1, int& score2) {
    GameTable& t = *table_;
    tree()->paused = true;
    // The provisional point of the first Start goes back before the call scores.
    if (t.compt() > 0) t.WriteScore(0, -1);
    SidePoints points = callPoints(speaker, kind, right);
    t.WriteScore(points.side1, points.side2);
    score1 = t.ReadScore(1);
    score2 = t.ReadScore(2);
    recordSettledRound(
        gameData(*this), config(*this).difficulte.whole(),
        {speaker, kind, right, points.side1, points.side2, score1, score2, t.mode()});
    Progress progress = t.progress();
    recordMatchEnd(progress, t.mode(), score1, score2);
}

engine::Task Bulle::bulle(int speaker, BubbleKind kind, bool right, bool show) {
    GameTable& t = *table_;
    bool settling = settlesRound(kind);
    // A round is settled once: a call that comes after it changes nothing.
    if (settling && !t.settlement().claim()) co_return;
    if (show && speaker != 0) showOver(speaker, kind);
    int score1 = t.ReadScore(1), score2 = t.ReadScore(2);
    if (settling) settle(speaker, kind, right, score1, score2);
    t.progress().save();
    t.nodes().movingButtons->play("MovingButtonScore");
    // The bubble stays up for two seconds while the settled table stands still.
    co_await engine::wait(*this, 2.0, engine::DuringPause::RunsOn);
    if (!settling) {
        hide();
        co_return;
    }
    bool side1 = speaker == 0 || speaker == 2;
    audio(*this).play(side1 && right ? "Win" : "Loose");
    // The bubble is drawn over the top bar, so it would lie over the popup too.
    hide();
    t.nodes().popup->pop(speaker, kind, right, score1, score2, t.pair());
}

}  // namespace zibs
