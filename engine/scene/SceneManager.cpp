/*
 * Keeps the list of scene builders and decides which scene comes next, without running any builder
 * itself. Direct requests set one pending index, while background requests wait in their own list
 * and are counted down. TakePendingLoad merges the two and hands out at most one index per call.
 * The static calls forward to the current Engine's manager and fall back to an empty answer when
 * there is none.
 */
#include "engine/scene/SceneManager.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace engine {

void SceneManager::Register(std::string name, Builder builder) {
  scenes_.push_back({std::move(name), std::move(builder)});
}

std::optional<int> SceneManager::IndexOf(std::string_view name) const {
  // The first match wins, so a second scene registered under the same name can be reached only by
  // its index.
  for (size_t i = 0; i < scenes_.size(); ++i) {
    if (scenes_[i].name == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

bool SceneManager::RequestLoad(std::string_view name) {
  std::optional<int> index = IndexOf(name);
  if (!index) {
    LogError("Scene '" + std::string(name) +
             "' couldn't be loaded because it has not been added to the build settings.");
    return false;
  }
  // A later request replaces an earlier one not yet taken; a refused request leaves it standing.
  pending_ = *index;
  return true;
}

bool SceneManager::RequestLoad(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= count()) {
    LogError("Cannot load scene: invalid scene index " + std::to_string(buildIndex) + ".");
    return false;
  }
  pending_ = buildIndex;
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::RequestLoadAsync(std::string_view name) {
  std::optional<int> index = IndexOf(name);
  if (!index) {
    LogError("Scene '" + std::string(name) +
             "' couldn't be loaded because it has not been added to the build settings.");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  async_.push_back({*index, kAsyncLoadFrames, op});
  return op;
}

std::optional<int> SceneManager::TakePendingLoad() {
  for (size_t i = 0; i < async_.size(); ++i) {
    AsyncLoad& load = async_[i];
    if (load.framesLeft > 0) --load.framesLeft;
    // With 15 of 30 frames left this gives 0.45; at 0 left it stays at 0.9 until activation.
    load.op->progress = 0.9f * (1.0f - static_cast<float>(load.framesLeft) / kAsyncLoadFrames);
    // A direct request already pending goes first; the finished background load stays listed and
    // tries again on the next call.
    if (load.framesLeft == 0 && load.op->allowSceneActivation && !pending_) {
      pending_ = load.index;
      load.op->progress = 1.0f;
      load.op->isDone = true;
      async_.erase(async_.begin() + static_cast<long>(i));
      // Loads further down the list are not advanced in this call.
      break;
    }
  }
  std::optional<int> p = pending_;
  pending_.reset();
  return p;
}

// The index must be a registered one, as it is not checked here.
void SceneManager::SetActive(int index) {
  active_ = {scenes_[static_cast<size_t>(index)].name, index};
}

void SceneManager::LoadScene(std::string_view name) {
  if (Engine* e = Engine::Current()) e->scenes().RequestLoad(name);
}

void SceneManager::LoadScene(int buildIndex) {
  if (Engine* e = Engine::Current()) e->scenes().RequestLoad(buildIndex);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  Engine* e = Engine::Current();
  return e ? e->scenes().RequestLoadAsync(name) : nullptr;
}

Scene SceneManager::GetActiveScene() {
  Engine* e = Engine::Current();
  return e ? e->scenes().active() : Scene{};
}

int SceneManager::sceneCountInBuildSettings() {
  Engine* e = Engine::Current();
  return e ? e->scenes().count() : 0;
}

}  // namespace engine
