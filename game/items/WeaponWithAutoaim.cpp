/*
 * Picks the target an aiming weapon shoots at and drives the red arrow and the arm that point to
 * it. Both searches run one template over the main camera's view with their own layer, component
 * and buffer; the boss search may then swap a hydra's segment for its head. The arrow methods
 * share one sprite taken from the UI, so TakeRedArrow comes first: while redArrow is unset,
 * showing and hiding do nothing and return false.
 */
#include "game/items/WeaponWithAutoaim.h"

#include <cmath>
#include <span>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Layers.h"
#include "game/core/hero/Hero.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/monsters/CreatureHealthBar.h"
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
  // Two opposite screen corners in world space span the search area, so a collider wholly off
  // screen is not found.
  const engine::Vector3 a = camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
  const engine::Vector3 b =
      camera->ScreenToWorldPoint({static_cast<float>(engine::Screen::width()),
                                  static_cast<float>(engine::Screen::height()), 0.0f});
  // The query fills at most the buffer's length, so the loop stops at count; entries past it may
  // be left from an earlier call.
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
    // A target exactly at the hero's x passes when he faces right and is skipped when he faces
    // left.
    if (facesRight ? at.x < heroAt.x : at.x >= heroAt.x) continue;
    // The line starts at the projectile's spawn point, not at the hero, and only the default layer
    // blocks it.
    const bool blocked = static_cast<bool>(
        engine::Physics2D::Linecast({from.x, from.y}, {at.x, at.y}, kSolidLayerMask));
    if (requireLineOfSight && blocked) continue;
    // Only the height difference counts as distance: with the hero at y 2, a target far ahead at y
    // 2.5 (0.5) is nearer than one close by at y 4 (2).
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

// The buffers get their full length here because the query writes into them in place and cannot
// make them longer.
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
  // A hydra with no head set, or whose head carries no BossBody, also ends here and is aimed at by
  // the segment found.
  return pick;
}

namespace {

// An arm turned this far points level ahead.
constexpr float kLevelArmAngle = 90.0f;
// The arrow floats this far above what it marks.
constexpr float kRedArrowLift = 0.2f;

}  // namespace

void WeaponWithAutoaim::TakeRedArrow() {
  if (!hero) return;
  MyUI* ui = UIOf(hero.get());
  // Player 1 takes arrow 0. A number of 0 would give -1, which becomes a huge index and fails the
  // bounds check.
  const auto index = static_cast<size_t>(hero->player.number - 1);
  if (ui && index < ui->redArrows.size()) redArrow = ui->redArrows[index];
}

bool WeaponWithAutoaim::ShowRedArrowAt(engine::Vector3 at) {
  if (!redArrow) return false;
  engine::GameObject* arrow = redArrow->gameObject();
  arrow->transform()->SetPosition({at.x, at.y + kRedArrowLift, at.z});
  // The arrow has already moved, so one that is showing follows its target; only the call that
  // switches it on returns true.
  if (arrow->activeSelf()) return false;
  arrow->SetActive(true);
  return true;
}

bool WeaponWithAutoaim::HideRedArrow() {
  if (!RedArrowIsShown()) return false;
  redArrow->gameObject()->SetActive(false);
  return true;
}

bool WeaponWithAutoaim::RedArrowIsShown() const {
  return redArrow && redArrow->gameObject()->activeSelf();
}

engine::Vector3 WeaponWithAutoaim::RedArrowSpot(const Monster& monster) {
  return monster.redArrowPosition ? monster.redArrowPosition->transform()->position()
                                  : monster.transform()->position();
}

engine::Vector3 WeaponWithAutoaim::RedArrowSpot(const BossBody& body) {
  const Boss* boss = body.boss.get();
  if (boss && boss->healthBar) return boss->healthBar->transform()->position();
  return body.transform()->position();
}

void WeaponWithAutoaim::AimArmAt(engine::GameObject* arm, engine::Vector3 target) {
  if (!arm) return;
  // The arm hangs down at 0 and its frame is mirrored with the hero, so the angle is the
  // target's elevation seen from the arm, whichever side it lies on; depth plays no part.
  engine::Transform* t = arm->transform();
  const engine::Vector3 from = t->position();
  // The absolute x distance folds left onto right. A target 3 across and 3 up has elevation 45 and
  // turns the arm to 135; one straight below gives -90, so the arm hangs at 0.
  const float elevation =
      std::atan2(target.y - from.y, std::abs(target.x - from.x)) * engine::Mathf::Rad2Deg;
  t->SetLocalEulerAngles({0.0f, 0.0f, kLevelArmAngle + elevation});
}

}  // namespace game
