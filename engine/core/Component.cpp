/*
 * Answers a component's questions by forwarding them to its game object; gameObject_ is null until
 * the component is attached, so a constructor must not call these.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* Component::transform() const {
  return gameObject_->transform();
}
const std::string& Component::tag() const {
  return gameObject_->tag();
}
const std::string& Component::name() const {
  return gameObject_->name();
}
bool Component::CompareTag(const std::string& tag) const {
  return gameObject_->CompareTag(tag);
}

}  // namespace engine
