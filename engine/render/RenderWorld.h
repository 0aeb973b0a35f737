#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/PixelImage.h"

namespace engine {

class Camera;
class Canvas;
class Engine;
class FontLibrary;
class GameObject;
class Renderer;
class ScreenElement;
class ScreenScaler;
class TextLayouter;

// The presentation module. Each frame after LateUpdate it moves particles and trails on game
// time, works out which renderers a camera sees (telling their objects when that changes), and
// builds the frame's draw list: cameras in depth order with their world renderers sorted by
// sorting layer and order, then the screen texts and textures, then the canvases. The SDL
// backend draws that list into its window; --screenshot draws it off-screen. It also owns the
// fonts and the text-layout cache, so texts measure the same with or without a window.
class RenderWorld final : public EngineModule {
 public:
  explicit RenderWorld(Engine& engine);
  ~RenderWorld() override;
  RenderWorld(const RenderWorld&) = delete;
  RenderWorld& operator=(const RenderWorld&) = delete;

  void AfterLateUpdate() override;

  // The screen (window) size in pixels, as the device module records it: the window's size
  // in the SDL backend, --screen or Screen.SetResolution when headless.
  int screenWidth() const;
  int screenHeight() const;

  // Screen pixels per reference pixel of the screen-space layer: 1 unless a ScreenScaler is
  // enabled.
  float screenLayerScale() const;
  // Kept by ScreenScaler while it is enabled.
  void SetScreenScaler(ScreenScaler* scaler);
  void ClearScreenScaler(const ScreenScaler* scaler);

  void SetSortingLayers(std::vector<std::string> backToFront);
  const std::vector<std::string>& sortingLayers() const { return layers_; }
  int SortingLayerIndex(std::string_view name);

  // Enabled cameras on active objects, in creation order.
  const std::vector<Camera*>& cameras() const { return cameras_; }

  FontLibrary& fonts();
  TextLayouter& text();
  // FontWarmup's queue: one request is served a frame, after the draw list is built.
  std::shared_ptr<std::shared_ptr<const TextLayout>> QueueFontWarmup(const TextSettings& settings);
  size_t pendingFontWarmups() const { return warmups_.size(); }

  const DrawList& drawList() const { return drawList_; }
  // The last frame's draw list built again the slow way, from nothing: every listed renderer
  // walked, sorted without the last frame's order, every shape worked out afresh. Kept so tests
  // can hold the list each frame builds from the last to it; call it right after a frame.
  DrawList DrawListAfresh();
  // Draws the last frame (or, before the first, the scene as it is) with the software
  // renderer and writes it as a PNG. Logs why and answers false when it can't.
  bool WriteScreenshot(const std::string& path);
  // The last frame drawn off-screen.
  PixelImage RenderLastFrame();

  // Kept by the components themselves while they are enabled.
  uint64_t NextSequence() { return ++nextSequence_; }
  void Register(Renderer* r);
  void Unregister(Renderer* r);
  void Register(Camera* c);
  void Unregister(Camera* c);
  void Register(ScreenElement* e);
  void Unregister(ScreenElement* e);
  void Register(Canvas* c);
  void Unregister(Canvas* c);
  // A listed renderer's box changed other than by its transform, or its object's layer changed:
  // what the cameras see of it is worked out again.
  void LookAgainLater(const Renderer* r);
  // Looks at every renderer every frame as if nothing had been kept: what the kept answers
  // must always agree with (tests compare the two).
  void SetLookAtEverything(bool on) { lookAtEverything_ = on; }

 private:
  template <class T>
  static void Insert(std::vector<T*>& list, T* item);
  template <class T>
  static void Erase(std::vector<T*>& list, T* item);
  // Closes the holes renderers left in renderers_ and merges those waiting to join, in one
  // pass over the part of the list they touch: a room switching off or on is one pass, not a
  // move of the list's tail for each of its renderers.
  void SettleRenderers();
  // The place of a listed renderer in renderers_, found by its creation number alone; the
  // list's size when it is not there.
  size_t PlaceOf(const Renderer* r) const;

  void Simulate(float dt);
  void UpdateVisibility();
  // Takes the cameras' views as they are now: a camera that only moved adds its step along
  // each of its axes to travel_; any other change starts a new epoch.
  void RefreshViews();
  // Which of the cameras in views_ (by their place in cameras_) see the renderer at place i of
  // renderers_: one bit a camera, the 64th and later all on the last bit. Worked out again only
  // when the renderer's transform, box or object layer changed since it was last asked, the
  // views changed other than by moving, or the cameras moved far enough to change the answer.
  uint64_t CamerasSeeing(size_t i);
  // Works the answer out from the box, for CamerasSeeing, and keeps it with how long it holds.
  // Out of line, so that the walk over the thousands whose answer holds stays a short loop.
  [[gnu::noinline]] uint64_t LookAgain(size_t i);
  // The answer from the box alone, and how far the cameras may travel before it could change.
  uint64_t Look(const Renderer* r, int layer, Vector3* steady);
  // Whether any camera sees it, for a renderer away from its place in the list (nothing kept).
  bool SeenFromItsBox(const Renderer* r);
  // Tells a renderer whether it is visible, keeping watches_ in step with what it was told.
  void SetVisible(Renderer* r, size_t i, bool visible);
  // Has the renderer at place i looked at again whatever the cameras' travel.
  void MarkLookAgain(size_t i);
  // Marks the renderers whose transforms moved since the last time (moved_ noted them).
  void TakeMoves();
  // Whether every renderer of the run holds its answer unseen and invisible.
  bool RunHolds(size_t run) const;
  // Works the run's summary out again from its holds.
  void SumRun(size_t run);
  // Follows the transform of a renderer that joins the list, and stops when it leaves.
  void Follow(Renderer* r);
  void Unfollow(Renderer* r);
  int LayerIndexOf(const Renderer* r);
  void BuildDrawList();
  void AppendCameras();
  // One renderer as a camera draws it, with what its place back to front depends on.
  struct DrawEntry {
    int layer;
    int order;
    float depth;
    uint64_t sequence;
    const Renderer* renderer;
    // Its place among the entries as they were gathered (in creation order).
    uint32_t gathered;
  };
  // A camera's draw order as last sorted: the creation numbers of what it drew, ascending,
  // and the place each took back to front.
  struct DrawOrder {
    uint64_t camera = 0;
    std::vector<uint64_t> sequences;
    std::vector<uint32_t> places;
    bool used = false;
  };
  // Sorts entries gathered in creation order back to front (layer, order, farther first,
  // creation), starting from the camera's last order: a frame like the one before costs a
  // walk, not a sort.
  void SortBackToFront(std::vector<DrawEntry>& entries, DrawOrder& last);
  // Back to front: layer, order, then farther from the camera first, then creation. Creation
  // numbers are unique, so this is a total order and every way of sorting ends alike. Here, so
  // that the sorts take it inline.
  static bool DrawsBefore(const DrawEntry& a, const DrawEntry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    if (b.depth < a.depth) return true;
    if (a.depth < b.depth) return false;
    return a.sequence < b.sequence;
  }
  DrawOrder& DrawOrderOf(const Camera* camera);
  void AppendScreenElements();
  void AppendCanvases();
  void AppendUiTree(const GameObject* go, float alpha, bool root);

  Engine& engine_;
  std::vector<std::string> layers_{"Default"};
  std::unordered_map<std::string, int> layerIndex_{{"Default", 0}};
  std::unordered_set<std::string> reportedLayers_;
  // Moves on whenever the layer list changes, so renderers look their layer up again.
  uint32_t layersVersion_ = 1;

  // The renderers that draw, in creation order, and their creation numbers. A renderer that
  // leaves leaves a hole (null) that keeps its number, so the list stays searchable; one that
  // joins waits in joining_ (null once it left again). SettleRenderers puts both right before
  // anything reads the list.
  std::vector<Renderer*> renderers_;
  std::vector<uint64_t> rendererSequences_;
  // What visibility and the draw list read of each listed renderer, in the order of renderers_,
  // so that neither reads the renderer or its object to find it. seenBy is which cameras saw
  // it when it was last looked at, in the views' epoch (0: look again, as after a change of the
  // box or the layer, which the renderer tells).
  struct Watch {
    const Transform* transform;
    const GameObject* object;
    uint64_t seenBy;
    uint32_t epoch;
    // The renderer's isVisible(), as visibility last told it.
    bool visible;
  };
  std::vector<Watch> watches_;
  static Watch WatchOf(const Renderer* r);
  // What the walk over the list reads of a renderer, in the order of renderers_, four to a
  // cache line: how far the cameras may travel along each of their axes before its answer
  // could change (rounded down, so it never holds past what was worked out), and flags:
  // kLookAgain, whatever the travel (it joined, its transform moved, its box or layer changed,
  // the views changed, or its box does not follow its transform); kShown, some camera sees it
  // or it is visible, so its Watch is read too. A renderer with neither holds while the travel
  // is short of until, and then is unseen and invisible.
  struct Hold {
    float until[3];
    uint8_t flags;
  };
  static constexpr uint8_t kLookAgain = 1;
  static constexpr uint8_t kShown = 2;
  std::vector<Hold> holds_;
  // For each run of kRun renderers in the list: the least until and every flag of its holds
  // (perhaps lower and more, never higher or fewer). A run with no flag whose margins the
  // travel has not reached holds whole, and the walk passes it without reading its holds.
  static constexpr size_t kRun = 16;
  std::vector<Hold> runs_;
  // The transforms of the listed renderers note here when they move; each slot holds the
  // renderers on one transform, linked through Renderer::nextFollower_.
  struct FollowSlot {
    Transform* transform = nullptr;
    Renderer* renderers = nullptr;
  };
  std::vector<FollowSlot> follows_;
  std::vector<uint32_t> freeFollows_;
  PoseFollowers moved_;
  // TakeMoves' list of the places of the renderers that moved, kept for its room, and how many
  // renderers ahead it asks for what the next looks read.
  std::vector<uint32_t> movedPlaces_;
  static constexpr size_t kLookAhead = 6;
  // While the visibility callbacks run, the place the walk has reached, and those that left
  // from places still ahead of it (by handle: one may join again before the walk gets there,
  // and is then told as if it had stayed). Should the list be settled meanwhile, the rest of
  // the walk is taken by handle first (walkRest_).
  bool walking_ = false;
  size_t walkAt_ = 0;
  struct LeftAhead {
    size_t place;
    Ref<Renderer> renderer;
  };
  std::vector<LeftAhead> leftAhead_;
  std::vector<Ref<Renderer>> walkRest_;
  bool walkTaken_ = false;
  bool lookAtEverything_ = false;
  size_t holes_ = 0;
  size_t firstHole_ = 0;
  std::vector<Renderer*> joining_;
  // The listed renderers that move on their own (particles, trails), in the order of
  // renderers_ once settled: the few that Simulate walks. Kept in step as they join and
  // leave, so it needs no settling.
  std::vector<Renderer*> simulating_;
  // The cameras' views as last taken, in the order of cameras_, and the epoch they make.
  std::vector<CameraView> views_;
  std::vector<ViewCuller> cullers_;
  uint32_t viewEpoch_ = 1;
  // How far the cameras have moved along each of their own axes (x, y, z) within the epoch:
  // each refresh adds the longest step any camera took along that axis.
  double travel_[3] = {0.0, 0.0, 0.0};
  // Which cameras see each renderer, in the order of renderers_, as visibility found them (0
  // for one on its way out); kept from frame to frame, so that what holds is not written.
  // seenValid_ while no game code has run since (no renderer became visible or invisible).
  std::vector<uint64_t> seen_;
  bool seenValid_ = false;
  std::vector<Camera*> cameras_;
  std::vector<ScreenElement*> screenElements_;
  std::vector<Canvas*> canvases_;
  Ref<ScreenScaler> screenScaler_;
  uint64_t nextSequence_ = 0;

  std::unique_ptr<FontLibrary> fonts_;
  std::unique_ptr<TextLayouter> text_;
  DrawList drawList_;
  std::vector<DrawOrder> drawOrders_;
  // Scratch lists of the draw-list sort, kept for their room.
  std::vector<DrawEntry> entries_, sorted_, fresh_;
  std::vector<uint32_t> byPlace_;
  // The places in renderers_ of those some camera sees, and the screen elements in drawing
  // order: scratch lists of the draw list, kept for their room.
  std::vector<uint32_t> seenAt_;
  struct ScreenPlace {
    float z;
    const ScreenElement* element;
  };
  std::vector<ScreenPlace> screenOrder_;
  std::vector<const Canvas*> canvasOrder_;
  std::vector<size_t> cameraOrder_;
  // Set while DrawListAfresh builds: nothing kept from the last frame is read or written.
  bool afresh_ = false;
  // The screen layer's scale, held while the screen elements and canvases are drawn.
  float layerScale_ = 1.0f;
  bool drawingLayerScale_ = false;
  // Scratch lists of SettleRenderers, kept for their room.
  struct Joining {
    uint64_t sequence;
    uint32_t order;
    Renderer* renderer;
  };
  std::vector<Joining> joiningSorted_;
  std::vector<Renderer*> settledTail_;
  std::vector<uint64_t> settledTailSequences_;
  std::vector<Watch> settledTailWatches_;
  std::vector<Hold> settledTailHolds_;
  std::vector<uint64_t> settledTailSeen_;
  bool drawnOnce_ = false;
  struct PendingWarmup {
    TextSettings settings;
    std::weak_ptr<std::shared_ptr<const TextLayout>> ticket;
  };
  void WarmNextFont();
  std::deque<PendingWarmup> warmups_;
};

}  // namespace engine
