#include "engine/render/RenderWorld.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <span>
#include <tuple>

#include "engine/Engine.h"
#include "engine/core/FreeSlots.h"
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

// Insertion sort, which keeps equals in their order; gives up (answering false) once it has
// moved more than `budget` entries. Tells `moved` whether anything moved.
template <class T, class Before>
bool SortByInsertion(std::vector<T>& list, Before before, size_t budget, bool* moved) {
  for (size_t i = 1; i < list.size(); ++i) {
    if (!before(list[i], list[i - 1])) continue;
    if (moved) *moved = true;
    T moving = list[i];
    size_t at = i;
    for (; at > 0 && before(moving, list[at - 1]); --at) {
      list[at] = list[at - 1];
      if (budget-- == 0) {
        list[at - 1] = moving;
        return false;
      }
    }
    list[at] = moving;
  }
  return true;
}

// Insertion sort for a list that is nearly in order; gives up (answering false) once it has
// moved more entries than a few times the list's length.
template <class T, class Before>
bool SortNearlySorted(std::vector<T>& list, Before before, bool* moved = nullptr) {
  return SortByInsertion(list, before, 4 * list.size() + 64, moved);
}

// A single-precision number at or below d: a margin kept so runs out no later than the one
// worked out. Rounding to nearest moves a number by a few parts in a hundred million at most,
// so d taken a millionth down rounds to a number below it.
float NotAbove(double d) {
  if (std::isinf(d)) return static_cast<float>(d);
  constexpr double kMost = std::numeric_limits<float>::max();
  return static_cast<float>(std::min(d - std::abs(d) * 1e-6, kMost));
}

}  // namespace

RenderWorld::RenderWorld(Engine& engine) : engine_(engine) {}

RenderWorld::~RenderWorld() {
  // Renderers and transforms may outlive the module when the engine tears down in another
  // order: they forget what it followed.
  for (FollowSlot& slot : follows_) {
    if (slot.transform) slot.transform->SetPoseFollowers(nullptr, 0, PoseFollowing::kRendering);
    for (Renderer* r = slot.renderers; r;) {
      Renderer* next = r->nextFollower_;
      r->nextFollower_ = nullptr;
      r->followSlot_ = Renderer::kNotFollowed;
      r = next;
    }
  }
}

int RenderWorld::screenWidth() const {
  int w = engine_.device().screen.width;
  return w > 0 ? w : engine_.config().screenWidth;
}

int RenderWorld::screenHeight() const {
  int h = engine_.device().screen.height;
  return h > 0 ? h : engine_.config().screenHeight;
}

float RenderWorld::screenLayerScale() const {
  if (drawingLayerScale_) return layerScale_;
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
  ++layersVersion_;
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

int RenderWorld::LayerIndexOf(const Renderer* r) {
  if (r->layerIndexVersion_ != layersVersion_) {
    auto* cache = const_cast<Renderer*>(r);
    cache->layerIndex_ = SortingLayerIndex(r->sortingLayerName());
    cache->layerIndexVersion_ = layersVersion_;
  }
  return r->layerIndex_;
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
  // The list is in creation order: a room switched off leaves without a search per renderer.
  auto it = std::lower_bound(list.begin(), list.end(), item,
                             [](const T* a, const T* b) { return a->sequence() < b->sequence(); });
  for (; it != list.end() && (*it)->sequence() == item->sequence(); ++it) {
    if (*it == item) {
      list.erase(it);
      return;
    }
  }
}

void RenderWorld::Register(Renderer* r) {
  // After any of the same creation number, as the settled list would put it.
  if (r->movesOnItsOwn_) Insert(simulating_, r);
  r->joiningAt_ = static_cast<uint32_t>(joining_.size());
  joining_.push_back(r);
}

size_t RenderWorld::PlaceOf(const Renderer* r) const {
  const uint64_t sequence = r->sequence();
  const auto from =
      std::lower_bound(rendererSequences_.begin(), rendererSequences_.end(), sequence);
  for (size_t i = static_cast<size_t>(from - rendererSequences_.begin());
       i < renderers_.size() && rendererSequences_[i] == sequence; ++i) {
    if (renderers_[i] == r) return i;
  }
  return renderers_.size();
}

void RenderWorld::Unregister(Renderer* r) {
  if (r->movesOnItsOwn_) Erase(simulating_, r);
  if (r->joiningAt_ != Renderer::kNotJoining) {
    joining_[r->joiningAt_] = nullptr;
    r->joiningAt_ = Renderer::kNotJoining;
    return;
  }
  Unfollow(r);
  // Found by its creation number alone: the renderers around it are not looked at.
  const size_t i = PlaceOf(r);
  if (i == renderers_.size()) return;
  if (walking_ && !walkTaken_ && i > walkAt_) leftAhead_.push_back({i, Ref<Renderer>(r)});
  renderers_[i] = nullptr;
  // The walk stops at the hole.
  runs_[i / kRun].flags |= kLookAgain;
  firstHole_ = holes_ == 0 ? i : std::min(firstHole_, i);
  ++holes_;
}

void RenderWorld::LookAgainLater(const Renderer* r) {
  // One that waits to join is looked at afresh when it does.
  if (r->joiningAt_ != Renderer::kNotJoining) return;
  const size_t i = PlaceOf(r);
  if (i < renderers_.size()) {
    watches_[i].epoch = 0;
    MarkLookAgain(i);
  }
}

void RenderWorld::MarkLookAgain(size_t i) {
  holds_[i].flags |= kLookAgain;
  runs_[i / kRun].flags |= kLookAgain;
}

void RenderWorld::Follow(Renderer* r) {
  Transform* t = r->transform();
  uint32_t slot;
  if (t->poseFollowers(PoseFollowing::kRendering) == &moved_) {
    slot = t->poseFollowerSlot(PoseFollowing::kRendering);
  } else {
    slot = TakeSlot(follows_, freeFollows_);
    follows_[slot].transform = t;
    t->SetPoseFollowers(&moved_, slot, PoseFollowing::kRendering);
  }
  r->followSlot_ = slot;
  r->nextFollower_ = follows_[slot].renderers;
  follows_[slot].renderers = r;
}

void RenderWorld::Unfollow(Renderer* r) {
  const uint32_t slot = r->followSlot_;
  if (slot == Renderer::kNotFollowed) return;
  r->followSlot_ = Renderer::kNotFollowed;
  FollowSlot& follow = follows_[slot];
  Renderer** link = &follow.renderers;
  while (*link != r) link = &(*link)->nextFollower_;
  *link = r->nextFollower_;
  r->nextFollower_ = nullptr;
  if (follow.renderers) return;
  follow.transform->SetPoseFollowers(nullptr, 0, PoseFollowing::kRendering);
  follow.transform = nullptr;
  freeFollows_.push_back(slot);
}

void RenderWorld::TakeMoves() {
  // Each is looked at now: working an answer out tells no one, so the order does not matter,
  // and the walk then finds that it holds. In a deep room thousands of parts move each frame,
  // scattered over the heap: what each look reads (its slot, the renderer, its place in the
  // lists, its object and transform) is asked for a few renderers ahead, so that the misses
  // overlap instead of coming one after another.
  const std::vector<uint32_t>& noted = moved_.noted();
  const size_t slots = noted.size();
  movedPlaces_.clear();
  for (size_t k = 0; k < slots; ++k) {
    if (k + 2 * kLookAhead < slots) __builtin_prefetch(&follows_[noted[k + 2 * kLookAhead]]);
    if (k + kLookAhead < slots) {
      if (const Renderer* ahead = follows_[noted[k + kLookAhead]].renderers) {
        __builtin_prefetch(&ahead->nextFollower_);
      }
    }
    for (Renderer* r = follows_[noted[k]].renderers; r; r = r->nextFollower_) {
      // Where it was last found, unless the list settled since.
      size_t i = r->listedAt_;
      if (i >= renderers_.size() || renderers_[i] != r) i = PlaceOf(r);
      if (i < renderers_.size()) movedPlaces_.push_back(static_cast<uint32_t>(i));
    }
  }
  const size_t moved = movedPlaces_.size();
  for (size_t k = 0; k < moved; ++k) {
    if (k + 2 * kLookAhead < moved) {
      const size_t i = movedPlaces_[k + 2 * kLookAhead];
      __builtin_prefetch(&watches_[i]);
      __builtin_prefetch(&holds_[i]);
    }
    if (k + kLookAhead < moved) {
      const size_t i = movedPlaces_[k + kLookAhead];
      const Watch& w = watches_[i];
      __builtin_prefetch(w.object);
      __builtin_prefetch(w.transform);
      __builtin_prefetch(&renderers_[i]->boundsCache_);
    }
    LookAgain(movedPlaces_[k]);
  }
  moved_.Clear();
}

bool RenderWorld::RunHolds(size_t run) const {
  const Hold& h = runs_[run];
  return h.flags == 0 && !lookAtEverything_ && travel_[0] < static_cast<double>(h.until[0]) &&
         travel_[1] < static_cast<double>(h.until[1]) &&
         travel_[2] < static_cast<double>(h.until[2]);
}

void RenderWorld::SumRun(size_t run) {
  constexpr float kForever = std::numeric_limits<float>::infinity();
  Hold sum{{kForever, kForever, kForever}, 0};
  const size_t to = std::min(holds_.size(), (run + 1) * kRun);
  for (size_t i = run * kRun; i < to; ++i) {
    const Hold& h = holds_[i];
    sum = {{std::min(sum.until[0], h.until[0]), std::min(sum.until[1], h.until[1]),
            std::min(sum.until[2], h.until[2])},
           static_cast<uint8_t>(sum.flags | h.flags)};
  }
  runs_[run] = sum;
}

RenderWorld::Watch RenderWorld::WatchOf(const Renderer* r) {
  Watch w{};
  w.object = r->gameObject();
  w.transform = r->transform();
  w.visible = r->isVisible();
  return w;
}

void RenderWorld::SettleRenderers() {
  if (holes_ == 0 && joining_.empty()) return;
  if (walking_ && !walkTaken_) {
    // The visibility walk goes on by handle over what it had still to reach.
    walkRest_.clear();
    for (size_t i = walkAt_ + 1; i < renderers_.size(); ++i) {
      walkRest_.emplace_back(renderers_[i]);
      if (renderers_[i]) continue;
      for (const LeftAhead& left : leftAhead_) {
        if (left.place == i) walkRest_.back() = left.renderer;
      }
    }
    leftAhead_.clear();
    walkTaken_ = true;
  }
  // Those joining in creation order; among equal numbers (only renderers made without an
  // engine share one) in the order they joined, after those already listed, as one at a time
  // would have put them.
  joiningSorted_.clear();
  for (size_t i = 0; i < joining_.size(); ++i) {
    if (Renderer* r = joining_[i]) {
      r->joiningAt_ = Renderer::kNotJoining;
      Follow(r);
      joiningSorted_.push_back({r->sequence(), static_cast<uint32_t>(i), r});
    }
  }
  joining_.clear();
  // A tree switched on joins in tree order, which is nearly creation order.
  auto joinsBefore = [](const Joining& a, const Joining& b) {
    return std::tie(a.sequence, a.order) < std::tie(b.sequence, b.order);
  };
  if (!SortNearlySorted(joiningSorted_, joinsBefore)) {
    std::sort(joiningSorted_.begin(), joiningSorted_.end(), joinsBefore);
  }
  // What comes before the first hole and the first place a newcomer takes stays where it is.
  size_t start = holes_ > 0 ? firstHole_ : renderers_.size();
  if (!joiningSorted_.empty()) {
    const auto at = std::upper_bound(rendererSequences_.begin(), rendererSequences_.end(),
                                     joiningSorted_.front().sequence);
    start = std::min(start, static_cast<size_t>(at - rendererSequences_.begin()));
  }
  settledTail_.clear();
  settledTailSequences_.clear();
  settledTailWatches_.clear();
  settledTailHolds_.clear();
  settledTailSeen_.clear();
  for (size_t i = start; i < renderers_.size(); ++i) {
    if (!renderers_[i]) continue;
    settledTail_.push_back(renderers_[i]);
    settledTailSequences_.push_back(rendererSequences_[i]);
    settledTailWatches_.push_back(watches_[i]);
    settledTailHolds_.push_back(holds_[i]);
    settledTailSeen_.push_back(seen_[i]);
  }
  renderers_.resize(start);
  rendererSequences_.resize(start);
  watches_.resize(start);
  holds_.resize(start);
  seen_.resize(start);
  size_t listed = 0;
  for (const Joining& j : joiningSorted_) {
    for (; listed < settledTail_.size() && settledTailSequences_[listed] <= j.sequence; ++listed) {
      renderers_.push_back(settledTail_[listed]);
      rendererSequences_.push_back(settledTailSequences_[listed]);
      watches_.push_back(settledTailWatches_[listed]);
      holds_.push_back(settledTailHolds_[listed]);
      seen_.push_back(settledTailSeen_[listed]);
    }
    renderers_.push_back(j.renderer);
    rendererSequences_.push_back(j.sequence);
    watches_.push_back(WatchOf(j.renderer));
    holds_.push_back({{0.0f, 0.0f, 0.0f}, kLookAgain});
    seen_.push_back(0);
  }
  const auto rest = static_cast<std::ptrdiff_t>(listed);
  renderers_.insert(renderers_.end(), settledTail_.begin() + rest, settledTail_.end());
  rendererSequences_.insert(rendererSequences_.end(), settledTailSequences_.begin() + rest,
                            settledTailSequences_.end());
  watches_.insert(watches_.end(), settledTailWatches_.begin() + rest, settledTailWatches_.end());
  holds_.insert(holds_.end(), settledTailHolds_.begin() + rest, settledTailHolds_.end());
  seen_.insert(seen_.end(), settledTailSeen_.begin() + rest, settledTailSeen_.end());
  // The runs from the first place that changed hold other renderers now: walked whole once.
  runs_.resize((renderers_.size() + kRun - 1) / kRun, {{0.0f, 0.0f, 0.0f}, kLookAgain});
  for (size_t run = start / kRun; run < runs_.size(); ++run) runs_[run].flags |= kLookAgain;
  holes_ = 0;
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
  WarmNextFont();
}

std::shared_ptr<std::shared_ptr<const TextLayout>> RenderWorld::QueueFontWarmup(
    const TextSettings& settings) {
  auto ticket = std::make_shared<std::shared_ptr<const TextLayout>>();
  warmups_.push_back(PendingWarmup{settings, ticket});
  return ticket;
}

void RenderWorld::WarmNextFont() {
  while (!warmups_.empty()) {
    PendingWarmup next = std::move(warmups_.front());
    warmups_.pop_front();
    // A request whose ticket is gone is skipped: nobody waits for it.
    if (auto ticket = next.ticket.lock()) {
      *ticket = text().Warm(next.settings);
      return;
    }
  }
}

void RenderWorld::Simulate(float dt) {
  SettleRenderers();
  // Simulation runs no game code, so the list cannot change under it.
  for (Renderer* r : simulating_) r->Simulate(dt);
}

namespace {

// The same view but perhaps for the position, to the last bit (Quaternion's == allows slack).
bool SameShape(const CameraView& a, const CameraView& b) {
  const Quaternion r = a.inverseRotation, s = b.inverseRotation;
  return r.x == s.x && r.y == s.y && r.z == s.z && r.w == s.w &&
         a.orthographicSize == b.orthographicSize && a.nearClip == b.nearClip &&
         a.farClip == b.farClip && a.pixelRect == b.pixelRect && a.screenHeight == b.screenHeight &&
         a.cullingMask == b.cullingMask;
}

}  // namespace

void RenderWorld::RefreshViews() {
  bool sameShapes = views_.size() == cameras_.size();
  Vector3 moved;
  for (size_t c = 0; c < cameras_.size() && sameShapes; ++c) {
    const CameraView view = cameras_[c]->View();
    sameShapes = SameShape(view, views_[c]);
    const Vector3 from = views_[c].position;
    if (sameShapes &&
        (view.position.x != from.x || view.position.y != from.y || view.position.z != from.z)) {
      // The step in the camera's own axes, along which its tests measure their room.
      const Vector3 step = view.inverseRotation * (view.position - from);
      moved = {std::max(moved.x, std::abs(step.x)), std::max(moved.y, std::abs(step.y)),
               std::max(moved.z, std::abs(step.z))};
      views_[c] = view;
      cullers_[c] = ViewCuller(view);
    }
  }
  if (sameShapes) {
    travel_[0] += static_cast<double>(moved.x);
    travel_[1] += static_cast<double>(moved.y);
    travel_[2] += static_cast<double>(moved.z);
    return;
  }
  views_.clear();
  cullers_.clear();
  for (const Camera* c : cameras_) {
    views_.push_back(c->View());
    cullers_.emplace_back(views_.back());
  }
  ++viewEpoch_;
  travel_[0] = travel_[1] = travel_[2] = 0.0;
  for (Hold& h : holds_) h.flags |= kLookAgain;
  for (Hold& h : runs_) h.flags |= kLookAgain;
}

inline uint64_t RenderWorld::CamerasSeeing(size_t i) {
  // The answer still holds: only a box that follows its transform is kept, and it holds while
  // the transform holds still (it tells moved_ when it moves).
  const Hold& h = holds_[i];
  if (!(h.flags & kLookAgain) && !lookAtEverything_ &&
      travel_[0] < static_cast<double>(h.until[0]) &&
      travel_[1] < static_cast<double>(h.until[1]) &&
      travel_[2] < static_cast<double>(h.until[2])) {
    return h.flags & kShown ? watches_[i].seenBy : 0;
  }
  return LookAgain(i);
}

uint64_t RenderWorld::Look(const Renderer* r, int layer, Vector3* steady) {
  const Bounds box = r->cachedBounds();
  uint64_t seen = 0;
  constexpr float kForever = std::numeric_limits<float>::infinity();
  *steady = {kForever, kForever, kForever};
  for (size_t c = 0; c < cullers_.size(); ++c) {
    // Moving never changes what the culling mask lets through.
    if (!views_[c].SeesLayer(layer)) continue;
    Vector3 cameraSteady;
    if (cullers_[c].Sees(box, &cameraSteady)) seen |= uint64_t{1} << std::min(c, size_t{63});
    *steady = {std::min(steady->x, cameraSteady.x), std::min(steady->y, cameraSteady.y),
               std::min(steady->z, cameraSteady.z)};
  }
  return seen;
}

bool RenderWorld::SeenFromItsBox(const Renderer* r) {
  Vector3 steady;
  return Look(r, r->gameObject()->layer(), &steady) != 0;
}

uint64_t RenderWorld::LookAgain(size_t i) {
  Renderer* r = renderers_[i];
  r->listedAt_ = static_cast<uint32_t>(i);
  Watch& w = watches_[i];
  Vector3 steady;
  w.seenBy = Look(r, w.object->layer(), &steady);
  // Below zero: worked out again next time, however little the cameras move.
  auto until = [](double travelled, float room) {
    return NotAbove(room >= 0.0f ? travelled + static_cast<double>(room) : -1.0);
  };
  Hold& h = holds_[i];
  // One that was shown may be no longer: its run is walked once more, to clear its seen_.
  const uint8_t wasShown = h.flags & kShown;
  h.until[0] = until(travel_[0], steady.x);
  h.until[1] = until(travel_[1], steady.y);
  h.until[2] = until(travel_[2], steady.z);
  // A box that does not follow the transform alone is worked out again every time.
  w.epoch = r->boundsValid_ ? viewEpoch_ : 0;
  h.flags = static_cast<uint8_t>((r->boundsValid_ ? 0 : kLookAgain) |
                                 (w.seenBy != 0 || w.visible ? kShown : 0));
  Hold& run = runs_[i / kRun];
  run = {{std::min(run.until[0], h.until[0]), std::min(run.until[1], h.until[1]),
          std::min(run.until[2], h.until[2])},
         static_cast<uint8_t>(run.flags | h.flags | wasShown)};
  return w.seenBy;
}

void RenderWorld::SetVisible(Renderer* r, size_t i, bool visible) {
  r->SetVisible(visible);
  // Its callbacks may have sent it away.
  if (i < renderers_.size() && renderers_[i] == r) {
    Watch& w = watches_[i];
    w.visible = r->isVisible();
    if (w.visible) {
      holds_[i].flags |= kShown;
      runs_[i / kRun].flags |= kShown;
    } else if (w.seenBy == 0) {
      holds_[i].flags &= static_cast<uint8_t>(~kShown);
    }
  }
  // What the callbacks moved is looked at again when the walk reaches it.
  TakeMoves();
}

void RenderWorld::UpdateVisibility() {
  RefreshViews();
  // Until a renderer's visibility changes no game code runs, so the live list holds still.
  SettleRenderers();
  TakeMoves();
  // A run that holds whole costs nothing: each of its renderers is unseen and invisible, as
  // seen_ already tells. Of the others, a renderer whose answer holds costs its hold.
  const size_t count = renderers_.size();
  size_t i = count;
  for (size_t run = 0, from = 0; from < count && i == count; ++run, from += kRun) {
    if (RunHolds(run)) continue;
    const size_t to = std::min(count, from + kRun);
    for (size_t at = from; at < to; ++at) {
      const uint64_t seen = CamerasSeeing(at);
      // Unseen and invisible, a renderer on its way out is told nothing either: its own line
      // is read only for those some camera sees.
      if (!(holds_[at].flags & kShown) || renderers_[at]->IsDestroying()) {
        seen_[at] = 0;
        continue;
      }
      seen_[at] = seen;
      if ((seen != 0) != watches_[at].visible) {
        i = at;
        break;
      }
    }
    SumRun(run);
  }
  seenValid_ = i == count;
  if (seenValid_) return;
  // Callbacks may disable, destroy or create renderers. The list keeps its places while they
  // run (one that leaves leaves a hole, one that joins waits), so the walk goes on along it.
  walking_ = true;
  walkTaken_ = false;
  leftAhead_.clear();
  for (walkAt_ = i; walkAt_ < renderers_.size() && !walkTaken_; ++walkAt_) {
    const size_t at = walkAt_;
    // A run that holds whole has nothing to tell (a hole in it would have flagged it).
    if (at % kRun == 0 && RunHolds(at / kRun)) {
      walkAt_ += kRun - 1;
      continue;
    }
    Renderer* r = renderers_[at];
    if (r) {
      const uint64_t seen = CamerasSeeing(at);
      seen_[at] = seen;
      // The renderer itself is read only when it has something to be told.
      if ((seen != 0) != watches_[at].visible && !r->IsDestroying()) SetVisible(r, at, seen != 0);
      continue;
    }
    // Gone from the list since the walk began; told as it would be had it stayed, should it
    // have joined again meanwhile.
    for (size_t k = 0; k < leftAhead_.size(); ++k) {
      if (leftAhead_[k].place != at) continue;
      r = leftAhead_[k].renderer.get();
      if (r && r->listing_.listed() && !r->IsDestroying()) {
        r->SetVisible(SeenFromItsBox(r));
        TakeMoves();
      }
      break;
    }
  }
  // Settled under the walk: the rest goes by handle.
  for (size_t k = 0; k < walkRest_.size(); ++k) {
    Renderer* r = walkRest_[k].get();
    if (!r || !r->listing_.listed() || r->IsDestroying()) continue;
    const size_t at = PlaceOf(r);
    if (at < renderers_.size()) {
      SetVisible(r, at, CamerasSeeing(at) != 0);
    } else {
      r->SetVisible(SeenFromItsBox(r));
      TakeMoves();
    }
  }
  walkRest_.clear();
  leftAhead_.clear();
  walking_ = false;
  // What the callbacks moved, switched, spawned or sent away is worked into seen_ now, with the
  // views as they left them: the draw list then need not look at every renderer again. The runs
  // that hold are unseen still; nothing is told (the next frame tells what changed).
  RefreshViews();
  SettleRenderers();
  TakeMoves();
  const size_t settled = renderers_.size();
  for (size_t run = 0, from = 0; from < settled; ++run, from += kRun) {
    if (RunHolds(run)) continue;
    const size_t to = std::min(settled, from + kRun);
    for (size_t at = from; at < to; ++at) {
      const uint64_t seen = CamerasSeeing(at);
      seen_[at] = seen != 0 && !renderers_[at]->IsDestroying() ? seen : 0;
    }
    SumRun(run);
  }
  seenValid_ = true;
}

void RenderWorld::BuildDrawList() {
  drawList_.width = screenWidth();
  drawList_.height = screenHeight();
  drawList_.backdrop = kBackdrop;
  drawList_.items.clear();
  AppendCameras();
  seenValid_ = false;
  // Every screen element asks for the layer's scale several times; no game code runs until
  // the list is built, so it holds.
  layerScale_ = screenLayerScale();
  drawingLayerScale_ = true;
  AppendScreenElements();
  AppendCanvases();
  drawingLayerScale_ = false;
  drawnOnce_ = true;
}

void RenderWorld::AppendCameras() {
  // Visibility leaves seen_ up to date, callbacks and all; it has not looked only when the
  // list is asked for before the first frame was drawn.
  const bool runsTellSeen = seenValid_ && !afresh_;
  if (!seenValid_) {
    RefreshViews();
    SettleRenderers();
    seen_.assign(renderers_.size(), 0);
    for (size_t i = 0; i < renderers_.size(); ++i) {
      const uint64_t seen = CamerasSeeing(i);
      seen_[i] = seen != 0 && !renderers_[i]->IsDestroying() ? seen : 0;
    }
  }
  // Those some camera sees, in list order: most of a big room is out of every view, and each
  // camera walks only these. What a room holds sits together in the list, so the unseen come
  // in runs, skipped a block at a time. The list keeps the room of the longest it has been, so
  // that no frame clears it: only its first seenCount places are written and read.
  if (seenAt_.size() < seen_.size()) seenAt_.resize(seen_.size());
  size_t seenCount = 0;
  auto take = [this, &seenCount](size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
      seenAt_[seenCount] = static_cast<uint32_t>(i);
      seenCount += seen_[i] != 0 ? size_t{1} : size_t{0};
    }
  };
  // Once visibility has walked, a renderer some camera sees is shown, and so is its run: a run
  // without kShown holds nothing seen, and only the others' places are read.
  if (runsTellSeen) {
    for (size_t run = 0, from = 0; from < seen_.size(); ++run, from += kRun) {
      if (runs_[run].flags & kShown) take(from, std::min(seen_.size(), from + kRun));
    }
  } else {
    constexpr size_t kBlock = 8;
    size_t block = 0;
    for (; block + kBlock <= seen_.size(); block += kBlock) {
      uint64_t any = 0;
      for (size_t i = block; i < block + kBlock; ++i) any |= seen_[i];
      if (any != 0) take(block, block + kBlock);
    }
    take(block, seen_.size());
  }
  const std::span<const uint32_t> seenAt(seenAt_.data(), seenCount);
  // Depth order, creation order among equals; each keeps its place in cameras_.
  std::vector<size_t>& order = cameraOrder_;
  order.resize(cameras_.size());
  for (size_t c = 0; c < order.size(); ++c) order[c] = c;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return cameras_[a]->depth() < cameras_[b]->depth(); });
  if (!afresh_) {
    for (DrawOrder& d : drawOrders_) d.used = false;
  }
  std::vector<DrawEntry>& entries = entries_;
  for (size_t c : order) {
    const Camera* cam = cameras_[c];
    const CameraView& view = views_[c];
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
    // The 64th camera and later share the last bit: those look again themselves.
    const uint64_t bit = uint64_t{1} << std::min(c, size_t{63});
    const bool sharedBit = c >= 63;
    entries.clear();
    // Inline: called for each renderer some camera sees.
    auto gather = [&](size_t i) __attribute__((always_inline)) {
      if (!(seen_[i] & bit)) return;
      const Renderer* r = renderers_[i];
      // The transform and the creation number come from beside the list, not the renderer.
      const Watch& w = watches_[i];
      if (sharedBit &&
          !(view.SeesLayer(w.object->layer()) && cullers_[c].Sees(r->cachedBounds()))) {
        return;
      }
      entries.push_back({LayerIndexOf(r), r->sortingOrder(),
                         view.ToLocal(w.transform->position()).z, rendererSequences_[i], r,
                         static_cast<uint32_t>(entries.size())});
    };
    if (afresh_) {
      for (size_t i = 0; i < renderers_.size(); ++i) gather(i);
      std::sort(entries.begin(), entries.end(), DrawsBefore);
      for (const DrawEntry& e : entries) e.renderer->AppendDrawAfresh(view, drawList_);
    } else {
      for (const uint32_t i : seenAt) gather(i);
      SortBackToFront(entries, DrawOrderOf(cam));
      for (const DrawEntry& e : entries) e.renderer->AppendDraw(view, drawList_);
    }
  }
  drawList_.items.emplace_back(DrawClip{});
  if (!afresh_) {
    std::erase_if(drawOrders_, [](const DrawOrder& d) { return !d.used; });
  }
}

RenderWorld::DrawOrder& RenderWorld::DrawOrderOf(const Camera* camera) {
  for (DrawOrder& d : drawOrders_) {
    if (d.camera == camera->sequence()) {
      d.used = true;
      return d;
    }
  }
  DrawOrder& d = drawOrders_.emplace_back();
  d.camera = camera->sequence();
  d.used = true;
  return d;
}

void RenderWorld::SortBackToFront(std::vector<DrawEntry>& entries, DrawOrder& last) {
  auto drawsBefore = [](const DrawEntry& a, const DrawEntry& b) { return DrawsBefore(a, b); };
  // Last frame's places of what is still drawn, by a walk along both lists in creation order;
  // what is new this frame is sorted on its own and merged in.
  constexpr uint32_t kEmpty = std::numeric_limits<uint32_t>::max();
  byPlace_.assign(last.sequences.size(), kEmpty);
  fresh_.clear();
  size_t j = 0;
  for (const DrawEntry& e : entries) {
    while (j < last.sequences.size() && last.sequences[j] < e.sequence) ++j;
    if (j < last.sequences.size() && last.sequences[j] == e.sequence) {
      byPlace_[last.places[j]] = e.gathered;
    } else {
      fresh_.push_back(e);
    }
  }
  sorted_.clear();
  for (uint32_t gathered : byPlace_) {
    if (gathered != kEmpty) sorted_.push_back(entries[gathered]);
  }
  bool moved = false;
  if (!SortNearlySorted(sorted_, drawsBefore, &moved)) {
    std::sort(sorted_.begin(), sorted_.end(), drawsBefore);
  }
  // The same renderers as last frame, still in last frame's order: each keeps its place, and
  // what is remembered holds as it is.
  if (!moved && fresh_.empty() && entries.size() == last.sequences.size() &&
      sorted_.size() == entries.size()) {
    entries.swap(sorted_);
    return;
  }
  std::sort(fresh_.begin(), fresh_.end(), drawsBefore);
  entries.clear();
  std::merge(sorted_.begin(), sorted_.end(), fresh_.begin(), fresh_.end(),
             std::back_inserter(entries), drawsBefore);
  // Remembered for the next frame, in creation order again.
  last.sequences.resize(entries.size());
  last.places.resize(entries.size());
  for (size_t place = 0; place < entries.size(); ++place) {
    last.sequences[entries[place].gathered] = entries[place].sequence;
    last.places[entries[place].gathered] = static_cast<uint32_t>(place);
  }
}

void RenderWorld::AppendScreenElements() {
  std::vector<ScreenPlace>& order = screenOrder_;
  order.clear();
  for (const ScreenElement* e : screenElements_) {
    if (!e->IsDestroying()) order.push_back({e->transform()->position().z, e});
  }
  // Higher on top, then creation: a stable sort by depth of the list in creation order. A
  // screen holds a few dozen, sorted by insertion whatever their order; a longer list is
  // sorted so while it is nearly in order. An insertion that gave up has moved nothing past
  // its equal, so the stable sort goes on from where it stopped.
  auto lower = [](const ScreenPlace& a, const ScreenPlace& b) { return a.z < b.z; };
  constexpr size_t kFew = 64;
  const size_t budget = order.size() <= kFew ? order.size() * order.size() : 4 * order.size() + 64;
  if (afresh_ || !SortByInsertion(order, lower, budget, nullptr)) {
    std::stable_sort(order.begin(), order.end(), lower);
  }
  for (const ScreenPlace& p : order) p.element->AppendDraw(drawList_);
}

void RenderWorld::AppendCanvases() {
  std::vector<const Canvas*>& order = canvasOrder_;
  order.assign(canvases_.begin(), canvases_.end());
  auto lower = [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder() < b->sortingOrder();
  };
  if (afresh_ || !std::is_sorted(order.begin(), order.end(), lower)) {
    std::stable_sort(order.begin(), order.end(), lower);
  }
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

DrawList RenderWorld::DrawListAfresh() {
  // Nothing has run since the frame's list was built, so what the cameras saw then holds.
  if (drawnOnce_) seenValid_ = true;
  DrawList kept = std::move(drawList_);
  drawList_ = DrawList{};
  afresh_ = true;
  BuildDrawList();
  afresh_ = false;
  std::swap(kept, drawList_);
  return kept;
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
