#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

// A ribbon left behind by a moving object: points are dropped as it moves and fade out after
// time seconds of game time; width and colour run from the head (start) to the tail (end).
class TrailRenderer : public Renderer {
  ENGINE_COMPONENT(TrailRenderer)

 public:
  TrailRenderer() : Renderer(MovesOnItsOwn{}) {}
  // A copy takes the settings, not the points left so far.
  TrailRenderer(const TrailRenderer& other);

  float time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }
  float startWidth() const { return startWidth_; }
  void SetStartWidth(float w) { startWidth_ = w; }
  float endWidth() const { return endWidth_; }
  void SetEndWidth(float w) { endWidth_ = w; }
  Color startColor() const { return startColor_; }
  void SetStartColor(Color c) { startColor_ = c; }
  Color endColor() const { return endColor_; }
  void SetEndColor(Color c) { endColor_ = c; }
  float minVertexDistance() const { return minVertexDistance_; }
  void SetMinVertexDistance(float d) { minVertexDistance_ = d; }
  bool emitting() const { return emitting_; }
  void SetEmitting(bool e) { emitting_ = e; }

  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vector3 GetPosition(int index) const;

  Bounds bounds() const override;

 protected:
  void Simulate(float dt) override;
  void AppendDraw(const CameraView& view, DrawList& out) const override;

 private:
  struct Point {
    Vector3 position;
    float age = 0.0f;
  };

  // Defaults of the common engines' trail.
  float time_ = 5.0f;
  float startWidth_ = 1.0f;
  float endWidth_ = 0.0f;
  Color startColor_ = Color::white();
  Color endColor_ = Color(1.0f, 1.0f, 1.0f, 0.0f);
  float minVertexDistance_ = 0.1f;
  bool emitting_ = true;
  // Oldest first.
  std::vector<Point> points_;
};

}  // namespace engine
