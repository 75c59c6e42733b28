/*
 * Decides from plain numbers whether a message is shown, what reading leaves in its entry and
 * which picture a page carries.
 */
#include "menus/messages/MessageTab.h"

namespace zibs {

MessageAsk askMessage(const std::array<int, kMessageCount>& entries, int n, int levelMax) {
    MessageAsk ask;
    if (n < 0 || n >= kMessageCount) return ask;
    int entry = entries[static_cast<std::size_t>(n)];
    // At level 12 the sum is 12 / 10 + 2 = 3, so a counter of 3 shows the message and `pop` makes
    // it 4; it next matches from level 20.
    if (entry > 2) {
        // A new world is announced once: on the first visit after its first level is reached.
        if (entries[kWorldMessage] == levelMax / 10 + 2) ask = {true, true};
    } else {
        ask.show = entry != 0;
    }
    return ask;
}

int entryAfterReading(int entry) {
    return entry == 1 ? 0 : entry;
}

std::string messagePicture(int n, int page) {
    struct Shown {
        int n, page;
        const char* picture;
    };
    static constexpr Shown kShown[] = {{5, 2, "Cartes"}, {5, 3, "Signe"},  {6, 1, "Partenaire"},
                                       {6, 3, "Zib"},    {7, 1, "Cartes"}, {7, 2, "Contrezibs"}};
    for (const Shown& s : kShown)
        if (s.n == n && s.page == page) return s.picture;
    return "";
}

}  // namespace zibs
