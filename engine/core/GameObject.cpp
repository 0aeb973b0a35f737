/*
 * Keeps a game object's own state and its component list, and hands whatever needs a wider view to
 * the current engine's world: creation, lookup by path or tag, and news of changed tags,
 * activation and components. The static calls answer null or an empty list when no engine is
 * current. SetTag and AddComponent notify the world only once registeredInWorld_ is set, and then
 * use the current engine without a check, so one must exist while a registered object changes.
 */
#include "engine/core/GameObject.h"

#include "engine/Engine.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

// The Transform goes straight into the list, not through AddComponent, so it is at index 0 and
// transform_ is set before any other component can join.
GameObject::GameObject(std::string name, bool isTemplate)
    : name_(std::move(name)), isTemplate_(isTemplate) {
  auto t = std::make_unique<Transform>();
  t->gameObject_ = this;
  transform_ = t.get();
  components_.push_back(std::move(t));
}

namespace {

// Made once at its length, suffix and all.
std::string WithSuffix(const std::string& name, std::string_view suffix) {
  std::string out;
  out.reserve(name.size() + suffix.size());
  out.append(name).append(suffix);
  return out;
}

}  // namespace

// Leaves transform_ null until a Transform is supplied, so nothing that reads it may run before
// that. activeInHierarchy_ starts from the source's own flag, since the copy may get a different
// parent.
GameObject::GameObject(const GameObject& source, bool isTemplate, std::string_view suffix)
    : Object(source),
      name_(suffix.empty() ? source.name_ : WithSuffix(source.name_, suffix)),
      tag_(source.tag_),
      layer_(source.layer_),
      activeSelf_(source.activeSelf_),
      activeInHierarchy_(source.activeSelf_),
      isTemplate_(isTemplate) {}

GameObject::~GameObject() {
  // Components go in reverse order of addition; the Transform, added first, goes last.
  while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  return e->world().CreateObject(std::move(name), parent);
}

// The old tag is moved out before the new one is stored, because the world is told both: the new
// through the object, the old as an argument.
void GameObject::SetTag(std::string tag) {
  if (tag == tag_) return;
  std::string old = std::move(tag_);
  tag_ = std::move(tag);
  if (registeredInWorld_) Engine::Current()->world().OnTagChanged(this, old);
}

void GameObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    LogError("A game object may only be in one layer. The layer needs to be in the range [0...31]");
    return;
  }
  if (layer == layer_) return;
  layer_ = layer;
  for (const auto& c : components_) c->OnLayerChanged();
}

// With no engine, only this object's activeInHierarchy_ changes; parents are not consulted and
// children are not updated.
void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  if (Engine* e = Engine::Current()) {
    e->world().OnActiveChanged(this);
  } else {
    activeInHierarchy_ = active;
    ++activationChanges_;
  }
}

GameObject* GameObject::parent() const {
  Transform* p = transform_->parent();
  return p ? p->gameObject() : nullptr;
}

std::vector<GameObject*> GameObject::childObjects() const {
  std::vector<GameObject*> out;
  out.reserve(transform_->children().size());
  for (Transform* child : transform_->children()) out.push_back(child->gameObject());
  return out;
}

// Built from the leaf upwards: for C under B under A, p grows from "/C" to "/B/C" to "/A/B/C".
std::string GameObject::path() const {
  std::string p = "/" + name_;
  for (GameObject* at = parent(); at; at = at->parent()) p = "/" + at->name_ + p;
  return p;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = this;
  components_.push_back(std::move(component));
  // The cached hooks no longer cover every component, so the next contactHooks() call gathers them
  // again. This comes before the world hears of the component, so it can't read a stale mask.
  contactHooks_ = kContactHooksUnknown;
  if (!isTemplate_ && registeredInWorld_) Engine::Current()->world().OnComponentAdded(c);
  return c;
}

// Joins the behaviours' bits, so one with collision enter (1) and another with trigger enter (8)
// give 9. The hook bits add up to 63 at most, which keeps a real result apart from the 0x80
// marker.
uint8_t GameObject::GatherContactHooks() const {
  uint8_t hooks = 0;
  for (const auto& c : components_) {
    if (c->IsBehaviour()) hooks |= c->ContactHooks();
  }
  return hooks;
}

void GameObject::SendMessage(std::string_view method, const MessageArg& arg,
                             SendMessageOptions options) {
  bool received = false;
  // Copy the list: a handler may add components.
  std::vector<Ref<Behaviour>> receivers;
  for (const auto& c : components_) {
    if (c->IsBehaviour()) receivers.emplace_back(static_cast<Behaviour*>(c.get()));
  }
  for (const Ref<Behaviour>& r : receivers) {
    Behaviour* b = r.get();
    // An earlier handler may have destroyed this receiver, in which case its Ref yields null.
    if (!b) continue;
    if (const MethodEntry* m = b->Methods().Find(method)) {
      m->call(*b, arg);
      received = true;
    }
  }
  if (!received && options == SendMessageOptions::RequireReceiver) {
    LogError("SendMessage " + std::string(method) + " has no receiver on " + name_ + "!");
  }
}

GameObject* GameObject::Find(std::string_view path) {
  Engine* e = Engine::Current();
  return e ? e->world().Find(path) : nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  Engine* e = Engine::Current();
  return e ? e->world().FindWithTag(tag) : nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  Engine* e = Engine::Current();
  return e ? e->world().FindAllWithTag(tag) : std::vector<GameObject*>{};
}

}  // namespace engine
