/*
 * Loads object templates by path and places blood splats and scorch marks in the current room.
 * Waking looks up the level sequencer, the hero and the platform markers. Both decal makers first
 * decide whether to make anything, then instantiate a template, turn it at random and pass it to
 * the same step that parents it to the room. The markers thin out scorch marks only.
 */
#include "game/core/PrefabMaster.h"

#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Tags.h"
#include "game/core/gore/Decal.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/PrefKeys.h"
#include "game/core/saves/SettingsManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"

namespace game {
namespace {

// Blood splats land within half a unit of the spot, at 0.5 to 0.6 of their template's size.
constexpr float kSplatSpread = 0.5f;
constexpr float kSplatMinScale = 0.5f;
constexpr float kSplatMaxScale = 0.6f;
// Chances of a scorch mark: weaker devices get fewer decals.
constexpr float kFireTvScorchChance = 0.1f;
constexpr float kMobileScorchChance = 0.2f;
constexpr float kScorchChance = 0.6f;

engine::GameObject* FindMarker(const char* tag) {
  return engine::GameObject::FindWithTag(tag);
}

}  // namespace

engine::GameObject* PrefabMaster::Template(const char* path) const {
  if (engine::GameObject* prefab = engine::Resources::TryLoad(path)) return prefab;
  // The insertion succeeds only the first time a path is seen, which limits the message to one per
  // path.
  if (missingTemplatesTold_.insert(path).second) {
    engine::Log(std::string("No template at ") + path + " in this build.");
  }
  return nullptr;
}

PrefabMaster* PrefabMaster::GetPrefabMaster() {
  engine::GameObject* go = engine::GameObject::FindWithTag(tags::kPrefabMaster);
  return go ? go->GetComponent<PrefabMaster>() : nullptr;
}

void PrefabMaster::Awake() {
  levelCreator = LevelCreator::GetLevelCreator();
  actualHero = Hero::GetHero();
  IS_AMAZON_FIRE_TV = FindMarker(tags::kIsAmazonFireTv);
  IS_ANDROID = FindMarker(tags::kIsAndroid);
  IS_IOS = FindMarker(tags::kIsIos);
}

void PrefabMaster::AddToCurrentLevel(engine::GameObject* decal) const {
  // The hero wakes after this registry, so its sequencer is the one found at creation until
  // a hero has used the menu.
  LevelCreator* sequencer = levelCreator.get();
  // The hero's own sequencer wins over the one found at waking; the lookup below is a last resort
  // and its result is not stored.
  if (actualHero && actualHero->levelCreator) sequencer = actualHero->levelCreator.get();
  if (!sequencer) sequencer = LevelCreator::GetLevelCreator();
  // With no current room the decal stays in the scene, unparented and without its Init call.
  if (!sequencer || !sequencer->currentLevelContainer) return;
  engine::GameObject* room = sequencer->currentLevelContainer.get();
  decal->transform()->SetParent(room->transform());
  if (auto* mark = decal->GetComponent<Decal>()) mark->Init(room->GetComponent<LevelCreatorRoom>());
}

engine::GameObject* PrefabMaster::CreateBloodSplat(engine::Vector3 position) {
  SettingsManager* settings = SettingsManager::Global.get();
  // A missing settings manager counts as blood switched off.
  if (!settings || !settings->savedSettings.allowBlood) return nullptr;

  // Stays null when there are no pictures, and the splat then keeps its template's sprite.
  const engine::Sprite* look = nullptr;
  if (!bloodSplats.empty()) {
    // The range must exclude its upper end, or the index could pass the last picture.
    look = &bloodSplats[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(bloodSplats.size())))];
  }
  engine::GameObject* splat =
      engine::Instantiate(bloodSplatPrefab(), position, engine::Quaternion::identity());
  if (!splat) return nullptr;
  engine::Transform* t = splat->transform();
  const float dx = engine::Random::Range(-kSplatSpread, kSplatSpread);
  const float dy = engine::Random::Range(-kSplatSpread, kSplatSpread);
  t->SetPosition(t->position() + engine::Vector3{dx, dy, 0.0f});
  engine::Vector3 euler = t->localEulerAngles();
  euler.z = engine::Random::Range(0.0f, 360.0f);
  t->SetLocalEulerAngles(euler);
  if (look) {
    if (auto* renderer = splat->GetComponent<engine::SpriteRenderer>()) renderer->SetSprite(*look);
  }
  const float s = engine::Random::Range(kSplatMinScale, kSplatMaxScale);
  engine::Vector3 scale = t->localScale();
  // Both axes are overwritten with one draw rather than multiplied, so only z keeps the template's
  // scale.
  scale.x = s;
  scale.y = s;
  // A negative x scale mirrors the picture, for more variety from the same sprites.
  if (engine::Random::Range(0, 2) == 1) scale.x = -scale.x;
  t->SetLocalScale(scale);
  AddToCurrentLevel(splat);
  return splat;
}

void PrefabMaster::CreateScorchMark(engine::Vector3 position) {
  // Only a stored 0 forbids the marks; a setting never saved allows them.
  if (engine::PlayerPrefs::HasKey(PrefKeys::AllowScorchMarks.key) &&
      engine::PlayerPrefs::GetInt(PrefKeys::AllowScorchMarks.key) == 0) {
    return;
  }
  // Each test draws its own number, so the chances multiply: about 0.1 * 0.6 = 0.06 with only the
  // Fire TV marker, 0.2 * 0.6 = 0.12 with only a mobile one, and 0.6 with none.
  if (IS_AMAZON_FIRE_TV && engine::Random::value() > kFireTvScorchChance) return;
  if ((IS_IOS || IS_ANDROID) && engine::Random::value() > kMobileScorchChance) return;
  if (engine::Random::value() >= kScorchChance) return;
  engine::GameObject* mark =
      engine::Instantiate(scorchMarkPrefab(), position, engine::Quaternion::identity());
  if (!mark) return;
  engine::Vector3 euler = mark->transform()->localEulerAngles();
  euler.z = engine::Random::Range(0.0f, 360.0f);
  mark->transform()->SetLocalEulerAngles(euler);
  AddToCurrentLevel(mark);
}

}  // namespace game
