#pragma once

// The lives popup `PopupVie` of the main menu, the pre-match screen and the table: lives
// are unlimited, so it shows "∞" and its Back returns to where it was opened from. It also
// owns the interstitial advert the table is left through. Owned by its screen's tree.
#include <string>

#include "engine/Control.h"
#include "table/popups/PopupVieLink.h"

namespace engine {
class AdvertNode;
}

namespace zibs {

class PopupVie : public engine::Popup, public PopupVieLink {
  public:
    PopupVie() : Popup("PopupVie") {}

    // The table popup to show again on Back: "Pop1" the round result popup, "Pop2" the
    // end-of-challenge popup, "" none.
    std::string flag;
    // Where the screen goes when the interstitial closes: "Continuer" to the pre-match
    // screen, "Retour" to the main menu.
    std::string InterstitialPubButton;

    void setFlag(const std::string& f) override { flag = f; }
    void setInterstitialPubButton(const std::string& button) override {
        InterstitialPubButton = button;
    }

    // Whether an advertising service is there to show an interstitial.
    bool advertPresent() const override;
    // Shows the interstitial when there is an advertising service; otherwise nothing, and
    // the caller changes screen itself.
    void showPub() override;

    void _on_Retour_released();
    void _on_AdvertNode_interstitial_closed();
    void _on_AdvertNode_interstitial_failed_to_load();

    void ready() override;

  private:
    void setText(const char* path, const std::string& text);
    void restAdvertButton();

    engine::AdvertNode* advert_ = nullptr;
};

}  // namespace zibs
