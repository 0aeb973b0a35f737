/*
 * Puts components on the current engine's render lists and takes them off, with listed_ guarding
 * against a double Register or Unregister. With no engine, Join leaves the component unlisted, so
 * a later call can still list it.
 */
#include "engine/render/RenderListing.h"

#include "engine/Engine.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void RenderListing::Attach() {
  if (Engine* e = Engine::Current()) sequence_ = e->render().NextSequence();
}

template <class T>
void RenderListing::Join(T* component) {
  if (listed_) return;
  if (Engine* e = Engine::Current()) {
    e->render().Register(component);
    listed_ = true;
  }
}

template <class T>
void RenderListing::Leave(T* component) {
  if (!listed_) return;
  listed_ = false;
  if (Engine* e = Engine::Current()) e->render().Unregister(component);
}

// The templates are defined here, so each component type used elsewhere needs its instantiation.
template void RenderListing::Join(Renderer*);
template void RenderListing::Join(Camera*);
template void RenderListing::Join(ScreenElement*);
template void RenderListing::Join(Canvas*);
template void RenderListing::Leave(Renderer*);
template void RenderListing::Leave(Camera*);
template void RenderListing::Leave(ScreenElement*);
template void RenderListing::Leave(Canvas*);

}  // namespace engine
