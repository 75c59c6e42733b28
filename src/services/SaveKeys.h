#pragma once

#include <string>
#include <string_view>

// The keys of the save record, spelt once: a misspelt name does not compile. The file keeps
// these exact names; the per-world keys are built from the world number.
namespace zibs::keys {

inline constexpr std::string_view version = "version";
inline constexpr std::string_view PendingGame = "PendingGame";
inline constexpr std::string_view SigneAdverse = "SigneAdverse";
inline constexpr std::string_view TournoiStep = "TournoiStep";
inline constexpr std::string_view TournoiCurrentScore = "TournoiCurrentScore";
inline constexpr std::string_view Vie = "Vie";
inline constexpr std::string_view Monnaie = "Monnaie";
inline constexpr std::string_view Heure = "Heure";
inline constexpr std::string_view VieMax = "VieMax";
inline constexpr std::string_view PubLeft = "PubLeft";
inline constexpr std::string_view PubTime = "PubTime";
inline constexpr std::string_view FreezeNumber = "FreezeNumber";
inline constexpr std::string_view SignalNumber = "SignalNumber";
inline constexpr std::string_view JokerNumber = "JokerNumber";
inline constexpr std::string_view RoueTime = "RoueTime";
inline constexpr std::string_view ExtraRoueTime = "ExtraRoueTime";
inline constexpr std::string_view PubLeft2 = "PubLeft2";
inline constexpr std::string_view AventureScore1 = "AventureScore1";
inline constexpr std::string_view AventureScore2 = "AventureScore2";
inline constexpr std::string_view AventureLevelMax = "AventureLevelMax";
inline constexpr std::string_view AventureLevelNow = "AventureLevelNow";
inline constexpr std::string_view AventureWorldMaxPossible = "AventureWorldMaxPossible";
inline constexpr std::string_view AventureFirstrealGame = "AventureFirstrealGame";
inline constexpr std::string_view AdversaireTraining = "AdversaireTraining";
inline constexpr std::string_view TrainingScore1 = "TrainingScore1";
inline constexpr std::string_view TrainingScore2 = "TrainingScore2";
inline constexpr std::string_view ChallengeScore1 = "ChallengeScore1";
inline constexpr std::string_view ChallengeScore2 = "ChallengeScore2";
inline constexpr std::string_view ChallengeBestScore = "ChallengeBestScore";
inline constexpr std::string_view ChallengeBestTour = "ChallengeBestTour";
inline constexpr std::string_view CurrentChallenge = "CurrentChallenge";
inline constexpr std::string_view AdversaireChallenge = "AdversaireChallenge";
inline constexpr std::string_view CurrentMode = "CurrentMode";
inline constexpr std::string_view EntrainementOrdre = "EntrainementOrdre";
inline constexpr std::string_view EntrainementApparition = "EntrainementApparition";
inline constexpr std::string_view MessageTab = "MessageTab";

// The star lists run from world 0 to this one; the opponents' lists hold a tutorial page.
inline constexpr int lastStarWorld = 10;
inline constexpr int tutorialPage = -1;

// Best stars of each level of an adventure world (0 to 10).
inline std::string AventureStars(int world) {
    return "AventureStars" + std::to_string(world);
}
// Opponent pair of each level of an adventure world (-1 for the tutorial page, 0 to 2).
inline std::string AventureAdversaire(int world) {
    return "AventureAdversaire" + std::to_string(world);
}

// Keys of the former formats that the step to the current one reads; the statistics
// screen reads them afterwards. The F prefix marks the Normal difficulty's twin.
namespace legacy {
inline constexpr std::string_view TournoiBestScore = "TournoiBestScore";
inline constexpr std::string_view FTournoiBestScore = "FTournoiBestScore";
inline constexpr std::string_view TournoiBestTour = "TournoiBestTour";
inline constexpr std::string_view FTournoiBestTour = "FTournoiBestTour";
inline constexpr std::string_view Score1 = "Score1";
inline constexpr std::string_view Score2 = "Score2";
}  // namespace legacy

}  // namespace zibs::keys
