#pragma once

// The idle bobbing of menu buttons: an animation player that plays "SlowMove" from the
// moment it is created. Owned by the node tree of the screen that carries it.
#include "engine/AnimationPlayer.h"

namespace zibs {

// Plays "SlowMove" and again each time it ends, so the buttons it moves bob without end.
class MovingButton : public engine::AnimationPlayer {
  public:
    MovingButton() : AnimationPlayer("MovingButton") {}
    void ready() override;
};

// The main menu's variant: adds the challenge button's bob to "SlowMove" and leaves the
// looping to the screen's data (`loop`).
class MovingButton2 : public engine::AnimationPlayer {
  public:
    MovingButton2() : AnimationPlayer("MovingButton2") {}

    static constexpr const char* kChallengeButton =
        "/root/SceneRoot/Control/Menu/CenterRow/Buttons/Tournoi/Tournoi";

    bool loop = false;

    void ready() override;
    bool setProperty(std::string_view n, const engine::Value& v) override;
};

}  // namespace zibs
