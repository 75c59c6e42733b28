/*
 * Checks the information messages at two levels: first the plain functions that decide whether a
 * message shows, what its table entry becomes and which picture a page carries, then the popup
 * itself inside a running scene. The popup tests follow one path: pop asks for a message, taps on
 * Suivant turn its pages, and the tap on the last page closes it and settles its entry. They
 * compare the entry in memory with the one in the saved file, and watch the tree's pause, which
 * the popup shares with other popups.
 */
#include "menus/messages/Message.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Storage.h"
#include "support/MenuFixture.h"
#include "support/TableFixture.h"

namespace zibs {
namespace {

using Entries = std::array<int, kMessageCount>;
// Indexed by message number. In the cases below, 1 means show once and turns to 0 when read, 2
// means show at each request and stays 2, and the 3 at index 4 is a counter that moves up as
// worlds are announced.
const Entries kNew = {1, 1, 1, 1, 3, 2, 2, 2};

TEST(MessageTab, WhichMessagesShowWhenAskedFor) {
    struct Case {
        const char* what;
        Entries entries;
        int n, levelMax;
        bool show, countWorld;
    };
    Entries read = kNew;
    read[0] = 0;
    Entries secondWorld = kNew;
    secondWorld[4] = 4;
    // Only message 4 depends on levelMax. With its counter at 3 it is silent at 9 and due at 10;
    // with the counter at 4 it is silent at 10 and due at 20. Numbers outside the table, 8 and -1,
    // must give a plain refusal.
    const Case cases[] = {
        {"once, not read yet", kNew, 0, 0, true, false},
        {"once, read", read, 0, 0, false, false},
        {"every time", kNew, 6, 0, true, false},
        {"world counter, no new world", kNew, 4, 9, false, false},
        {"world counter at the second world", kNew, 4, 10, true, true},
        {"world counter, second world already told", secondWorld, 4, 10, false, false},
        {"world counter at the third world", secondWorld, 4, 20, true, true},
        {"no such message", kNew, 8, 0, false, false},
        {"no such message below", kNew, -1, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageAsk ask = askMessage(c.entries, c.n, c.levelMax);
        EXPECT_EQ(ask.show, c.show);
        EXPECT_EQ(ask.countWorld, c.countWorld);
    }
    // Reading uses up only the show-once value. A repeating entry or a world counter must come
    // back unchanged, or the message would stop showing or lose count.
    EXPECT_EQ(entryAfterReading(1), 0);
    EXPECT_EQ(entryAfterReading(2), 2);
    EXPECT_EQ(entryAfterReading(4), 4);
}

TEST(MessageTab, PicturesOnTheLessonPagesOnly) {
    EXPECT_EQ(messagePicture(5, 2), "Cartes");
    EXPECT_EQ(messagePicture(5, 3), "Signe");
    EXPECT_EQ(messagePicture(6, 1), "Partenaire");
    EXPECT_EQ(messagePicture(6, 3), "Zib");
    EXPECT_EQ(messagePicture(7, 1), "Cartes");
    EXPECT_EQ(messagePicture(7, 2), "Contrezibs");
    // Pages next to the illustrated ones, and a message with no lesson, must give an empty name.
    for (auto [n, page] : {std::pair{5, 0}, {5, 1}, {6, 2}, {7, 3}, {0, 1}})
        EXPECT_EQ(messagePicture(n, page), "") << n << " " << page;
}

// The popup on a screen of its own, as the pre-match screen holds it.
struct MessageFixture : MenuFixture {
    MessageFixture() {
        auto screen = nlohmann::json::parse(
            R"({"name": "Control", "type": "Control", "children": [{"include": "Common/Message"}]})");
        // The lambda keeps its own copy of the JSON because the tree calls it after this
        // constructor's local is gone.
        tree.setSceneFactory(
            [this, screen](const std::string&) { return game.loader().build(screen); });
        open("Screen");
    }
    Message& popup() { return *as<Message>("Control/Message"); }
    int entry(int n) { return data().listWhole("MessageTab", n); }
    // Reads the file from disk on each call, so it proves that a save happened, where entry only
    // shows the value in memory. An unreadable file gives -1, which matches none of the expected
    // entries.
    int savedEntry(int n) {
        std::string saved;
        if (!engine::readFile(data().file(), saved)) return -1;
        return nlohmann::json::parse(saved)["MessageTab"][static_cast<std::size_t>(n)];
    }
    void next() { tap("Control/Message/Suivant"); }
    void previous() { tap("Control/Message/Precedent"); }
};

TEST(MessagePopup, ReadOnceToItsLastPageAndNeverAgain) {
    MessageFixture f;
    f.popup().pop(0);
    EXPECT_TRUE(f.shown("Control/Message"));
    EXPECT_TRUE(f.tree.paused);
    EXPECT_FALSE(f.shown("Control/Message/Precedent"));
    EXPECT_EQ(f.text("Control/Message/Suivant/Label"), "SUIVANT");
    EXPECT_EQ(f.text("Control/Message/Message"), localText(f.tree.root(), "Message0-0"));
    f.next();
    EXPECT_TRUE(f.shown("Control/Message/Precedent"));
    EXPECT_EQ(f.text("Control/Message/Suivant/Label"), "FERMER");
    EXPECT_TRUE(f.popup().LastMessage);
    // Back to the first page hides PREVIOUS again; the entry stays until the end is read.
    f.previous();
    EXPECT_FALSE(f.shown("Control/Message/Precedent"));
    EXPECT_FALSE(f.popup().LastMessage);
    EXPECT_EQ(f.entry(0), 1);
    // The first tap returns to the last page and the second closes the message. Only that closing
    // tap turns entry 0 from 1 to 0 and saves it.
    f.next();
    f.next();
    EXPECT_FALSE(f.shown("Control/Message"));
    EXPECT_FALSE(f.tree.paused);
    EXPECT_EQ(f.entry(0), 0);
    EXPECT_EQ(f.savedEntry(0), 0);
    f.popup().pop(0);
    EXPECT_FALSE(f.shown("Control/Message"));
}

TEST(MessagePopup, TheSecondAskTakesOverAndTheFirstStaysDue) {
    MessageFixture f;
    f.data().data["AventureLevelMax"] = 30;
    f.popup().pop(2);
    // Message 2 is still open here. Being replaced does not count as being read, so its entry must
    // stay 1 and only message 3 is used up.
    f.popup().pop(3);
    EXPECT_EQ(f.popup().MessageNumber, 3);
    EXPECT_EQ(f.text("Control/Message/Message"), localText(f.tree.root(), "Message3-0"));
    f.next();  // message 3 has one page
    EXPECT_EQ(f.entry(3), 0);
    EXPECT_EQ(f.entry(2), 1);
}

TEST(MessagePopup, TheWorldCounterIsSavedBeforeTheMessageIsRead) {
    MessageFixture f;
    f.data().data["AventureLevelMax"] = 10;
    f.popup().pop(4);
    EXPECT_TRUE(f.shown("Control/Message"));
    // The counter went from 3 to 4 as the message popped, before any tap, and is already on disk.
    // A player who quits with the message open is therefore not told of the same world again.
    EXPECT_EQ(f.entry(4), 4);
    EXPECT_EQ(f.savedEntry(4), 4);
    f.next();
    EXPECT_EQ(f.entry(4), 4);
    // At 10 again nothing shows; the next world is announced at 20.
    f.popup().pop(4);
    EXPECT_FALSE(f.shown("Control/Message"));
    f.data().data["AventureLevelMax"] = 20;
    f.popup().pop(4);
    EXPECT_TRUE(f.shown("Control/Message"));
    EXPECT_EQ(f.savedEntry(4), 5);
}

TEST(MessagePopup, ADamagedTableShowsNothingAndSaysSo) {
    MessageFixture f;
    // With two entries left, message 6 lies beyond the end of the stored table and must be treated
    // as not due. Message 9 is beyond the fixed count as well, and that request has to leave a
    // line on the console and no pause behind.
    f.data().data["MessageTab"] = nlohmann::json::array({1, 1});
    f.popup().pop(6);
    EXPECT_FALSE(f.shown("Control/Message"));
    testing::internal::CaptureStdout();
    f.popup().pop(9);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("no information message 9"),
              std::string::npos);
    EXPECT_FALSE(f.tree.paused);
}

// Each tutorial level's table opens on its lesson, every time, above the sign popup.
TEST(MessagePopup, TutorialLevelsOpenOnTheirLesson) {
    struct Case {
        int level, message, pages;
        std::string pictures;
    };
    // The pictures string joins page number and node name for each visible child of Objet, with a
    // space after each. Level -3 shows Cartes on page 2 and Signe on page 3, hence "2Cartes 3Signe
    // ". Comparing the whole string also catches a picture left visible on a later page.
    for (const Case& c : {Case{-3, 5, 6, "2Cartes 3Signe "}, Case{-2, 6, 5, "1Partenaire 3Zib "},
                          Case{-1, 7, 4, "1Cartes 2Contrezibs "}}) {
        SCOPED_TRACE(c.level);
        for (int visit = 0; visit < 2; ++visit) {
            TableFixture t;
            t.data().data["AventureLevelNow"] = c.level;
            t.open(2, 0, -1);
            auto* m = t.as<Message>("Message");
            ASSERT_TRUE(m->visible());
            EXPECT_EQ(m->MessageNumber, c.message);
            std::string pictures;
            for (int page = 0; page < c.pages; ++page) {
                for (const auto& p : m->find("Objet")->children())
                    if (p->visible()) pictures += std::to_string(page) + p->name() + " ";
                // Tapped once per page, so the last round closes the message; a wrong page count
                // fails the visibility check after the loop.
                t.tap("Message/Suivant");
            }
            EXPECT_FALSE(m->visible());
            EXPECT_EQ(t.data().listWhole("MessageTab", c.message), 2);
            EXPECT_EQ(pictures, c.pictures);
            // The sign popup opened in the same start-up still holds the table.
            EXPECT_EQ(t.tree.paused, t.node("PopupSigne")->visible());
        }
    }
}

// Closing lifts the pause unless another popup that holds it is open: the pre-match
// screen's recap is a view of the running screen and holds nothing.
TEST(MessagePopup, ClosingKeepsThePauseOnlyForAPopupThatHoldsIt) {
    for (bool pausing : {false, true}) {
        SCOPED_TRACE(pausing ? "beside a pausing popup" : "beside the recap");
        MenuFixture f;
        auto screen = nlohmann::json::parse(R"({"name": "Control", "type": "Control",
            "children": [{"include": "Common/PopupRecap"}, {"name": "Other", "type": "Popup", "props": {"visible": false}},
                         {"include": "Common/Message"}]})");
        f.tree.setSceneFactory(
            [&f, screen](const std::string&) { return f.game.loader().build(screen); });
        f.open("Screen");
        // Either neighbour is shown before the message pops, so both are open when it closes.
        // Message 3 has a single page, so one tap is enough to close it, and the pause must then
        // remain only beside Other.
        f.node(pausing ? "Control/Other" : "Control/PopupRecap")->show();
        f.as<Message>("Control/Message")->pop(3);
        ASSERT_TRUE(f.tree.paused);
        f.tap("Control/Message/Suivant");
        EXPECT_FALSE(f.shown("Control/Message"));
        EXPECT_EQ(f.tree.paused, pausing);
    }
}

}  // namespace
}  // namespace zibs
