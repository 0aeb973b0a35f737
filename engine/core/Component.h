#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class Fields;
class GameObject;
class Transform;

// Declares the per-class plumbing of a component: its copy for Instantiate and its type name
// for dumps and logs. Put it at the top of every concrete component class.
#define ENGINE_COMPONENT(Type)                                        \
 public:                                                             \
  std::unique_ptr<::engine::Component> Clone() const override {      \
    return std::make_unique<Type>(*this);                            \
  }                                                                  \
  const char* TypeName() const override { return #Type; }            \
                                                                     \
 private:

// A part attached to a game object. Components are owned by their object.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other) : Object(other) {}
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  // The object's tag and name, for convenience in game code.
  const std::string& tag() const;
  const std::string& name() const;
  bool CompareTag(const std::string& tag) const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  virtual std::unique_ptr<Component> Clone() const = 0;
  virtual const char* TypeName() const = 0;
  // Adds the numbers a player or tester wants to see in a state dump.
  virtual void DumpFields(Fields&) const {}
  virtual bool IsBehaviour() const { return false; }

 protected:
  friend class GameObject;
  friend class World;
  friend class Transform;
  // Engine components hear about structural changes through these.
  virtual void OnAttached() {}
  virtual void OnTransformParentChanged() {}
  virtual void OnLayerChanged() {}
  virtual void OnScaleChanged() {}

 private:
  GameObject* gameObject_ = nullptr;
};

}  // namespace engine

// GameObject.h defines Component's lookup templates once GameObject is complete.
#include "engine/core/GameObject.h"
