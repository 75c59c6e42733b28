/*
 * Covers the lives popup and the full-screen advertisement tied to leaving the table, using a
 * scripted service whose signals the tests emit. The table loads an advertisement as it opens;
 * showPub shows it, and its closing leads to the screen chosen by InterstitialPubButton. Other
 * tests follow the popup's Back button, which uses flag to bring back the table popup it was
 * opened from. Pausing matters throughout, since Back must lift the pause unless another popup
 * returns.
 */
#include "menus/lives/PopupVie.h"

#include <gtest/gtest.h>

#include "engine/Advert.h"
#include "engine/Button.h"
#include "support/MenuFixture.h"
#include "support/ScriptedAdvert.h"
#include "support/TableFixture.h"
#include "table/popups/Popup.h"
#include "table/popups/ResultButton.h"
#include "table/rules/BubbleKind.h"

namespace zibs {
namespace {

// The table with its lives popup; `advert` puts a scriptable advertising service in place.
struct LivesAtTable : TableFixture {
    // The script has to be registered before open(), because the scene is built there and the
    // advertisement is loaded on the way.
    explicit LivesAtTable(bool advert = false) {
        if (advert) game.loader().registerScript<ScriptedAdvert>("AdvertNode");
        open();
        closeSignPopup();
    }
    PopupVie& lives() { return *as<PopupVie>("PopupVie"); }
    ScriptedAdvert* advert() { return as<ScriptedAdvert>("PopupVie/AdvertNode"); }
    // Reads the flag by which a result button takes an advertisement to be ready.
    bool loaded(const char* button) { return as<ResultButton>(button)->Loaded; }
};

// With no service, showPub does nothing even though a way out has been set, and the table is still
// there a second later.
TEST(LivesPopup, WithoutAnAdvertisingServiceNothingIsLoadedOrShown) {
    LivesAtTable t;
    EXPECT_FALSE(t.lives().advertPresent());
    EXPECT_FALSE(t.node("PopupVie/Pub/Label")->visible());
    t.lives().InterstitialPubButton = "Continuer";
    t.lives().showPub();
    t.run(1);
    EXPECT_EQ(t.tree.currentScenePath(), "Scenes/GameTable");
    EXPECT_TRUE(t.loaded("Popup/Control/Continuer2"));
}

// Loading happens once with the table, showing happens on showPub, and the change of screen waits
// for the closed signal.
TEST(LivesPopup, WithAServiceTheTableAndTheMenuLoadAnInterstitialAndItsCloseLeaves) {
    struct Case {
        std::string button, to;
    };
    for (const Case& c :
         {Case{"Continuer", "Scenes/PreMatch"}, Case{"Retour", "Scenes/MainMenu"}}) {
        SCOPED_TRACE(c.button);
        LivesAtTable t(true);
        ASSERT_NE(t.advert(), nullptr);
        EXPECT_EQ(t.advert()->interstitialLoads, 1);
        EXPECT_TRUE(t.node("PopupVie/Pub/Label")->visible());
        EXPECT_EQ(t.as<engine::Label>("PopupVie/Pub/Label")->text,
                  localText(t.tree.root(), "PubBouton3"));
        EXPECT_TRUE(t.as<engine::Button>("PopupVie/Pub")->disabled);
        std::map<std::string, int> opened;
        // From here any screen is accepted and replaced by an empty control, and the factory
        // counts the paths asked for. This comes after the table is built, which needs the real
        // scenes.
        t.tree.setSceneCheck([](const std::string&) { return true; });
        t.tree.setSceneFactory([&](const std::string& p) {
            ++opened[p];
            return std::make_unique<engine::Control>("Control");
        });
        t.lives().InterstitialPubButton = c.button;
        t.lives().showPub();
        EXPECT_EQ(t.advert()->interstitialShows, 1);
        // Paused by hand, to prove that closing the advertisement lifts the pause before the next
        // screen.
        t.tree.paused = true;
        t.advert()->interstitialClosed.emit();
        // The change of scene is carried out on the next step and not inside the signal.
        t.tree.advance(0.01);
        EXPECT_EQ(opened[c.to], 1);
        EXPECT_FALSE(t.tree.paused);
    }
    // On the pre-match screen (root `Control`) no interstitial is loaded.
    MenuFixture f;
    f.game.loader().registerScript<ScriptedAdvert>("AdvertNode");
    // A minimal scene holding just the popup under a root named Control. The service is registered
    // here too, so the count of 0 comes from the screen and not from a missing service.
    auto screen = nlohmann::json::parse(
        R"({"name": "Control", "type": "Control", "children": [{"include": "Common/PopupVie"}]})");
    f.tree.setSceneFactory([&](const std::string&) { return f.game.loader().build(screen); });
    f.open("Screen");
    EXPECT_EQ(f.as<ScriptedAdvert>("Control/PopupVie/AdvertNode")->interstitialLoads, 0);
}

// After a failed load the buttons must not wait for an advertisement that will not come, so both
// lose their Loaded flag.
TEST(LivesPopup, AFailedLoadAtTheTableLetsItsButtonsLeaveByThemselves) {
    LivesAtTable t(true);
    t.advert()->interstitialFailedToLoad.emit();
    EXPECT_FALSE(t.loaded("Popup/Control/Continuer2"));
    EXPECT_FALSE(t.loaded("Popup/Control/Retour"));
    // An interstitial closed with no way set leaves nothing.
    t.advert()->interstitialClosed.emit();
    t.run(0.1);
    EXPECT_EQ(t.tree.currentScenePath(), "Scenes/GameTable");
}

// Pop1 leads back to Popup, Pop2 to PopupFinTournoi, and an empty flag to the bare table.
TEST(LivesPopup, BackShowsTheTablePopupItWasOpenedFromStillPaused) {
    struct Case {
        std::string flag;
        const char* again;
    };
    for (const Case& c :
         {Case{"Pop1", "Popup"}, Case{"Pop2", "PopupFinTournoi"}, Case{"", nullptr}}) {
        SCOPED_TRACE(c.flag);
        LivesAtTable t;
        // Stands for the pause that the first popup would have set. The flag has to be in place
        // before Back is pressed.
        t.tree.paused = true;
        t.lives().flag = c.flag;
        t.lives().show();
        ASSERT_TRUE(t.tap("PopupVie/Retour"));
        EXPECT_FALSE(t.lives().visible());
        // The flag is used up by Back; left set, it would bring the same popup up on a later
        // visit.
        EXPECT_EQ(t.lives().flag, "");
        // The pause outlives Back exactly when a table popup returns.
        EXPECT_EQ(t.tree.paused, c.again != nullptr);
        if (c.again) {
            EXPECT_TRUE(t.node(c.again)->visible());
        }
        // Has an effect for the empty flag, where the result popup must not appear out of nowhere.
        EXPECT_FALSE(t.node("Popup")->visible() && c.again == nullptr);
    }
}

// Opened from the top bar there is no popup to return to, so Back resumes play.
TEST(LivesPopup, TheTopBarAtTheTableOpensItAndBackUnpauses) {
    LivesAtTable t;
    ASSERT_TRUE(t.tap("TopMenu/Vie"));
    EXPECT_TRUE(t.lives().visible());
    EXPECT_TRUE(t.tree.paused);
    t.tap("PopupVie/Retour");
    EXPECT_FALSE(t.tree.paused);
    EXPECT_FALSE(t.lives().visible());
}

}  // namespace
}  // namespace zibs

namespace zibs {
namespace {

// At the real table: the result popup's lives button and Back, then its way out.
TEST(LivesPopup, TheResultPopupComesBackAndItsWaysOutStayUsable) {
    // Goes through the same return as above, but lets the result popup's own button set things up
    // instead of writing the flag.
    LivesAtTable t;
    auto& result = *t.as<Popup>("Popup");
    result.pop(0, BubbleKind::Z, true, 5, 0, 0);  // the match is won
    ASSERT_TRUE(t.tap("Popup/LifeButton"));
    EXPECT_TRUE(t.lives().visible());
    EXPECT_FALSE(result.visible());
    t.tap("PopupVie/Retour");
    EXPECT_TRUE(result.visible());
    EXPECT_TRUE(t.tree.paused);
    EXPECT_FALSE(t.lives().visible());

    // The way out has to work after the detour through the lives popup, with no advertising
    // service present.
    t.tap("Popup/Control/Continuer2");
    t.tree.advance(0.01);
    EXPECT_EQ(t.tree.currentScenePath(), "Scenes/PreMatch");
}

}  // namespace
}  // namespace zibs
