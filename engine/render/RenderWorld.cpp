#include "engine/render/RenderWorld.h"

#include <algorithm>
#include <tuple>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/device/DeviceServices.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Graphic.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenElement.h"
#include "engine/render/ScreenScaler.h"
#include "engine/render/TextLayouter.h"

namespace engine {
namespace {

// What shows where no camera draws: a dark backdrop rather than black (chosen).
constexpr Color kBackdrop{0.04f, 0.04f, 0.06f, 1.0f};
constexpr const char* kDefaultLayer = "Default";

}  // namespace

RenderWorld::RenderWorld(Engine& engine) : engine_(engine) {}

RenderWorld::~RenderWorld() = default;

int RenderWorld::screenWidth() const {
  int w = engine_.device().screen.width;
  return w > 0 ? w : engine_.config().screenWidth;
}

int RenderWorld::screenHeight() const {
  int h = engine_.device().screen.height;
  return h > 0 ? h : engine_.config().screenHeight;
}

float RenderWorld::screenLayerScale() const {
  const ScreenScaler* scaler = screenScaler_.get();
  if (!scaler) return 1.0f;
  return scaler->ScaleFactorFor(
      {static_cast<float>(screenWidth()), static_cast<float>(screenHeight())});
}

void RenderWorld::SetScreenScaler(ScreenScaler* scaler) {
  screenScaler_ = scaler;
}

void RenderWorld::ClearScreenScaler(const ScreenScaler* scaler) {
  if (screenScaler_.get() == scaler) screenScaler_ = nullptr;
}

void RenderWorld::SetSortingLayers(std::vector<std::string> backToFront) {
  if (std::find(backToFront.begin(), backToFront.end(), kDefaultLayer) == backToFront.end()) {
    backToFront.insert(backToFront.begin(), kDefaultLayer);
  }
  layers_ = std::move(backToFront);
  layerIndex_.clear();
  for (size_t i = 0; i < layers_.size(); ++i) {
    layerIndex_.emplace(layers_[i], static_cast<int>(i));
  }
}

int RenderWorld::SortingLayerIndex(std::string_view name) {
  std::string key(name);
  if (auto it = layerIndex_.find(key); it != layerIndex_.end()) return it->second;
  if (reportedLayers_.insert(key).second) {
    LogWarning("Sorting layer '" + key + "' does not exist: drawing it in Default.");
  }
  return layerIndex_[kDefaultLayer];
}

FontLibrary& RenderWorld::fonts() {
  if (!fonts_) fonts_ = std::make_unique<FontLibrary>();
  return *fonts_;
}

TextLayouter& RenderWorld::text() {
  if (!text_) text_ = std::make_unique<TextLayouter>(fonts());
  return *text_;
}

template <class T>
void RenderWorld::Insert(std::vector<T*>& list, T* item) {
  auto at = std::upper_bound(list.begin(), list.end(), item,
                             [](const T* a, const T* b) { return a->sequence() < b->sequence(); });
  list.insert(at, item);
}

template <class T>
void RenderWorld::Erase(std::vector<T*>& list, T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}

void RenderWorld::Register(Renderer* r) {
  Insert(renderers_, r);
}
void RenderWorld::Unregister(Renderer* r) {
  Erase(renderers_, r);
}
void RenderWorld::Register(Camera* c) {
  Insert(cameras_, c);
}
void RenderWorld::Unregister(Camera* c) {
  Erase(cameras_, c);
}
void RenderWorld::Register(ScreenElement* e) {
  Insert(screenElements_, e);
}
void RenderWorld::Unregister(ScreenElement* e) {
  Erase(screenElements_, e);
}
void RenderWorld::Register(Canvas* c) {
  Insert(canvases_, c);
}
void RenderWorld::Unregister(Canvas* c) {
  Erase(canvases_, c);
}

void RenderWorld::AfterLateUpdate() {
  // Last frame's drawing is done with its fonts and layouts.
  if (text_) text_->AdvanceFrame();
  if (fonts_) fonts_->AdvanceFrame();
  Simulate(static_cast<float>(engine_.time().deltaTime));
  UpdateVisibility();
  BuildDrawList();
}

void RenderWorld::Simulate(float dt) {
  // Simulation runs no game code, so the list cannot change under it.
  for (Renderer* r : renderers_) r->Simulate(dt);
}

void RenderWorld::UpdateVisibility() {
  std::vector<CameraView> views;
  views.reserve(cameras_.size());
  for (const Camera* c : cameras_) views.push_back(c->View());
  // Callbacks may disable, destroy or create renderers: walk handles, not the live list.
  std::vector<Ref<Renderer>> snapshot(renderers_.begin(), renderers_.end());
  for (const Ref<Renderer>& ref : snapshot) {
    Renderer* r = ref.get();
    if (!r || !r->listing_.listed() || r->IsDestroying()) continue;
    int layer = r->gameObject()->layer();
    Bounds b = r->cachedBounds();
    bool seen = std::any_of(views.begin(), views.end(),
                            [&](const CameraView& v) { return v.SeesLayer(layer) && v.Sees(b); });
    r->SetVisible(seen);
  }
}

void RenderWorld::BuildDrawList() {
  drawList_.width = screenWidth();
  drawList_.height = screenHeight();
  drawList_.backdrop = kBackdrop;
  drawList_.items.clear();
  AppendCameras();
  AppendScreenElements();
  AppendCanvases();
  drawnOnce_ = true;
}

void RenderWorld::AppendCameras() {
  std::vector<Camera*> order = cameras_;
  std::stable_sort(order.begin(), order.end(),
                   [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
  struct Entry {
    int layer;
    int order;
    float depth;
    uint64_t sequence;
    const Renderer* renderer;
  };
  std::vector<Entry> entries;
  // Every camera tests the same boxes: work each renderer's out once per frame.
  bounds_.clear();
  bounds_.reserve(renderers_.size());
  for (const Renderer* r : renderers_)
    bounds_.push_back(r->IsDestroying() ? Bounds{} : r->cachedBounds());
  for (const Camera* cam : order) {
    CameraView view = cam->View();
    Rect px = view.pixelRect;
    if (px.width <= 0.0f || px.height <= 0.0f) continue;
    DrawClip clip;
    clip.enabled = true;
    clip.x = static_cast<int>(px.x);
    clip.y = drawList_.height - static_cast<int>(px.y + px.height);
    clip.w = static_cast<int>(px.width);
    clip.h = static_cast<int>(px.height);
    drawList_.items.emplace_back(clip);
    if (cam->clearFlags() == CameraClearFlags::SolidColor) {
      drawList_.items.emplace_back(DrawFill{static_cast<float>(clip.x), static_cast<float>(clip.y),
                                            px.width, px.height, cam->backgroundColor()});
    }
    entries.clear();
    for (size_t i = 0; i < renderers_.size(); ++i) {
      const Renderer* r = renderers_[i];
      if (r->IsDestroying() || !view.SeesLayer(r->gameObject()->layer())) continue;
      if (!view.Sees(bounds_[i])) continue;
      entries.push_back({SortingLayerIndex(r->sortingLayerName()), r->sortingOrder(),
                         view.ToLocal(r->transform()->position()).z, r->sequence(), r});
    }
    // Back to front: layer, order, then farther from the camera first, then creation.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
      return std::tie(a.layer, a.order, b.depth, a.sequence) <
             std::tie(b.layer, b.order, a.depth, b.sequence);
    });
    for (const Entry& e : entries) e.renderer->AppendDraw(view, drawList_);
  }
  drawList_.items.emplace_back(DrawClip{});
}

void RenderWorld::AppendScreenElements() {
  std::vector<const ScreenElement*> order(screenElements_.begin(), screenElements_.end());
  std::erase_if(order, [](const ScreenElement* e) { return e->IsDestroying(); });
  std::stable_sort(order.begin(), order.end(), [](const ScreenElement* a, const ScreenElement* b) {
    return a->transform()->position().z < b->transform()->position().z;
  });
  for (const ScreenElement* e : order) e->AppendDraw(drawList_);
}

void RenderWorld::AppendCanvases() {
  std::vector<const Canvas*> order(canvases_.begin(), canvases_.end());
  std::stable_sort(order.begin(), order.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder() < b->sortingOrder();
  });
  for (const Canvas* c : order) {
    if (!c->IsDestroying()) AppendUiTree(c->gameObject(), 1.0f, true);
  }
}

void RenderWorld::AppendUiTree(const GameObject* go, float alpha, bool root) {
  if (!go->activeInHierarchy() || go->IsDestroying()) return;
  // A canvas below another draws on its own.
  if (!root && go->GetComponent<Canvas>()) return;
  if (const auto* group = go->GetComponent<CanvasGroup>(); group && group->enabled()) {
    alpha *= group->alpha();
  }
  for (const auto& c : go->components()) {
    const auto* g = dynamic_cast<const Graphic*>(c.get());
    if (g && g->enabled() && !g->IsDestroying()) g->AppendDraw(drawList_, alpha);
  }
  for (const Transform* child : go->transform()->children()) {
    AppendUiTree(child->gameObject(), alpha, false);
  }
}

PixelImage RenderWorld::RenderLastFrame() {
  if (!drawnOnce_) BuildDrawList();
  OffscreenTarget target(drawList_.width, drawList_.height);
  if (!target.ok()) return {};
  target.Draw(drawList_, fonts());
  return target.Capture();
}

bool RenderWorld::WriteScreenshot(const std::string& path) {
  PixelImage image = RenderLastFrame();
  if (image.empty()) {
    LogError("Screenshot " + path + " could not be drawn.");
    return false;
  }
  return image.SavePng(path);
}

}  // namespace engine
