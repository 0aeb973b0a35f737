#include "engine/render/FrameRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include "engine/render/ShapeRaster.h"

namespace engine {
namespace {

// Textures not drawn for this many frames are freed (chosen); past kMaxTextures, every
// texture not drawn in the current frame goes (chosen).
constexpr uint64_t kUnusedFrames = 120;
// How often (in frames) the caches are swept for such textures (chosen).
constexpr uint64_t kSweepEvery = 60;
constexpr size_t kMaxTextures = 4096;
// Shapes are rasterised at most this big and stretched beyond (chosen).
constexpr int kMaxShapePixels = 2048;
// Upright rectangles at least this wide are filled rather than copied from a texture: SDL's
// row fill has a high start-up cost per row that only pays off on long rows (measured).
constexpr float kMinFilledRect = 160.0f;

uint32_t Pack(Color c) {
  return (uint32_t{c.a8()} << 24) | (uint32_t{c.r8()} << 16) | (uint32_t{c.g8()} << 8) |
         uint32_t{c.b8()};
}

size_t Mix(size_t h, size_t v) {
  return h ^ (v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
}

// Opaque fills skip blending: the software renderer then fills rows directly, many times
// faster than blending each pixel.
void SetColor(SDL_Renderer* r, Color c) {
  uint8_t a = c.a8();
  SDL_SetRenderDrawBlendMode(r, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, c.r8(), c.g8(), c.b8(), a);
}

SDL_Color ToSdl(Color c) {
  return SDL_Color{c.r8(), c.g8(), c.b8(), c.a8()};
}

int Px(float v) {
  return static_cast<int>(std::lround(v));
}

}  // namespace

bool FrameRenderer::ShapeKey::operator==(const ShapeKey& o) const {
  return std::tie(shape, w, h, fill, outline, outlineQ, radiusQ, pointsHash, angle, pivotXQ,
                  pivotYQ, flips) == std::tie(o.shape, o.w, o.h, o.fill, o.outline, o.outlineQ,
                                              o.radiusQ, o.pointsHash, o.angle, o.pivotXQ,
                                              o.pivotYQ, o.flips);
}

size_t FrameRenderer::ShapeKeyHash::operator()(const ShapeKey& k) const {
  size_t h = static_cast<size_t>(k.shape);
  for (size_t v : {size_t(k.w), size_t(k.h), size_t(k.fill), size_t(k.outline), size_t(k.outlineQ),
                   size_t(k.radiusQ), k.pointsHash, size_t(k.angle), size_t(k.pivotXQ),
                   size_t(k.pivotYQ), size_t(k.flips)}) {
    h = Mix(h, v);
  }
  return h;
}

bool FrameRenderer::TextKey::operator==(const TextKey& o) const {
  return font == o.font && rgb == o.rgb && text == o.text;
}

size_t FrameRenderer::TextKeyHash::operator()(const TextKey& k) const {
  size_t h = std::hash<std::string>()(k.text);
  h = Mix(h, static_cast<size_t>(k.font.face) * 7919u + static_cast<size_t>(k.font.size));
  h = Mix(h, (k.font.bold ? 2u : 0u) | (k.font.italic ? 1u : 0u));
  return Mix(h, k.rgb);
}

FrameRenderer::FrameRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

FrameRenderer::~FrameRenderer() {
  for (auto& [key, c] : shapes_) SDL_DestroyTexture(c.texture);
  for (auto& [key, c] : texts_) SDL_DestroyTexture(c.texture);
}

void FrameRenderer::Draw(const DrawList& list, FontLibrary& fonts) {
  ++frame_;
  drawCalls_ = 0;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SetColor(renderer_, list.backdrop);
  SDL_RenderClear(renderer_);
  for (const engine::DrawItem& item : list.items) {
    std::visit([&](const auto& i) { DrawItem(i, fonts); }, item);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  Evict();
}

void FrameRenderer::DrawItem(const DrawFill& f, FontLibrary&) {
  SetColor(renderer_, f.color);
  SDL_FRect r{f.x, f.y, f.w, f.h};
  ++drawCalls_;
  SDL_RenderFillRectF(renderer_, &r);
}

void FrameRenderer::DrawItem(const DrawClip& c, FontLibrary&) {
  if (!c.enabled) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect r{c.x, c.y, c.w, c.h};
  SDL_RenderSetClipRect(renderer_, &r);
}

void FrameRenderer::DrawItem(const DrawShape& s, FontLibrary&) {
  if (s.w <= 0.0f || s.h <= 0.0f) return;
  bool upright = std::fabs(std::remainder(s.angle, 360.0f)) < 0.01f;
  if (s.shape == SpriteShape::Rectangle && upright && s.w >= kMinFilledRect) {
    // Big upright rectangles need no texture: filled directly.
    SDL_Rect box{Px(s.x), Px(s.y), std::max(1, Px(s.x + s.w) - Px(s.x)),
                 std::max(1, Px(s.y + s.h) - Px(s.y))};
    int ow = s.outlinePx > 0.0f ? std::max(1, Px(s.outlinePx)) : 0;
    ow = std::min({ow, box.w / 2 + 1, box.h / 2 + 1});
    if (ow > 0 && s.outline.a > 0.0f && s.fill.a >= 1.0f) {
      // Under an opaque fill the outline can be one box with the fill drawn over it.
      SetColor(renderer_, s.outline);
      ++drawCalls_;
      SDL_RenderFillRect(renderer_, &box);
      SDL_Rect inner{box.x + ow, box.y + ow, box.w - 2 * ow, box.h - 2 * ow};
      if (inner.w > 0 && inner.h > 0) {
        SetColor(renderer_, s.fill);
        ++drawCalls_;
        SDL_RenderFillRect(renderer_, &inner);
      }
    } else if (ow > 0 && s.outline.a > 0.0f) {
      SDL_Rect inner{box.x + ow, box.y + ow, box.w - 2 * ow, box.h - 2 * ow};
      SDL_Rect sides[4] = {{box.x, box.y, box.w, ow},
                           {box.x, box.y + box.h - ow, box.w, ow},
                           {box.x, box.y + ow, ow, box.h - 2 * ow},
                           {box.x + box.w - ow, box.y + ow, ow, box.h - 2 * ow}};
      SetColor(renderer_, s.outline);
      ++drawCalls_;
      SDL_RenderFillRects(renderer_, sides, 4);
      if (inner.w > 0 && inner.h > 0 && s.fill.a > 0.0f) {
        SetColor(renderer_, s.fill);
        ++drawCalls_;
        SDL_RenderFillRect(renderer_, &inner);
      }
    } else if (s.fill.a > 0.0f) {
      SetColor(renderer_, s.fill);
      ++drawCalls_;
      SDL_RenderFillRect(renderer_, &box);
    }
    return;
  }
  int w = std::clamp(Px(s.w), 1, kMaxShapePixels);
  int h = std::clamp(Px(s.h), 1, kMaxShapePixels);
  if (software_ && (!upright || s.flipX || s.flipY)) {
    // Turned in steps of a degree, so that a picture serves a while.
    ShapePlacement at = ShapePlacement::Turned(w, h, s.centerX * w / s.w, s.centerY * h / s.h,
                                               std::round(s.angle), s.flipX, s.flipY);
    const Cached* tex = ShapeTexture(s, at);
    if (!tex) return;
    SDL_Rect dst{Px(s.x + s.centerX - at.pivotInPictureX), Px(s.y + s.centerY - at.pivotInPictureY),
                 at.width, at.height};
    ++drawCalls_;
    SDL_RenderCopy(renderer_, tex->texture, nullptr, &dst);
    return;
  }
  const Cached* tex = ShapeTexture(s, ShapePlacement::Upright(w, h));
  if (!tex) return;
  if (upright && !s.flipX && !s.flipY && w == Px(s.w) && h == Px(s.h)) {
    SDL_Rect dst{Px(s.x), Px(s.y), w, h};
    ++drawCalls_;
    SDL_RenderCopy(renderer_, tex->texture, nullptr, &dst);
    return;
  }
  SDL_RendererFlip flip = static_cast<SDL_RendererFlip>((s.flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                                        (s.flipY ? SDL_FLIP_VERTICAL : 0));
  SDL_FRect dst{s.x, s.y, s.w, s.h};
  SDL_FPoint center{s.centerX, s.centerY};
  ++drawCalls_;
  SDL_RenderCopyExF(renderer_, tex->texture, nullptr, &dst, s.angle, &center, flip);
}

void FrameRenderer::DrawItem(const DrawParticles& p, FontLibrary&) {
  for (const DrawParticles::Dot& d : p.dots) {
    if (d.color.a <= 0.0f || d.size <= 0.0f) continue;
    int size = std::max(1, Px(d.size));
    if (!p.round || size <= 2) {
      SetColor(renderer_, d.color);
      SDL_Rect r{Px(d.x - size * 0.5f), Px(d.y - size * 0.5f), size, size};
      ++drawCalls_;
      SDL_RenderFillRect(renderer_, &r);
      continue;
    }
    DrawShape dot;
    dot.shape = SpriteShape::Ellipse;
    dot.fill = Color::white();
    const Cached* tex = ShapeTexture(dot, ShapePlacement::Upright(size, size));
    if (!tex) continue;
    SDL_SetTextureColorMod(tex->texture, d.color.r8(), d.color.g8(), d.color.b8());
    SDL_SetTextureAlphaMod(tex->texture, d.color.a8());
    SDL_Rect r{Px(d.x - size * 0.5f), Px(d.y - size * 0.5f), size, size};
    ++drawCalls_;
    SDL_RenderCopy(renderer_, tex->texture, nullptr, &r);
    SDL_SetTextureColorMod(tex->texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex->texture, 255);
  }
}

void FrameRenderer::DrawItem(const DrawStrip& s, FontLibrary&) {
  if (s.vertices.empty() || s.indices.empty()) return;
  std::vector<SDL_Vertex> v;
  v.reserve(s.vertices.size());
  for (const DrawStrip::Vertex& sv : s.vertices) {
    v.push_back(SDL_Vertex{SDL_FPoint{sv.x, sv.y}, ToSdl(sv.color), SDL_FPoint{0.0f, 0.0f}});
  }
  ++drawCalls_;
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), s.indices.data(),
                     static_cast<int>(s.indices.size()));
}

void FrameRenderer::DrawItem(const DrawText& t, FontLibrary& fonts) {
  if (!t.layout || t.color.a <= 0.0f) return;
  if (t.shadow && t.shadowColor.a > 0.0f) {
    Color shadow = t.shadowColor;
    shadow.a *= t.color.a;
    DrawTextPass(t, fonts, t.shadowDx, t.shadowDy, &shadow);
  }
  DrawTextPass(t, fonts, 0.0f, 0.0f, nullptr);
}

void FrameRenderer::DrawTextPass(const DrawText& t, FontLibrary& fonts, float dx, float dy,
                                 const Color* only) {
  for (const TextRun& run : t.layout->runs) {
    Color c = only ? *only
              : run.color
                  ? Color(run.color->r, run.color->g, run.color->b, run.color->a * t.color.a)
                  : t.color;
    if (c.a <= 0.0f) continue;
    float x = t.x + run.x + dx;
    float y = t.y + run.y + dy;
    if (run.quad && t.quadMaterial) {
      // The glyph casts no shadow of its own: it is a button, not lettering.
      if (!only) DrawMaterialQuad(t, run, x, y, c.a, fonts);
      continue;
    }
    if (run.quad) {
      // A quad is drawn as a small rounded tile in the text's colour (proportions chosen).
      DrawShape box;
      box.shape = SpriteShape::RoundedRectangle;
      box.x = x;
      box.y = y;
      box.w = run.width;
      box.h = run.height;
      box.radiusPx = run.height * 0.25f;
      box.fill = c;
      box.outline = Color(0.0f, 0.0f, 0.0f, c.a * 0.6f);
      box.outlinePx = std::max(1.0f, run.height * 0.08f);
      DrawItem(box, fonts);
      continue;
    }
    const Cached* tex = TextTexture(run.font, run.text, c, fonts);
    if (!tex) continue;
    SDL_SetTextureAlphaMod(tex->texture, c.a8());
    SDL_Rect dst{Px(x), Px(y), tex->w, tex->h};
    ++drawCalls_;
    SDL_RenderCopy(renderer_, tex->texture, nullptr, &dst);
  }
}

void FrameRenderer::DrawMaterialQuad(const DrawText& t, const TextRun& run, float x, float y,
                                     float alpha, FontLibrary& fonts) {
  const Material& m = *t.quadMaterial;
  const Sprite& look = m.look;
  const float unit = look.size.y > 0.0f ? run.height / look.size.y : 1.0f;
  DrawShape shape;
  shape.shape = look.shape;
  shape.x = x;
  shape.y = y;
  shape.w = run.width;
  shape.h = run.height;
  shape.fill = look.fill;
  shape.fill.a *= alpha;
  shape.outline = look.outline;
  shape.outline.a *= alpha;
  shape.outlinePx = look.outlineWidth > 0.0f ? std::max(1.0f, look.outlineWidth * unit) : 0.0f;
  shape.radiusPx = look.cornerRadius * unit;
  shape.points = look.points;
  DrawItem(shape, fonts);
  if (!t.quadLabel) return;
  DrawText label;
  label.layout = t.quadLabel;
  label.x = std::round(x + (run.width - t.quadLabel->width) * 0.5f);
  label.y = std::round(y + (run.height - t.quadLabel->height) * 0.5f);
  label.color = m.labelColor;
  label.color.a *= alpha;
  DrawTextPass(label, fonts, 0.0f, 0.0f, nullptr);
}

const FrameRenderer::Cached* FrameRenderer::ShapeTexture(const DrawShape& s,
                                                         const ShapePlacement& at) {
  size_t pointsHash = 0;
  for (const Vector2& p : s.points) {
    pointsHash = Mix(pointsHash, std::hash<float>()(p.x));
    pointsHash = Mix(pointsHash, std::hash<float>()(p.y));
  }
  ShapeKey key{static_cast<int>(s.shape),
               at.boxWidth,
               at.boxHeight,
               Pack(s.fill),
               Pack(s.outline),
               Px(s.outlinePx * 4.0f),
               Px(s.radiusPx * 4.0f),
               pointsHash,
               Px(at.angle),
               Px(at.pivotX * 4.0f),
               Px(at.pivotY * 4.0f),
               (at.flipX ? 1 : 0) | (at.flipY ? 2 : 0)};
  if (s.outlinePx <= 0.0f) key.outline = 0;
  if (s.shape != SpriteShape::RoundedRectangle) key.radiusQ = 0;
  auto it = shapes_.find(key);
  if (it == shapes_.end()) {
    bool opaque = false;
    SDL_Surface* surface = ShapeRaster::Render(s, at, opaque);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    // Opaque pictures are copied, not blended: much faster in the software renderer.
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    it = shapes_.emplace(key, Cached{texture, at.width, at.height, frame_}).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

const FrameRenderer::Cached* FrameRenderer::TextTexture(const FontKey& font,
                                                        const std::string& text, Color color,
                                                        FontLibrary& fonts) {
  if (text.empty()) return nullptr;
  TextKey key{font, Pack(Color(color.r, color.g, color.b, 1.0f)), text};
  auto it = texts_.find(key);
  if (it == texts_.end()) {
    TTF_Font* f = fonts.Get(font);
    if (!f) return nullptr;
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{color.r8(), color.g8(), color.b8(), 255});
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    int w = surface->w;
    int h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    it = texts_.emplace(std::move(key), Cached{texture, w, h, frame_}).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

void FrameRenderer::Evict() {
  bool crowded = shapes_.size() + texts_.size() > kMaxTextures;
  auto stale = [&](const Cached& c) {
    return crowded ? c.lastUsed != frame_ : frame_ - c.lastUsed > kUnusedFrames;
  };
  auto sweep = [&](auto& map) {
    for (auto it = map.begin(); it != map.end();) {
      if (stale(it->second)) {
        SDL_DestroyTexture(it->second.texture);
        it = map.erase(it);
      } else {
        ++it;
      }
    }
  };
  if (!crowded && frame_ % kSweepEvery != 0) return;
  sweep(shapes_);
  sweep(texts_);
}

}  // namespace engine
