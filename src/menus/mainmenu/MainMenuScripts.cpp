/*
 * Ties each script name to a class through the template argument. The names are plain strings, so
 * the compiler cannot notice one that differs from the screen data. MovingButton and MovingButton2
 * share a header but are separate entries, so the name picks the variant.
 */
#include "menus/mainmenu/MainMenuScripts.h"

#include "engine/Advert.h"
#include "engine/SceneLoader.h"
#include "menus/TopMenu.h"
#include "menus/intro/Intro.h"
#include "menus/lives/PopupVie.h"
#include "menus/mainmenu/MovingButton.h"
#include "menus/mainmenu/NouvellePartie.h"
#include "menus/mainmenu/PopupInfo.h"
#include "menus/mainmenu/TestAd.h"
#include "menus/messages/Message.h"

namespace zibs {

void registerMainMenuScripts(engine::SceneLoader& loader) {
    loader.registerScript<Intro>("Intro");
    loader.registerScript<TestAd>("TestAd");
    loader.registerScript<NouvellePartie>("NouvellePartie");
    loader.registerScript<MovingButton>("MovingButton");
    loader.registerScript<MovingButton2>("MovingButton2");
    loader.registerScript<PopupInfo>("PopupInfo");
    loader.registerScript<PopupInfo2>("PopupInfo2");
    loader.registerScript<Message>("Message");
    loader.registerScript<TopMenu>("TopMenu");
    // Its ready() requires a child of type engine::AdvertNode, the type registered below.
    loader.registerScript<PopupVie>("PopupVie");
    // The desktop has no advertising service: the plugin node reports itself absent.
    loader.registerScript<engine::AdvertNode>("AdvertNode");
}

}  // namespace zibs
