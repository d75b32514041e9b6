#include "engine/render/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kFar = 1e20;
constexpr int kMaxSize = 4096;
constexpr int kSolidSize = 8;
/// The solid block's cell: its ink fills the lower left, and no glyph comes nearer than an 8-texel mip
/// block, so small text (drawn from the coarser mips) never reads the block as ink beside its first letters.
constexpr int kSolidCell = 2 * kSolidSize;

/// Squared distance from each cell to the nearest cell where f is 0 (Felzenszwalb and Huttenlocher).
void DistanceTransform1D(const double* f, int n, double* d, int* v, double* z) {
    int k = 0;
    v[0] = 0;
    z[0] = -kFar;
    z[1] = kFar;
    for (int q = 1; q < n; ++q) {
        double s = ((f[q] + double(q) * q) - (f[v[k]] + double(v[k]) * v[k])) / (2.0 * q - 2.0 * v[k]);
        while (s <= z[k]) {
            --k;
            s = ((f[q] + double(q) * q) - (f[v[k]] + double(v[k]) * v[k])) / (2.0 * q - 2.0 * v[k]);
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = kFar;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q) ++k;
        d[q] = double(q - v[k]) * (q - v[k]) + f[v[k]];
    }
}

/// In place: a grid of 0 (sites) and kFar becomes squared distances to the nearest site.
void DistanceTransform2D(std::vector<double>& grid, int w, int h) {
    const int n = std::max(w, h);
    std::vector<double> f(n), d(n), z(n + 1);
    std::vector<int> v(n);
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) f[y] = grid[y * w + x];
        DistanceTransform1D(f.data(), h, d.data(), v.data(), z.data());
        for (int y = 0; y < h; ++y) grid[y * w + x] = d[y];
    }
    for (int y = 0; y < h; ++y) {
        DistanceTransform1D(&grid[y * w], w, d.data(), v.data(), z.data());
        std::copy(d.begin(), d.begin() + w, grid.begin() + y * w);
    }
}

}  // namespace

GlyphAtlas::GlyphAtlas() : alpha_(static_cast<size_t>(width_) * height_, 0) {
    for (int y = 0; y < kSolidSize; ++y) {
        std::fill_n(alpha_.begin() + y * width_, kSolidSize, uint8_t{255});
    }
    shelfX_ = kSolidCell;
    shelfHeight_ = kSolidCell - 1;  // the next shelf starts at kSolidCell
    dirty_ = true;
    texture_ = Texture::FromPixels(1, 1, {255, 255, 255, 0});
    Flush();
}

bool GlyphAtlas::Add(const uint8_t* coverage, int width, int height, int pitch, int supersample,
                     AtlasRect& placed) {
    const int s = supersample;
    const int pad = kSpread * s;
    const int w = (width + 2 * pad + s - 1) / s, h = (height + 2 * pad + s - 1) / s;
    if (!Reserve(w, h, placed)) return false;

    // Distances at the fine resolution, from each pixel's centre to the outline.
    const int fw = w * s, fh = h * s;
    std::vector<double> toInside(static_cast<size_t>(fw) * fh, kFar), toOutside(toInside.size(), 0.0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (coverage[y * pitch + x] >= 128) {
                const size_t i = static_cast<size_t>(y + pad) * fw + (x + pad);
                toInside[i] = 0;
                toOutside[i] = kFar;
            }
        }
    }
    DistanceTransform2D(toInside, fw, fh);
    DistanceTransform2D(toOutside, fw, fh);

    // Each stored texel averages a block of fine pixels; the field is near linear over it.
    for (int by = 0; by < h; ++by) {
        for (int bx = 0; bx < w; ++bx) {
            double sum = 0;
            for (int y = by * s; y < (by + 1) * s; ++y) {
                for (int x = bx * s; x < (bx + 1) * s; ++x) {
                    const size_t i = static_cast<size_t>(y) * fw + x;
                    sum += toInside[i] == 0 ? std::sqrt(toOutside[i]) - 0.5 : 0.5 - std::sqrt(toInside[i]);
                }
            }
            const double distance = sum / (s * s) / s;  // in stored pixels, positive inside
            const double value = std::clamp(0.5 + distance / (2.0 * kSpread), 0.0, 1.0);
            // Image rows run down, atlas rows up.
            const size_t at = static_cast<size_t>(placed.y + h - 1 - by) * width_ + placed.x + bx;
            alpha_[at] = static_cast<uint8_t>(std::lround(value * 255));
        }
    }
    dirty_ = true;
    return true;
}

bool GlyphAtlas::Reserve(int w, int h, AtlasRect& out) {
    if (w + 1 > width_) return false;
    if (shelfX_ + w + 1 > width_) {
        shelfY_ += shelfHeight_ + 1;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    while (shelfY_ + h + 1 > height_) {
        if (height_ >= kMaxSize) return false;
        Grow();
    }
    out = {shelfX_, shelfY_, w, h};
    shelfX_ += w + 1;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

void GlyphAtlas::Grow() {
    // Rows count from the bottom, so new rows go on top and every glyph keeps its texels.
    height_ *= 2;
    alpha_.resize(static_cast<size_t>(width_) * height_, 0);
}

void GlyphAtlas::Flush() {
    if (!dirty_) return;
    dirty_ = false;
    std::vector<uint8_t> rgba(alpha_.size() * 4, 255);
    for (size_t i = 0; i < alpha_.size(); ++i) rgba[i * 4 + 3] = alpha_[i];
    texture_->SetPixels(width_, height_, std::move(rgba));
}

}  // namespace engine
