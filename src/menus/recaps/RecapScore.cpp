/*
 * Draws the challenge ladder over the result popup and gives the screen back on closing. open and
 * _on_Retour_released mirror each other: what one hides, stops or pauses the other shows, plays or
 * resumes, so a change to one needs its counterpart in the other. ready must come first, as it
 * looks up the nodes both use.
 */
#include "menus/recaps/RecapScore.h"

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Require.h"
#include "services/Progress.h"
#include "services/Services.h"

namespace zibs {

void RecapScore::ready() {
    using engine::require;
    ladder_.find(*this);
    header_ = &require<engine::Label>(*this, "Header/Label");
    // The tutorial's table has no top bar; the match table's does.
    topMenu_ = find("/root/SceneRoot/TopMenu");
    result_ = &require<engine::Node>(*this, "/root/SceneRoot/Popup");
    opacity_ = &require<engine::Node>(*this, "/root/SceneRoot/Popup/Opacity");
    buttons_ = &require<engine::AnimationPlayer>(*this, "/root/SceneRoot/Animations/MovingButtons");
    require<engine::Label>(*this, "Retour/Label").text = localText(*this, "PreMatchButton1");
    require<engine::Button>(*this, "Retour").pressed.connect(lifetime(), [this] {
        _on_Retour_released();
    });
}

void RecapScore::affichage() {
    header_->text = localText(*this, "PreMatchHeaderScore");
    ladder_.draw(tableLadder(LadderScores::read(Progress(gameData(*this)))));
}

void RecapScore::open() {
    buttons_->stop(true);
    // The save is read again at each opening, so scores stored since the last one appear.
    affichage();
    opacity_->hide();
    show();
    if (topMenu_) topMenu_->hide();
    result_->pauseMode = engine::PauseMode::Stop;
}

void RecapScore::_on_Retour_released() {
    hide();
    if (topMenu_) topMenu_->show();
    buttons_->play("PopUpButton");
    opacity_->show();
    result_->pauseMode = engine::PauseMode::Process;
}

}  // namespace zibs
