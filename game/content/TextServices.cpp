#include "game/content/TextServices.h"

#include "engine/core/GameObject.h"
#include "game/core/saves/SettingsManager.h"
#include "game/core/text/LanguageManager.h"

namespace game {

void AddTextServices() {
  engine::GameObject::Create("SettingsManager")->AddComponent<SettingsManager>();
  // Kept across scene loads; the copy a later scene brings removes itself.
  engine::GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
}

}  // namespace game
