#pragma once

#include <string>

namespace engine {
class Node;
}

namespace zibs {

// What the table's popups ask of the lives popup `PopupVie`, which owns the game's
// interstitial advert; the lives popup implements it and the table screen owns both.
class PopupVieLink {
  public:
    virtual ~PopupVieLink() = default;
    // The popup its Back shows again: "Pop1" the round result, "Pop2" the end of a challenge.
    virtual void setFlag(const std::string& flag) = 0;
    // Which way the screen goes when the interstitial closes: "Continuer" or "Retour".
    virtual void setInterstitialPubButton(const std::string& button) = 0;
    virtual void showPub() = 0;
    // Whether the advertising service is there for it to show an interstitial.
    virtual bool advertPresent() const = 0;
};

// The lives popup of the screen `from` is on, or nullptr with a console line saying what
// could not be done without it.
PopupVieLink* livesPopup(const engine::Node& from, const std::string& forWhat);
// Opens the lives popup over `over` (hidden meanwhile) with the flag that brings it back;
// false when the screen has no lives popup.
bool openLives(engine::Node& over, const std::string& flag);

}  // namespace zibs
