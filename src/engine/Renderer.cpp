#include "engine/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/FontFile.h"
#include "engine/Log.h"
#include "engine/PictureLoader.h"
#include "engine/ScaledCache.h"

namespace engine {

// A cached text; it stays alive while a handle holds it, but only a live one is drawn.
struct TextHandle::Entry {
    std::string key;
    TextureInfo info;
    const Renderer* owner = nullptr;
    bool live = true;
    std::list<std::shared_ptr<Entry>>::iterator at;
};

namespace {

constexpr std::size_t kTextCacheSize = 600;

bool allGlyphs(TTF_Font* f, const std::string& s) {
    // Decode UTF-8 and ask the font for every code point.
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        Uint32 cp = c;
        int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
        if (extra) cp = c & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < s.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += 1 + extra;
        if (cp == '\n' || cp == ' ') continue;
        if (!TTF_GlyphIsProvided32(f, cp)) return false;
    }
    return true;
}

SDL_Color sdlColor(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// Drawn for every label of every frame: the style goes in as raw bytes before the text.
std::string styleKey(const std::string& s, const TextStyle& st) {
    const int whole[4] = {st.size, st.outline, st.wrapWidth, st.align};
    const Color colours[2] = {st.color, st.outlineColor};
    std::string key;
    key.reserve(sizeof whole + sizeof colours + s.size());
    key.append(reinterpret_cast<const char*>(whole), sizeof whole);
    for (const Color& c : colours) key.append({char(c.r), char(c.g), char(c.b), char(c.a)});
    return key += s;
}

// Only 32-bit pictures are looked into; any other with an alpha channel counts as see-through.
bool fullyOpaque(SDL_Surface* s) {
    const SDL_PixelFormat* f = s->format;
    if (SDL_HasColorKey(s)) return false;
    if (f->Amask == 0) return true;
    if (f->BytesPerPixel != 4) return false;
    bool opaque = true;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    for (int y = 0; y < s->h && opaque; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                    static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & f->Amask) != f->Amask) {
                opaque = false;
                break;
            }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return opaque;
}

}  // namespace

std::string assetPath(const AppInfo& app, const std::string& relative) {
    return (app.assets / relative).string();
}

Renderer::Renderer(SDL_Renderer* r, const AppInfo& app) : r_(r), app_(app) {
#ifdef __GLIBC__
    // Pictures are decoded on other threads into buffers freed here once they are
    // textures: with one heap for all threads that memory is reused for the frames' own
    // scratch surfaces instead of staying behind in per-thread heaps.
    mallopt(M_ARENA_MAX, 1);
#endif
    if (!TTF_WasInit()) TTF_Init();
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    snap_ = r_ && SDL_GetRendererInfo(r_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Renderer::~Renderer() {
    loading_.reset();
    scaled_.reset();
    retireTexts();
    for (auto& [k, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& c : textLru_) {
        if (c->info.texture) SDL_DestroyTexture(c->info.texture);
        c->live = false;
    }
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
}

TextureInfo Renderer::adopt(SDL_Surface* s) {
    TextureInfo info;
    if (!s) return info;
    info.texture = SDL_CreateTextureFromSurface(r_, s);
    info.width = s->w;
    info.height = s->h;
    info.id = nextId_++;
    info.opaque = fullyOpaque(s);
    SDL_FreeSurface(s);
    return info;
}

TextureInfo Renderer::texture(const std::string& path) {
    auto it = textures_.find(path);
    if (it != textures_.end()) return it->second;
    if (deferLoads_ || sketching_) {
        if (std::find(wanted_.begin(), wanted_.end(), path) == wanted_.end())
            wanted_.push_back(path);
        return {};
    }
    SDL_Surface* s = IMG_Load(assetPath(app_, path).c_str());
    if (!s) console("missing picture " + path);
    return textures_[path] = adopt(s);
}

TextureInfo Renderer::texture(const std::string& path, PictureHandle& held) {
    // Comparing owners leaves the shared count alone; the handle keeps its owner's record
    // alive, so no later renderer can be taken for the one it named.
    const bool mine = !held.owner_.owner_before(self_) && !self_.owner_before(held.owner_);
    if (held.info_.texture && mine && held.path_ == path) return held.info_;
    TextureInfo info = texture(path);
    if (info.texture) {
        held.owner_ = self_;
        held.path_ = path;
        held.info_ = info;
    }
    return info;
}

void Renderer::beginLoads() {
    if (loading_ || wanted_.empty()) return;
    loadingPaths_ = std::move(wanted_);
    wanted_.clear();
    std::vector<std::string> files;
    for (auto& p : loadingPaths_) files.push_back(assetPath(app_, p));
    loading_ = std::make_unique<PictureBatch>(std::move(files));
}

bool Renderer::finishLoads() {
    beginLoads();
    if (!loading_) return false;
    // Each picture becomes a texture as soon as it is decoded, while the rest decode.
    PictureBatch::Ready ready;
    while (loading_->next(ready)) {
        const std::string& path = loadingPaths_[ready.index];
        if (!ready.surface) console("missing picture " + path);
        textures_[path] = adopt(ready.surface);
    }
    loading_.reset();
    loadingPaths_.clear();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    return true;
}

TTF_Font* Renderer::font(int size, bool fallback) {
    auto key = std::make_pair(size, fallback);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    // A main font that cannot be opened is said once, at the first size asked for.
    bool firstMain = !fallback && std::none_of(fonts_.begin(), fonts_.end(),
                                               [](const auto& e) { return !e.first.second; });
    TTF_Font* f = openFontOrFallback((fallback ? app_.fallbackFont : app_.font).string(),
                                     app_.fallbackFont.string(), size, firstMain);
    fonts_[key] = f;
    return f;
}

SDL_Surface* Renderer::renderTextSurface(const std::string& s, const TextStyle& st) {
    TTF_Font* f = font(st.size, false);
    if (f && !allGlyphs(f, s)) f = font(st.size, true);
    if (!f) return nullptr;
    int align = st.align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                : st.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                : TTF_WRAPPED_ALIGN_LEFT;
    TTF_SetFontWrappedAlign(f, align);
    auto wrap = static_cast<Uint32>(std::max(0, st.wrapWidth));
    TTF_SetFontOutline(f, 0);
    SDL_Surface* inner = TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), sdlColor(st.color), wrap);
    if (!inner || st.outline <= 0) return inner;
    TTF_SetFontOutline(f, st.outline);
    SDL_Surface* outer =
        TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), sdlColor(st.outlineColor), wrap);
    TTF_SetFontOutline(f, 0);
    if (!outer) return inner;
    SDL_Rect at{st.outline, st.outline, inner->w, inner->h};
    SDL_SetSurfaceBlendMode(inner, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(inner, nullptr, outer, &at);
    SDL_FreeSurface(inner);
    return outer;
}

const Renderer::TextEntry* Renderer::findText(const std::string& s, const TextStyle& style) {
    if (s.empty() || sketching_) return nullptr;
    std::string key = styleKey(s, style);
    auto it = textIndex_.find(key);
    if (it != textIndex_.end()) {
        textLru_.splice(textLru_.begin(), textLru_, it->second);
        return &*it->second;
    }
    auto entry = std::make_shared<TextHandle::Entry>();
    entry->info = adopt(renderTextSurface(s, style));
    entry->owner = this;
    entry->key = std::move(key);
    textLru_.push_front(entry);
    entry->at = textLru_.begin();
    textIndex_[entry->key] = textLru_.begin();
    if (textLru_.size() > kTextCacheSize) {
        TextHandle::Entry& last = *textLru_.back();
        if (last.info.texture) retired_.push_back(last.info.texture);
        last.live = false;
        textIndex_.erase(last.key);
        textLru_.pop_back();
    }
    return &textLru_.front();
}

TextureInfo Renderer::text(const std::string& s, const TextStyle& style) {
    const TextEntry* e = findText(s, style);
    return e ? (*e)->info : TextureInfo{};
}

TextureInfo Renderer::text(const std::string& s, const TextStyle& style, TextHandle& held) {
    if (sketching_) return {};
    TextHandle::Entry* e = held.entry_.get();
    if (e && e->live && e->owner == this && held.style_ == style && held.text_ == s) {
        textLru_.splice(textLru_.begin(), textLru_, e->at);
        return e->info;
    }
    const TextEntry* found = findText(s, style);
    held.entry_ = found ? *found : nullptr;
    held.text_ = s;
    held.style_ = style;
    return found ? (*found)->info : TextureInfo{};
}

void Renderer::drawTexture(const TextureInfo& tex, const int src[4], const Transform& t,
                           Vec2 localPos, Vec2 size, bool flip) {
    if (!tex.texture) return;
    if (t.modulate.a == 0) {
        // Faded out, not gone: it may fade in again.
        if (recording_) recording_->faded.push_back(drawing_);
        return;
    }
    double sx = t.scale.x, sy = t.scale.y;
    bool flipX = flip != t.flipH;
    if (sx < 0) {
        sx = -sx;
        flipX = !flipX;
        localPos.x = -(localPos.x + size.x);
    }
    if (sy < 0) sy = -sy;
    Vec2 o = t.origin;
    SDL_FRect dst{static_cast<float>(o.x + localPos.x * sx),
                  static_cast<float>(o.y + localPos.y * sy), static_cast<float>(size.x * sx),
                  static_cast<float>(size.y * sy)};
    SDL_FPoint centre{static_cast<float>(-localPos.x * sx), static_cast<float>(-localPos.y * sy)};
    DrawCommand c;
    c.texture = tex.texture;
    c.textureId = tex.id;
    std::copy(src, src + 4, c.src);
    c.dst[0] = dst.x, c.dst[1] = dst.y, c.dst[2] = dst.w, c.dst[3] = dst.h;
    c.centre[0] = centre.x, c.centre[1] = centre.y;
    c.rotation = t.rotation;
    c.flip = flipX;
    c.color = t.modulate;
    c.opaque =
        tex.opaque && src[0] == 0 && src[1] == 0 && src[2] == tex.width && src[3] == tex.height;
    c.solid = tex.opaque;
    emit(c);
}

void Renderer::fillRect(const Transform& t, Vec2 localPos, Vec2 size, Color c) {
    Color m{static_cast<std::uint8_t>(c.r * t.modulate.r / 255),
            static_cast<std::uint8_t>(c.g * t.modulate.g / 255),
            static_cast<std::uint8_t>(c.b * t.modulate.b / 255),
            static_cast<std::uint8_t>(c.a * t.modulate.a / 255)};
    if (m.a == 0) {
        if (recording_ && c.a > 0) recording_->faded.push_back(drawing_);
        return;
    }
    Vec2 a = t.apply(localPos);
    Vec2 b = t.apply(localPos + size);
    DrawCommand fill;
    fill.dst[0] = static_cast<float>(std::min(a.x, b.x));
    fill.dst[1] = static_cast<float>(std::min(a.y, b.y));
    fill.dst[2] = static_cast<float>(std::abs(b.x - a.x));
    fill.dst[3] = static_cast<float>(std::abs(b.y - a.y));
    fill.color = m;
    fill.opaque = m.a == 255;
    fill.solid = fill.opaque;
    emit(fill);
}

void Renderer::snap(float dst[4]) const {
    if (!snap_) return;
    for (int i = 0; i < 4; ++i) dst[i] = static_cast<float>(static_cast<int>(dst[i]));
}

void Renderer::emit(DrawCommand& c) {
    std::copy(c.dst, c.dst + 4, c.at);
    snap(c.dst);
    if (!recording_) return execute(c);
    c.node = drawing_;
    c.computeBounds();
    recording_->commands.push_back(c);
}

namespace {

// What has no see-through pixel and is drawn upright at full strength is copied rather
// than blended: the same pixels, at a fraction of the software renderer's cost.
SDL_BlendMode blendFor(const DrawCommand& c) {
    bool copied = c.solid && c.color.a == 255 && c.rotation == 0 && !c.flip;
    return copied ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

}  // namespace

void Renderer::execute(const DrawCommand& c) {
    SDL_FRect dst{c.dst[0], c.dst[1], c.dst[2], c.dst[3]};
    const SDL_BlendMode blend = blendFor(c);
    if (!c.texture) {
        SDL_SetRenderDrawColor(r_, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_SetRenderDrawBlendMode(r_, blend);
        SDL_RenderFillRectF(r_, &dst);
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_Rect s{c.src[0], c.src[1], c.src[2], c.src[3]};
    SDL_Texture* kept = scaled_ ? scaled_->find(c) : nullptr;
    if (kept) {
        dst.w = static_cast<float>(static_cast<int>(dst.w));
        dst.h = static_cast<float>(static_cast<int>(dst.h));
        SDL_SetTextureColorMod(kept, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(kept, c.color.a);
        SDL_SetTextureBlendMode(kept, blend);
        SDL_RenderCopyF(r_, kept, nullptr, &dst);
        return;
    }
    SDL_FPoint centre{c.centre[0], c.centre[1]};
    SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
    SDL_SetTextureAlphaMod(c.texture, c.color.a);
    SDL_SetTextureBlendMode(c.texture, blend);
    SDL_RenderCopyExF(r_, c.texture, &s, &dst, c.rotation, &centre,
                      c.flip ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void Renderer::keepScaledCopies() {
    if (!scaled_) scaled_ = std::make_unique<ScaledCache>(r_);
}

void Renderer::prepare(const DrawList& frame) {
    if (scaled_) scaled_->prepare(frame);
}

void Renderer::retireTexts() {
    for (SDL_Texture* t : retired_) SDL_DestroyTexture(t);
    retired_.clear();
}

void Renderer::clear(Color c) {
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(r_);
}

namespace {

void collect(Node& n, const Transform& parent, int z, long& order, std::vector<DrawItem>& out) {
    if (!n.visible() || n.isQueuedForDeletion()) return;
    Transform t = parent.then(n);
    int myZ = z + n.zIndex;
    out.push_back({&n, t, myZ, order++});
    for (auto& c : n.children()) collect(*c, t, myZ, order, out);
}

}  // namespace

void Renderer::record(Node& root, DrawList& out) {
    // Text pushed out of the cache before this list was recorded is no longer used.
    retireTexts();
    // Kept from frame to frame, so that a frame allocates nothing here.
    std::vector<DrawItem>& items = items_;
    items.clear();
    long order = 0;
    collect(root, Transform{}, 0, order, items);
    // By depth, then in tree order: what a stable sort by depth gives, without its buffer.
    // Most screens draw at one depth, in tree order already.
    auto before = [](const DrawItem& a, const DrawItem& b) {
        return a.z != b.z ? a.z < b.z : a.order < b.order;
    };
    if (!std::is_sorted(items.begin(), items.end(), before))
        std::sort(items.begin(), items.end(), before);
    out.clear();
    out.wholePixels = snap_;
    recording_ = &out;
    for (auto& it : items) {
        drawing_ = it.node;
        it.node->draw(*this, it.t);
    }
    drawing_ = nullptr;
    recording_ = nullptr;
}

void Renderer::sketch(Node& root) {
    DrawList scratch;
    sketching_ = true;
    record(root, scratch);
    sketching_ = false;
}

void Renderer::present() {
    SDL_RenderPresent(r_);
}

}  // namespace engine
