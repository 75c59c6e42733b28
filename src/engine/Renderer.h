#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/AppInfo.h"
#include "engine/Color.h"
#include "engine/DrawList.h"
#include "engine/Node.h"
#include "engine/Vec2.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

class PictureBatch;
class ScaledCache;

inline constexpr int kLogicalWidth = 1024;
inline constexpr int kLogicalHeight = 600;

struct TextureInfo {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t id = 0;  // unique for the renderer's lifetime
    bool opaque = false;   // every pixel fully opaque: hides whatever it is drawn over
};

// A node to draw, where and at what depth: the order in which nodes are drawn.
struct DrawItem {
    Node* node;
    Transform t;
    int z;
    long order;
};

struct TextStyle {
    int size = 24;
    Color color = Color::white();
    int outline = 0;
    Color outlineColor = Color::black();
    int wrapWidth = 0;  // 0: break only at line breaks
    int align = 0;      // 0 left, 1 centre, 2 right
    bool operator==(const TextStyle&) const = default;
};

// A label's hold on the text it last drew: while its text and style stay the same, drawing
// it again skips building the cache key and looking it up. Owned by the label, by value.
class TextHandle {
  public:
    struct Entry;

  private:
    friend class Renderer;
    std::shared_ptr<Entry> entry_;
    std::string text_;
    TextStyle style_;
};

// A node's hold on the picture it last drew: while its path stays the same, drawing it
// again skips hashing the path. Owned by the node, by value; a handle of another renderer
// (or of one gone) is looked up anew.
class PictureHandle {
  private:
    friend class Renderer;
    std::weak_ptr<const void> owner_;
    std::string path_;
    TextureInfo info_;
};

// Draws the tree with one SDL renderer: textures cached by path, rendered text cached by
// content and style, everything in the 1024 x 600 logical space. Nodes draw into a list
// of commands (record) that is then carried out (execute), whole or in part.
class Renderer {
  public:
    Renderer(SDL_Renderer* r, const AppInfo& app);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* sdl() const { return r_; }

    // Paths are relative to the asset folder ("image/Cartes.png"); a missing picture is
    // reported once and drawn as nothing. While loads are deferred, a picture not decoded
    // yet is drawn as nothing and noted; beginLoads() starts decoding the noted ones side
    // by side and finishLoads() waits for them.
    TextureInfo texture(const std::string& path);
    // The same picture, reached through the handle while path is what it last held.
    TextureInfo texture(const std::string& path, PictureHandle& held);
    void deferLoads(bool on) { deferLoads_ = on; }
    void beginLoads();
    // False when nothing was loading.
    bool finishLoads();
    TextureInfo text(const std::string& s, const TextStyle& style);
    // The same texture, reached through the handle while s and style are what it last held.
    TextureInfo text(const std::string& s, const TextStyle& style, TextHandle& held);

    // Draws the part src of a texture into the local rectangle (x, y, w, h) of a node
    // whose global placement is t.
    void drawTexture(const TextureInfo& tex, const int src[4], const Transform& t, Vec2 localPos,
                     Vec2 size, bool flip = false);
    void fillRect(const Transform& t, Vec2 localPos, Vec2 size, Color c);

    void clear(Color c = Color::black());
    // What the tree draws, back to front, in place of drawing it.
    void record(Node& root, DrawList& out);
    // Only notes the pictures the tree would draw (text is not rendered): cheap.
    void sketch(Node& root);
    void execute(const DrawCommand& c);
    // On the screen, pictures drawn at a steady other size are kept scaled (see
    // ScaledCache); prepare() readies them before a frame is drawn.
    void keepScaledCopies();
    void prepare(const DrawList& frame);
    void present();

  private:
    TTF_Font* font(int size, bool fallback);
    SDL_Surface* renderTextSurface(const std::string& s, const TextStyle& st);
    TextureInfo adopt(SDL_Surface* s);
    void emit(DrawCommand& c);
    void snap(float dst[4]) const;
    void retireTexts();

    SDL_Renderer* r_;
    AppInfo app_;
    DrawList* recording_ = nullptr;
    std::vector<DrawItem> items_;
    const Node* drawing_ = nullptr;
    // The software renderer places every copy and fill at whole pixels, truncated: the
    // commands say so, and two frames that land on the same pixels compare equal.
    bool snap_ = false;
    bool sketching_ = false;
    std::unique_ptr<ScaledCache> scaled_;
    std::unique_ptr<PictureBatch> loading_;
    std::vector<std::string> loadingPaths_;
    std::uint64_t nextId_ = 1;
    bool deferLoads_ = false;
    std::vector<std::string> wanted_;
    // Text textures pushed out of the cache while a recorded list may still use them.
    std::vector<SDL_Texture*> retired_;
    // Pictures stay until the renderer goes: a handle on one stays good as long.
    std::unordered_map<std::string, TextureInfo> textures_;
    // Tells this renderer's picture handles from those of another.
    std::shared_ptr<const void> self_ = std::make_shared<int>(0);
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    using TextEntry = std::shared_ptr<TextHandle::Entry>;
    const TextEntry* findText(const std::string& s, const TextStyle& style);
    std::list<TextEntry> textLru_;
    std::unordered_map<std::string, std::list<TextEntry>::iterator> textIndex_;
};

// Where a picture or a sound named relative to the asset folder is found.
std::string assetPath(const AppInfo& app, const std::string& relative);

}  // namespace engine
