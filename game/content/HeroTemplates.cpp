#include "game/content/HeroTemplates.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Hero.h"
#include "game/core/HeroHealthWarning.h"
#include "game/core/HeroIsSpinning.h"
#include "game/core/HeroIsWalking.h"
#include "game/core/HeroMultiplayerGlow.h"
#include "game/core/HeroStats.h"
#include "game/core/ObjectIsFlipping.h"
#include "game/items/Inventory.h"

namespace game {
namespace {

// Heroes play on this physics layer.
constexpr int kHeroLayer = 13;

// Tuning of the hero (chosen).
constexpr int kHeroMaxHealth = 50;
constexpr float kAttackRateLimit = 0.25f;
constexpr float kHealthWarningThreshold = 0.3f;
constexpr engine::Vector2 kBodySize{0.8f, 1.8f};
// The jump is a force of 775 over one fixed step (0.02 s): with a mass of 1 it leaves the
// ground at 15.5 units/s, and a gravity scale of 2.04 (20 units/s^2) turns that into a jump
// of 15.5^2 / (2 x 20) = 6 units, two cells (chosen).
constexpr float kHeroMass = 1.0f;
constexpr float kHeroGravityScale = 2.04f;

const engine::Color kSkin = engine::Color::FromBytes(241, 194, 155);

engine::GameObject* Point(const std::string& name, engine::GameObject* parent, engine::Vector3 at) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform()->SetLocalPosition(at);
  return go;
}

engine::SpriteRenderer* Look(engine::GameObject* go, const engine::Sprite& sprite,
                             engine::Color tint) {
  auto* renderer = go->AddComponent<engine::SpriteRenderer>();
  renderer->SetSprite(sprite);
  renderer->SetColor(tint);
  return renderer;
}

engine::ParticleSystem* Burst(const std::string& name, engine::GameObject* parent) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  auto* particles = go->AddComponent<engine::ParticleSystem>();
  // These effects only ever emit on demand.
  particles->main().playOnAwake = false;
  particles->main().loop = false;
  particles->emission().enabled = false;
  return particles;
}

engine::GameObject* BuildHeroTemplate() {
  return BuildHero("Hero");
}

}  // namespace

engine::GameObject* BuildHero(const std::string& name) {
  engine::GameObject* root = engine::GameObject::Create(name);
  root->SetTag("Hero");
  root->SetLayer(kHeroLayer);

  auto* hero = root->AddComponent<Hero>();
  auto* stats = root->AddComponent<HeroStats>();
  auto* inventory = root->AddComponent<Inventory>();
  // State components start off; their owners switch them on.
  root->AddComponent<HeroHealthWarning>()->SetEnabled(false);
  root->AddComponent<ObjectIsFlipping>()->SetEnabled(false);
  root->AddComponent<HeroIsWalking>()->SetEnabled(false);
  root->AddComponent<HeroIsSpinning>()->SetEnabled(false);
  root->AddComponent<engine::AudioListener>();
  auto* body = root->AddComponent<engine::Rigidbody2D>();
  body->SetFreezeRotation(true);
  body->SetMass(kHeroMass);
  body->SetGravityScale(kHeroGravityScale);
  root->AddComponent<engine::BoxCollider2D>()->SetSize(kBodySize);

  stats->hero = hero;
  inventory->hero = hero;
  hero->stats = stats;
  hero->inventory = inventory;
  hero->passives.hero = hero;
  hero->maxHealth = kHeroMaxHealth;
  hero->attackRateLimit = kAttackRateLimit;
  hero->healthWarningThreshold = kHealthWarningThreshold;
  hero->skinColor = kSkin;
  hero->player.number = 1;

  engine::GameObject* neck = Point("Neck", root, {0.0f, 0.55f, 0.0f});
  engine::GameObject* head = Point("Head", neck, {0.0f, 0.3f, 0.0f});
  hero->neck = neck;
  hero->head = Look(head, engine::Sprite::Ellipse({0.6f, 0.6f}, engine::Color::white()), kSkin);

  engine::GameObject* rightArm = Point("RightArm", root, {0.3f, 0.2f, -0.5f});
  engine::GameObject* leftArm = Point("LeftArm", root, {-0.3f, 0.2f, 0.5f});
  hero->rightArm = rightArm;
  hero->leftArm = leftArm;
  const engine::Sprite sleeve = engine::Sprite::Rectangle({0.2f, 0.5f}, engine::Color::white());
  hero->rightSleeve = Look(engine::GameObject::Create("RightSleeve", rightArm), sleeve, kSkin);
  hero->leftSleeve = Look(engine::GameObject::Create("LeftSleeve", leftArm), sleeve, kSkin);

  hero->feetPosition = Point("FeetPosition", root, {0.0f, -0.9f, 0.0f});
  hero->floatingTextSpawnPoint = Point("FloatingTextSpawnPoint", root, {0.0f, 1.4f, 0.0f});
  hero->bellyButtonPoint = Point("BellyButtonPoint", root, {0.0f, 0.0f, 0.0f});
  hero->soulGroupPoint = Point("SoulGroupPoint", root, {-1.0f, 1.5f, 0.0f});
  hero->futureWallCheck = Point("FutureWallCheck", root, {0.6f, 0.0f, 0.0f});
  hero->futureWallBackCheck = Point("FutureWallBackCheck", root, {-0.6f, 0.0f, 0.0f});
  hero->baseballGrenadeEmptyTarget = Point("BaseballGrenadeEmptyTarget", root, {4.0f, 0.0f, 0.0f});
  hero->player.indicatorPoint = Point("IndicatorPoint", root, {0.0f, 1.9f, 0.0f});
  hero->player.indicatorPointNonMelee = Point("IndicatorPointNonMelee", root, {0.0f, 1.6f, 0.0f});

  engine::GameObject* reviveTrigger = engine::GameObject::Create("ReviveTrigger", root);
  reviveTrigger->SetTag("DeadHero");
  reviveTrigger->SetActive(false);
  hero->reviveTrigger = reviveTrigger;

  engine::GameObject* redArrow = engine::GameObject::Create("RedArrow", root);
  redArrow->SetActive(false);
  hero->redArrow = redArrow;

  engine::GameObject* glow = engine::GameObject::Create("MultiplayerGlow", root);
  glow->AddComponent<HeroMultiplayerGlow>();
  Look(glow, engine::Sprite::Ellipse({1.4f, 0.4f}, engine::Color::white()), engine::Color::green());
  glow->SetActive(false);
  hero->multiplayerGlow = glow->GetComponent<HeroMultiplayerGlow>();

  hero->jumpSparks = Burst("JumpSparks", root);
  hero->heartSparkles = Burst("HeartSparkles", root);
  engine::GameObject* heartGradient = engine::GameObject::Create("HeartGradient", root);
  hero->heartGradient =
      Look(heartGradient, engine::Sprite::Ellipse({2.0f, 2.0f}, engine::Color::white()),
           engine::Color(1.0f, 0.2f, 0.2f, 0.0f));
  return root;
}

void RegisterHeroTemplates(engine::Engine& engine) {
  engine.resources().RegisterTemplate("Prefabs/Hero", BuildHeroTemplate);
}

}  // namespace game
