#pragma once

#include <array>

#include "table/round/ControlCaptions.h"

namespace engine {
class AnimationPlayer;
class Button;
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace zibs {

class Animations;
class Bulle;
class CardsDealing;
class CardsToSide;
class Chrono;
class GameTable;
class Popup;
class SignesJoueur2;
class PopupSigne;
class Sprite16;
class StartNext;
class TopCounters;
class Zabs;

// The nodes of the table screen that its components reach, found once when the screen is
// ready. A missing one stops the screen from opening, with its path in the message.
struct TableNodes {
    StartNext* startNext = nullptr;
    Zabs* faireSigne = nullptr;
    engine::Button* zibs = nullptr;
    engine::Button* doubleZibs = nullptr;
    engine::Button* contreZibs = nullptr;
    Chrono* chrono = nullptr;
    Bulle* bulle = nullptr;
    Popup* popup = nullptr;
    PopupSigne* popupSigne = nullptr;
    TopCounters* topMenu = nullptr;
    Sprite16* sprite16 = nullptr;

    Animations* animations = nullptr;
    CardsDealing* dealing = nullptr;
    CardsToSide* cardsToSide = nullptr;
    engine::AnimationPlayer* cardsToMiddle = nullptr;
    engine::AnimationPlayer* pushButtons = nullptr;
    engine::AnimationPlayer* shake = nullptr;
    ControlCaptions captions;
    engine::AnimationPlayer* movingButtons = nullptr;
    engine::AnimationPlayer* timerAnimation = nullptr;
    engine::AnimationPlayer* explosion = nullptr;
    std::array<engine::AnimationPlayer*, 3> takers{};  // Animations/Player1 to Player3

    // The partner's controller, whose pose lock the opponents set.
    SignesJoueur2* partner = nullptr;

    // The boosters' node: hidden until the round's first Start, absent from a table without them.
    engine::Node* boosters = nullptr;

    void find(GameTable& root);
};

}  // namespace zibs
