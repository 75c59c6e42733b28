/*
 * Pins the saved record's format by comparing whole files as text. A helper builds the record an
 * older player had, another puts it on disk, constructs the service and returns the file found
 * afterwards, and the tests compare that with literals held here. The literals serve twice: as the
 * expected result of a first run or an upgrade, and as input that must come back unchanged.
 * Because the comparison is of text and not of parsed values, a moved key, a 2 that becomes 2.0 or
 * an added blank fails the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Storage.h"
#include "services/App.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "support/TempDataDir.h"

namespace zibs {
namespace {

using Record = GameDataManager::Record;
using List = std::vector<int>;

// The files the game wrote before its record was built from the key list: the format must
// stay the same to the byte, key order and number kinds included.
const char* const kFresh =
    R"({"version":2.0,"PendingGame":false,"SigneAdverse":4,"TournoiStep":1,"TournoiCurrentScore":)"
    R"(0,"Vie":15,"Monnaie":0,"Heure":1590503414,"VieMax":15,"PubLeft":3,"PubTime":1590503414,"Fr)"
    R"(eezeNumber":2,"SignalNumber":2,"JokerNumber":2,"RoueTime":1590503414,"ExtraRoueTime":15905)"
    R"(03414,"PubLeft2":3,"AventureScore1":0,"AventureScore2":0,"AventureStars0":[0,0,0,0,0,0,0,0)"
    R"(,0,0],"AventureStars1":[0,0,0,0,0,0,0,0,0,0],"AventureStars2":[0,0,0,0,0,0,0,0,0,0],"Avent)"
    R"(ureStars3":[0,0,0,0,0,0,0,0,0,0],"AventureStars4":[0,0,0,0,0,0,0,0,0,0],"AventureStars5":[)"
    R"(0,0,0,0,0,0,0,0,0,0],"AventureStars6":[0,0,0,0,0,0,0,0,0,0],"AventureStars7":[0,0,0,0,0,0,)"
    R"(0,0,0,0],"AventureStars8":[0,0,0,0,0,0,0,0,0,0],"AventureStars9":[0,0,0,0,0,0,0,0,0,0],"Av)"
    R"(entureStars10":[0,0,0,0,0,0,0,0,0,0],"AventureAdversaire-1":[8,0,11,0,0,0,0,8,0,11],"Avent)"
    R"(ureAdversaire0":[8,11,0,2,1,3,12,5,6,14],"AventureAdversaire1":[8,10,2,1,7,9,5,13,4,14],"A)"
    R"(ventureAdversaire2":[11,10,0,7,12,9,4,6,3,14],"AventureLevelMax":0,"AventureLevelNow":0,"A)"
    R"(ventureWorldMaxPossible":2,"AventureFirstrealGame":false,"AdversaireTraining":0,"TrainingS)"
    R"(core1":0,"TrainingScore2":0,"ChallengeScore1":[0,0,0,0,0,0],"ChallengeScore2":[0,0,0,0,0,0)"
    R"(],"ChallengeBestScore":[0,0,0],"ChallengeBestTour":[0,0,0],"CurrentChallenge":0,"Adversair)"
    R"(eChallenge":[8,11,0,2,1,12,10,7,12,8,5,11,0,7,2,3,9,13],"CurrentMode":0,"EntrainementOrdre)"
    R"(":[8,10,11,0,2,1,7,12,9,3,5,13,6,4,14],"EntrainementApparition":[0,11,1,0,3,4,14,6,15,5,7,)"
    R"(16,8,18,9],"MessageTab":[1,1,1,1,3,2,2,2]})";

// Expected result for version 0.3. Keys already on disk keep their places and the added ones
// follow "SansSigne", so the order differs from kFresh and depends on the version upgraded. Here
// "Heure" goes from 5 to 1590503414, while the files from 1.1, 1.2 and 1.4 keep the 5. Progress is
// reset (Vie 1 to 15, AventureLevelMax 7 to 0, the stars to 0) but statistics such as Partie1
// stay. The version is written as the whole number 2, not as the 2.0 of a fresh file.
const char* const kFrom03 =
    R"({"version":2,"SigneAdverse":3,"TournoiStep":4,"TournoiCurrentScore":12,"Vie":15,"Heure":15)"
    R"(90503414,"FreezeNumber":2,"AventureLevelMax":0,"AventureStars0":[0,0,0,0,0,0,0,0,0,0],"Mes)"
    R"(sageTab":[1,1,1,1,3,2,2,2],"Success":[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,)"
    R"(1,1],"Partie1":17,"TournoiBestScore":30,"FTournoiBestScore":41,"TournoiBestTour":5,"Score1)"
    R"(":[0,1,2,3,4,5,6],"Score2":[0,6,5,4,3,2,1],"SansSigne":true,"Monnaie":0,"VieMax":15,"PubLe)"
    R"(ft":1,"PubTime":1590503414,"SignalNumber":2,"JokerNumber":2,"RoueTime":1590503414,"ExtraRo)"
    R"(ueTime":1590503414,"PubLeft2":1,"PendingGame":false,"ChallengeBestScore":[41,0,0],"Challen)"
    R"(geBestTour":[5,0,0],"ChallengeScore1":[1,2,3,4,5,6],"ChallengeScore2":[6,5,4,3,2,1],"Adver)"
    R"(saireTraining":0,"AdversaireChallenge":[8,11,0,2,1,12,10,7,12,8,5,11,0,7,2,3,9,13],"Aventu)"
    R"(reAdversaire-1":[8,0,11,0,0,0,0,8,0,11],"AventureAdversaire0":[8,11,0,2,1,3,12,5,6,14],"Av)"
    R"(entureAdversaire1":[8,10,2,1,7,9,5,13,4,14],"AventureAdversaire2":[11,10,0,7,12,9,4,6,3,14)"
    R"(],"AventureLevelNow":0,"AventureScore1":0,"AventureScore2":0,"TrainingScore1":0,"TrainingS)"
    R"(core2":0,"AventureWorldMaxPossible":2,"CurrentChallenge":0,"CurrentMode":0,"EntrainementOr)"
    R"(dre":[8,10,11,0,2,1,7,12,9,3,5,13,6,4,14],"EntrainementApparition":[0,11,1,0,3,4,14,6,15,5)"
    R"(,7,16,8,18,9],"AventureFirstrealGame":false,"AventureStars1":[0,0,0,0,0,0,0,0,0,0],"Aventu)"
    R"(reStars2":[0,0,0,0,0,0,0,0,0,0],"AventureStars3":[0,0,0,0,0,0,0,0,0,0],"AventureStars4":[0)"
    R"(,0,0,0,0,0,0,0,0,0],"AventureStars5":[0,0,0,0,0,0,0,0,0,0],"AventureStars6":[0,0,0,0,0,0,0)"
    R"(,0,0,0],"AventureStars7":[0,0,0,0,0,0,0,0,0,0],"AventureStars8":[0,0,0,0,0,0,0,0,0,0],"Ave)"
    R"(ntureStars9":[0,0,0,0,0,0,0,0,0,0],"AventureStars10":[0,0,0,0,0,0,0,0,0,0]})";

// Expected result for version 1.1. The values match the 0.3 result except that "Heure" keeps its
// 5, but "VieMax" and "Monnaie" now come last instead of right after "SansSigne". The order in
// which the upgrade adds its keys is therefore part of what is checked, and reordering those
// additions breaks this literal even when each value stays right.
const char* const kFrom11 =
    R"({"version":2,"SigneAdverse":3,"TournoiStep":4,"TournoiCurrentScore":12,"Vie":15,"Heure":5,)"
    R"("FreezeNumber":2,"AventureLevelMax":0,"AventureStars0":[0,0,0,0,0,0,0,0,0,0],"MessageTab":)"
    R"([1,1,1,1,3,2,2,2],"Success":[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1],"Par)"
    R"(tie1":17,"TournoiBestScore":30,"FTournoiBestScore":41,"TournoiBestTour":5,"Score1":[0,1,2,)"
    R"(3,4,5,6],"Score2":[0,6,5,4,3,2,1],"SansSigne":true,"PubLeft":1,"PubTime":1590503414,"Signa)"
    R"(lNumber":2,"JokerNumber":2,"RoueTime":1590503414,"ExtraRoueTime":1590503414,"PubLeft2":1,")"
    R"(PendingGame":false,"ChallengeBestScore":[41,0,0],"ChallengeBestTour":[5,0,0],"ChallengeSco)"
    R"(re1":[1,2,3,4,5,6],"ChallengeScore2":[6,5,4,3,2,1],"AdversaireTraining":0,"AdversaireChall)"
    R"(enge":[8,11,0,2,1,12,10,7,12,8,5,11,0,7,2,3,9,13],"AventureAdversaire-1":[8,0,11,0,0,0,0,8)"
    R"(,0,11],"AventureAdversaire0":[8,11,0,2,1,3,12,5,6,14],"AventureAdversaire1":[8,10,2,1,7,9,)"
    R"(5,13,4,14],"AventureAdversaire2":[11,10,0,7,12,9,4,6,3,14],"AventureLevelNow":0,"AventureS)"
    R"(core1":0,"AventureScore2":0,"TrainingScore1":0,"TrainingScore2":0,"AventureWorldMaxPossibl)"
    R"(e":2,"CurrentChallenge":0,"CurrentMode":0,"EntrainementOrdre":[8,10,11,0,2,1,7,12,9,3,5,13)"
    R"(,6,4,14],"EntrainementApparition":[0,11,1,0,3,4,14,6,15,5,7,16,8,18,9],"AventureFirstrealG)"
    R"(ame":false,"AventureStars1":[0,0,0,0,0,0,0,0,0,0],"AventureStars2":[0,0,0,0,0,0,0,0,0,0],")"
    R"(AventureStars3":[0,0,0,0,0,0,0,0,0,0],"AventureStars4":[0,0,0,0,0,0,0,0,0,0],"AventureStar)"
    R"(s5":[0,0,0,0,0,0,0,0,0,0],"AventureStars6":[0,0,0,0,0,0,0,0,0,0],"AventureStars7":[0,0,0,0)"
    R"(,0,0,0,0,0,0],"AventureStars8":[0,0,0,0,0,0,0,0,0,0],"AventureStars9":[0,0,0,0,0,0,0,0,0,0)"
    R"(],"AventureStars10":[0,0,0,0,0,0,0,0,0,0],"VieMax":15,"Monnaie":0})";

// Expected result for version 1.2. "PubTime" moves to the very end, after "Monnaie", and
// "PubLeft2" comes before "PubLeft", the reverse of the 1.1 result. FreezeNumber still drops from
// 9 to 2 here.
const char* const kFrom12 =
    R"({"version":2,"SigneAdverse":3,"TournoiStep":4,"TournoiCurrentScore":12,"Vie":15,"Heure":5,)"
    R"("FreezeNumber":2,"AventureLevelMax":0,"AventureStars0":[0,0,0,0,0,0,0,0,0,0],"MessageTab":)"
    R"([1,1,1,1,3,2,2,2],"Success":[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1],"Par)"
    R"(tie1":17,"TournoiBestScore":30,"FTournoiBestScore":41,"TournoiBestTour":5,"Score1":[0,1,2,)"
    R"(3,4,5,6],"Score2":[0,6,5,4,3,2,1],"SansSigne":true,"SignalNumber":2,"JokerNumber":2,"RoueT)"
    R"(ime":1590503414,"ExtraRoueTime":1590503414,"PubLeft2":1,"PubLeft":1,"PendingGame":false,"C)"
    R"(hallengeBestScore":[41,0,0],"ChallengeBestTour":[5,0,0],"ChallengeScore1":[1,2,3,4,5,6],"C)"
    R"(hallengeScore2":[6,5,4,3,2,1],"AdversaireTraining":0,"AdversaireChallenge":[8,11,0,2,1,12,)"
    R"(10,7,12,8,5,11,0,7,2,3,9,13],"AventureAdversaire-1":[8,0,11,0,0,0,0,8,0,11],"AventureAdver)"
    R"(saire0":[8,11,0,2,1,3,12,5,6,14],"AventureAdversaire1":[8,10,2,1,7,9,5,13,4,14],"AventureA)"
    R"(dversaire2":[11,10,0,7,12,9,4,6,3,14],"AventureLevelNow":0,"AventureScore1":0,"AventureSco)"
    R"(re2":0,"TrainingScore1":0,"TrainingScore2":0,"AventureWorldMaxPossible":2,"CurrentChalleng)"
    R"(e":0,"CurrentMode":0,"EntrainementOrdre":[8,10,11,0,2,1,7,12,9,3,5,13,6,4,14],"Entrainemen)"
    R"(tApparition":[0,11,1,0,3,4,14,6,15,5,7,16,8,18,9],"AventureFirstrealGame":false,"AventureS)"
    R"(tars1":[0,0,0,0,0,0,0,0,0,0],"AventureStars2":[0,0,0,0,0,0,0,0,0,0],"AventureStars3":[0,0,)"
    R"(0,0,0,0,0,0,0,0],"AventureStars4":[0,0,0,0,0,0,0,0,0,0],"AventureStars5":[0,0,0,0,0,0,0,0,)"
    R"(0,0],"AventureStars6":[0,0,0,0,0,0,0,0,0,0],"AventureStars7":[0,0,0,0,0,0,0,0,0,0],"Aventu)"
    R"(reStars8":[0,0,0,0,0,0,0,0,0,0],"AventureStars9":[0,0,0,0,0,0,0,0,0,0],"AventureStars10":[)"
    R"(0,0,0,0,0,0,0,0,0,0],"VieMax":15,"Monnaie":0,"PubTime":1590503414})";

// Expected result for version 1.4, the one case where the player's FreezeNumber of 9 survives. The
// signal, joker and wheel keys are added at the end, after "PubTime", where the other versions
// have them in the middle of the file.
const char* const kFrom14 =
    R"({"version":2,"SigneAdverse":3,"TournoiStep":4,"TournoiCurrentScore":12,"Vie":15,"Heure":5,)"
    R"("FreezeNumber":9,"AventureLevelMax":0,"AventureStars0":[0,0,0,0,0,0,0,0,0,0],"MessageTab":)"
    R"([1,1,1,1,3,2,2,2],"Success":[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1],"Par)"
    R"(tie1":17,"TournoiBestScore":30,"FTournoiBestScore":41,"TournoiBestTour":5,"Score1":[0,1,2,)"
    R"(3,4,5,6],"Score2":[0,6,5,4,3,2,1],"SansSigne":true,"PubLeft":1,"PubLeft2":1,"PendingGame":)"
    R"(false,"ChallengeBestScore":[41,0,0],"ChallengeBestTour":[5,0,0],"ChallengeScore1":[1,2,3,4)"
    R"(,5,6],"ChallengeScore2":[6,5,4,3,2,1],"AdversaireTraining":0,"AdversaireChallenge":[8,11,0)"
    R"(,2,1,12,10,7,12,8,5,11,0,7,2,3,9,13],"AventureAdversaire-1":[8,0,11,0,0,0,0,8,0,11],"Avent)"
    R"(ureAdversaire0":[8,11,0,2,1,3,12,5,6,14],"AventureAdversaire1":[8,10,2,1,7,9,5,13,4,14],"A)"
    R"(ventureAdversaire2":[11,10,0,7,12,9,4,6,3,14],"AventureLevelNow":0,"AventureScore1":0,"Ave)"
    R"(ntureScore2":0,"TrainingScore1":0,"TrainingScore2":0,"AventureWorldMaxPossible":2,"Current)"
    R"(Challenge":0,"CurrentMode":0,"EntrainementOrdre":[8,10,11,0,2,1,7,12,9,3,5,13,6,4,14],"Ent)"
    R"(rainementApparition":[0,11,1,0,3,4,14,6,15,5,7,16,8,18,9],"AventureFirstrealGame":false,"A)"
    R"(ventureStars1":[0,0,0,0,0,0,0,0,0,0],"AventureStars2":[0,0,0,0,0,0,0,0,0,0],"AventureStars)"
    R"(3":[0,0,0,0,0,0,0,0,0,0],"AventureStars4":[0,0,0,0,0,0,0,0,0,0],"AventureStars5":[0,0,0,0,)"
    R"(0,0,0,0,0,0],"AventureStars6":[0,0,0,0,0,0,0,0,0,0],"AventureStars7":[0,0,0,0,0,0,0,0,0,0])"
    R"(,"AventureStars8":[0,0,0,0,0,0,0,0,0,0],"AventureStars9":[0,0,0,0,0,0,0,0,0,0],"AventureSt)"
    R"(ars10":[0,0,0,0,0,0,0,0,0,0],"VieMax":15,"Monnaie":0,"PubTime":1590503414,"SignalNumber":2)"
    R"(,"JokerNumber":2,"RoueTime":1590503414,"ExtraRoueTime":1590503414})";

// What a player of each former version had on disk, legacy keys included.
Record formerRecord(double version) {
    // A braced list of pairs that each start with a string becomes a JSON object, and the pairs'
    // order here becomes the key order on disk, which the expected literals repeat. Parentheses
    // and braces differ for List: List(10, 5) is ten fives, while List{0, 1, 2} holds just the
    // numbers written. The values are chosen to differ from the defaults, so that a reset shows:
    // Vie is 1 where a new record has 15. Score1 runs from 0 to 6 so that the upgrade's
    // ChallengeScore1 of 1 to 6 shows the first element being dropped.
    Record r = {{"version", version},
                {"SigneAdverse", 3},
                {"TournoiStep", 4},
                {"TournoiCurrentScore", 12},
                {"Vie", 1},
                {"Heure", 5},
                {"FreezeNumber", 9},
                {"AventureLevelMax", 7},
                {"AventureStars0", List(10, 5)},
                {"MessageTab", List(8, 0)},
                {"Success", List(28, 1)},
                {"Partie1", 17},
                {"TournoiBestScore", 30},
                {"FTournoiBestScore", 41},
                {"TournoiBestTour", 5},
                {"Score1", List{0, 1, 2, 3, 4, 5, 6}},
                {"Score2", List{0, 6, 5, 4, 3, 2, 1}},
                {"SansSigne", true}};
    return r;
}

// Starts the service on what the file holds (nothing for a first run) and returns the file
// it saved.
std::string startAndRead(const std::string* onDisk) {
    // Has to come before userDataDir() is asked and to live until the file is read back, since the
    // data folder lies below this temporary root. Each call gets its own, so no case sees the file
    // of the one before.
    TempDataDir dir;
    const auto file = engine::userDataDir(appInfo()) / "save.dat";
    // A null pointer means that no save file exists, which is not the same as an empty file.
    if (onDisk) {
        EXPECT_TRUE(engine::writeFileAtomic(file, *onDisk));
    }
    // The service takes both of these by reference or copy at construction, so they are declared
    // first and outlive it. The seed is fixed to make a run repeatable.
    ConfigManager config;
    engine::Random random{7};
    // Keeps what the service prints while loading out of the test log. The capture has to be ended
    // again before the next call starts one, as gtest allows a single capture of stdout at a time.
    testing::internal::CaptureStdout();
    // Construction alone has to load, upgrade and save: nothing else is called on the service. The
    // file is read while it is still alive, so a save put off to its destructor would come too
    // late for this test.
    GameDataManager g(config, random);
    testing::internal::GetCapturedStdout();
    // EXPECT is used because the fatal ASSERT macros need a function returning void. If the read
    // fails, the test is already marked as failed here, and the caller's comparison adds the text
    // that was obtained.
    std::string text;
    EXPECT_TRUE(engine::readFile(file, text));
    return text;
}

// Runs the first start and then one upgrade for each former version. The time 1590503414 stands as
// a literal in the expected files, so the service has to write the same number whenever the test
// runs.
TEST(RecordBytes, EachFormerVersionIsUpgradedToTheSameFileAsBefore) {
    struct Case {
        double version;
        const char* saved;
    };
    // No file on disk: the result is the default record, without the legacy keys such as "Partie1"
    // that the upgraded files keep.
    EXPECT_EQ(startAndRead(nullptr), kFresh);
    for (const Case& c :
         {Case{0.3, kFrom03}, Case{1.1, kFrom11}, Case{1.2, kFrom12}, Case{1.4, kFrom14}}) {
        // Adds the version to each failure message inside the loop, since the compared texts alone
        // do not tell which one was being upgraded.
        SCOPED_TRACE(c.version);
        // Written with an indent of 2 although the service saves on one line, so the test also
        // shows that the layout of the file read has no effect on the file written.
        std::string old = formerRecord(c.version).dump(2);
        EXPECT_EQ(startAndRead(&old), c.saved);
    }
}

// Loading and saving a record that is already current has to change nothing. The upgraded files
// keep legacy keys and an order of their own, and kFresh has neither, so filling in, dropping or
// sorting keys at load would fail for at least one of the five.
TEST(RecordBytes, ACurrentRecordComesBackByteForByte) {
    for (const char* saved : {kFresh, kFrom03, kFrom11, kFrom12, kFrom14}) {
        std::string text = saved;
        // The string is both input and expected value. It also covers the kind of the version
        // number: 2.0 in kFresh must stay a real and 2 in the others a whole number, though the
        // two compare equal as values.
        EXPECT_EQ(startAndRead(&text), text);
    }
}

}  // namespace
}  // namespace zibs
