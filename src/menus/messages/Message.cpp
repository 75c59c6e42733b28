/*
 * Shows a paged information message and pauses the tree while it is read. `pop` asks the rules in
 * `MessageTab` whether message n is due, and `drawPage` then sets text, picture and button caption
 * from `MessageNumber` and `CurrentIndice`. The two buttons move the index and redraw; on the last
 * page the next button closes instead. `close` records the reading and lifts the pause unless
 * another popup needs it.
 */
#include "menus/messages/Message.h"

#include "engine/AnimationPlayer.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/SceneTree.h"
#include "services/GameDataManager.h"
#include "services/SaveKeys.h"
#include "services/Services.h"
#include "services/Text.h"

namespace zibs {

namespace {

// Every picture `messagePicture` can name must be listed here, as `ready` looks these up and
// `drawPage` hides them all before showing one.
constexpr const char* kPictures[] = {"Objet/Signe", "Objet/Zib", "Objet/Contrezibs",
                                     "Objet/Partenaire", "Objet/Cartes"};

constexpr double kTextAbovePictureTop = 132;
constexpr double kTextAloneTop = 240;

std::string pageKey(int n, int page) {
    return "Message" + std::to_string(n) + "-" + std::to_string(page);
}

}  // namespace

void Message::ready() {
    for (const char* part :
         {"Header/HeaderLabel", "Suivant", "Precedent", "Precedent/Label", "Animations/Objet"})
        parts_.add(*this, part);
    // Written on each page, long after the screen opened.
    for (const char* label : {"Message", "Suivant/Label"}) parts_.add<engine::Label>(*this, label);
    for (const char* picture : kPictures) parts_.add(*this, picture);
    parts_.as<engine::Label>("Header/HeaderLabel").text = localText(*this, "MessageHeader");
    parts_.as<engine::Label>("Precedent/Label").text = localText(*this, "MessagePrecedent");
    parts_.as<engine::Button>("Suivant").pressed.connect(lifetime(),
                                                         [this] { _on_Retour_released(); });
    parts_.as<engine::Button>("Precedent").pressed.connect(lifetime(), [this] {
        _on_Precedent_released();
    });
    auto& objet = parts_.as<engine::AnimationPlayer>("Animations/Objet");
    // Capturing the player by reference holds because the signal belongs to that same player;
    // replaying by name loops the animation.
    objet.finished.connect(lifetime(), [&objet](const std::string& name) { objet.play(name); });
    objet.play("Objet");
}

std::array<int, kMessageCount> Message::entries() const {
    const GameDataManager& g = gameData(*this);
    std::array<int, kMessageCount> e{};
    for (int i = 0; i < kMessageCount; ++i)
        e[static_cast<std::size_t>(i)] = g.listWhole(keys::MessageTab, i);
    return e;
}

void Message::pop(int n) {
    if (n < 0 || n >= kMessageCount) {
        engine::console("there is no information message " + std::to_string(n));
        return;
    }
    MessageNumber = n;
    GameDataManager& g = gameData(*this);
    MessageAsk ask = askMessage(entries(), n, g.whole(keys::AventureLevelMax));
    // The count is saved before the page opens, so leaving halfway does not announce the same
    // world again.
    if (ask.countWorld) {
        g.setListWhole(keys::MessageTab, kWorldMessage,
                       g.listWhole(keys::MessageTab, kWorldMessage) + 1);
        g.saveData();
    }
    // A refused message leaves the pause untouched, though `MessageNumber` already holds n.
    if (!ask.show) return;
    show();
    tree()->paused = true;
    drawPage();
}

void Message::drawPage() {
    for (const char* picture : kPictures) parts_[picture].hide();
    parts_.as<engine::Label>("Message").text =
        localText(*this, pageKey(MessageNumber, CurrentIndice));
    std::string picture = messagePicture(MessageNumber, CurrentIndice);
    if (!picture.empty()) parts_["Objet/" + picture].show();
    // Text alone stands lower, nearer the middle of the page.
    parts_["Message"].position.y = picture.empty() ? kTextAloneTop : kTextAbovePictureTop;
    // The text table decides how many pages there are: message 5 on page 2 shows `Message5-2` and
    // looks for page 3. The `LastMessage` set here decides whether the next press turns the page
    // or closes.
    bool next = texts(*this).search(MessageNumber, CurrentIndice + 1);
    LastMessage = !next;
    parts_.as<engine::Label>("Suivant/Label").text =
        localText(*this, next ? "GameButton1bis" : "PopupMenuBouton7");
}

void Message::_on_Retour_released() {
    if (LastMessage) {
        close();
        return;
    }
    ++CurrentIndice;
    parts_["Precedent"].show();
    drawPage();
}

void Message::_on_Precedent_released() {
    if (CurrentIndice == 0) return;
    --CurrentIndice;
    LastMessage = false;
    // Page 0 has no page before it; `_on_Retour_released` shows the button again.
    if (CurrentIndice == 0) parts_["Precedent"].hide();
    drawPage();
}

// Another popup of the screen (the table's sign popup opens in the same start-up) may
// still hold the pause: then it stays paused until that one closes.
void Message::close() {
    GameDataManager& g = gameData(*this);
    int entry = g.listWhole(keys::MessageTab, MessageNumber);
    // Only an entry of 1 changes, to 0; an entry of 0, 2 or a world count stays, and nothing is
    // saved.
    if (entryAfterReading(entry) != entry) {
        g.setListWhole(keys::MessageTab, MessageNumber, entryAfterReading(entry));
        g.saveData();
    }
    hide();
    bool otherOpen = false;
    if (engine::Node* p = parent())
        for (const auto& c : p->children())
            if (auto* popup = dynamic_cast<engine::Popup*>(c.get());
                popup && popup != this && popup->visible() && popup->holdsPause)
                otherOpen = true;
    if (!otherOpen) tree()->paused = false;
}

}  // namespace zibs
