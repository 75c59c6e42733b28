#include "engine/SceneLoader.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/AnimationPlayer.h"
#include "engine/AudioPlayer.h"
#include "engine/Button.h"
#include "engine/Control.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "engine/Timer.h"

namespace engine {

namespace {

template <class T>
SceneLoader::Factory factory() {
    return [] { return std::make_unique<T>(); };
}

PauseMode pauseFrom(const std::string& s) {
    if (s == "process") return PauseMode::Process;
    if (s == "stop") return PauseMode::Stop;
    return PauseMode::Inherit;
}

}  // namespace

Value valueFromJson(const nlohmann::json& j) {
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number()) return j.get<double>();
    if (j.is_string()) return j.get<std::string>();
    if (j.is_array() && j.size() == 2) return Vec2{j[0].get<double>(), j[1].get<double>()};
    if (j.is_array() && j.size() >= 3) {
        auto c = [&](std::size_t i) { return static_cast<std::uint8_t>(j[i].get<int>()); };
        return Color{c(0), c(1), c(2), j.size() > 3 ? c(3) : std::uint8_t{255}};
    }
    return 0.0;
}

SceneLoader::SceneLoader(std::string folder) : folder_(std::move(folder)) {
    types_["Node"] = factory<Node>();
    types_["Node2D"] = factory<Node>();
    types_["Sprite"] = factory<Sprite>();
    types_["Control"] = factory<Control>();
    types_["Panel"] = factory<Control>();
    types_["Popup"] = factory<Popup>();
    types_["Label"] = factory<Label>();
    types_["RichLabel"] = factory<RichLabel>();
    types_["Button"] = factory<Button>();
    types_["Slider"] = factory<Slider>();
    types_["Timer"] = factory<Timer>();
    types_["AnimationPlayer"] = factory<AnimationPlayer>();
    types_["AudioPlayer"] = factory<AudioPlayer>();
    types_["Particles"] = factory<Particles>();
}

bool SceneLoader::hasScene(const std::string& path) const {
    std::ifstream in(folder_ + "/" + path + ".json");
    return in.good();
}

std::unique_ptr<Node> SceneLoader::load(const std::string& path) const {
    std::ifstream in(folder_ + "/" + path + ".json");
    if (!in) {
        console("no screen file for " + path);
        return nullptr;
    }
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        console("unreadable screen file for " + path);
        return nullptr;
    }
    return build(j);
}

std::unique_ptr<Node> SceneLoader::make(const nlohmann::json& node) const {
    std::string script = node.value("script", "");
    if (!script.empty()) {
        auto it = scripts_.find(script);
        if (it != scripts_.end()) return it->second();
        console("no behaviour named " + script);
    }
    std::string type = node.value("type", "Node");
    auto it = types_.find(type);
    if (it != types_.end()) return it->second();
    console("no node type named " + type);
    return std::make_unique<Node>();
}

std::unique_ptr<Node> SceneLoader::build(const nlohmann::json& node) const {
    if (node.contains("include")) return buildIncluded(node);
    auto n = make(node);
    n->setName(node.value("name", "Node"));
    if (node.contains("pause")) n->pauseMode = pauseFrom(node["pause"].get<std::string>());
    if (node.contains("props")) applyProps(*n, node["props"]);
    if (node.contains("animations")) addAnimations(*n, node["animations"]);
    if (node.contains("children"))
        for (auto& c : node["children"]) n->addChild(build(c));
    return n;
}

// A node made from another scene file: that file's tree, renamed and with the properties
// of the including node laid over its own.
std::unique_ptr<Node> SceneLoader::buildIncluded(const nlohmann::json& node) const {
    std::string path = node["include"].get<std::string>();
    std::ifstream in(folder_ + "/" + path + ".json");
    nlohmann::json j = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (j.is_discarded() || !j.is_object()) {
        console("cannot include " + path);
        auto empty = std::make_unique<Node>();
        empty->setName(node.value("name", "Node"));
        return empty;
    }
    if (node.contains("name")) j["name"] = node["name"];
    if (node.contains("pause")) j["pause"] = node["pause"];
    if (node.contains("props"))
        for (auto& [k, v] : node["props"].items()) j["props"][k] = v;
    return build(j);
}

void SceneLoader::applyProps(Node& n, const nlohmann::json& props) const {
    for (auto& [key, value] : props.items())
        if (!n.setProperty(key, valueFromJson(value)))
            console("node " + n.name() + " has no property " + key);
}

void SceneLoader::addAnimations(Node& n, const nlohmann::json& anims) const {
    auto* player = dynamic_cast<AnimationPlayer*>(&n);
    if (!player) return;
    for (auto& [name, a] : anims.items()) {
        Animation& anim = player->animation(name);
        anim.length = a.value("length", 1.0);
        for (auto& t : a.value("tracks", nlohmann::json::array())) {
            UpdateMode mode = t.value("mode", "continuous") == "discrete" ? UpdateMode::Discrete
                                                                          : UpdateMode::Continuous;
            int idx = anim.addTrack(t.value("path", "."), t.value("prop", "position"), mode);
            for (auto& k : t.value("keys", nlohmann::json::array()))
                anim.tracks[idx].insertKey(k[0].get<double>(), valueFromJson(k[1]));
        }
    }
}

}  // namespace engine
