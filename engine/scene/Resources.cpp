/*
 * Builds game object templates on first request, and finds and reads text assets on disk. Load and
 * TryLoad go through the current engine's instance to LoadTemplate, which runs a registered
 * builder and hands the kept root to later callers. LoadText reads relative to the folder that
 * AssetsFolder works out anew on each call.
 */
#include "engine/scene/Resources.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// Registering a path again replaces its builder, but a template already built from it stays in
// built_.
void Resources::RegisterTemplate(std::string path, TemplateBuilder builder) {
  builders_[std::move(path)] = std::move(builder);
}

bool Resources::HasTemplate(std::string_view path) const {
  return builders_.count(std::string(path)) > 0;
}

std::vector<std::string> Resources::TemplatePaths() const {
  std::vector<std::string> paths;
  paths.reserve(builders_.size());
  for (const auto& [path, builder] : builders_) paths.push_back(path);
  std::sort(paths.begin(), paths.end());
  return paths;
}

GameObject* Resources::LoadTemplate(std::string_view path) {
  std::string key(path);
  if (auto it = built_.find(key); it != built_.end()) return it->second;
  auto b = builders_.find(key);
  if (b == builders_.end()) {
    // The insert succeeds only the first time, so a missing path asked for repeatedly is logged
    // once.
    if (reportedMissing_.insert(key).second) {
      LogError("Resources.Load: no template at path \"" + key + "\".");
    }
    return nullptr;
  }
  World& world = Engine::Current()->world();
  world.BeginTemplateBuild();
  GameObject* root = b->second();
  world.EndTemplateBuild();
  built_[key] = root;
  return root;
}

GameObject* Resources::Load(std::string_view path) {
  Engine* e = Engine::Current();
  return e ? e->resources().LoadTemplate(path) : nullptr;
}

GameObject* Resources::TryLoad(std::string_view path) {
  Engine* e = Engine::Current();
  // Checking first keeps an unregistered path from being logged as an error.
  return e && e->resources().HasTemplate(path) ? e->resources().LoadTemplate(path) : nullptr;
}

std::string Resources::AssetsFolder() {
  if (const char* env = std::getenv("ASHCRONDEL_ASSETS"); env && *env) return env;
  char exe[PATH_MAX];
  // readlink adds no terminator, so one byte is held back for it.
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n > 0) {
    exe[n] = '\0';
    const std::filesystem::path dir = std::filesystem::path(exe).parent_path();
    // A folder counts when it holds the English texts, which every build ships.
    for (const std::filesystem::path& candidate :
         {dir / "assets", dir.parent_path() / "share" / "ashcrondel" / "assets"}) {
      // With an error code the file check returns false on failure instead of throwing.
      std::error_code ec;
      if (std::filesystem::is_regular_file(candidate / "LanguageFiles" / "English", ec)) {
        return candidate.string();
      }
    }
  }
  return "assets";
}

TextAsset Resources::LoadText(std::string_view path) {
  TextAsset asset;
  std::ifstream in(AssetsFolder() + "/" + std::string(path), std::ios::binary);
  // A file that cannot be opened leaves the asset as constructed; Empty marks one that opened but
  // yielded nothing.
  if (!in) return asset;
  std::ostringstream ss;
  ss << in.rdbuf();
  asset.text = ss.str();
  asset.status = asset.text.empty() ? TextAsset::Status::Empty : TextAsset::Status::Ok;
  return asset;
}

}  // namespace engine
