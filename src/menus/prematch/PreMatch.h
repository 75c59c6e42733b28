#pragma once

#include <string>

#include "engine/Control.h"
#include "engine/Require.h"
#include "menus/choosers/Choosers.h"
#include "services/Progress.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace zibs {

class TopMenu;

// The root of the pre-match screen, between the main menu and the table: shows the chosen
// mode's progress, lets the player pick an opponent, continue or give up a match, and
// starts the table. The screen owns its members; the progress lives in the save record.
class PreMatch : public engine::Control {
  public:
    PreMatch() : Control("Control") {}

    // "non", "oui" or "plus": view not shown, shown, or its details opened from it.
    std::string AventureScreen = "non";
    std::string ChallengeScreen = "non";
    std::string RecapScreen = "non";
    int PageAventure = 0;
    int PageChallenge = 0;
    int CurrentStep = 0;
    int MaxPerso = 14;
    bool loadingScene = false;

    void ready() override;
    // The entry sequence; runs again on Back from the level details.
    void enter();

    void _on_BackButton_pressed();
    void _on_MenuButton_pressed();
    void _on_AbandonnerButton_pressed();
    void _on_Mode_pressed();

    GameMode mode() const;
    Progress progress() const;
    std::string text(const std::string& key) const;
    void save();

    // The nodes the screen and its choosers drive, found once at start.
    engine::Node& node(const std::string& path) const { return parts_[path]; }
    engine::Label& label(const std::string& path) const;
    engine::Sprite& sprite(const std::string& path) const;
    engine::Button& button(const std::string& path) const;
    TopMenu& topMenu() const;
    template <class T>
    T& part(const std::string& path) const {
        return parts_.as<T>(path);
    }
    Choosers& choosers() { return choosers_; }

    // The variant's room behind the screen; -2 is the challenge list's backdrop.
    void DefineFond(int variant);
    void setPlayText(const std::string& key);
    void showMode(int variant);
    void loop(const std::string& animation);
    // Changes screen once per visit; later requests are ignored.
    void leaveFor(const std::string& path);

  private:
    void findParts();
    void connectButtons();
    void playMusic();
    void enterAdventure();
    void enterChallenge();
    void placeChallengeCounters();
    void enterTraining();
    void showRecap(int mode);
    void popMessage(int message);

    engine::NodeParts parts_;
    Choosers choosers_{*this};
};

}  // namespace zibs
