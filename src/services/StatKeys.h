#pragma once

// The statistics keys of the save record, without their track prefix: the Normal track's
// key is "F" followed by the name, the Expert track's the name alone. Written only at game
// events, so a fresh record holds none of them.
#include <string>
#include <string_view>

namespace zibs {

// The two difficulty tracks keep statistics of their own.
enum class Track { Normal, Expert };

}  // namespace zibs

namespace zibs::stats {

// The key of a statistic on a track: Normal's carries the prefix "F".
inline std::string key(Track track, std::string_view name) {
    return (track == Track::Normal ? "F" : "") + std::string(name);
}

// Achievements 1 to 28 unlocked, as a list of 28 flags.
inline constexpr int kAchievements = 28;
inline constexpr std::string_view Success = "Success";
inline constexpr std::string_view Partie1 = "Partie1";
inline constexpr std::string_view Partie2 = "Partie2";
inline constexpr std::string_view Manche1 = "Manche1";
inline constexpr std::string_view Manche2 = "Manche2";
inline constexpr std::string_view Zibs1 = "Zibs1";
inline constexpr std::string_view Zibs2 = "Zibs2";
inline constexpr std::string_view DoubleZibs1 = "DoubleZibs1";
inline constexpr std::string_view DoubleZibs2 = "DoubleZibs2";
inline constexpr std::string_view ContreZibs1 = "ContreZibs1";
inline constexpr std::string_view ContreZibs2 = "ContreZibs2";
inline constexpr std::string_view VictoireDeSuite = "VictoireDeSuite";
inline constexpr std::string_view SansSigne = "SansSigne";
inline constexpr std::string_view QueContreZibs = "QueContreZibs";
// Each step of a challenge won by 3 points or more, as a list of one flag per step.
inline constexpr std::string_view TournoiKickAss = "TournoiKickAss";
inline constexpr std::string_view TournoiQuart = "TournoiQuart";
inline constexpr std::string_view TournoiBestTour = "TournoiBestTour";
inline constexpr std::string_view TournoiBestScore = "TournoiBestScore";
// The best of each streak beside its running count.
inline constexpr std::string_view VictoireDeSuiteBest = "VictoireDeSuiteBest";
inline constexpr std::string_view TournoiQuartBest = "TournoiQuartBest";
// The match in play, over its rounds (every round is a new table): whether the human made
// the sign in it, whether the sign was made in the round being played, and whether the
// human side scored otherwise than by its own counter calls.
inline constexpr std::string_view MatchSigne = "MatchSigne";
inline constexpr std::string_view MancheSigne = "MancheSigne";
inline constexpr std::string_view MatchAutreQueContre = "MatchAutreQueContre";

}  // namespace zibs::stats
