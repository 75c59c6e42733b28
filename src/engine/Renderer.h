#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/AppInfo.h"
#include "engine/Color.h"
#include "engine/Node.h"
#include "engine/Vec2.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

inline constexpr int kLogicalWidth = 1024;
inline constexpr int kLogicalHeight = 600;

struct TextureInfo {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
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

// Draws the tree with one SDL renderer: textures cached by path, rendered text cached by
// content and style, everything in the 1024 x 600 logical space.
class Renderer {
  public:
    Renderer(SDL_Renderer* r, const AppInfo& app);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* sdl() const { return r_; }

    // Paths are relative to the asset folder ("image/Cartes.png"); a missing picture is
    // reported once and drawn as nothing.
    TextureInfo texture(const std::string& path);
    TextureInfo text(const std::string& s, const TextStyle& style);

    // Draws the part src of a texture into the local rectangle (x, y, w, h) of a node
    // whose global placement is t.
    void drawTexture(const TextureInfo& tex, const int src[4], const Transform& t, Vec2 localPos,
                     Vec2 size, bool flip = false);
    void fillRect(const Transform& t, Vec2 localPos, Vec2 size, Color c);

    void clear(Color c = Color::black());
    void drawTree(Node& root);
    void present();

  private:
    TTF_Font* font(int size, bool fallback);
    SDL_Surface* renderTextSurface(const std::string& s, const TextStyle& st);

    SDL_Renderer* r_;
    AppInfo app_;
    std::unordered_map<std::string, TextureInfo> textures_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    struct CachedText {
        std::string key;
        TextureInfo info;
    };
    std::list<CachedText> textLru_;
    std::unordered_map<std::string, std::list<CachedText>::iterator> textIndex_;
};

// Where a picture or a sound named relative to the asset folder is found.
std::string assetPath(const AppInfo& app, const std::string& relative);

}  // namespace engine
