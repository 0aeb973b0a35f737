#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Scene {
  std::string name;
  int buildIndex = -1;
};

// A background scene load. progress climbs to 0.9 while loading; with allowSceneActivation
// the scene switches at the end of the frame that reaches it, then isDone is true.
struct AsyncOperation {
  float progress = 0.0f;
  bool allowSceneActivation = true;
  bool isDone = false;
};

// Scene builders by name and build index (the order of registration), and scene changes.
// A load asked for during a frame takes effect at the end of that frame.
//
// While a builder runs, the objects it makes wake together when it returns, as a loaded scene's
// objects do: AddComponent and Instantiate inside a builder hold back Awake and OnEnable, and
// once the builder is done its objects wake in the order they were made, each component with
// its Awake and then its OnEnable, in the order it was added. A builder may therefore wire its
// objects to each other in any order before any of them looks the others up. Outside a builder
// both run at once, inside the call.
class SceneManager {
 public:
  using Builder = std::function<void()>;
  // Frames a background load takes before it can activate (chosen: about half a second).
  static constexpr int kAsyncLoadFrames = 30;

  void Register(std::string name, Builder builder);

  static void LoadScene(std::string_view name);
  static void LoadScene(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static Scene GetActiveScene();
  static int sceneCountInBuildSettings();

  // Engine side.
  bool RequestLoad(std::string_view name);
  bool RequestLoad(int buildIndex);
  std::shared_ptr<AsyncOperation> RequestLoadAsync(std::string_view name);
  // Advances background loads; answers the scene to switch to at the end of this frame.
  std::optional<int> TakePendingLoad();
  const Builder& builder(int index) const { return scenes_[static_cast<size_t>(index)].builder; }
  void SetActive(int index);
  Scene active() const { return active_; }
  int count() const { return static_cast<int>(scenes_.size()); }
  std::optional<int> IndexOf(std::string_view name) const;

 private:
  struct Entry {
    std::string name;
    Builder builder;
  };
  struct AsyncLoad {
    int index;
    int framesLeft;
    std::shared_ptr<AsyncOperation> op;
  };
  std::vector<Entry> scenes_;
  std::optional<int> pending_;
  std::vector<AsyncLoad> async_;
  Scene active_;
};

}  // namespace engine
