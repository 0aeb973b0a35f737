/*
 * Drives a boss fight through calls planned by name: Init plans the first attack,
 * PerformRandomAttack picks a leap or a spike volley, and the last step of either plans the next
 * attack. Update cuts into that loop when a hero releases an attack or raises a shield. At most
 * one plan should be live, so a new attack cancels what is pending, except during a volley, which
 * isDoingShootingSequence protects until AlwaysFaceHero clears it. Damage arrives from
 * RhinoCatBossBody, which lowers health and then calls UpdateSpritesForBlood, or Slay at zero. The
 * lady's conversation advances alongside, at the start, at each rise in tier and at death.
 */
#include "game/story/RhinoCatBoss.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameInfo.h"
#include "game/core/Layers.h"
#include "game/core/ObjectIsFlipping.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/saves/SettingsManager.h"
#include "game/core/text/LanguageManager.h"
#include "game/dungeon/HomeTownManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/CombatLog.h"
#include "game/hud/MyUI.h"
#include "game/input/HeroInput.h"
#include "game/input/MimAction.h"
#include "game/items/BaseballGrenade.h"
#include "game/monsters/CreatureHealthBar.h"
#include "game/monsters/ObjectAlwaysFacesHero.h"
#include "game/progression/Punisher.h"
#include "game/progression/Punishments.h"
#include "game/progression/TreasureChest.h"
#include "game/story/Conversation.h"
#include "game/story/QuestGiver.h"
#include "game/story/RhinoCat.h"
#include "game/story/RhinoCatHead.h"
#include "game/story/RhinoCatSpikeProjectile.h"
#include "game/story/RhinoCatTail.h"

namespace game {
namespace {

constexpr float kMinPitch = 0.9f;
constexpr float kMaxPitch = 1.1f;

// Each play draws a new pitch within a tenth of normal, so repeated leaps, landings and volleys do
// not sound identical. A missing source is silence.
void PlayWithPitch(engine::AudioSource* source) {
  if (!source) return;
  source->SetPitch(engine::Random::Range(kMinPitch, kMaxPitch));
  VolumeManager::PlaySoundEffectThrough(VolumeManager::Global.get(), source);
}

// Without a settings manager the answer is no, so the bloodless look is the fallback.
bool BloodIsAllowed() {
  return SettingsManager::Global && SettingsManager::Global->savedSettings.allowBlood;
}

// The hero's own level creator comes first; the global one serves when there is no hero or he has
// none. The result can still be null, and callers check it.
LevelCreator* RoomsOf(const Hero* hero) {
  return hero && hero->levelCreator ? hero->levelCreator.get() : LevelCreator::Global.get();
}

void SwitchOn(const engine::Ref<engine::ParticleSystem>& emitter) {
  // An emitter already running is left alone: UpdateSpritesForBlood comes here at every hit, and
  // calling Play each time would disturb bleeding already under way.
  if (!emitter || emitter->emission().enabled) return;
  emitter->emission().enabled = true;
  emitter->Play();
}

void SwitchOff(const engine::Ref<engine::ParticleSystem>& emitter) {
  if (emitter) emitter->emission().enabled = false;
}

}  // namespace

RhinoCatBoss* RhinoCatBoss::TakeThePlaceOf(RhinoCat& cat, QuestGiver* lady) {
  // Each lookup here prefers what hangs on the cat's own hero and falls back to the global one,
  // ending in null if neither exists.
  Hero* h = cat.hero ? cat.hero.get() : Hero::GetHero();
  MyUI* ui = h ? h->ui.get() : nullptr;
  PrefabMaster* prefabs =
      ui && ui->prefabMaster ? ui->prefabMaster.get() : PrefabMaster::GetPrefabMaster();
  engine::GameObject* prefab = prefabs ? prefabs->rhinoCatBoss() : nullptr;
  // Leaves before anything is destroyed, so without a template the talking cat stays where he is.
  if (!prefab) return nullptr;
  // The position is copied out before the cat is destroyed; nothing below touches the cat again.
  const engine::Vector3 at = cat.transform()->position();
  engine::Object::Destroy(cat.gameObject());
  engine::GameObject* copy = engine::Instantiate(prefab, at, engine::Quaternion::identity());
  if (LevelCreator* rooms = RoomsOf(h)) rooms->AddToCurrentLevel(copy);
  engine::Vector3 scale = copy->transform()->localScale();
  // Negating x mirrors him while keeping his size: a scale of 1.5 becomes -1.5.
  scale.x = -scale.x;
  copy->transform()->SetLocalScale(scale);
  auto* boss = copy->GetComponent<RhinoCatBoss>();
  if (!boss) return nullptr;
  if (lady) {
    if (auto* facing = lady->GetComponent<ObjectAlwaysFacesHero>()) facing->SetEnabled(true);
  }
  // Init speaks the lady's first fight line through ladyA, so this has to be set before Init runs;
  // with a null lady the fight goes on without her lines.
  boss->ladyA = lady;
  const Punishments* punishments = Punisher::RunPunishmentsOf(h);
  // Under the no-chests punishment the list stays empty. Otherwise every tagged object that really
  // carries a TreasureChest is kept for Slay to open.
  if (!punishments || !punishments->NoTreasureChests()) {
    for (engine::GameObject* chest :
         engine::GameObject::FindGameObjectsWithTag(tags::kTreasureChest)) {
      if (auto* treasure = chest->GetComponent<TreasureChest>()) {
        boss->treasureChests.emplace_back(treasure);
      }
    }
  }
  return boss;
}

// The punishments are read before Init because Init plans the first attack, and that wait is
// already multiplied by attackSpeed: a drawn 1.6 seconds becomes 0.8 at a factor of 0.5.
void RhinoCatBoss::Start() {
  hero = Hero::GetHero();
  const Punishments* punishments = Punisher::RunPunishmentsOf(hero.get());
  attackSpeed = punishments && punishments->EnemiesAttackTwiceAsFast() ? 0.5f : 1.0f;
  Init();
}

void RhinoCatBoss::Init() {
  gameObject()->SetName(LanguageManager::GetString("Character_MrBigguns"));
  hasBeenInitialised = true;
  // Taken before any leap, since this is the spot each leap home aims for.
  startingPosition = transform()->position();

  const LevelCreator* rooms = RoomsOf(hero.get());
  const GameInfo* game = GameInfo::global.get();
  // Counts as one hero when the game info is missing or its list is empty, so health is never
  // multiplied by zero.
  const int heroes = game && !game->heroes.empty() ? static_cast<int>(game->heroes.size()) : 1;
  if (rooms) {
    baseDamage = rooms->biggunsStats.damage;
    // Health grows with the party while damage does not: 500 health in the stats and three heroes
    // give 1500. Without a level creator all three values stay as the object already had them.
    maxHealth = rooms->biggunsStats.health * heroes;
    health = maxHealth;
  }

  gameObject()->SetTag(tags::kBoss);
  SetEnabled(true);
  healthTier = 0;
  // The fight's opening line. Later ones come from SetHealthTier, which compares with the tier 0
  // set just above.
  AdvanceLadyLines();
  ScheduleAttack(kMinFirstAttackDelay, kMaxFirstAttackDelay);
}

void RhinoCatBoss::OnEnable() {
  // Before Init there is no home position or scaled health yet, so enabling alone must not start
  // an attack.
  if (!hasBeenInitialised) return;
  ScheduleAttack(kMinReenabledAttackDelay, kMaxReenabledAttackDelay);
}

void RhinoCatBoss::OnDisable() {
  // Cancelling also drops a pending AlwaysFaceHero, the call that normally ends a volley. The flag
  // is therefore cleared here; left true, it would make PerformRandomAttack return at once from
  // then on.
  CancelInvoke();
  isDoingShootingSequence = false;
}

void RhinoCatBoss::Update() {
  const GameInfo* game = GameInfo::global.get();
  if (!game) return;
  for (const engine::Ref<Hero>& each : game->heroes) {
    Hero* h = each.get();
    // Heroes who cannot act at the moment do not provoke him.
    if (!h || !h->CanDoStuff()) continue;
    // Both are asked, so a frame that holds both still reacts once.
    const bool released = HeroInput::GetActionUp(MimAction::Attack, h);
    const bool raised = HeroInput::GetActionDown(MimAction::ShieldBlock, h);
    if (released || raised) {
      PerformRandomAttack();
      // One reaction a frame is enough, however many heroes act in it.
      return;
    }
  }
}

// Replaces nothing by itself: a second call adds a second plan, and the first of them to fire
// cancels the other inside PerformRandomAttack.
void RhinoCatBoss::ScheduleAttack(float minSeconds, float maxSeconds) {
  Invoke("PerformRandomAttack", engine::Random::Range(minSeconds, maxSeconds) * attackSpeed);
}

bool RhinoCatBoss::IsTurning() const {
  const auto* flipping = GetComponent<ObjectIsFlipping>();
  return flipping && flipping->enabled();
}

bool RhinoCatBoss::TargetIsStealthed() const {
  return hero && hero->isStealthed;
}

void RhinoCatBoss::PerformRandomAttack() {
  // Must come before CancelInvoke. A provoked attack in the middle of a volley would otherwise
  // cancel the pending ShootSpikes and AlwaysFaceHero.
  if (isDoingShootingSequence) return;
  // Also drops a planned leap home, which is harmless because a new leap or volley leads to a plan
  // of its own.
  CancelInvoke();
  const GameInfo* game = GameInfo::global.get();
  if (game && game->heroes.size() > 1) {
    // The upper bound is exclusive, so three heroes give 0, 1 or 2. An empty slot keeps the
    // previous target.
    const int pick = engine::Random::Range(0, static_cast<int>(game->heroes.size()));
    if (Hero* drawn = game->heroes[static_cast<size_t>(pick)].get()) {
      hero = drawn;
      // The facing component holds its own target and has to follow the new one, or he would look
      // at one hero and attack another.
      if (auto* facing = GetComponent<ObjectAlwaysFacesHero>()) facing->hero = drawn;
    }
  }
  // An even chance between leap and volley against a visible hero. A stealthed one skips the draw
  // and gets the volley, since LeapTowardsHero would refuse the leap.
  if (!TargetIsStealthed() && engine::Random::Range(0, 2) == 0) {
    LeapTowardsHero();
    return;
  }
  isDoingShootingSequence = true;
  TurnAwayFromHero();
  // Both delays are counted from now in units of one turn: with a turn of 0.25 seconds the spikes
  // leave at 0.5 and he faces the hero again at 0.75. Neither is scaled by attackSpeed.
  Invoke("ShootSpikes", kShootAfterTurns * ObjectIsFlipping::monsterDuration);
  Invoke("AlwaysFaceHero", kFaceAgainAfterTurns * ObjectIsFlipping::monsterDuration);
}

void RhinoCatBoss::TurnAwayFromHero() {
  // Switched off first, as the facing component would otherwise turn him straight back.
  // AlwaysFaceHero switches it on again.
  if (auto* facing = GetComponent<ObjectAlwaysFacesHero>()) facing->SetEnabled(false);
  auto* flipping = GetComponent<ObjectIsFlipping>();
  if (!flipping || !hero) return;
  const float ownX = transform()->position().x;
  const float heroX = hero->transform()->position().x;
  // Aims the flip at a point on the far side from the hero: with the cat at 4, a hero at 7 gives
  // -6 and a hero at 1 gives 14. Equal positions count as the hero being on the right.
  flipping->FlipTowardsX(heroX >= ownX ? ownX - kTurnAwayDistance : ownX + kTurnAwayDistance);
}

void RhinoCatBoss::ShootSpikes() {
  if (spikeProjectilePrefab) {
    LevelCreator* rooms = RoomsOf(hero.get());
    // Each spike sprite on his back serves as a muzzle, lending its copy a position and rotation;
    // empty slots are skipped.
    for (const engine::Ref<engine::SpriteRenderer>& spike : spikes) {
      if (!spike) continue;
      engine::Transform* from = spike->transform();
      engine::GameObject* copy =
          engine::Instantiate(spikeProjectilePrefab.get(), from->position(), from->rotation());
      if (rooms) rooms->AddToCurrentLevel(copy);
      if (auto* projectile = copy->GetComponent<RhinoCatSpikeProjectile>()) {
        // Raw base damage is handed over; the projectile applies its own factor in DamageFor. The
        // target is whoever is held now, at the shot.
        projectile->Init(baseDamage, hero.get());
      }
    }
  }
  PlayWithPitch(shootSpikesSound.get());
}

void RhinoCatBoss::AlwaysFaceHero() {
  if (auto* facing = GetComponent<ObjectAlwaysFacesHero>()) facing->SetEnabled(true);
  // Reopens PerformRandomAttack, so it has to happen before the next attack falls due.
  isDoingShootingSequence = false;
  ScheduleAttack(kMinNextAttackDelay, kMaxNextAttackDelay);
}

void RhinoCatBoss::LaunchTowards(engine::Vector3 target, float seconds) {
  // Without a rigid body there is no leap, and so no jump sound or puff either.
  auto* rb = GetComponent<engine::Rigidbody2D>();
  if (!rb) return;
  const engine::Vector3 v =
      BaseballGrenade::GetDesiredVelocity(transform()->position(), target, seconds);
  rb->SetVelocity({v.x, v.y});
  DoJumpEffects();
}

void RhinoCatBoss::LeapTowardsHero() {
  float flight = 0.0f;
  // PerformRandomAttack has checked stealth and the volley already; these tests also cover a cat
  // caught in mid-turn and a missing hero.
  if (!IsTurning() && !isDoingShootingSequence && hero && !TargetIsStealthed()) {
    const float t = engine::Random::Range(kMinLeapSeconds, kMaxLeapSeconds) * attackSpeed;
    LaunchTowards(hero->transform()->position(), t);
    // The plan home allows twice the drawn time plus a rest: at normal attack speed, 1.5 seconds
    // and a rest of 0.4 bring the leap home after 3.4. If no leap was made, only the rest is
    // waited.
    flight = 2.0f * t;
  }
  // Even a leap not taken is followed by the way home.
  Invoke("LeapTowardsStartingPosition",
         (flight + engine::Random::Range(kMinReturnRest, kMaxReturnRest)) * attackSpeed);
}

void RhinoCatBoss::LeapTowardsStartingPosition() {
  // A refused leap home still plans the next attack below, so the loop does not stall.
  if (!IsTurning() && !isDoingShootingSequence) {
    LaunchTowards(startingPosition, engine::Random::Range(kMinLeapSeconds, kMaxLeapSeconds));
  }
  ScheduleAttack(kMinNextAttackDelay, kMaxNextAttackDelay);
}

void RhinoCatBoss::DoJumpEffects() {
  if (rhinoCat) PlayWithPitch(rhinoCat->jumpSound.get());
  engine::ParticleSystem* puff = jumpParticles.get();
  if (!puff) return;
  // Out from under the mirrored cat for the burst, so the puff is never mirrored.
  engine::Transform* t = puff->transform();
  t->SetParent(nullptr);
  t->SetRotation(engine::Quaternion::identity());
  t->SetLocalScale({1.0f, 1.0f, 1.0f});
  // Emitted while detached and unscaled; only afterwards does the puff go back under the cat,
  // ready to travel with him to the next leap.
  puff->Emit(kJumpParticles);
  t->SetParent(transform());
}

void RhinoCatBoss::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (IsTurning()) return;
  // Only the root's own collider lands the cat; its parts' contacts are theirs.
  const engine::Collider2D* own = collision.otherCollider();
  if (own && own->gameObject() != gameObject()) return;
  const engine::Rigidbody2D* self = GetComponent<engine::Rigidbody2D>();
  for (const engine::Ref<engine::GameObject>& checker : feetFloorCheckers) {
    if (!checker) continue;
    const engine::Vector3 at = checker->transform()->position();
    bool onSomething = false;
    for (engine::Collider2D* c : engine::Physics2D::OverlapPointAll({at.x, at.y})) {
      // Triggers are not ground, and his own colliders overlap his feet, so either would report a
      // landing in mid-air.
      if (c->isTrigger() || (self && c->attachedRigidbody() == self)) continue;
      onSomething = true;
      break;
    }
    if (!onSomething) continue;
    if (!hero) hero = Hero::GetHero();
    PlayWithPitch(feetLandingSound.get());
    if (hero) hero->ShakeScreen();
    if (landingParticles) landingParticles->Emit(kLandingParticles);
    // The first foot that finds ground ends the search, so one contact gives one thud, shake and
    // burst even when several feet are down.
    return;
  }
}

void RhinoCatBoss::AdvanceLadyLines() {
  QuestGiver* lady = ladyA.get();
  if (lady && lady->conversation) lady->conversation->Advance();
}

void RhinoCatBoss::UpdateSpritesForBlood() {
  // Guards the division when maxHealth is zero.
  const float f = maxHealth > 0 ? static_cast<float>(health) / static_cast<float>(maxHealth) : 0.0f;
  int tier = 3;
  // Tier 0 means untouched, so whole numbers are compared. With a maximum of 900, 899 is tier 1
  // down to 600, 599 is tier 2 down to 300, and 299 starts tier 3.
  if (health == maxHealth) {
    tier = 0;
  } else if (f >= kTier1Fraction) {
    tier = 1;
  } else if (f >= kTier2Fraction) {
    tier = 2;
  }
  // Comes before the blood check because the lady's lines follow the tiers even when blood is
  // switched off.
  SetHealthTier(tier);
  if (!BloodIsAllowed()) return;
  // Bleeding of earlier tiers goes on.
  if (health > 0 && tier == 1) {
    SwitchOn(bodyBloodSplash1);
    SwitchOn(headBloodSplash1);
  } else if (health > 0 && tier == 2) {
    SwitchOn(bodyBloodSplash2);
    SwitchOn(headBloodSplash2);
  } else if (health > 0 && tier == 3) {
    SwitchOn(bodyBloodSplash3);
    SwitchOn(headBloodSplash3);
  }
  const auto index = static_cast<size_t>(tier);
  // The sprites change even at zero health, so the body shows the last tier. A list with too few
  // sprites keeps the previous look.
  if (body && index < bodySprites.size()) body->SetSprite(bodySprites[index]);
  if (head && index < headSprites.size()) head->SetSprite(headSprites[index]);
}

void RhinoCatBoss::SetHealthTier(int newTier) {
  // A jump of two tiers still moves the lady on by one line.
  if (healthTier < newTier) AdvanceLadyLines();
  // Stored even when lower, so if health ever rose, passing the same threshold again would move
  // her lines once more.
  healthTier = newTier;
}

void RhinoCatBoss::Slay() {
  Boss::Slay();
  Hero* target = hero.get();
  if (CombatLog* log = target && target->ui ? target->ui->combatLog.get() : nullptr) {
    log->AddEntry("Ve Zavizaz has been slain!");
  }
  if (target && target->stats) ++target->stats->enemiesSlain;
  isAlive = false;
  // Opens the chests collected in TakeThePlaceOf; under the no-chests punishment there are none.
  OpenTreasureChests();
  if (target && target->ui && target->ui->homeTownManager) {
    target->ui->homeTownManager->biggunsIsDead = true;
  }

  // The body lies in the room as debris, drawn under the living.
  gameObject()->SetLayer(layers::kDebris);
  // Reaches direct children only. The tail is handled separately below, wherever it hangs.
  for (engine::Transform* child : transform()->children()) {
    child->gameObject()->SetLayer(layers::kDebris);
  }
  if (tail) tail->gameObject()->SetLayer(layers::kDebris);
  for (engine::SpriteRenderer* look :
       gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    look->SetSortingLayerName("GroundObjects3");
  }

  SetEnabled(false);
  // No leap or volley planned earlier may move the body.
  CancelInvoke();
  if (auto* facing = GetComponent<ObjectAlwaysFacesHero>()) facing->SetEnabled(false);
  if (deathSound)
    VolumeManager::PlaySoundEffectThrough(VolumeManager::Global.get(), deathSound.get());
  for (const engine::Ref<engine::ParticleSystem>* bleeding :
       {&bodyBloodSplash1, &bodyBloodSplash2, &bodyBloodSplash3, &headBloodSplash1,
        &headBloodSplash2, &headBloodSplash3}) {
    // Ends the bleeding of all three tiers. UpdateSpritesForBlood runs after this on a killing
    // blow, and its test for health above zero keeps the emitters off.
    SwitchOff(*bleeding);
  }

  const engine::Vector3 at = transform()->position();
  // Souls start at his middle; coins, hearts and keys start higher, so a body at height 3 drops
  // them from 5.2.
  GiveDeathSouls(at);
  // His leaps bring him down where a hero stands: loot made at his middle would start inside
  // that hero and fling him away, so it bursts from above his back.
  const engine::Vector3 loot = at + engine::Vector3(0.0f, kLootLift, 0.0f);
  DropDeathCoins(loot);
  DropDeathHearts(loot, kDeathHearts);
  if (GameInfo* game = GameInfo::global.get()) game->ExecuteHealthOnKillForAllHeroes();
  ThrowSmallKeys(loot, kDeathKeys);

  if (tail) {
    // The tail has a collider of its own, which would go on touching heroes after the fight.
    if (auto* collider = tail->GetComponent<engine::PolygonCollider2D>())
      collider->SetEnabled(false);
    tail->SetEnabled(false);
  }
  // The cat rolls onto its back.
  engine::Vector3 scale = transform()->localScale();
  scale.y = -scale.y;
  transform()->SetLocalScale(scale);
  if (head) {
    // Stops the bobbing. RhinoCatHead will not restart it when the body comes back into view,
    // because it checks isAlive.
    if (auto* bob = head->GetComponent<RhinoCatHead>()) bob->SetEnabled(false);
  }
  if (healthBar) engine::Object::Destroy(healthBar.get());

  if (QuestGiver* lady = ladyA.get()) {
    if (Conversation* talk = lady->conversation.get(); talk && !talk->sentences.empty()) {
      // Jumps to the closing line, skipping those the fight did not reach: of five sentences index
      // 4 is chosen. The check for an empty list keeps the index from becoming -1.
      talk->nextSentence = static_cast<int32_t>(talk->sentences.size()) - 1;
      talk->Advance();
    }
    // Does not depend on her having a conversation.
    if (lady->cageUnlockTrigger) lady->cageUnlockTrigger->SetActive(true);
  }
}

// Invoke finds its target by these strings, so a renamed or newly planned method needs its row
// here to match. The table is built once, on first use, on top of the one from Behaviour.
const engine::MethodTable& RhinoCatBoss::Methods() const {
  static const engine::MethodTable t(
      engine::Behaviour::Methods(),
      {engine::Method("PerformRandomAttack", &RhinoCatBoss::PerformRandomAttack),
       engine::Method("LeapTowardsStartingPosition", &RhinoCatBoss::LeapTowardsStartingPosition),
       engine::Method("ShootSpikes", &RhinoCatBoss::ShootSpikes),
       engine::Method("AlwaysFaceHero", &RhinoCatBoss::AlwaysFaceHero)});
  return t;
}

void RhinoCatBoss::DumpFields(engine::Fields& fields) const {
  Boss::DumpFields(fields);
  fields.Add("healthTier", healthTier);
  fields.Add("attackSpeed", attackSpeed);
  fields.Add("isDoingShootingSequence", isDoingShootingSequence);
  // True for as long as the leap home is pending, which covers the rest on the ground and a leap
  // that was not taken.
  fields.Add("leaping", IsInvoking("LeapTowardsStartingPosition"));
  fields.Add("target", hero ? hero->gameObject()->name() : std::string());
  fields.Add("ladyA", ladyA.get() != nullptr);
}

}  // namespace game
