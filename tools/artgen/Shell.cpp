/*
 * Renders a shell of ellipsoids by casting parallel rays, one pixel at a time, and paints the
 * result on the canvas as an image. drawShell finds the screen box, rasterise fills it with colour
 * and coverage, and the outline and seams are then worked out from those finished pixels. A first
 * pass with one ray per pixel finds the flat areas, so that only edges get the costly sampling.
 * Colours are carried premultiplied by alpha from sampling to the final image, as cairo's ARGB32
 * format needs. The ray parameter doubles as depth, and larger means nearer to the viewer.
 */
#include "Shell.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace artgen {

namespace {

constexpr int kSamples = 3;

struct Hit {
    Surface surface;
    Vec3 normalView;
    double depth;
};

// Solves the quadratic for a view ray against one ellipsoid, relative to its centre. The ray runs
// along view +z, so the plus root is the near side and the minus root the far one. For a sphere of
// radius 10 hit in the middle, A is 0.01, B 0 and C -1, giving t = 10 or -10. The radii must not
// be zero, because they are divisors.
std::optional<Hit> castOne(const Projector& proj, const Ellipsoid& e, int index, Vec3 viewPoint,
                           bool far) {
    const Vec3 a = proj.toObject(viewPoint) - e.centre;
    const Vec3 d = proj.toObject({0, 0, 1});
    const Vec3 r2{e.radii.x * e.radii.x, e.radii.y * e.radii.y, e.radii.z * e.radii.z};
    const double A = d.x * d.x / r2.x + d.y * d.y / r2.y + d.z * d.z / r2.z;
    const double B = 2 * (a.x * d.x / r2.x + a.y * d.y / r2.y + a.z * d.z / r2.z);
    const double C = a.x * a.x / r2.x + a.y * a.y / r2.y + a.z * a.z / r2.z - 1;
    const double disc = B * B - 4 * A * C;
    if (disc < 0) return std::nullopt;
    const double t = (-B + (far ? -1 : 1) * std::sqrt(disc)) / (2 * A);
    const Vec3 p = a + d * t;
    Hit h;
    h.surface.part = index;
    h.surface.unit = {p.x / e.radii.x, p.y / e.radii.y, p.z / e.radii.z};
    h.surface.theta = std::atan2(h.surface.unit.x, h.surface.unit.z);
    // Rounding can push unit.y slightly past 1, where asin would return NaN.
    h.surface.phi = std::asin(std::clamp(h.surface.unit.y, -1.0, 1.0));
    h.surface.object = p + e.centre;
    // Dividing by the squared radii gives the gradient of the ellipsoid, which is its true normal;
    // the direction from the centre would be right only for a sphere.
    h.normalView = proj.toView(Vec3{p.x / r2.x, p.y / r2.y, p.z / r2.z}.normalized());
    h.depth = t;
    return h;
}

// Casts rays through screen points; each part is skipped quickly when the
// point lies outside the circle that bounds its projection.
class Tracer {
  public:
    // Keeps references to the projector and the shell, so both must outlive the tracer. The
    // bounding radii are stored squared to spare a square root per sample.
    Tracer(const Projector& proj, const Shell& shell) : proj_(proj), shell_(shell) {
        for (const Ellipsoid& e : shell.parts) {
            const double r = std::max({e.radii.x, e.radii.y, e.radii.z}) * proj.scale() + 1;
            bounds_.push_back({proj.toScreen(e.centre), r * r});
        }
    }

    // The nearest painted point along the ray: palette slot and view normal.
    std::optional<std::pair<int, Vec3>> sample(Vec2 s) const {
        const Vec3 v = proj_.screenToView(s);
        std::optional<std::pair<int, Vec3>> best;
        double bestDepth = -1e9;
        for (std::size_t i = 0; i < shell_.parts.size(); ++i) {
            const Vec2 d = s - bounds_[i].first;
            if (d.x * d.x + d.y * d.y > bounds_[i].second) continue;
            const auto hit =
                castOne(proj_, shell_.parts[i], static_cast<int>(i), v, shell_.backOnly);
            // Depth is checked before painting, so the painter function is not called for hidden
            // points.
            if (!hit || hit->depth <= bestDepth) continue;
            const int slot = shell_.paint(hit->surface);
            // An empty slot leaves bestDepth alone, so another part behind the hole can still
            // show. The other side of the same ellipsoid is not tried.
            if (slot < 0) continue;
            bestDepth = hit->depth;
            best = std::make_pair(slot, hit->normalView);
        }
        return best;
    }

    // A sample reduced to what its colour depends on: slot and light band.
    int key(Vec2 s) const {
        const auto hit = sample(s);
        if (!hit) return -1;
        // There are three bands, so the numbers cannot clash: slot 2 in band 1 gives 7, and a miss
        // is -1.
        return hit->first * 3 + band(hit->second);
    }

    static int band(Vec3 normal) {
        // The normal is in view space, so the light stays fixed to the viewer and does not turn
        // with the object.
        const double lit = normal.dot(lightDirection());
        return lit < 0.05 ? 0 : lit > 0.93 ? 2 : 1;
    }

    const Shell& shell() const { return shell_; }

  private:
    const Projector& proj_;
    const Shell& shell_;
    std::vector<std::pair<Vec2, double>> bounds_;
};

struct Box {
    int x0, y0, w, h;
};

Box screenBox(const Projector& proj, const Shell& shell, double margin) {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const Ellipsoid& e : shell.parts) {
        const Vec2 c = proj.toScreen(e.centre);
        const double r = std::max({e.radii.x, e.radii.y, e.radii.z}) * proj.scale() + margin;
        x0 = std::min(x0, c.x - r);
        y0 = std::min(y0, c.y - r);
        x1 = std::max(x1, c.x + r);
        y1 = std::max(y1, c.y + r);
    }
    // With no parts the limits keep their starting values and the width comes out negative, which
    // drawShell treats as nothing to draw.
    const int ix = static_cast<int>(std::floor(x0));
    const int iy = static_cast<int>(std::floor(y0));
    return {ix, iy, static_cast<int>(std::ceil(x1)) - ix, static_cast<int>(std::ceil(y1)) - iy};
}

struct Pixel {
    double r = 0, g = 0, b = 0, cover = 0;
    int slot = -1;
};

Rgb bandColour(const Shell& shell, int slot, int band) {
    // The slot is not checked here, so a painter must return only indices that exist in the
    // palette, or a negative number.
    const Rgb base = shell.palette[static_cast<std::size_t>(slot)];
    return band == 0 ? base.shade(shell.shadow) : band == 2 ? base.tint(0.28) : base;
}

// Colour of one pixel from n x n samples.
Pixel shadePixel(const Tracer& tracer, Vec2 corner, int n) {
    Pixel px;
    int counts[16] = {};
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            // Samples sit at the centres of an n x n grid. With n = 1 that is the pixel centre,
            // the same point the key was taken from.
            const Vec2 s{corner.x + (i + 0.5) / n, corner.y + (j + 0.5) / n};
            const auto hit = tracer.sample(s);
            if (!hit) continue;
            const Rgb col = bandColour(tracer.shell(), hit->first, Tracer::band(hit->second));
            px.r += col.r * col.a;
            px.g += col.g * col.a;
            px.b += col.b * col.a;
            px.cover += col.a;
            // Slots from 16 upward still give colour but are not counted, so they cannot become
            // the pixel's slot and draw no seams.
            if (hit->first < 16) ++counts[hit->first];
        }
    }
    // Misses count in the divisor, which makes cover the share of the pixel that is filled: 6
    // opaque hits out of 9 give 0.667.
    const double total = n * n;
    px.r /= total;
    px.g /= total;
    px.b /= total;
    px.cover /= total;
    px.slot = static_cast<int>(std::max_element(counts, counts + 16) - counts);
    if (counts[px.slot] == 0) px.slot = -1;
    return px;
}

// Pixels whose neighbourhood is all one key need one sample; the others,
// along edges and light bands, are supersampled.
std::vector<Pixel> rasterise(const Tracer& tracer, const Box& b) {
    std::vector<int> keys(static_cast<std::size_t>(b.w * b.h));
    for (int y = 0; y < b.h; ++y) {
        for (int x = 0; x < b.w; ++x) {
            keys[static_cast<std::size_t>(y * b.w + x)] =
                tracer.key({b.x0 + x + 0.5, b.y0 + y + 0.5});
        }
    }
    const auto keyAt = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= b.w || y >= b.h) return -1;
        return keys[static_cast<std::size_t>(y * b.w + x)];
    };
    std::vector<Pixel> px(keys.size());
    for (int y = 0; y < b.h; ++y) {
        for (int x = 0; x < b.w; ++x) {
            const int k = keyAt(x, y);
            bool even = true;
            for (int dy = -1; dy <= 1 && even; ++dy) {
                for (int dx = -1; dx <= 1 && even; ++dx) even = keyAt(x + dx, y + dy) == k;
            }
            // An empty pixel is skipped only if its neighbours are empty too; otherwise an edge
            // may cross it, and it is sampled in full.
            if (even && k < 0) continue;
            const Vec2 corner{static_cast<double>(b.x0 + x), static_cast<double>(b.y0 + y)};
            px[static_cast<std::size_t>(y * b.w + x)] =
                shadePixel(tracer, corner, even ? 1 : kSamples);
        }
    }
    return px;
}

// Offsets of a disc of the outline's radius, with their edge weights.
struct Offset {
    int dx, dy;
    double weight;
};

std::vector<Offset> discOf(double radius) {
    std::vector<Offset> disc;
    const int r = static_cast<int>(std::ceil(radius));
    for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
            const double d = std::hypot(dx, dy);
            // The weight fades over the last pixel, which keeps the outline's edge smooth. For a
            // radius of 3.2 it is 1 up to distance 2.7, 0.7 at 3 and 0 at 3.7.
            if (d <= radius + 0.5) disc.push_back({dx, dy, std::clamp(radius + 0.5 - d, 0.0, 1.0)});
        }
    }
    return disc;
}

// The strongest weighted coverage within the disc, that is, how much ink a pixel gets from the
// filled area near it. Neighbours outside the box are ignored.
double dilated(const std::vector<Pixel>& px, const Box& b, int x, int y,
               const std::vector<Offset>& disc) {
    double best = 0;
    for (const Offset& o : disc) {
        const int xx = x + o.dx, yy = y + o.dy;
        if (xx < 0 || yy < 0 || xx >= b.w || yy >= b.h) continue;
        best = std::max(best, px[static_cast<std::size_t>(yy * b.w + xx)].cover * o.weight);
        if (best >= 1) break;
    }
    return best;
}

// Compares only with the right and lower neighbours, so a border is marked on one side and stays
// thin. Empty neighbours do not count, since the silhouette belongs to the outline.
bool seamAt(const std::vector<Pixel>& px, const Box& b, int x, int y) {
    const Pixel& p = px[static_cast<std::size_t>(y * b.w + x)];
    if (p.slot < 0 || x + 1 >= b.w || y + 1 >= b.h) return false;
    const Pixel& right = px[static_cast<std::size_t>(y * b.w + x + 1)];
    const Pixel& down = px[static_cast<std::size_t>((y + 1) * b.w + x)];
    return (right.slot >= 0 && right.slot != p.slot) || (down.slot >= 0 && down.slot != p.slot);
}

void writePixel(unsigned char* row, int x, double r, double g, double b, double a) {
    const auto byte = [](double v) {
        return static_cast<std::uint32_t>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5);
    };
    // ARGB32 is a 32-bit value in native byte order with alpha on top, so it is written as one
    // integer, not as separate bytes. The colours passed in must already be premultiplied.
    const std::uint32_t v = (byte(a) << 24) | (byte(r) << 16) | (byte(g) << 8) | byte(b);
    reinterpret_cast<std::uint32_t*>(row)[x] = v;
}

}  // namespace

// The inverse of the angles computed in castOne: theta 0 and phi 0 give the frontmost point, at
// +z.
Vec3 onEllipsoid(const Ellipsoid& e, double theta, double phi) {
    return e.centre + Vec3{e.radii.x * std::cos(phi) * std::sin(theta), e.radii.y * std::sin(phi),
                           e.radii.z * std::cos(phi) * std::cos(theta)};
}

Vec3 normalOn(const Ellipsoid& e, double theta, double phi) {
    const Vec3 u{std::cos(phi) * std::sin(theta), std::sin(phi), std::cos(phi) * std::cos(theta)};
    return Vec3{u.x / e.radii.x, u.y / e.radii.y, u.z / e.radii.z}.normalized();
}

void drawShell(const Canvas& c, const Projector& proj, const Shell& shell) {
    // The margin leaves room for the outline, which reaches at most half a pixel beyond its
    // radius.
    const Box b = screenBox(proj, shell, shell.outline + 2);
    if (b.w <= 0 || b.h <= 0) return;
    const Tracer tracer(proj, shell);
    const std::vector<Pixel> px = rasterise(tracer, b);
    const std::vector<Offset> disc = discOf(shell.outline);
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> layer(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, b.w, b.h), &cairo_surface_destroy);
    // Cairo requires a flush before its pixels are touched directly, and mark_dirty afterwards,
    // before the surface is used as a source.
    cairo_surface_flush(layer.get());
    unsigned char* data = cairo_image_surface_get_data(layer.get());
    const int stride = cairo_image_surface_get_stride(layer.get());
    for (int y = 0; y < b.h; ++y) {
        for (int x = 0; x < b.w; ++x) {
            const Pixel& p = px[static_cast<std::size_t>(y * b.w + x)];
            unsigned char* row = data + y * stride;
            if (shell.seams && seamAt(px, b, x, y)) {
                writePixel(row, x, kInk.r * p.cover, kInk.g * p.cover, kInk.b * p.cover, p.cover);
                continue;
            }
            const double ink =
                shell.outline > 0 && p.cover < 0.999 ? dilated(px, b, x, y, disc) : 0;
            // Ink fills only what the colour leaves free, as if it lay behind the shape. Coverage
            // 0.6 with full ink adds 0.4 of ink, and the pixel ends up opaque.
            const double inkA = ink * (1 - p.cover);
            writePixel(row, x, p.r + kInk.r * inkA, p.g + kInk.g * inkA, p.b + kInk.b * inkA,
                       p.cover + inkA);
        }
    }
    cairo_surface_mark_dirty(layer.get());
    Saved s(c);
    cairo_set_source_surface(c.cr(), layer.get(), b.x0, b.y0);
    cairo_paint(c.cr());
}

}  // namespace artgen
