#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/ShapeRaster.h"

namespace engine {

// Draws a DrawList with one SDL renderer: the window's, or a software renderer over an
// off-screen surface for screenshots and benchmarks, so both show the same picture. Shapes and
// text runs are rasterised once into textures that stay cached while they keep being drawn.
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

 private:
  struct ShapeKey {
    int shape;
    int w, h;
    uint32_t fill, outline;
    int outlineQ, radiusQ;
    size_t pointsHash;
    // For pictures turned or flipped in advance (software renderer).
    int angle, pivotXQ, pivotYQ, flips;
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
    int w = 0, h = 0;
    uint64_t lastUsed = 0;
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
  const Cached* ShapeTexture(const DrawShape& s, const ShapePlacement& at);
  const Cached* TextTexture(const FontKey& font, const std::string& text, Color color,
                            FontLibrary& fonts);
  void Evict();

  SDL_Renderer* renderer_;
  // The software renderer turns and flips pictures slowly, so it gets them ready-made.
  bool software_ = false;
  uint64_t frame_ = 0;
  size_t drawCalls_ = 0;
  std::unordered_map<ShapeKey, Cached, ShapeKeyHash> shapes_;
  std::unordered_map<TextKey, Cached, TextKeyHash> texts_;
};

}  // namespace engine
