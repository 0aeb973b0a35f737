#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class GameObject;

// A text resource: its contents, or why there are none.
struct TextAsset {
  enum class Status { Ok, Missing, Empty };
  Status status = Status::Missing;
  std::string text;
  bool ok() const { return status == Status::Ok; }
};

// Object templates by resource path ("Prefabs/Monsters/Archer"), built on first use by the
// builder registered for the path, and text resources from the assets folder.
class Resources {
 public:
  // The builder makes the template's root (GameObject::Create) with its tree and answers it.
  using TemplateBuilder = std::function<GameObject*()>;

  void RegisterTemplate(std::string path, TemplateBuilder builder);
  bool HasTemplate(std::string_view path) const;
  // Every path a template is registered under, sorted.
  std::vector<std::string> TemplatePaths() const;
  // The assets folder: ASHCRONDEL_ASSETS when set; else "assets" beside the executable, else
  // the installed "share/ashcrondel/assets" beside its "bin" folder; else "assets" in the
  // working folder.
  static std::string AssetsFolder();

  // None (logged once per path) for an unknown path.
  static GameObject* Load(std::string_view path);
  // None, and nothing logged, for a path no template is registered under: for the templates a
  // build may not have yet.
  static GameObject* TryLoad(std::string_view path);
  static TextAsset LoadText(std::string_view path);

  GameObject* LoadTemplate(std::string_view path);

 private:
  std::unordered_map<std::string, TemplateBuilder> builders_;
  std::unordered_map<std::string, GameObject*> built_;
  std::unordered_set<std::string> reportedMissing_;
};

}  // namespace engine
