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
// Upright rectangles at least this wide are filled rather than copied from a texture: the
// software renderer's row fill costs more than a copy of the same row up to several hundred
// pixels (measured: the town's 180-pixel floor tiles took twice as long filled as copied).
constexpr float kMinFilledRect = 640.0f;
// Atlas pages: square, this many pixels a side, at most this many (chosen: 1 MiB each, and the
// town's pictures fit on two).
constexpr int kPageSize = 512;
constexpr size_t kMaxPages = 16;
// Pictures longer than this on either side get a texture of their own (chosen).
constexpr int kMaxOnPage = 128;
// Each picture on a page is framed by a copy of its own edge pixels, so that a turned or
// stretched copy, filtered, blends only with itself, as a texture of its own would.
constexpr int kPad = 1;
// A turn moves a picture's farthest corner by radius x angle; below half a pixel no player
// can tell two pictures apart. Turned pictures are made at steps of a whole number of degrees
// that divide a full turn, the coarsest that keeps under that for the picture's size.
constexpr float kHalfPixelDegrees = 0.5f * 180.0f / 3.14159265f;
constexpr int kAngleSteps[] = {1, 2, 3, 4, 5, 6, 8, 9, 10, 12, 15};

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

// The angle, in degrees, rounded to the coarsest step a player cannot tell from it for a
// picture of that size.
float SteppedAngle(float angle, int w, int h) {
  const float radius = 0.5f * std::sqrt(static_cast<float>(w * w + h * h));
  int step = 1;
  for (int candidate : kAngleSteps) {
    if (static_cast<float>(candidate) * radius <= kHalfPixelDegrees) step = candidate;
  }
  return std::round(angle / static_cast<float>(step)) * static_cast<float>(step);
}

// The shape's overall alpha: its pictures are made at full strength and faded when drawn.
float OverallAlpha(const DrawShape& s) {
  return std::max(s.fill.a, s.outlinePx > 0.0f ? s.outline.a : 0.0f);
}

Color WithAlpha(Color c, float a) {
  c.a = a;
  return c;
}

// SDL gives a texture its filtering from the scale-quality hint when it is made; setting it
// afterwards rebinds textures behind the renderer's back. So a sharp texture is made with the
// hint at "nearest" for the while, and the hint is put back.
template <typename Make>
SDL_Texture* MakeTexture(bool sharp, Make make) {
  if (!sharp) return make();
  const char* was = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
  const std::string before = was ? was : "";
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_Texture* texture = make();
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, was ? before.c_str() : nullptr);
  return texture;
}

}  // namespace

bool FrameRenderer::ShapeKey::operator==(const ShapeKey& o) const {
  return std::tie(shape, w, h, fill, outline, outlineQ, radiusQ, pointsHash, angle, pivotXQ,
                  pivotYQ, flips, sharp) == std::tie(o.shape, o.w, o.h, o.fill, o.outline,
                                                     o.outlineQ, o.radiusQ, o.pointsHash, o.angle,
                                                     o.pivotXQ, o.pivotYQ, o.flips, o.sharp);
}

size_t FrameRenderer::ShapeKeyHash::operator()(const ShapeKey& k) const {
  size_t h = static_cast<size_t>(k.shape);
  for (size_t v : {size_t(k.w), size_t(k.h), size_t(k.fill), size_t(k.outline), size_t(k.outlineQ),
                   size_t(k.radiusQ), k.pointsHash, size_t(k.angle), size_t(k.pivotXQ),
                   size_t(k.pivotYQ), size_t(k.flips), size_t(k.sharp)}) {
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
  for (auto& [key, c] : shapes_) Release(c);
  for (auto& [key, c] : texts_) Release(c);
  for (Page& p : pages_) SDL_DestroyTexture(p.texture);
}

void FrameRenderer::Draw(const DrawList& list, FontLibrary& fonts) {
  ++frame_;
  drawCalls_ = 0;
  SDL_RenderSetClipRect(renderer_, nullptr);
  // A camera whose opaque background covers the whole screen paints every pixel: the screen is
  // cleared to that colour instead of being cleared and then filled again.
  size_t first = 0;
  Color clear = list.backdrop;
  if (list.items.size() >= 2) {
    const auto* clip = std::get_if<DrawClip>(&list.items[0]);
    const auto* fill = std::get_if<DrawFill>(&list.items[1]);
    if (clip && fill && clip->enabled && clip->x <= 0 && clip->y <= 0 &&
        clip->x + clip->w >= list.width && clip->y + clip->h >= list.height &&
        fill->color.a >= 1.0f && fill->x <= 0.0f && fill->y <= 0.0f &&
        fill->x + fill->w >= static_cast<float>(list.width) &&
        fill->y + fill->h >= static_cast<float>(list.height)) {
      clear = fill->color;
      first = 2;
    }
  }
  SetColor(renderer_, clear);
  SDL_RenderClear(renderer_);
  if (first == 2) DrawItem(std::get<DrawClip>(list.items[0]), fonts);
  for (size_t i = first; i < list.items.size(); ++i) {
    std::visit([&](const auto& item) { DrawItem(item, fonts); }, list.items[i]);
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
  if (OverallAlpha(s) <= 0.0f) return;
  const uint8_t alpha = WithAlpha(Color::white(), FadeOf(s)).a8();
  if (software_ && (!upright || s.flipX || s.flipY)) {
    // Turned in steps a player cannot tell apart, so that a picture serves a while.
    ShapePlacement at = ShapePlacement::Turned(w, h, s.centerX * w / s.w, s.centerY * h / s.h,
                                               SteppedAngle(s.angle, w, h), s.flipX, s.flipY);
    const Cached* tex = ShapeTexture(s, at, false);
    if (!tex) return;
    SDL_Rect dst{Px(s.x + s.centerX - at.pivotInPictureX), Px(s.y + s.centerY - at.pivotInPictureY),
                 at.width, at.height};
    Copy(*tex, dst, 255, 255, 255, alpha);
    return;
  }
  // Upright, unflipped and unstretched, the picture lands pixel for pixel on whole pixels.
  const bool asItIs = upright && !s.flipX && !s.flipY && w == Px(s.w) && h == Px(s.h);
  const Cached* tex = ShapeTexture(s, ShapePlacement::Upright(w, h), asItIs && !software_);
  if (!tex) return;
  if (asItIs) {
    SDL_Rect dst{Px(s.x), Px(s.y), w, h};
    Copy(*tex, dst, 255, 255, 255, alpha);
    return;
  }
  SDL_RendererFlip flip = static_cast<SDL_RendererFlip>((s.flipX ? SDL_FLIP_HORIZONTAL : 0) |
                                                        (s.flipY ? SDL_FLIP_VERTICAL : 0));
  SDL_FRect dst{s.x, s.y, s.w, s.h};
  SDL_FPoint center{s.centerX, s.centerY};
  SetModulation(*tex, 255, 255, 255, alpha);
  ++drawCalls_;
  SDL_RenderCopyExF(renderer_, tex->texture, &tex->src, &dst, s.angle, &center, flip);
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
    const Cached* tex = ShapeTexture(dot, ShapePlacement::Upright(size, size), !software_);
    if (!tex) continue;
    SDL_Rect r{Px(d.x - size * 0.5f), Px(d.y - size * 0.5f), size, size};
    Copy(*tex, r, d.color.r8(), d.color.g8(), d.color.b8(), d.color.a8());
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
    SDL_Rect dst{Px(x), Px(y), tex->w, tex->h};
    Copy(*tex, dst, 255, 255, 255, c.a8());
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

float FrameRenderer::FadeOf(const DrawShape& s) const {
  // An accelerated renderer fades a picture for nothing, so a shape fading in or out keeps one
  // picture; the software renderer blends a faded copy far more slowly than a picture with
  // the alpha in it, so it gets the alpha in the picture.
  return software_ ? 1.0f : OverallAlpha(s);
}

const FrameRenderer::Cached* FrameRenderer::ShapeTexture(const DrawShape& s,
                                                         const ShapePlacement& at, bool sharp) {
  size_t pointsHash = 0;
  for (const Vector2& p : s.points) {
    pointsHash = Mix(pointsHash, std::hash<float>()(p.x));
    pointsHash = Mix(pointsHash, std::hash<float>()(p.y));
  }
  if (OverallAlpha(s) <= 0.0f) return nullptr;
  const float alpha = FadeOf(s);
  const Color fill = WithAlpha(s.fill, s.fill.a / alpha);
  const Color outline = WithAlpha(s.outline, s.outline.a / alpha);
  ShapeKey key{static_cast<int>(s.shape),
               at.boxWidth,
               at.boxHeight,
               Pack(fill),
               Pack(outline),
               Px(s.outlinePx * 4.0f),
               Px(s.radiusPx * 4.0f),
               pointsHash,
               Px(at.angle),
               Px(at.pivotX * 4.0f),
               Px(at.pivotY * 4.0f),
               (at.flipX ? 1 : 0) | (at.flipY ? 2 : 0),
               sharp};
  if (s.outlinePx <= 0.0f) key.outline = 0;
  if (s.shape != SpriteShape::RoundedRectangle) key.radiusQ = 0;
  auto it = shapes_.find(key);
  if (it == shapes_.end()) {
    bool opaque = false;
    SDL_Surface* surface = nullptr;
    if (alpha >= 1.0f) {
      surface = ShapeRaster::Render(s, at, opaque);
    } else {
      DrawShape full = s;
      full.fill = fill;
      full.outline = outline;
      surface = ShapeRaster::Render(full, at, opaque);
    }
    if (!surface) return nullptr;
    Cached made;
    if (!Store(surface, opaque, sharp, made)) return nullptr;
    made.lastUsed = frame_;
    it = shapes_.emplace(key, made).first;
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
    Cached made;
    // Text runs are always copied pixel for pixel at whole pixels.
    if (!Store(surface, false, !software_, made)) return nullptr;
    made.lastUsed = frame_;
    it = texts_.emplace(std::move(key), made).first;
  }
  it->second.lastUsed = frame_;
  return &it->second;
}

bool FrameRenderer::Store(SDL_Surface* surface, bool opaque, bool sharp, Cached& into) {
  into.w = surface->w;
  into.h = surface->h;
  into.opaque = opaque;
  SDL_Rect at{0, 0, 0, 0};
  int page = -1;
  // The software renderer draws each copy on its own whatever its texture, and keeps a
  // texture's blitter only while the texture's modulation stays put: it is faster with a
  // texture per picture.
  if (!software_ && surface->w <= kMaxOnPage && surface->h <= kMaxOnPage) {
    page = PlaceOnPage(surface->w + 2 * kPad, surface->h + 2 * kPad, sharp, at);
  }
  if (page >= 0) {
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (argb) {
      // The picture with its frame of repeated edge pixels, in one upload.
      const int w = surface->w;
      const int h = surface->h;
      const int pw = at.w;
      std::vector<uint32_t> framed(static_cast<size_t>(pw) * static_cast<size_t>(at.h));
      SDL_LockSurface(argb);
      for (int y = 0; y < at.h; ++y) {
        const int sy = std::clamp(y - kPad, 0, h - 1);
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(argb->pixels) + static_cast<ptrdiff_t>(sy) * argb->pitch);
        uint32_t* out = framed.data() + static_cast<size_t>(y) * static_cast<size_t>(pw);
        for (int x = 0; x < pw; ++x) out[x] = row[std::clamp(x - kPad, 0, w - 1)];
      }
      SDL_UnlockSurface(argb);
      if (argb != surface) SDL_FreeSurface(argb);
      if (SDL_UpdateTexture(pages_[static_cast<size_t>(page)].texture, &at, framed.data(),
                            pw * 4) == 0) {
        SDL_FreeSurface(surface);
        ++pages_[static_cast<size_t>(page)].live;
        into.texture = pages_[static_cast<size_t>(page)].texture;
        into.src = SDL_Rect{at.x + kPad, at.y + kPad, w, h};
        into.page = page;
        return true;
      }
    }
  }
  SDL_Texture* texture =
      MakeTexture(sharp, [&] { return SDL_CreateTextureFromSurface(renderer_, surface); });
  SDL_FreeSurface(surface);
  if (!texture) return false;
  into.texture = texture;
  into.src = SDL_Rect{0, 0, into.w, into.h};
  into.page = -1;
  return true;
}

int FrameRenderer::PlaceOnPage(int w, int h, bool sharp, SDL_Rect& at) {
  for (size_t i = 0;; ++i) {
    if (i == pages_.size()) {
      if (pages_.size() >= kMaxPages) return -1;
      SDL_Texture* texture = MakeTexture(sharp, [&] {
        return SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                 kPageSize, kPageSize);
      });
      if (!texture) return -1;
      // Clear to start with, so that nothing of an earlier use of the memory shows.
      std::vector<uint32_t> clear(static_cast<size_t>(kPageSize) * kPageSize, 0u);
      SDL_UpdateTexture(texture, nullptr, clear.data(), kPageSize * 4);
      Page made;
      made.texture = texture;
      made.sharp = sharp;
      pages_.push_back(made);
    }
    Page& p = pages_[i];
    if (p.sharp != sharp) continue;
    if (p.cursorX + w > kPageSize || h > p.shelfH) {
      // A new shelf under the last one, as tall as this picture.
      if (p.shelfY + p.shelfH + h > kPageSize || w > kPageSize) continue;
      if (p.shelfH > 0 || p.cursorX > 0) p.shelfY += p.shelfH;
      p.shelfH = h;
      p.cursorX = 0;
    }
    at = SDL_Rect{p.cursorX, p.shelfY, w, h};
    p.cursorX += w;
    return static_cast<int>(i);
  }
}

void FrameRenderer::Release(const Cached& c) {
  if (c.page < 0) {
    SDL_DestroyTexture(c.texture);
    return;
  }
  Page& p = pages_[static_cast<size_t>(c.page)];
  // An empty page is filled again from the top.
  if (--p.live == 0) p.shelfY = p.shelfH = p.cursorX = 0;
}

void FrameRenderer::SetModulation(const Cached& c, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  // A page's pictures share its modulation and blend mode: each copy sets its own.
  SDL_SetTextureColorMod(c.texture, r, g, b);
  SDL_SetTextureAlphaMod(c.texture, a);
  SDL_SetTextureBlendMode(c.texture,
                          c.opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void FrameRenderer::Copy(const Cached& c, const SDL_Rect& dst, uint8_t r, uint8_t g, uint8_t b,
                         uint8_t a) {
  SetModulation(c, r, g, b, a);
  ++drawCalls_;
  SDL_RenderCopy(renderer_, c.texture, &c.src, &dst);
}

void FrameRenderer::Evict() {
  bool crowded = shapes_.size() + texts_.size() > kMaxTextures;
  auto stale = [&](const Cached& c) {
    return crowded ? c.lastUsed != frame_ : frame_ - c.lastUsed > kUnusedFrames;
  };
  auto sweep = [&](auto& map) {
    for (auto it = map.begin(); it != map.end();) {
      if (stale(it->second)) {
        Release(it->second);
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
