#pragma once

#include <cstdint>

namespace engine {

class Camera;
class Canvas;
class Renderer;
class ScreenElement;

// The part of a drawn component that keeps it on RenderWorld's lists while it is enabled and
// active, and remembers its creation order. Copies start unlisted, so Instantiate's copies
// join on their own OnEnable.
class RenderListing {
 public:
  RenderListing() = default;
  RenderListing(const RenderListing&) {}
  RenderListing& operator=(const RenderListing&) { return *this; }

  // Takes the next creation number (from OnAttached).
  void Attach();
  template <class T>
  void Join(T* component);
  template <class T>
  void Leave(T* component);

  bool listed() const { return listed_; }
  uint64_t sequence() const { return sequence_; }

 private:
  bool listed_ = false;
  uint64_t sequence_ = 0;
};

}  // namespace engine
