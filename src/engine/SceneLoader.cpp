/*
 * Turns a JSON node description into a tree of live nodes. Loading from a file and building from
 * memory meet in buildRoot, which starts a Context; buildNode then recurses through children and
 * included files, updating that Context as it goes down. Two name-to-factory maps decide the class
 * of a node, with a registered script taking precedence over the type, so scripts must be
 * registered before a screen using them is loaded. Values of the wrong kind throw and end the
 * whole build at buildRoot with nullptr. Unknown names, values beyond their bounds and includes
 * that cannot be read cost only a console line, and building goes on.
 */
#include "engine/SceneLoader.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <vector>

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

// Where the loader is: the file, the path of the node inside it, and the chain of files
// being included, so that an error can name its place and an include loop is seen.
struct SceneLoader::Context {
    std::string file;
    // Names joined by slashes from the root down, as in "Menu/Start"; empty until the first node
    // has been entered.
    std::string node;
    // Holds only the files open above the current node, not every file read so far.
    std::vector<std::string> includes;
    int depth = 0;
};

namespace {

using nlohmann::json;

// A screen file that cannot be built; caught by the loader, which reports it.
struct SceneError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class T>
SceneLoader::Factory factory() {
    return [] { return std::make_unique<T>(); };
}

// Any other text, misspelt ones too, gives Inherit without a console line.
PauseMode pauseFrom(const std::string& s) {
    if (s == "process") return PauseMode::Process;
    if (s == "stop") return PauseMode::Stop;
    return PauseMode::Inherit;
}

const char* kindName(const json& j) {
    return j.type_name();
}

[[noreturn]] void fail(const std::string& what) {
    throw SceneError(what);
}

// A member of a node description that must be of one kind when it is there.
const json* member(const json& node, const char* key, json::value_t kind, const char* want) {
    // The pointer returned leads into node itself, so it is good only while that JSON lives and is
    // unchanged. A key that is present but null is of the wrong kind and fails; only an absent key
    // gives nullptr.
    auto it = node.find(key);
    if (it == node.end()) return nullptr;
    // The library stores 3 and 3.5 as different kinds, so asking for number_float has to accept
    // every number kind, or whole numbers would be refused.
    bool ok = it->type() == kind || (kind == json::value_t::number_float && it->is_number());
    if (!ok) fail(std::string("\"") + key + "\" is " + kindName(*it) + ", not " + want);
    return &*it;
}

std::string text(const json& node, const char* key, const std::string& fallback) {
    const json* v = member(node, key, json::value_t::string, "a text");
    return v ? v->get<std::string>() : fallback;
}

double number(const json& node, const char* key, double fallback) {
    const json* v = member(node, key, json::value_t::number_float, "a number");
    return v ? v->get<double>() : fallback;
}

// The entries of a list member; none when it is not there.
std::span<const json> list(const json& node, const char* key) {
    const json* v = member(node, key, json::value_t::array, "a list");
    if (v == nullptr) return {};
    // The span looks straight into the JSON's own array without copying, so the description must
    // outlive the loop over it.
    const auto& entries = v->get_ref<const json::array_t&>();
    return {entries.data(), entries.size()};
}

const json* object(const json& node, const char* key) {
    return member(node, key, json::value_t::object, "an object");
}

// Keeps a later conversion to int defined: 3e9 becomes 2147483647.
double wholeRange(double d) {
    return std::clamp(d, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
}

std::uint8_t channel(double d) {
    // The clamp comes before the cast because converting a double outside the target's range is
    // undefined. 300 gives 255, -5 gives 0, and 127.9 drops its fraction to 127.
    return static_cast<std::uint8_t>(std::clamp(d, 0.0, 255.0));
}

// The properties whose value sizes what a node allocates (particles, glyph pictures, frame
// grids, rendered text), with the range a screen may ask for: far beyond what any screen
// needs, far below what would exhaust the memory.
struct Bound {
    std::string_view property;
    double low, high;
};

constexpr Bound kBounds[] = {
    {"amount", 0, Particles::kMaxAmount},     {"font_size", 1, SceneLoader::kMaxFontSize},
    {"outline", 0, SceneLoader::kMaxOutline}, {"hframes", 1, SceneLoader::kMaxFrames},
    {"vframes", 1, SceneLoader::kMaxFrames},
};

}  // namespace

std::optional<Value> valueFromJson(const json& j) {
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number()) return wholeRange(j.get<double>());
    if (j.is_string()) return j.get<std::string>();
    if (j.is_null()) return 0.0;
    if (!j.is_array()) return std::nullopt;
    // An empty list passes this test too, and falls through to the last return.
    if (!std::all_of(j.begin(), j.end(), [](const json& e) { return e.is_number(); }))
        return std::nullopt;
    auto at = [&](std::size_t i) { return j[i].get<double>(); };
    if (j.size() == 2) return Vec2{wholeRange(at(0)), wholeRange(at(1))};
    if (j.size() >= 3)
        return Color{channel(at(0)), channel(at(1)), channel(at(2)),
                     j.size() > 3 ? channel(at(3)) : std::uint8_t{255}};
    // Reached by lists of no or one number: [] and [7] both give 0.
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

// Tells only that the file opens. One with damaged contents still counts as existing, and load
// then returns nullptr for it.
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
    // The last argument turns parse exceptions off: a syntax error comes back as a discarded
    // value, tested next.
    json j = json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        console("unreadable screen file for " + path);
        return nullptr;
    }
    return buildRoot(j, path);
}

std::unique_ptr<Node> SceneLoader::build(const json& node) const {
    return buildRoot(node, "");
}

std::unique_ptr<Node> SceneLoader::buildRoot(const json& node, const std::string& path) const {
    // Declared outside the try so that the handlers can still read it. buildNode puts the node
    // path back only on a normal return, so after a throw it still names the node that failed.
    Context where{path.empty() ? "(screen data)" : path + ".json", "", {}, 0};
    // The starting file heads the chain, so a file that includes itself is caught at its first
    // include.
    if (!path.empty()) where.includes.push_back(path);
    try {
        return buildNode(node, where);
    } catch (const SceneError& e) {
        console("damaged screen file " + where.file + ", node " +
                (where.node.empty() ? "(root)" : where.node) + ": " + e.what());
    } catch (const json::exception& e) {
        console("damaged screen file " + where.file + ", node " +
                (where.node.empty() ? "(root)" : where.node) + ": " + e.what());
    }
    return nullptr;
}

// An unknown script falls back to the node's type, and an unknown type to a plain Node, so the
// children below it are still built.
std::unique_ptr<Node> SceneLoader::make(const json& node, const Context&) const {
    std::string script = text(node, "script", "");
    if (!script.empty()) {
        auto it = scripts_.find(script);
        if (it != scripts_.end()) return it->second();
        console("no behaviour named " + script);
    }
    std::string type = text(node, "type", "Node");
    auto it = types_.find(type);
    if (it != types_.end()) return it->second();
    console("no node type named " + type);
    return std::make_unique<Node>();
}

std::unique_ptr<Node> SceneLoader::buildNode(const json& node, Context& where) const {
    if (!node.is_object()) fail(std::string("a node is ") + kindName(node) + ", not an object");
    // The root counts as 1, so a 64th level is built and a 65th fails.
    if (++where.depth > kMaxDepth) fail("nodes nested deeper than " + std::to_string(kMaxDepth));
    const std::string parent = where.node;
    std::string name = text(node, "name", "Node");
    where.node = parent.empty() ? name : parent + "/" + name;
    std::unique_ptr<Node> n =
        node.contains("include") ? buildIncluded(node, where) : buildOwn(node, name, where);
    where.node = parent;
    // Gives the level back, so that siblings are counted at the same depth and only nesting adds
    // up.
    --where.depth;
    return n;
}

// The name is set before the properties because applyProps uses it in its console line. When
// anything here throws, the unique_ptr frees the part built so far.
std::unique_ptr<Node> SceneLoader::buildOwn(const json& node, const std::string& name,
                                            Context& where) const {
    auto n = make(node, where);
    n->setName(name);
    // Without the key the pause mode stays as the node's constructor left it.
    if (node.contains("pause")) n->pauseMode = pauseFrom(text(node, "pause", ""));
    if (const json* props = object(node, "props")) applyProps(*n, *props, where);
    if (const json* anims = object(node, "animations")) addAnimations(*n, *anims, where);
    for (const json& c : list(node, "children")) n->addChild(buildNode(c, where));
    return n;
}

// A node made from another scene file: that file's tree, renamed, with the including
// node's pause mode and behaviour in place of its own and its properties laid over them.
std::unique_ptr<Node> SceneLoader::buildIncluded(const json& node, Context& where) const {
    std::string path = text(node, "include", "");
    // Read while the Context still names the including file, so that props of the wrong kind are
    // blamed on that file.
    const json* props = object(node, "props");
    // Only the open chain is searched: one screen may include the same file twice side by side,
    // but a file may not include itself through others.
    if (std::find(where.includes.begin(), where.includes.end(), path) != where.includes.end())
        fail("includes " + path + ", which is already being included");
    std::ifstream in(folder_ + "/" + path + ".json");
    // A missing file becomes a null value, which is no object, so it shares the branch for
    // unreadable ones.
    json j = in ? json::parse(in, nullptr, false) : json();
    if (j.is_discarded() || !j.is_object()) {
        console("cannot include " + path);
        // An empty node under the wanted name keeps the place in the tree, and the rest of the
        // screen still opens.
        auto empty = std::make_unique<Node>();
        empty->setName(text(node, "name", "Node"));
        return empty;
    }
    // The overrides are written into the parsed JSON before building, so the result goes through
    // the ordinary path. Props merge key by key: {"amount": 5} laid over {"amount": 10, "text":
    // "x"} leaves amount 5 and keeps the text.
    if (node.contains("name")) j["name"] = node["name"];
    if (node.contains("pause")) j["pause"] = node["pause"];
    if (node.contains("script")) j["script"] = node["script"];
    // Props of the wrong kind in the included file are reported below, naming that file.
    if (props && (!j.contains("props") || j["props"].is_object()))
        for (auto& [k, v] : props->items()) j["props"][k] = v;
    // The included root takes this node's place and name under the same parent; errors
    // inside it name the included file.
    std::size_t cut = where.node.rfind('/');
    std::string parent = cut == std::string::npos ? "" : where.node.substr(0, cut);
    // buildNode has already counted this node and will count the included root again. Starting one
    // lower cancels that: depth 3 here goes in as 2 and is 3 again at the root.
    Context inner{path + ".json", parent, where.includes, where.depth - 1};
    inner.includes.push_back(path);
    try {
        return buildNode(j, inner);
    } catch (const std::exception&) {
        where.file = inner.file;
        where.node = inner.node;
        // Rethrows the same exception with its type intact, so buildRoot's handlers still match
        // it, now with the inner file and node copied outward.
        throw;
    }
}

// A value beyond its property's bound is brought back within it, with a console line: the
// screen still opens, drawn as near to what the file asks as is safe.
Value SceneLoader::bounded(const std::string& property, Value v, const Context& where) const {
    auto say = [&](const std::string& what) {
        console("screen file " + where.file + ", node " +
                (where.node.empty() ? "(root)" : where.node) + ": " + property + " " + what);
    };
    if (property == "text") {
        std::string* s = std::get_if<std::string>(&v);
        if (s && s->size() > kMaxTextLength) {
            say("is longer than " + std::to_string(kMaxTextLength) + " bytes; cut there");
            s->resize(kMaxTextLength);
        }
        return v;
    }
    for (const Bound& b : kBounds) {
        double* d = std::get_if<double>(&v);
        // A value that is not a number passes through untouched, whatever the property.
        if (b.property != property || !d) continue;
        double kept = std::clamp(*d, b.low, b.high);
        // d points into v, so the message must be made before the kept value is stored, while v
        // still holds what the file asked for. A font_size of 900 is reported and becomes 512.
        if (kept != *d)
            say(asString(v) + " is beyond " + asString(b.low) + " to " + asString(b.high) + "; " +
                asString(kept) + " is used");
        *d = kept;
    }
    return v;
}

void SceneLoader::applyProps(Node& n, const json& props, const Context& where) const {
    // The library's default object keeps its keys sorted, so properties are set in alphabetical
    // order, not in the order of the file.
    for (auto& [key, value] : props.items()) {
        std::optional<Value> v = valueFromJson(value);
        if (!v) fail("property " + key + " is " + kindName(value) + " of no property's kind");
        // A name the node does not know is only reported, while a value that cannot be converted
        // has already ended the build above.
        if (!n.setProperty(key, bounded(key, std::move(*v), where)))
            console("node " + n.name() + " has no property " + key);
    }
}

void SceneLoader::addAnimations(Node& n, const json& anims, const Context& where) const {
    auto* player = dynamic_cast<AnimationPlayer*>(&n);
    // Animations described on any other kind of node are passed over without a console line.
    if (!player) return;
    for (auto& [name, a] : anims.items()) {
        if (!a.is_object()) fail("animation " + name + " is not an object");
        Animation& anim = player->animation(name);
        anim.length = number(a, "length", 1.0);
        for (const json& t : list(a, "tracks")) {
            if (!t.is_object()) fail("a track of " + name + " is not an object");
            UpdateMode mode = text(t, "mode", "continuous") == "discrete" ? UpdateMode::Discrete
                                                                          : UpdateMode::Continuous;
            // Kept in a variable because it serves twice: to name the track and to pick the bound
            // for its keys.
            const std::string prop = text(t, "prop", "position");
            int idx = anim.addTrack(text(t, "path", "."), prop, mode);
            for (const json& k : list(t, "keys")) {
                // The order matters: the entry must be known to be a list of two before its first
                // element is looked at.
                if (!k.is_array() || k.size() != 2 || !k[0].is_number())
                    fail("a key of " + name + " is not [time, value]");
                std::optional<Value> v = valueFromJson(k[1]);
                if (!v) fail("a key of " + name + " holds " + kindName(k[1]));
                // Keys get the same bounds as plain properties, or an animation could ask for a
                // size that props may not. A key [0.5, [10, 20]] puts the point (10, 20) at 0.5.
                anim.tracks[idx].insertKey(k[0].get<double>(), bounded(prop, std::move(*v), where));
            }
        }
    }
}

}  // namespace engine
