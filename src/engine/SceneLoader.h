#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Node.h"

namespace engine {

// Builds screens from their data files: a tree of typed, named nodes with properties,
// prepared animations and behaviour classes attached by name ("script": "GameTable").
class SceneLoader {
  public:
    using Factory = std::function<std::unique_ptr<Node>()>;

    // The folder holding "Scenes/GameTable.json" and the like.
    explicit SceneLoader(std::string folder);

    void registerScript(const std::string& script, Factory f) { scripts_[script] = std::move(f); }
    template <class T>
    void registerScript(const std::string& script) {
        registerScript(script, [] { return std::make_unique<T>(); });
    }

    // "Scenes/GameTable" -> the screen's node tree, or nullptr with a console line when the
    // file is missing or unreadable, or holds a value of the wrong kind (the line names the
    // file and the node), an include of itself, or nodes nested deeper than kMaxDepth.
    std::unique_ptr<Node> load(const std::string& path) const;
    // The same from a node description already in memory.
    std::unique_ptr<Node> build(const nlohmann::json& node) const;

    bool hasScene(const std::string& path) const;

    // Deeper than any screen needs; keeps a damaged file from running out of stack.
    static constexpr int kMaxDepth = 64;
    // Bounds of the values that size an allocation (a picture of glyphs, a frame grid, a
    // rendered text); the particles' amount is Particles::kMaxAmount. A value beyond one is
    // brought within it with a console line naming the file and the node.
    static constexpr double kMaxFontSize = 512;
    static constexpr double kMaxOutline = 64;
    static constexpr double kMaxFrames = 1024;
    static constexpr std::size_t kMaxTextLength = 8192;

  private:
    struct Context;
    std::unique_ptr<Node> buildRoot(const nlohmann::json& node, const std::string& path) const;
    std::unique_ptr<Node> buildNode(const nlohmann::json& node, Context& where) const;
    std::unique_ptr<Node> buildOwn(const nlohmann::json& node, const std::string& name,
                                   Context& where) const;
    std::unique_ptr<Node> make(const nlohmann::json& node, const Context& where) const;
    std::unique_ptr<Node> buildIncluded(const nlohmann::json& node, Context& where) const;
    void applyProps(Node& n, const nlohmann::json& props, const Context& where) const;
    void addAnimations(Node& n, const nlohmann::json& anims, const Context& where) const;
    Value bounded(const std::string& property, Value v, const Context& where) const;

    std::string folder_;
    std::map<std::string, Factory> types_;
    std::map<std::string, Factory> scripts_;
};

// A JSON value as a property value: numbers, truth values, texts, [x, y] points and
// [r, g, b, a] colours (0 to 255). Numbers are kept within the range of a whole number,
// which many properties take them as; colour channels within 0 to 255. nullopt for a
// value no property takes (an object, a list holding anything but numbers).
std::optional<Value> valueFromJson(const nlohmann::json& j);

}  // namespace engine
