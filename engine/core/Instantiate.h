#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Component;
class GameObject;
class Transform;

// Deep-copies a template or a live object (see World::Instantiate). Without a pose the copy
// keeps the original's local pose, under parent when one is given.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
// Copies the component's object and answers the copy's matching component.
Component* InstantiateComponent(const Component* original, Vector3 position, Quaternion rotation,
                                Transform* parent, bool usePose);

// What a copy of the tree under `root` makes: its objects, and their components.
struct TreeSize {
  size_t objects = 0;
  size_t components = 0;
};
TreeSize SizeOfTree(const GameObject& root);

template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
T* Instantiate(const T* original, Vector3 position, Quaternion rotation,
               Transform* parent = nullptr) {
  return static_cast<T*>(InstantiateComponent(original, position, rotation, parent, true));
}

}  // namespace engine
