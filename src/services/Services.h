#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "services/Saving.h"

namespace zibs {

class ConfigManager;
class GameDataManager;
class Text;
class Audio;

// The four global services live under /root, outside every screen, for the whole run.
// Any node in the tree reaches them through these lookups.
ConfigManager& config(const engine::Node& from);
GameDataManager& gameData(const engine::Node& from);
const Text& texts(const engine::Node& from);
Audio& audio(const engine::Node& from);

// The text of a key in the language of the settings, as every screen shows it.
std::string localText(const engine::Node& from, std::string_view key);

// Creates the services in their start-up order: the settings first (the save record's
// upgrade writes two settings), then the save record, the text table and the audio.
// With Saving::Off the settings and the save are read from the data folder, never written.
void installServices(engine::SceneTree& tree, Saving saving = Saving::On);

}  // namespace zibs
