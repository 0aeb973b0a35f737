#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/ShapeRaster.h"

namespace engine {

// Draws a DrawList with one SDL renderer: the window's, or a software renderer over an
// off-screen surface for screenshots and benchmarks, so both show the same picture. Shapes and
// text runs are rasterised once into pictures that stay cached while they keep being drawn.
// Small pictures share a few big atlas textures, so that runs of them are one draw call for an
// accelerated renderer; a picture's overall alpha is applied when it is drawn, so a fading
// shape keeps its picture. On an accelerated renderer, pictures only ever copied pixel for
// pixel are sampled without filtering, which draws the same pixels for less work.
class FrameRenderer {
 public:
  explicit FrameRenderer(SDL_Renderer* renderer);
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  void Draw(const DrawList& list, FontLibrary& fonts);
  SDL_Renderer* renderer() const { return renderer_; }
  // What the last frame asked the SDL renderer to draw, in calls.
  size_t drawCalls() const { return drawCalls_; }
  size_t cachedTextures() const { return shapes_.size() + texts_.size(); }
  // Atlas textures in use.
  size_t atlasPages() const { return pages_.size(); }

 private:
  struct ShapeKey {
    int shape;
    int w, h;
    uint32_t fill, outline;
    int outlineQ, radiusQ;
    size_t pointsHash;
    // For pictures turned or flipped in advance (software renderer).
    int angle, pivotXQ, pivotYQ, flips;
    // Copied pixel for pixel only: kept unfiltered (accelerated renderer).
    bool sharp;
    bool operator==(const ShapeKey& o) const;
  };
  struct ShapeKeyHash {
    size_t operator()(const ShapeKey& k) const;
  };
  struct TextKey {
    FontKey font;
    uint32_t rgb;
    std::string text;
    bool operator==(const TextKey& o) const;
  };
  struct TextKeyHash {
    size_t operator()(const TextKey& k) const;
  };
  struct Cached {
    SDL_Texture* texture = nullptr;
    // Where the picture lies in its texture (all of it, for a texture of its own).
    SDL_Rect src{0, 0, 0, 0};
    int w = 0, h = 0;
    uint64_t lastUsed = 0;
    // The atlas page holding it, or -1 for a texture of its own.
    int page = -1;
    // Every pixel fully opaque: copied without blending when drawn at full alpha.
    bool opaque = false;
  };
  // One atlas texture, filled shelf by shelf from the top; space comes back only when every
  // picture on it has gone.
  struct Page {
    SDL_Texture* texture = nullptr;
    int shelfY = 0, shelfH = 0, cursorX = 0;
    int live = 0;
    // Sampled without filtering: holds only pictures copied pixel for pixel.
    bool sharp = false;
  };

  void DrawItem(const DrawFill& f, FontLibrary& fonts);
  void DrawItem(const DrawClip& c, FontLibrary& fonts);
  void DrawItem(const DrawShape& s, FontLibrary& fonts);
  void DrawItem(const DrawParticles& p, FontLibrary& fonts);
  void DrawItem(const DrawStrip& s, FontLibrary& fonts);
  void DrawItem(const DrawText& t, FontLibrary& fonts);
  void DrawTextPass(const DrawText& t, FontLibrary& fonts, float dx, float dy, const Color* only);
  // One quad of a text with a material: the material's look in the quad's box, its label on it.
  void DrawMaterialQuad(const DrawText& t, const TextRun& run, float x, float y, float alpha,
                        FontLibrary& fonts);
  const Cached* ShapeTexture(const DrawShape& s, const ShapePlacement& at, bool sharp);
  const Cached* TextTexture(const FontKey& font, const std::string& text, Color color,
                            FontLibrary& fonts);
  // Keeps a freshly rasterised picture (taking the surface): on an atlas page when it is small
  // enough, in a texture of its own otherwise. False when the renderer refused it.
  bool Store(SDL_Surface* surface, bool opaque, bool sharp, Cached& into);
  // Room for a w x h picture on some page of that kind (a new page if need be); -1 when there
  // is none.
  int PlaceOnPage(int w, int h, bool sharp, SDL_Rect& at);
  void Release(const Cached& c);
  // What of a shape's alpha is applied when its picture is copied rather than in the picture.
  float FadeOf(const DrawShape& s) const;
  void SetModulation(const Cached& c, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
  // Copies a cached picture with a colour and alpha modulation (255: as it is).
  void Copy(const Cached& c, const SDL_Rect& dst, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
  void Evict();

  SDL_Renderer* renderer_;
  // The software renderer turns and flips pictures slowly, so it gets them ready-made.
  bool software_ = false;
  uint64_t frame_ = 0;
  size_t drawCalls_ = 0;
  std::unordered_map<ShapeKey, Cached, ShapeKeyHash> shapes_;
  std::unordered_map<TextKey, Cached, TextKeyHash> texts_;
  std::vector<Page> pages_;
};

}  // namespace engine
