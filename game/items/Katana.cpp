/*
 * Drives a melee weapon that moves its holder before it cuts. LateUpdate reads the input: on the
 * press it sets the slash pose, teleports and then slashes, and on release it clears the struck
 * list and restores the idle pose. The teleport searches the monster layer first and turns to boss
 * bodies only when that finds nothing. Landings beside monsters alternate sides through xSide. A
 * separate smoke component removes its own object after a fixed time.
 */
#include "game/items/Katana.h"

#include <array>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/text/LanguageManager.h"
#include "game/hud/CombatLog.h"
#include "game/input/HeroInput.h"
#include "game/monsters/EntityType.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterType.h"
#include "game/story/Boss.h"
#include "game/story/BossBody.h"
#include "game/story/Didor.h"
#include "game/story/Hydra.h"
#include "game/story/HydraHead.h"
#include "game/story/HydraManager.h"
#include "game/story/RhinoCatBoss.h"

namespace game {
namespace {

constexpr float kSlashPitchMin = 0.8f;
constexpr float kSlashPitchMax = 1.0f;
// The cage swings away from a blade that bounces off it.
constexpr float kCagePushXMin = 100.0f;
constexpr float kCagePushXMax = 120.0f;
// The landing spot must be clear of the level by this margin all round, so a hero set down
// on a floor does not count as inside it.
constexpr float kLandingClearance = 0.05f;

// Sets the facing through the sign of the x scale and keeps its size, so it works whichever way
// the hero faced: -0.9 turned right becomes 0.9, and 0.9 stays.
void Face(Hero& hero, bool right) {
  engine::Vector3 scale = hero.transform()->localScale();
  scale.x = right ? std::abs(scale.x) : -std::abs(scale.x);
  hero.transform()->SetLocalScale(scale);
}

// Looks at the direct parent only. The idle pose and LateUpdate both leave a katana lying in a
// chest alone.
bool InAChest(const engine::Transform& t) {
  const engine::Transform* parent = t.parent();
  return parent && parent->gameObject()->tag() == tags::kTreasureChestContents;
}

// Where the hero's box would stand with its centre at `at`, overlapping nothing solid of the
// level (blocks, walls, pinwheels, traps: the default layer).
bool SpotIsClear(const Hero& hero, engine::Vector2 at) {
  const auto* box = hero.GetComponent<engine::BoxCollider2D>();
  // Without a box there is no size to test, so the spot counts as clear.
  if (!box) return true;
  const engine::Vector3 scale = hero.transform()->lossyScale();
  // The margin comes off both sides, 2 * 0.05 = 0.1 in all: a hero 1.0 wide is tested as 0.9.
  const engine::Vector2 size{std::abs(box->size().x * scale.x) - 2.0f * kLandingClearance,
                             std::abs(box->size().y * scale.y) - 2.0f * kLandingClearance};
  // The offset is scaled with its sign, so it is mirrored for a hero with a negative x scale,
  // while the size above needs absolute values.
  const engine::Vector2 centre{at.x + box->offset().x * scale.x, at.y + box->offset().y * scale.y};
  for (engine::Collider2D* c :
       engine::Physics2D::OverlapBoxAll(centre, size, 0.0f, layers::Mask({layers::kDefault}),
                                        engine::Physics2D::Triggers::Ignore)) {
    if (c && c->gameObject() != hero.gameObject()) return false;
  }
  return true;
}

}  // namespace

void Katana::Awake() {
  gameObject()->SetName(LanguageManager::GetString("Weapon_Katana_10"));
  // Built from the object name set just above, so the order of the two lines matters.
  katanaString = std::string("<color=") + fontColor + ">" + gameObject()->name() + "</color>";
  ResetHeroArmPositions();
  // Range leaves out 2, so the draw is 0 or 1 and either side is equally likely to come first.
  xSide = engine::Random::Range(0, 2) == 1 ? 1 : -1;
}

void Katana::Init(Hero* newHero) {
  // Stored first, because the pose reset below turns his arms and skips them while no hero is set.
  hero = newHero;
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  ResetHeroArmPositions();
}

// The idle pose is relative to a parent, so a katana without one is left as it lies. Without a
// hero the blade alone is posed.
void Katana::ResetHeroArmPositions() {
  if (!transform()->parent() || InAChest(*transform())) return;
  if (hero) {
    TurnTo(hero->rightArm.get(), kRightArmIdleAngle);
    TurnTo(hero->leftArm.get(), kLeftArmIdleAngle);
    SetScaleY(hero->leftArm.get(), kLeftArmIdleScaleY);
  }
  TurnTo(gameObject(), kKatanaIdleAngle);
  transform()->SetLocalPosition(localPosition);
  transform()->SetLocalScale({kKatanaScale, kKatanaScale, 0.0f});
}

// Replaces the local position that LateUpdate sets at the start of the frame. It needs a hero;
// LateUpdate has checked for one before calling.
void Katana::TakeSlashPose() {
  transform()->SetLocalPosition(kSlashLocalPosition);
  TurnTo(gameObject(), kKatanaSlashAngle);
  TurnTo(hero->rightArm.get(), kRightArmSlashAngle);
  TurnTo(hero->leftArm.get(), kLeftArmSlashAngle);
  SetScaleY(hero->leftArm.get(), kLeftArmSlashScaleY);
}

// Reads the hero's place at the moment of the call, so a jump calls it once before the move and
// once after. Without a feet point the puff stands at his own position.
void Katana::CreateSmoke() {
  if (!smokePrefab || !hero) return;
  const engine::GameObject* feet = hero->feetPosition.get();
  const engine::Vector3 at = feet ? feet->transform()->position() : hero->transform()->position();
  engine::Instantiate(smokePrefab.get(), at, engine::Quaternion::identity());
}

void Katana::LateUpdate() {
  // Nothing is read or posed while time stands still, so a press during a pause starts no slash.
  if (engine::Time::timeScale() <= 0.0f || InAChest(*transform())) return;
  if (!hero) return;
  // Put back every frame, even for a dead hero; a held slash overrides it again below.
  transform()->SetLocalPosition(localPosition);
  Hero& h = *hero;
  if (!h.isAlive) return;
  const bool attackHeld = HeroInput::GetAction(MimAction::Attack, &h);
  if (attackHeld && !HeroInput::GetAction(MimAction::ShieldBlock, &h) && h.CanDoStuff() &&
      !WeaponWheelIsOpen(h)) {
    katanaIsSlashing = true;
    // Every frame of the held slash counts as an attack in the statistics.
    if (h.stats) ++h.stats->attacksPerformed;
    TakeSlashPose();
    // Only the frame of the press moves and cuts; holding on just keeps the pose. Teleport comes
    // before Slash because the slash line is read from where the blade points stand after the
    // jump.
    if (HeroInput::GetActionDown(MimAction::Attack, &h)) {
      Teleport();
      Slash();
      if (auto* sound = GetComponent<engine::AudioSource>()) {
        sound->SetPitch(engine::Random::Range(kSlashPitchMin, kSlashPitchMax));
        if (VolumeManager::Global) VolumeManager::Global->PlaySoundEffect(sound);
      }
    }
  } else if (katanaIsSlashing && !attackHeld) {
    // Reached only when Attack itself is let go. Raising the shield with Attack still held stops
    // the slash, but the struck list and the arms stay as they are until then.
    ClearStruckList();
    ResetHeroArmPositions();
  }
}

void Katana::Teleport() {
  Hero& h = *hero;
  const engine::Vector3 at = h.transform()->position();
  const std::vector<engine::Collider2D*> near = engine::Physics2D::OverlapCircleAll(
      {at.x, at.y}, kTeleportRadius, layers::Mask({layers::kMonsters}));
  // A single collider on the monster layer within range is enough to rule out the search for boss
  // bodies.
  if (near.empty()) {
    TeleportBesideBoss();
    return;
  }
  // The draw is among colliders, so a monster with two of them in range is twice as likely to be
  // picked as one with a single collider.
  const auto pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(near.size())));
  engine::GameObject* picked = near[pick] ? near[pick]->gameObject() : nullptr;
  Monster* monster = picked ? picked->GetComponent<Monster>() : nullptr;
  // Objects on this layer need not be a Monster. The cat boss gets its own landing; anything else
  // ends the teleport without another draw.
  if (!monster) {
    if (const auto* cat = picked ? picked->GetComponent<RhinoCatBoss>() : nullptr) {
      TeleportBesideCat(*cat);
    }
    return;
  }
  // With both sides blocked the hero stays put and keeps his speed, and the slash still follows
  // from where he stands.
  if (!TeleportBeside(*monster)) return;
  // Speed from before the jump would carry him off the landing spot.
  if (auto* body = h.thisRigidbody2D.get()) body->SetVelocity(engine::Vector2::zero());
  // The second puff; TeleportBeside made the first one before moving him.
  CreateSmoke();
}

void Katana::TeleportBesideBoss() {
  Hero& h = *hero;
  const engine::Vector3 at = h.transform()->position();
  // This only tells that some boss body is near. Which boss to jump to is decided below by what
  // the scene holds: a HydraManager first, otherwise Didor.
  if (!engine::Physics2D::OverlapCircle({at.x, at.y}, kBossTeleportRadius,
                                        layers::Mask(layers::kBossBodies))) {
    return;
  }
  if (const HydraManager* manager = HydraManager::Find()) {
    // In front of the living hydra whose nose reaches farthest left, toward the party.
    const engine::GameObject* nose = nullptr;
    for (const engine::Ref<Hydra>& hydra : manager->hydras) {
      if (!hydra || !hydra->isAlive || !hydra->head || !hydra->head->nosePoint) continue;
      const engine::GameObject* candidate = hydra->head->nosePoint.get();
      // The smaller x wins: of noses at 12 and 9, the one at 9 is kept.
      if (!nose || candidate->transform()->position().x < nose->transform()->position().x) {
        nose = candidate;
      }
    }
    // A lair without a usable hydra ends the search here; Didor is not tried.
    if (!nose) return;
    const auto* box = h.GetComponent<engine::BoxCollider2D>();
    // The absolute value is needed because a hero facing left has a negative x scale. Without a
    // box the width is 0 and he lands at the nose's own x.
    const float width = box ? std::abs(box->size().x * h.transform()->lossyScale().x) : 0.0f;
    const engine::Vector3 n = nose->transform()->position();
    // For a hero 1.2 wide and a nose at (20, 4) the spot is x = 20 - 2.5 * 1.2 = 17 and y = 4 -
    // 0.5 = 3.5.
    JumpBesideBoss("Character_Hydra", EntityType::Null,
                   {n.x - kBesideHydraFactor * width, n.y - kBesideHydraDrop, 0.0f}, true);
    return;
  }
  // Didor's body carries the tag; the boss itself sits on its parent.
  const engine::GameObject* tagged = engine::GameObject::FindWithTag(tags::kDidor);
  const engine::Transform* parent = tagged ? tagged->transform()->parent() : nullptr;
  const Didor* didor = parent ? parent->gameObject()->GetComponent<Didor>() : nullptr;
  if (!didor || !didor->isAlive || !didor->heroKatanaPosition) return;
  // The landing spot is an object placed on the boss. The facing is worked out from the hero's
  // place before the jump.
  JumpBesideBoss("Character_Didor", EntityType::Null,
                 didor->heroKatanaPosition->transform()->position(),
                 didor->transform()->position().x > at.x);
}

void Katana::TeleportBesideCat(const RhinoCatBoss& cat) {
  Hero& h = *hero;
  const auto* box = h.GetComponent<engine::BoxCollider2D>();
  const float width = box ? std::abs(box->size().x * h.transform()->lossyScale().x) : 0.0f;
  const engine::Vector3 head =
      cat.head ? cat.head->transform()->position() : cat.transform()->position();
  // In front of its face, turned toward it.
  const bool catFacesRight = cat.transform()->localScale().x > 0.0f;
  // A hero 1.2 wide lands 1.5 * 1.2 = 1.8 from the head: to its right when the cat faces right, to
  // its left otherwise.
  const float dx = kBesideCatFactor * width;
  JumpBesideBoss("Character_MrBigguns", EntityType::MrBigguns,
                 {catFacesRight ? head.x + dx : head.x - dx, head.y, 0.0f}, !catFacesRight);
}

// Takes the spot as given; choosing one is up to the caller. The first puff has to come before the
// position changes, or both would appear at the landing.
void Katana::JumpBesideBoss(const char* bossNameID, EntityType nameColor, engine::Vector3 to,
                            bool faceRight) {
  Hero& h = *hero;
  CreateSmoke();
  if (CombatLog* log = CombatLogOf(h)) {
    const std::string name =
        CombatLog::FormatStringWithColorTag(LanguageManager::GetString(bossNameID), nameColor);
    log->AddEntryWithTextures(
        BuildCombatLogLine("Combat_YourWeaponTeleportedYouBesideMonster", katanaString, name, 0),
        log->katanaTexture, {}, {});
  }
  Face(h, faceRight);
  // Only x and y come from the target; the hero's own z is kept.
  h.transform()->SetPosition({to.x, to.y, h.transform()->position().z});
  // Brings the physics world up to date at once, so queries later in this frame find him at his
  // new place.
  engine::Physics2D::SyncTransforms();
  if (auto* body = h.thisRigidbody2D.get()) body->SetVelocity(engine::Vector2::zero());
  CreateSmoke();
}

bool Katana::TeleportBeside(Monster& monster) {
  Hero& h = *hero;
  const int side = xSide;
  // Flipped on every call, even when the landing is blocked or falls on the other side.
  xSide = xSide == 1 ? -1 : 1;
  const auto* box = monster.GetComponent<engine::BoxCollider2D>();
  const float width = box ? std::abs(box->size().x * monster.transform()->lossyScale().x) : 0.0f;
  const float reach = monster.monsterType == MonsterType::Zaerie ? kZaerieBesideFactor : 1.0f;
  const engine::Vector3 m = monster.transform()->position();
  // A hero put down inside a wall would be stuck there: the landing takes the chosen side
  // when it is clear, else the other, else no teleport. The feet stand level with the
  // monster's, so a small monster does not sink him into the floor.
  float y = m.y;
  if (box) {
    const auto* heroBox = h.GetComponent<engine::BoxCollider2D>();
    const float monsterFeet = box->bounds().min().y;
    const float heroFeetBelowCentre =
        heroBox ? h.transform()->position().y - heroBox->bounds().min().y : 0.0f;
    // With the monster's centre at 2.0, its feet at 1.5 and the hero's feet 0.9 below his centre,
    // he is placed at 1.5 + 0.9 = 2.4. For a tall monster the maximum keeps him level with its
    // centre instead.
    y = std::max(m.y, monsterFeet + heroFeetBelowCentre);
  }
  for (const int s : {side, -side}) {
    // A monster 1.5 wide at x = 10 gives 10 + 2 * 1.5 = 13 on side 1 and 7 on side -1. A zaerie of
    // that size gives 10 + 3 * 2.8 = 18.4.
    const engine::Vector2 spot{m.x + kBesideFactor * width * static_cast<float>(s) * reach, y};
    if (!SpotIsClear(h, spot)) continue;
    // Made only once a clear spot is found, so a blocked teleport leaves neither smoke nor a log
    // line.
    CreateSmoke();
    if (CombatLog* log = CombatLogOf(h)) {
      const std::string name = CombatLog::FormatStringWithColorTag(
          monster.LocalisedNameForCombatLog(), monster.GetEntityType());
      log->AddEntryWithTextures(
          BuildCombatLogLine("Combat_YourWeaponTeleportedYouBesideMonster", katanaString, name, 0),
          log->katanaTexture, {}, {});
    }
    h.transform()->SetPosition({spot.x, spot.y, h.transform()->position().z});
    // Turns him toward the monster: a spot to its left makes him face right.
    Face(h, spot.x < m.x);
    engine::Physics2D::SyncTransforms();
    return true;
  }
  return false;
}

void Katana::Slash() {
  Hero& h = *hero;
  // A missing end falls back to the katana's own position; with both missing the line shrinks to a
  // point.
  const engine::Vector3 a = pointA ? pointA->transform()->position() : transform()->position();
  const engine::Vector3 b = pointB ? pointB->transform()->position() : transform()->position();
  const std::vector<engine::RaycastHit2D> hits =
      engine::Physics2D::LinecastAll({a.x, a.y}, {b.x, b.y}, kMeleeLayerMask);
  const Passives& p = h.passives;
  // Rolled once per slash, so every monster and boss on the line takes the same amount and shares
  // the same crit.
  const MeleeDamage damage = RollMeleeDamage(
      h, baseDamage + h.baseDamage + p.gear_katanaDamage + p.gear_baseDamage + p.gear_meleeDamage);
  CombatLog* log = CombatLogOf(h);
  const engine::Sprite icon = log ? log->katanaTexture : engine::Sprite{};

  // Gathered first: a slain monster may take its collider with it.
  struct Hit {
    engine::Ref<engine::GameObject> go;
    engine::Vector3 point;
  };
  std::vector<Hit> struck;
  for (const engine::RaycastHit2D& hit : hits) {
    if (hit.collider)
      struck.push_back({hit.collider->gameObject(), {hit.point.x, hit.point.y, 0.0f}});
  }
  // Only the last block or pinwheel on the line is kept, so the blade bounces at most once however
  // many it crosses.
  engine::GameObject* solid = nullptr;
  engine::Vector3 solidAt;
  const Boss* previousBoss = nullptr;
  for (const Hit& hit : struck) {
    engine::GameObject* other = hit.go.get();
    // A blow dealt earlier in this loop may have removed the object.
    if (!other) continue;
    const std::string& tag = other->tag();
    if (tag == tags::kMonster) {
      Monster* monster = other->GetComponent<Monster>();
      // Passes over a monster already struck during this hold of Attack; the list is cleared on
      // release.
      if (!monster || HasStruck(monster)) continue;
      ShowDamageNumber(*monster, hit.point, damage.final, damage.isCrit, &h);
      // Taken before the blow, because the log line below needs the name even if the monster does
      // not survive.
      const std::string name = CombatLog::FormatStringWithColorTag(
          monster->LocalisedNameForCombatLog(), monster->GetEntityType());
      const bool cold = coldEffect && coldEffect->activeSelf();
      const bool fire = fireEffect && fireEffect->activeSelf();
      // The blow may destroy the monster. The Ref then tests false, and the cold and fire effects
      // are skipped instead of touching a dead object.
      const engine::Ref<Monster> watched = monster;
      DealMeleeDamageToMonster(monster, &h, damage.final, damage.isCrit);
      if (watched && cold) watched->ActivateIcicles();
      if (watched && fire) watched->ApplyFireDot(damage.final, &h);
      h.passives.GiveHealthOnHit();
      if (log) {
        log->AddEntryWithTextures(BuildCombatLogLine("Combat_YourWeaponSlicedMonsterForXDamage",
                                                     katanaString, name, damage.final),
                                  icon, {}, {});
      }
    } else if (tag == tags::kSpikes) {
      MeleeWeaponHitSomethingSolid(&h);
      if (log) log->AddEntryWithTextures(SpikeTrapLine(katanaString), icon, {}, {});
    } else if (tag == tags::kBlock || tag == tags::kPinwheel) {
      solid = other;
      solidAt = hit.point;
    } else if (tag == tags::kBossBody) {
      auto* body = other->GetComponent<BossBody>();
      if (!body) {
        engine::LogWarning("BossBody does not appear to exist on " + other->name());
        continue;
      }
      // A boss whose bodies lie one after another on the line is cut once.
      if (body->boss.get() == previousBoss) continue;
      previousBoss = body->boss.get();
      h.passives.GiveHealthOnHit();
      if (h.stats) h.stats->damageDealt += damage.final;
      body->DealDamageAndStuff(damage.final, hit.point, true, damage.isCrit);
    }
  }
  if (solid) {
    // The push follows the hero's facing: 100 to 120 when he looks right, -120 to -100 when he
    // looks left. It runs after the loop, so a block on the line does not shield the monsters
    // behind it.
    const float k = h.FacesRight() ? engine::Random::Range(kCagePushXMin, kCagePushXMax)
                                   : -engine::Random::Range(kCagePushXMin, kCagePushXMax);
    DeflectOffSolid(h, *solid, solidAt, k, katanaString, icon);
  }
}

void Katana::DumpFields(engine::Fields& fields) const {
  fields.Add("baseDamage", baseDamage);
  fields.Add("xSide", xSide);
  fields.Add("katanaIsSlashing", katanaIsSlashing);
}

void KatanaSmoke::Awake() {
  // The method is looked up by name, so this string must match the entry in Methods().
  Invoke("DestroyThis", kLifetime);
}

const engine::MethodTable& KatanaSmoke::Methods() const {
  // Built on the first call and shared by every puff.
  static const engine::MethodTable table{engine::Method("DestroyThis", &KatanaSmoke::DestroyThis)};
  return table;
}

void KatanaSmoke::DestroyThis() {
  // Removes the whole smoke object, not just this component.
  engine::Object::Destroy(gameObject());
}

}  // namespace game
