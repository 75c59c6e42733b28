// The lists of pictures and sounds held against what the build makes and what the game asks
// for: a name missing on either side shows up here, not as a blank sprite or a silent cue.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "assets/PictureNames.h"
#include "assets/SoundNames.h"
#include "engine/SceneTree.h"
#include "services/App.h"
#include "services/Audio.h"
#include "services/ConfigManager.h"
#include "services/Services.h"
#include "support/TempDataDir.h"
#include "table/rules/OpponentProfile.h"

namespace {

namespace fs = std::filesystem;

// The name on one side is a std::string, so find compares characters and not pointers; the match
// is exact, upper and lower case included.
bool isListedPicture(const std::string& name) {
    return std::find(assets::kPictures.begin(), assets::kPictures.end(), name) !=
           assets::kPictures.end();
}

// Reads in binary so that no byte is translated on the way in. A file that cannot be opened gives
// an empty string, which the callers then see as a mismatch or as no names.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(PictureList, EveryListedPictureIsAPngInTheAssetFolder) {
    // None of the eight signature bytes is zero, so building the string from a literal keeps them
    // all.
    const std::string signature = "\x89PNG\r\n\x1a\n";
    for (const char* name : assets::kPictures) {
        const std::string bytes =
            readText(fs::path(ZIBS_ASSET_DIR) / "image" / (std::string(name) + ".png"));
        // substr from 0 accepts a short or empty text, so a missing picture fails here under its
        // own name instead of throwing.
        EXPECT_EQ(bytes.substr(0, signature.size()), signature) << name;
    }
}

TEST(PictureList, EveryPictureAScreenFileNamesIsListed) {
    // The group holds what a list entry holds, without folder or extension: "image/Eux0.png"
    // yields Eux0. The opening quote must stand right before image/.
    const std::regex picture(R"re("image/([^"]+)\.png")re");
    int seen = 0;
    for (const auto& entry : fs::recursive_directory_iterator(zibs::appInfo().scenes)) {
        if (entry.path().extension() != ".json") continue;
        const std::string text = readText(entry.path());
        // The iterator points into text, which is why the file's content is kept in a named
        // variable for the whole loop.
        for (std::sregex_iterator m(text.begin(), text.end(), picture), end; m != end; ++m) {
            ++seen;
            EXPECT_TRUE(isListedPicture((*m)[1])) << entry.path() << " names " << m->str();
        }
    }
    // Without the count, a folder with no matching names would pass with nothing compared.
    EXPECT_GT(seen, 0) << "no screen file names a picture";
}

TEST(PictureList, EveryOpponentPairHasItsHeadsAndFaces) {
    for (int pair = 0; pair < zibs::kPairCount; ++pair) {
        const std::string p = std::to_string(pair);
        for (const std::string& name :
             {"Perso" + p + "-1-Head", "Perso" + p + "-3-Head", "Eux" + p})
            EXPECT_TRUE(isListedPicture(name)) << name;
    }
}

// The audio service has a player for every listed sound but the screens' own cues, playing
// its file at the volume of its class.
TEST(SoundList, EveryServiceSoundIsAPlayerAtItsClassVolume) {
    TempDataDir dir;
    engine::SceneTree tree{zibs::appInfo()};
    zibs::installServices(tree);
    zibs::Audio& audio = zibs::audio(tree.root());
    zibs::config(tree.root()).son = 3;
    // The two settings differ, so a volume worked out from the wrong one can show up below.
    zibs::config(tree.root()).musique = 4;
    for (const assets::Sound& sound : assets::kSounds) {
        engine::AudioPlayer* player = audio.player(sound.name);
        if (sound.kind == assets::SoundClass::Screen) {
            EXPECT_EQ(player, nullptr) << sound.name;
            // These cues must have no player, and the checks below would go through a null
            // pointer.
            continue;
        }
        ASSERT_NE(player, nullptr) << sound.name;
        EXPECT_EQ(player->stream, std::string("sound/") + sound.name + ".wav");
        // Playing comes before the volume is read, because the settings were changed after the
        // services were installed.
        audio.play(sound.name);
        EXPECT_TRUE(player->playing()) << sound.name;
        const double expected =
            sound.kind == assets::SoundClass::Music
                ? zibs::Audio::musicVolume(4)
                : zibs::Audio::cueVolume(3, sound.kind == assets::SoundClass::Louder);
        EXPECT_DOUBLE_EQ(player->volumeDb, expected) << sound.name;
    }
}
