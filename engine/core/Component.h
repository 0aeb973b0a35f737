#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace engine {

class Fields;
class GameObject;
class Transform;

// The hook's bit unless Own(&Owner::Hook) says Owner reaches a base's own, which does nothing.
// Where the hook can't be named (hidden in a base, overloaded) the class counts as having it.
#define ENGINE_HOOK_BIT(Owner, Hook, Bit, Own)           \
  [] {                                                   \
    if constexpr (requires { &Owner::Hook; }) {          \
      return ::engine::Own(&Owner::Hook) ? int{Bit} : 0; \
    } else {                                             \
      return int{Bit};                                   \
    }                                                    \
  }()
#define ENGINE_FRAME_HOOK_BIT(Owner, Hook, Bit) ENGINE_HOOK_BIT(Owner, Hook, Bit, OwnFrameHook)
// Collider2D's final empty contact hooks do not count either.
#define ENGINE_CONTACT_HOOK_BIT(Owner, Hook, Bit) ENGINE_HOOK_BIT(Owner, Hook, Bit, OwnContactHook)
#define ENGINE_CONTACT_HOOKS(Owner)                                                    \
  (ENGINE_CONTACT_HOOK_BIT(Owner, OnCollisionEnter2D, ::engine::kCollisionEnterHook) | \
   ENGINE_CONTACT_HOOK_BIT(Owner, OnCollisionStay2D, ::engine::kCollisionStayHook) |   \
   ENGINE_CONTACT_HOOK_BIT(Owner, OnCollisionExit2D, ::engine::kCollisionExitHook) |   \
   ENGINE_CONTACT_HOOK_BIT(Owner, OnTriggerEnter2D, ::engine::kTriggerEnterHook) |     \
   ENGINE_CONTACT_HOOK_BIT(Owner, OnTriggerStay2D, ::engine::kTriggerStayHook) |       \
   ENGINE_CONTACT_HOOK_BIT(Owner, OnTriggerExit2D, ::engine::kTriggerExitHook))

// Declares the per-class plumbing of a component: its copy for Instantiate, its type name
// for dumps and logs, and which per-frame, contact and trigger hooks the class has (FrameHooks,
// ContactHooks). Put it at the top of every concrete component class.
#define ENGINE_COMPONENT(Type)                                                                  \
 public:                                                                                        \
  std::unique_ptr<::engine::Component> Clone() const override {                                 \
    return std::make_unique<Type>(*this);                                                       \
  }                                                                                             \
  const char* TypeName() const override {                                                       \
    return #Type;                                                                               \
  }                                                                                             \
  uint8_t FrameHooks() const override {                                                         \
    /* Looked up inside the class, which may reach its own hooks wherever they are declared. */ \
    auto engineFrameHooks = []<class EngineHookOwner>(const EngineHookOwner*) {                 \
      return static_cast<uint8_t>(                                                              \
          ENGINE_FRAME_HOOK_BIT(EngineHookOwner, FixedUpdate, ::engine::kFixedUpdateHook) |     \
          ENGINE_FRAME_HOOK_BIT(EngineHookOwner, Update, ::engine::kUpdateHook) |               \
          ENGINE_FRAME_HOOK_BIT(EngineHookOwner, LateUpdate, ::engine::kLateUpdateHook));       \
    };                                                                                          \
    /* A subclass without its own declaration would answer for its parent: it runs all. */      \
    return typeid(*this) == typeid(Type) ? engineFrameHooks(this) : ::engine::kAllFrameHooks;   \
  }                                                                                             \
  uint8_t ContactHooks() const override {                                                       \
    auto engineHooks = []<class EngineHookOwner>(const EngineHookOwner*) {                      \
      return static_cast<uint8_t>(ENGINE_CONTACT_HOOKS(EngineHookOwner));                       \
    };                                                                                          \
    return typeid(*this) == typeid(Type) ? engineHooks(this) : ::engine::kAllContactHooks;      \
  }                                                                                             \
                                                                                                \
 private:

class Behaviour;
class Collider2D;

// The per-frame hooks a behaviour class may have; the frame passes skip behaviours without one.
inline constexpr uint8_t kFixedUpdateHook = 1;
inline constexpr uint8_t kUpdateHook = 2;
inline constexpr uint8_t kLateUpdateHook = 4;
inline constexpr uint8_t kAllFrameHooks = 7;

// The contact and trigger hooks a behaviour class may have; a delivery passes by an object
// none of whose behaviours has the hook it would call.
inline constexpr uint8_t kCollisionEnterHook = 1;
inline constexpr uint8_t kCollisionStayHook = 2;
inline constexpr uint8_t kCollisionExitHook = 4;
inline constexpr uint8_t kTriggerEnterHook = 8;
inline constexpr uint8_t kTriggerStayHook = 16;
inline constexpr uint8_t kTriggerExitHook = 32;
inline constexpr uint8_t kAllContactHooks = 63;

template <class C>
constexpr bool OwnFrameHook(void (C::*)()) {
  return !std::is_same_v<C, Behaviour>;
}
template <class M>
constexpr bool OwnFrameHook(M) {
  return true;
}
template <class C, class A>
constexpr bool OwnContactHook(void (C::*)(A)) {
  return !std::is_same_v<C, Behaviour> && !std::is_same_v<C, Collider2D>;
}
template <class M>
constexpr bool OwnContactHook(M) {
  return true;
}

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
  // Which of FixedUpdate, Update and LateUpdate the class has (FrameHook bits).
  virtual uint8_t FrameHooks() const { return kAllFrameHooks; }
  // Which contact and trigger hooks the class has (ContactHook bits).
  virtual uint8_t ContactHooks() const { return kAllContactHooks; }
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
