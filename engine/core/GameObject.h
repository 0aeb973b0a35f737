#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Message.h"

namespace engine {

class Behaviour;
class Transform;
class World;

// A named object in the scene: tag, layer, active flag, a Transform, and its components in the
// order they were added. Objects are made by GameObject::Create or Instantiate and owned by
// the engine's world (or, for templates, by the template registry).
class GameObject final : public Object {
 public:
  // Makes a live object in the current scene (a template while a template is being built).
  static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Counts the changes of any object's activeInHierarchy, for readers that poll it.
  static uint64_t activationChanges() { return activationChanges_; }
  void SetActive(bool active);
  bool isTemplate() const { return isTemplate_; }

  Transform* transform() const { return transform_; }
  GameObject* parent() const;
  // The objects of this object's child transforms, in sibling order.
  std::vector<GameObject*> childObjects() const;
  // "/Root/Child/GrandChild".
  std::string path() const;

  template <class T>
  T* AddComponent();
  Component* AddComponent(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The contact and trigger hooks (ContactHook bits) that some behaviour here may have, so
  // that a delivery no one here answers passes the object by without a look at each part.
  // Worked out when first asked after a component joined; one that leaves only makes it
  // answer more than it needs to.
  uint8_t contactHooks() const {
    if (contactHooks_ == kContactHooksUnknown) contactHooks_ = GatherContactHooks();
    return contactHooks_;
  }

  // Calls the named method on every behaviour of this object that registers it.
  void SendMessage(std::string_view method, const MessageArg& arg = {},
                   SendMessageOptions options = SendMessageOptions::DontRequireReceiver);
  void SendMessage(std::string_view method, SendMessageOptions options) {
    SendMessage(method, MessageArg{}, options);
  }

  // Lookup among live, active objects.
  static GameObject* Find(std::string_view path);
  static GameObject* FindWithTag(std::string_view tag);
  static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  uint64_t creationSeq() const { return creationSeq_; }

 private:
  friend class World;
  friend class Transform;
  GameObject(std::string name, bool isTemplate);
  // The copy made by Instantiate: name (with suffix added), tag, layer and active flag, no
  // components yet.
  GameObject(const GameObject& source, bool isTemplate, std::string_view suffix = {});

  uint8_t GatherContactHooks() const;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  static inline uint64_t activationChanges_ = 0;
  bool isTemplate_ = false;
  bool keptAcrossLoads_ = false;
  bool registeredInWorld_ = false;
  bool deferredQueued_ = false;
  bool dead_ = false;
  // contactHooks() as last worked out, or kContactHooksUnknown since a component joined.
  static constexpr uint8_t kContactHooksUnknown = 0x80;
  mutable uint8_t contactHooks_ = kContactHooksUnknown;
  uint64_t creationSeq_ = 0;
  // Its place in the world's list of objects.
  size_t worldIndex_ = 0;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"

namespace engine {

template <class T>
T* GameObject::AddComponent() {
  return static_cast<T*>(AddComponent(std::make_unique<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (T* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive,
                                   bool firstOnly) const {
  if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return;
  for (const auto& c : components_) {
    if (T* t = dynamic_cast<T*>(c.get())) {
      out.push_back(t);
      if (firstOnly) return;
    }
  }
  for (GameObject* child : childObjects()) {
    child->CollectInChildren(out, includeInactive, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, true);
  return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren(out, includeInactive, false);
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* go = this; go; go = go->parent()) {
    if (T* t = go->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
