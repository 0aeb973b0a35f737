/*
 * Holds a line's points and look, and offers them to the base Renderer through bounds and
 * AppendDraw. The setters only store values and nothing derived is kept, so a change counts from
 * the next call of either. Positions are stored as given, and the choice of space is applied when
 * they are read.
 */
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

// A wide polyline through the given positions (world space, or the object's local space),
// its width and colour running from start to end.
class LineRenderer : public Renderer {
  ENGINE_COMPONENT(LineRenderer)

 public:
  int positionCount() const { return static_cast<int>(positions_.size()); }
  // A negative count becomes zero, and shrinking drops points from the end.
  void SetPositionCount(int count);
  // Never grows the list: an index outside it is logged and ignored, so set the count first.
  void SetPosition(int index, Vector3 position);
  // Returns zero for an index outside the list, without logging.
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
  const std::vector<Vector3>& positions() const { return positions_; }

  float startWidth() const { return startWidth_; }
  void SetStartWidth(float w) { startWidth_ = w; }
  float endWidth() const { return endWidth_; }
  void SetEndWidth(float w) { endWidth_ = w; }
  void SetWidth(float w) { startWidth_ = endWidth_ = w; }
  Color startColor() const { return startColor_; }
  void SetStartColor(Color c) { startColor_ = c; }
  Color endColor() const { return endColor_; }
  void SetEndColor(Color c) { endColor_ = c; }
  void SetColor(Color c) { startColor_ = endColor_ = c; }
  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool w) { useWorldSpace_ = w; }
  bool loop() const { return loop_; }
  void SetLoop(bool l) { loop_ = l; }

  Bounds bounds() const override;

 protected:
  void AppendDraw(const CameraView& view, DrawList& out) const override;

 private:
  // Does not check the index; callers keep it below positionCount().
  Vector3 WorldPoint(int index) const;

  std::vector<Vector3> positions_;
  // A thin white line until told otherwise (chosen).
  float startWidth_ = 0.1f;
  float endWidth_ = 0.1f;
  Color startColor_ = Color::white();
  Color endColor_ = Color::white();
  bool useWorldSpace_ = true;
  bool loop_ = false;
};

}  // namespace engine
