#pragma once

#include <memory>
#include <string>

#include "engine/Advert.h"
#include "engine/Control.h"
#include "support/ScriptedAdvert.h"
#include "table/popups/PopupVieLink.h"

// A lives popup as the table sees it: records what the table's popups ask of it. It holds
// the desktop's absent advert service, or a scripted one that is present.
struct FakeLives : engine::Popup, zibs::PopupVieLink {
    explicit FakeLives(bool advert) : engine::Popup("PopupVie") {
        hide();
        if (advert)
            addChild(std::make_unique<ScriptedAdvert>());
        else
            addChild(std::make_unique<engine::AdvertNode>());
    }
    void setFlag(const std::string& f) override { flag = f; }
    void setInterstitialPubButton(const std::string& b) override { InterstitialPubButton = b; }
    void showPub() override { ++pubShown; }
    bool advertPresent() const override {
        auto* advert = findAs<engine::AdvertNode>("AdvertNode");
        return advert && advert->present();
    }

    std::string flag;
    std::string InterstitialPubButton;
    int pubShown = 0;
};
