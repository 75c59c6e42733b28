/*
 * Binds each script name to the class that implements it, through one registerScript call per
 * pair. The names are plain strings that the compiler can't check, so a changed name has to be
 * changed wherever it is used as well.
 */
#include "tutorial/TutorialScripts.h"

#include "engine/SceneLoader.h"
#include "tutorial/Audio.h"
#include "tutorial/BackButton.h"
#include "tutorial/Bulle.h"
#include "tutorial/Button.h"
#include "tutorial/Chrono.h"
#include "tutorial/ContreZibs.h"
#include "tutorial/DoubleZibs.h"
#include "tutorial/GameTable.h"
#include "tutorial/MenuTuto.h"
#include "tutorial/Popup.h"
#include "tutorial/PopupSigne.h"
#include "tutorial/PopupTuto.h"
#include "tutorial/SignesJoueurs.h"
#include "tutorial/TableScene.h"
#include "tutorial/Zabs.h"
#include "tutorial/Zibs.h"
#include "tutorial/extra/Popup3.h"
#include "tutorial/extra/PopupTuto.h"

namespace zibs::tuto {

void registerTutorialScripts(engine::SceneLoader& loader) {
    loader.registerScript<GameTable>("Tuto/GameTable");
    loader.registerScript<TableScene>("Tuto/TableScene");
    // Inside this namespace, Button means the tutorial's own class and not engine::Button.
    loader.registerScript<Button>("Tuto/Button");
    loader.registerScript<Chrono>("Tuto/Chrono");
    loader.registerScript<Zibs>("Tuto/Zib's");
    loader.registerScript<DoubleZibs>("Tuto/Double Zib's");
    loader.registerScript<ContreZibs>("Tuto/Contre Zib's");
    loader.registerScript<Zabs>("Tuto/Zabs");
    loader.registerScript<Bulle>("Tuto/Bulle");
    loader.registerScript<PopupSigne>("Tuto/PopupSigne");
    loader.registerScript<PopupTuto>("Tuto/PopupTuto");
    loader.registerScript<MenuTuto>("Tuto/MenuTuto");
    loader.registerScript<Audio>("Tuto/Audio");
    loader.registerScript<BackButton>("Tuto/BackButton");
    loader.registerScript<Popup>("Tuto/Popup");
    // The qualifier matters: without it the name would mean the tuto class registered above as
    // "Tuto/PopupTuto". The two classes share a name but are separate types.
    loader.registerScript<zibs::PopupTuto>("PopupTuto");
    // Also a class of the outer zibs namespace, found without a qualifier because tuto declares no
    // Popup3 in the headers shown here.
    loader.registerScript<Popup3>("Popup3");
    loader.registerScript<SignesJoueur1>("Tuto/SignesJoueur1");
    loader.registerScript<SignesJoueur2>("Tuto/SignesJoueur2");
    loader.registerScript<SignesJoueur3>("Tuto/SignesJoueur3");
}

}  // namespace zibs::tuto
