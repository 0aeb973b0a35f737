#include "game/items/WeaponWithAutoaim.h"

#include <cmath>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/Camera.h"
#include "game/core/Hero.h"
#include "game/core/Layers.h"
#include "game/monsters/Monster.h"
#include "game/story/Boss.h"
#include "game/story/BossBody.h"
#include "game/story/CutsceneController.h"
#include "game/story/Hydra.h"
#include "game/story/HydraBody.h"
#include "game/story/HydraHead.h"

namespace game {
namespace {

constexpr int kSolidLayerMask = layers::Mask(layers::kDefault);
constexpr int kMonsterLayerMask = layers::Mask(layers::kMonsters);
constexpr int kBossBodyLayerMask = layers::Mask(layers::kBossBodies);

// The walk shared by monsters and boss bodies: T is the component a target carries.
template <class T>
T* ClosestInView(const Hero* hero, std::vector<engine::Collider2D*>& buffer, int layerMask,
                 engine::Vector3 from, bool requireLineOfSight) {
  if (!hero || hero->cutsceneController) return nullptr;
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return nullptr;
  const engine::Vector3 a = camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
  const engine::Vector3 b =
      camera->ScreenToWorldPoint({static_cast<float>(engine::Screen::width()),
                                  static_cast<float>(engine::Screen::height()), 0.0f});
  const int count =
      engine::Physics2D::OverlapAreaNonAlloc({a.x, a.y}, {b.x, b.y}, std::span(buffer), layerMask);
  const engine::Vector3 heroAt = hero->transform()->position();
  const bool facesRight = hero->FacesRight();

  T* pick = nullptr;
  float pickDistance = 0.0f;
  bool pickIsClear = false;
  for (int i = 0; i < count; ++i) {
    engine::Collider2D* collider = buffer[static_cast<size_t>(i)];
    T* target = collider ? collider->gameObject()->GetComponent<T>() : nullptr;
    if (!target) continue;
    const engine::Vector3 at = target->transform()->position();
    if (facesRight ? at.x < heroAt.x : at.x >= heroAt.x) continue;
    const bool blocked = static_cast<bool>(
        engine::Physics2D::Linecast({from.x, from.y}, {at.x, at.y}, kSolidLayerMask));
    if (requireLineOfSight && blocked) continue;
    const float d = std::abs(heroAt.y - at.y);
    const bool nearer = !pick || d < pickDistance;
    const bool clearerThanPick = !requireLineOfSight && !blocked && !pickIsClear;
    if (nearer || clearerThanPick) {
      pick = target;
      pickDistance = d;
      pickIsClear = !blocked;
    }
  }
  return pick;
}

}  // namespace

WeaponWithAutoaim::WeaponWithAutoaim()
    : bossBodyColliders(kColliderSlots, nullptr), monsterColliders(kColliderSlots, nullptr) {}

Monster* WeaponWithAutoaim::GetClosestMonster(engine::Vector3 projectileSpawnPoint,
                                              bool requireLineOfSight) {
  return ClosestInView<Monster>(hero.get(), monsterColliders, kMonsterLayerMask,
                                projectileSpawnPoint, requireLineOfSight);
}

BossBody* WeaponWithAutoaim::GetClosestBossBody(engine::Vector3 projectileSpawnPoint,
                                                bool requireLineOfSight) {
  BossBody* pick = ClosestInView<BossBody>(hero.get(), bossBodyColliders, kBossBodyLayerMask,
                                           projectileSpawnPoint, requireLineOfSight);
  // A hydra is aimed at by its head, whichever neck segment is nearest.
  if (pick && pick->GetComponent<HydraBody>() && pick->boss) {
    const Hydra* hydra = pick->boss->GetComponent<Hydra>();
    if (hydra && hydra->head) {
      if (auto* head = hydra->head->GetComponent<BossBody>()) return head;
    }
  }
  return pick;
}

}  // namespace game
