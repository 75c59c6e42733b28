/*
 * Reads and writes the statistics of one difficulty track as entries of the save record held by
 * GameDataManager. A statistic's key is built by stats::key from the track and the name, while the
 * three marks of the match in play use their bare name, so both tracks share them. The readers ask
 * the manager for a number, a truth value or a list element; the writers assign straight into its
 * data. Writers that add, raise or mark a step first read the current value through the readers,
 * so what they write back is already within range. No writer here saves; that is left to the
 * caller.
 */
#include "services/StatRecord.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "services/GameDataManager.h"
#include "services/Progress.h"

namespace zibs {

int StatReader::count(std::string_view name) const {
    const std::string key = stats::key(track_, name);
    const std::int64_t stored = g_.time(key);  // the whole number as stored, uncut
    // The clamp works on the 64-bit value, before the cast to int, so a large number cannot wrap.
    // A stored 3000000000 is read as 2147483647 and a stored -5 as 0; both are reported below, and
    // the record itself is not touched.
    const std::int64_t kept = std::clamp<std::int64_t>(stored, 0, std::numeric_limits<int>::max());
    if (kept != stored)
        engine::console(key + " " + std::to_string(stored) + " is out of range: read as " +
                        std::to_string(kept));
    return static_cast<int>(kept);
}

bool StatReader::flag(std::string_view name) const {
    return g_.truth(stats::key(track_, name));
}

bool StatReader::wideWin(int step) const {
    // Steps count from 1 and the list from 0, so step 1 is element 0. Only an exact 1 counts as
    // won; another number, such as a damaged 7, reads as not won.
    return g_.listWhole(stats::key(track_, stats::TournoiKickAss), step - 1) == 1;
}

bool StatReader::unlocked(int n) const {
    return g_.listWhole(stats::key(track_, stats::Success), n - 1) == 1;
}

// Element n - 1 holds achievement n, the same layout setUnlockedFlags takes, so a caller can read
// the array, change elements and hand it back.
std::array<bool, stats::kAchievements> StatReader::unlockedFlags() const {
    std::array<bool, stats::kAchievements> flags{};
    for (int n = 1; n <= stats::kAchievements; ++n)
        flags[static_cast<std::size_t>(n - 1)] = unlocked(n);
    return flags;
}

// The key has no track in it: the match marks belong to the match in play and read the same
// through a view of either track.
bool StatReader::signedThisRound() const {
    return g_.truth(stats::MancheSigne);
}

bool StatReader::signedThisMatch() const {
    return g_.truth(stats::MatchSigne);
}

bool StatReader::scoredOtherwise() const {
    return g_.truth(stats::MatchAutreQueContre);
}

// A negative value is stored as 0, which keeps the lower bound that count() enforces on reading.
void StatRecord::setCount(std::string_view name, int value) {
    w_.data[stats::key(track_, name)] = std::max(0, value);
}

void StatRecord::addOne(std::string_view name) {
    int n = count(name);
    // Adding 1 to the largest int would be signed overflow, which is undefined, so a full count is
    // written back unchanged.
    setCount(name, n == std::numeric_limits<int>::max() ? n : n + 1);
}

// The key is written even when the old count wins, so a damaged value is replaced by its clamped
// reading: with -3 stored, raise(name, 0) leaves 0.
void StatRecord::raise(std::string_view name, int value) {
    setCount(name, std::max(count(name), value));
}

// Only sets the flag; this class has no verb that clears one for a track.
void StatRecord::setFlag(std::string_view name) {
    w_.data[stats::key(track_, name)] = true;
}

// The list is written as a whole, so the steps already won are read back first and merged with the
// new one. With step 2 won, setWideWin(4) stores 0, 1, 0, 1 and then zeros. A step outside 1 to
// kChallengeSteps matches no element and leaves the wins as they were.
void StatRecord::setWideWin(int step) {
    std::array<bool, kChallengeSteps> flags{};
    for (int s = 1; s <= kChallengeSteps; ++s)
        flags[static_cast<std::size_t>(s - 1)] = wideWin(s) || s == step;
    setFlagList(stats::TournoiKickAss, flags.data(), kChallengeSteps);
}

// Replaces the whole list, so the array has to carry the achievements unlocked earlier too; one
// passed as false is stored as locked.
void StatRecord::setUnlockedFlags(const std::array<bool, stats::kAchievements>& flags) {
    setFlagList(stats::Success, flags.data(), stats::kAchievements);
}

// The flag lists are kept as lists of 0 and 1.
void StatRecord::setFlagList(std::string_view name, const bool* flags, int size) {
    GameDataManager::Record list = GameDataManager::Record::array();
    // Stored as the numbers 1 and 0 because wideWin() and unlocked() compare the element with 1.
    // `flags` must point to at least `size` values.
    for (int i = 0; i < size; ++i) list.push_back(flags[i] ? 1 : 0);
    w_.data[stats::key(track_, name)] = std::move(list);
}

// Stores false as well as true, so the same call both makes the mark and resets it.
void StatRecord::setSignedThisRound(bool made) {
    w_.data[std::string(stats::MancheSigne)] = made;
}

void StatRecord::setSignedThisMatch(bool made) {
    w_.data[std::string(stats::MatchSigne)] = made;
}

void StatRecord::setScoredOtherwise(bool scored) {
    w_.data[std::string(stats::MatchAutreQueContre)] = scored;
}

}  // namespace zibs
