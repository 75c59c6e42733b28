/*
 * Puts the services in the scene tree as named nodes and finds them again by path from any node.
 * Plain objects are wrapped in a node template, while Audio is a node itself. The lookups need
 * installServices() to have run, and the names given there must match the paths used here.
 */
#include "services/Services.h"

#include "services/App.h"
#include "services/Audio.h"
#include "services/ConfigManager.h"
#include "services/GameDataManager.h"
#include "services/Text.h"

namespace zibs {

namespace {

// Holds a plain service object as a node under /root.
template <class T>
class ServiceNode : public engine::Node {
  public:
    template <class... A>
    explicit ServiceNode(std::string name, A&&... args)
        : Node(std::move(name)), value(std::forward<A>(args)...) {}
    T value;
};

// T must be the exact type the node was created with, as the cast matches ServiceNode<T> and not a
// base of T.
template <class T>
T& lookup(const engine::Node& from, const char* path) {
    auto* n = dynamic_cast<ServiceNode<T>*>(from.find(path));
    return n->value;
}

}  // namespace

ConfigManager& config(const engine::Node& from) {
    return lookup<ConfigManager>(from, "/root/ConfigManager");
}

GameDataManager& gameData(const engine::Node& from) {
    return lookup<GameDataManager>(from, "/root/GameDataManager");
}

const Text& texts(const engine::Node& from) {
    return lookup<Text>(from, "/root/Text");
}

Audio& audio(const engine::Node& from) {
    return *from.findAs<Audio>("/root/Audio");
}

std::string localText(const engine::Node& from, std::string_view key) {
    return texts(from).text(key, config(from).language());
}

void installServices(engine::SceneTree& tree, Saving saving) {
    const std::filesystem::path folder = engine::userDataDir(appInfo());
    auto cfg = std::make_unique<ServiceNode<ConfigManager>>("ConfigManager", folder / "config.ini",
                                                            saving);
    // Taken before the pointer is moved away. The move passes on ownership but leaves the object
    // at its address, so the save record and the audio can be built with this reference.
    ConfigManager& c = cfg->value;
    tree.addService(std::move(cfg));
    tree.addService(std::make_unique<ServiceNode<GameDataManager>>(
        "GameDataManager", c, tree.random(), folder / "save.dat", saving));
    tree.addService(std::make_unique<ServiceNode<Text>>("Text"));
    tree.addService(std::make_unique<Audio>(c));
}

}  // namespace zibs
