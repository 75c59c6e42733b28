#pragma once

// The rules of the save key `MessageTab`: whether an information message is shown when it
// is asked for, what reading it to its end records, and the picture of each page. Pure
// rules over the entries, owned by nobody; the popup `Message` applies them.
#include <array>
#include <string>

namespace zibs {

inline constexpr int kMessageCount = 8;
// Entry 4 counts the worlds announced; the others are 0 never again, 1 until read to the
// end, 2 every time.
inline constexpr int kWorldMessage = 4;

struct MessageAsk {
    bool show = false;
    // The world counter (entry 4) grows by 1 and the record is saved before it is read.
    bool countWorld = false;
};

// What asking for message n does with the entries and the adventure's `AventureLevelMax`.
MessageAsk askMessage(const std::array<int, kMessageCount>& entries, int n, int levelMax);

// The entry of a message that was read to its last page and closed.
int entryAfterReading(int entry);

// The picture under `Objet` that page `page` of message n shows, or "" for none.
std::string messagePicture(int n, int page);

}  // namespace zibs
