#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/render/RenderListing.h"

namespace engine {

struct CameraView;
struct DrawList;
class RenderWorld;

// Base of everything drawn in world space (sprites, particles, lines, trails): a sorting
// layer (by name, from SortingLayers) and an order within it, a world-space bounding box, and
// visibility, which RenderWorld works out each frame from the cameras. Becoming visible or
// invisible is told to every behaviour on the object, disabled ones too; disabling,
// deactivating or destroying a visible renderer makes it invisible at once.
class Renderer : public Behaviour {
 public:
  Renderer() = default;
  // A copy takes the settings, not the registration or the visibility.
  Renderer(const Renderer& other);
  ~Renderer() override;

  const std::string& sortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) {
    sortingLayerName_ = std::move(name);
    layerIndexVersion_ = 0;
  }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool isVisible() const { return visible_; }
  virtual Bounds bounds() const = 0;
  // The world box as culling reads it: kept from one frame to the next while neither the
  // transform nor the renderer's shape changed, for renderers whose box only follows them.
  Bounds cachedBounds() const;

  void OnEnable() final;
  void OnDisable() final;
  void OnLayerChanged() final;
  void DumpFields(Fields& f) const override;

 protected:
  friend class RenderWorld;
  void OnAttached() override;
  // Creation order among renderers, for ties and for seeding.
  uint64_t sequence() const { return listing_.sequence(); }
  // For renderers whose drawing moves on its own (particles, trails): RenderWorld keeps
  // these in a list of their own and calls Simulate on them alone.
  struct MovesOnItsOwn {};
  explicit Renderer(MovesOnItsOwn) : movesOnItsOwn_(true) {}
  // Advances what moves on its own by dt seconds of game time.
  virtual void Simulate(float /*dt*/) {}
  // Adds this renderer's drawing as one camera sees it.
  virtual void AppendDraw(const CameraView& view, DrawList& out) const = 0;
  // The same worked out from nothing, for renderers that keep what they drew last.
  virtual void AppendDrawAfresh(const CameraView& view, DrawList& out) const {
    AppendDraw(view, out);
  }
  // Whether the box depends on nothing but the transform and what the renderer was last told
  // (a renderer that says so calls ShapeChanged whenever its own box may change).
  virtual bool boundsFollowTransform() const { return false; }
  void ShapeChanged();

 private:
  void SetVisible(bool visible);

  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  bool visible_ = false;
  // Not virtual: a renderer leaves the lists from its own destructor too.
  bool movesOnItsOwn_ = false;
  RenderListing listing_;
  // Its place among the renderers waiting to join RenderWorld's list, while it waits; beside
  // the listing, as leaving reads both.
  static constexpr uint32_t kNotJoining = UINT32_MAX;
  uint32_t joiningAt_ = kNotJoining;
  // While listed: the next renderer on the same transform in RenderWorld's follow slot
  // (followSlot_), and where it last found this one in its list, which holds until the list
  // next settles.
  static constexpr uint32_t kNotFollowed = UINT32_MAX;
  Renderer* nextFollower_ = nullptr;
  uint32_t followSlot_ = kNotFollowed;
  uint32_t listedAt_ = 0;
  mutable Bounds boundsCache_;
  mutable uint32_t boundsPoseVersion_ = 0;
  mutable bool boundsValid_ = false;
  // The sorting layer's place in RenderWorld's list, as it was when the list had this version
  // (0: not looked up since the name was set).
  int layerIndex_ = 0;
  uint32_t layerIndexVersion_ = 0;
};

}  // namespace engine
