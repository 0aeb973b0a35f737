/*
 * Assembles the hero in code: a root with its physics body and state parts, and below it the neck,
 * arms, sounds, effects, glows and probe points. BuildHero creates the Hero component first and
 * then stores most of what it makes in that component's fields, while many parts get a pointer
 * back to it. Order matters, because later steps read fields that earlier ones filled: the
 * item-get pose takes the neck and arms, and the dust hangs from the feet point. Parts and looks
 * that belong to a passing state are left switched off. The registration function hands the
 * builder to the resources under the hero's template path.
 */
#include "game/content/HeroTemplates.h"

#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "game/content/Effects.h"
#include "game/content/HydraTemplates.h"
#include "game/content/TemplateParts.h"
#include "game/core/Layers.h"
#include "game/core/ObjectIsFlipping.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/core/gore/SpriteHitFlasher.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroBuffs.h"
#include "game/core/hero/HeroColliderChecker.h"
#include "game/core/hero/HeroFeetLandingSound.h"
#include "game/core/hero/HeroHealthRegen.h"
#include "game/core/hero/HeroHealthWarning.h"
#include "game/core/hero/HeroIsFlinching.h"
#include "game/core/hero/HeroIsSpinning.h"
#include "game/core/hero/HeroIsStunned.h"
#include "game/core/hero/HeroIsWalking.h"
#include "game/core/hero/HeroIsWaypointing.h"
#include "game/core/hero/HeroMultiplayerGlow.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/hero/ReviveBar.h"
#include "game/core/hero/RevivingAHero.h"
#include "game/hud/HeroHeartGradient.h"
#include "game/hud/HeroItemGet.h"
#include "game/hud/HeroSoulGradient.h"
#include "game/input/HeroInputAxisHelper.h"
#include "game/input/Vibrator.h"
#include "game/items/EquipmentManager.h"
#include "game/items/HealthPotionEffectGlow.h"
#include "game/items/HealthPotionSwirls.h"
#include "game/items/HeroIsStealthed.h"
#include "game/items/Inventory.h"
#include "game/items/Passives.h"
#include "game/monsters/CreatureNeck.h"
#include "game/monsters/CreatureShoulders.h"
#include "game/progression/SoulGroupPoint.h"
#include "game/story/HeroDrippingHydraVomit.h"

namespace game {
namespace {

// Tuning of the hero (chosen).
constexpr int kHeroMaxHealth = 50;
constexpr float kAttackRateLimit = 0.25f;
constexpr float kHealthWarningThreshold = 0.3f;
// The weakest rumble a hero's pad is asked for (chosen).
constexpr float kMinVibration = 0.1f;
// The box gets no offset, so it reaches 0.9 above and below the root and 0.4 to either side.
// FeetPosition at -0.9 and the wall and corner points are placed by these numbers, so they must
// move when the size changes.
constexpr engine::Vector2 kBodySize{0.8f, 1.8f};
// The jump is a force of 775 over one fixed step (0.02 s): with a mass of 1 it leaves the
// ground at 15.5 units/s, and a gravity scale of 2.04 (20 units/s^2) turns that into a jump
// of 15.5^2 / (2 x 20) = 6 units, two cells (chosen).
constexpr float kHeroMass = 1.0f;
// The 20 units/s^2 rest on a world gravity of about 9.8 (2.04 x 9.8 = 20). Change the mass, this
// scale or the world's gravity and the height of the jump changes too.
constexpr float kHeroGravityScale = 2.04f;

// One colour serves as the tint of the head and sleeves, as the hero's skinColor and as the colour
// the hit flasher stores beside each renderer. The three must agree, or the stored skin colour
// would differ from the drawn one.
const engine::Color kSkin = engine::Color::FromBytes(241, 194, 155);

// The sprites passed here are all white, so the tint alone decides the colour seen, and a tint
// with alpha 0 starts out invisible. The sorting order is left alone; callers that need another
// set it on the returned renderer.
engine::SpriteRenderer* Look(engine::GameObject* go, const engine::Sprite& sprite,
                             engine::Color tint) {
  auto* renderer = go->AddComponent<engine::SpriteRenderer>();
  renderer->SetSprite(sprite);
  renderer->SetColor(tint);
  return renderer;
}

// The hero's effects (chosen looks).
const EffectLook kJumpSparkLook{.color = {1.0f, 0.9f, 0.55f, 1.0f},
                                .size = 0.09f,
                                .lifetime = 0.35f,
                                .speed = 3.0f,
                                .gravity = 0.3f};
// The sign of gravity decides the drift: a negative value lets particles rise, a positive one lets
// them fall, and zero leaves them to their speed.
const EffectLook kFeetDustLook{.color = {0.62f, 0.56f, 0.48f, 0.7f},
                               .size = 0.14f,
                               .lifetime = 0.45f,
                               .speed = 0.8f,
                               .gravity = -0.05f};
// Shared by the potion's swirls, the heart sparkles and the health globe's healing particles, so a
// change here shows in all three.
const EffectLook kHeartSparkleLook{.color = {0.3f, 0.95f, 0.35f, 1.0f},
                                   .size = 0.1f,
                                   .lifetime = 0.7f,
                                   .speed = 1.6f,
                                   .gravity = -0.1f};

// The swirls and the soft glow about a hero drinking a health potion: the swirls spin about
// the hero while the heal runs, the glow rises and fades (speed and glow strength chosen).
void BuildHealthPotionSwirls(Hero& hero, engine::GameObject* root) {
  constexpr float kSwirlDegreesPerSecond = 240.0f;
  constexpr float kGlowAlpha = 0.45f;
  engine::GameObject* go = engine::GameObject::Create("HealthPotionSwirls", root);
  auto* swirls = go->AddComponent<HealthPotionSwirls>();
  swirls->rotationSpeed = kSwirlDegreesPerSecond;
  swirls->hero = &hero;
  // Looping keeps the swirls coming for as long as the effect plays, since the length of a heal is
  // not known here.
  swirls->particles = OnDemandEffect("Swirls", go, kHeartSparkleLook);
  swirls->particles->main().loop = true;
  engine::GameObject* glowObject = engine::GameObject::Create("HealthPotionEffectGlow", go);
  // Behind the body by its order; at the body's depth, so that no camera sees it alone.
  auto* glowSprite = glowObject->AddComponent<engine::SpriteRenderer>();
  glowSprite->SetSortingOrder(-10);
  glowSprite->SetSprite(engine::Sprite::Ellipse({2.2f, 2.6f}, engine::Color::white()));
  // Alpha 0 hides the glow at first. The green stays fixed while HealthPotionEffectGlow is given
  // the peak alpha of 0.45 to work with.
  glowSprite->SetColor({0.4f, 1.0f, 0.45f, 0.0f});
  auto* glow = glowObject->AddComponent<HealthPotionEffectGlow>();
  glow->glow = glowSprite;
  glow->maxAlpha = kGlowAlpha;
  glow->hero = &hero;
  // Just the component is switched off, not its object, so enabling the component is enough to
  // bring it to life. The swirls below are treated the same way and hold the link to this glow.
  glow->SetEnabled(false);
  swirls->glow = glow;
  swirls->SetEnabled(false);
  hero.healthPotionSwirls = swirls;
}
const EffectLook kSoulDustLook{.color = {0.55f, 0.85f, 1.0f, 1.0f},
                               .size = 0.09f,
                               .lifetime = 0.7f,
                               .speed = 1.4f,
                               .gravity = -0.1f};
const EffectLook kStunStarLook{.color = {1.0f, 0.95f, 0.3f, 1.0f},
                               .size = 0.12f,
                               .lifetime = 0.6f,
                               .speed = 0.6f,
                               .gravity = 0.0f};
const EffectLook kSwirlLook{.color = {0.4f, 0.85f, 1.0f, 0.9f},
                            .size = 0.1f,
                            .lifetime = 0.8f,
                            .speed = 1.2f,
                            .gravity = -0.2f};
// Used for both the anti-stun rings and their flakes, so the two effects match.
const EffectLook kAntiStunLook{.color = {0.7f, 0.5f, 1.0f, 0.8f},
                               .size = 0.1f,
                               .lifetime = 0.8f,
                               .speed = 0.8f,
                               .gravity = 0.0f};
// The shrine boons' looks (chosen).
const EffectLook kShrineRegenLook{.color = {0.4f, 1.0f, 0.5f, 0.8f},
                                  .size = 0.1f,
                                  .lifetime = 1.0f,
                                  .speed = 0.6f,
                                  .gravity = -0.2f};
const EffectLook kShrineHasteLook{.color = {0.5f, 0.95f, 0.85f, 0.7f},
                                  .size = 0.08f,
                                  .lifetime = 0.4f,
                                  .speed = 0.3f,
                                  .gravity = 0.0f};
const EffectLook kShrineWealthLook{.color = {1.0f, 0.85f, 0.35f, 0.9f},
                                   .size = 0.07f,
                                   .lifetime = 0.7f,
                                   .speed = 0.5f,
                                   .gravity = 0.1f};
// Particles per second for the three boon effects. Times the lifetime this gives the number in
// view: about 12 for regeneration (1.0 s), 8 for wealth (0.7 s) and 5 for haste (0.4 s).
constexpr float kShrineBoonRate = 12.0f;
// Footsteps and dust come out while walking.
constexpr float kFeetDustRate = 18.0f;
// Stealth's look (chosen): near-black skin with a green cast, emerald eyes and smoke.
const engine::Color kStealthSkin = engine::Color::FromBytes(24, 34, 28);
// The same green tints the eyes, is handed to stealth as its eye colour and, with alpha 0.6,
// becomes the dagger's glow.
const engine::Color kEmerald = engine::Color::FromBytes(151, 213, 134);
const EffectLook kStealthSmokeLook{.color = {0.35f, 0.7f, 0.4f, 0.6f},
                                   .size = 0.2f,
                                   .lifetime = 0.9f,
                                   .speed = 0.8f,
                                   .gravity = -0.1f};
// With a lifetime of 0.9 s this keeps about 11 puffs in the air.
constexpr float kStealthSmokeRate = 12.0f;
// Around the feet point at -0.9 this circle covers -1.2 to -0.6, so it straddles the sole of the
// body box and reaches a little into the floor.
constexpr float kFeetProbeRadius = 0.3f;

// The hero's voice (chosen): a short sung phrase, a rise then a fall, one pitch per item, so
// a player hears what he just picked up.
std::shared_ptr<const engine::AudioClip> VoiceClip(const std::string& name, float pitch) {
  // The pitch slides down to three quarters of its start over the clip, so a line given 440 ends
  // at 330. The clip is shared and constant, which lets a source and an inventory field hold it
  // without copying.
  return engine::AudioClip::Create(name, {.waveform = engine::AudioWaveform::Triangle,
                                          .frequency = pitch,
                                          .endFrequency = pitch * 0.75f,
                                          .length = 0.7f,
                                          .attack = 0.05f,
                                          .release = 0.2f,
                                          .gain = 0.8f});
}

// Ties an item's voice to the Inventory field that holds it. The pointer to member names the field
// without needing an Inventory, so BuildHero can fill all of them in one loop.
struct VoiceLine {
  std::shared_ptr<const engine::AudioClip> Inventory::*clip;
  const char* name;
  float pitch;
};

// One row per item, with pitches rising from 196 to 440 and none used twice, since the pitch is
// what tells the items apart. A new item needs its own Inventory field and a row here with a free
// pitch.
const VoiceLine kAcquiredVoiceLines[] = {
    {&Inventory::spikedClubAcquiredClip, "SpikedClubAcquired", 196.0f},
    {&Inventory::rocketLauncherAcquiredClip, "RocketLauncherAcquired", 220.0f},
    {&Inventory::grenadesAcquiredClip, "GrenadesAcquired", 247.0f},
    {&Inventory::katanaAcquiredClip, "KatanaAcquired", 262.0f},
    {&Inventory::iceWandAcquiredClip, "IceWandAcquired", 294.0f},
    {&Inventory::flamethrowerAcquiredClip, "FlamethrowerAcquired", 330.0f},
    {&Inventory::emeraldDaggerAcquiredClip, "EmeraldDaggerAcquired", 349.0f},
    {&Inventory::healthPotionAcquiredClip, "HealthPotionAcquired", 392.0f},
    {&Inventory::antiStunPotionAcquiredClip, "AntiStunPotionAcquired", 440.0f},
};

// A boon's look: an object of its own, emitting all the while it is switched on.
engine::GameObject* BoonEffect(const std::string& name, engine::GameObject* parent,
                               const EffectLook& look) {
  // Turns an on-demand effect into one that runs by itself. With looping, play on awake and
  // emission all on, switching the object on starts it and switching it off ends it, so the owner
  // needs no calls on the particle system.
  engine::ParticleSystem* particles = OnDemandEffect(name, parent, look);
  particles->main().loop = true;
  particles->main().playOnAwake = true;
  particles->emission().enabled = true;
  particles->emission().rateOverTime = kShrineBoonRate;
  // Switched off once the settings are in place, so the boon shows nothing until it is granted.
  // The object is returned instead of the particle system because the object is the switch.
  particles->gameObject()->SetActive(false);
  return particles->gameObject();
}

// The item-get pose: the point over the head where a caught item is held up, with rays, a
// turning sunburst and a soft glow behind the hero, all hidden until the pose (look chosen).
constexpr float kItemGetHeight = 1.9f;
// A full turn takes 9 s. With ten equal rays the picture repeats every 36 degrees, which is every
// 0.9 s.
constexpr float kSunburstDegreesPerSecond = 40.0f;
constexpr int kSunburstRays = 10;
const EffectLook kItemGetRaysLook{.color = {1.0f, 0.92f, 0.55f, 0.9f},
                                  .size = 0.08f,
                                  .lifetime = 0.9f,
                                  .speed = 2.0f,
                                  .gravity = 0.0f};

// Builds a star by walking once around a circle and switching between an outer and an inner
// radius. Each ray needs a tip and a notch, so ten rays make 20 points, 18 degrees apart.
engine::Sprite SunburstSprite() {
  std::vector<engine::Vector2> points;
  for (int i = 0; i < 2 * kSunburstRays; ++i) {
    const float angle = engine::Mathf::PI * static_cast<float>(i) / kSunburstRays;
    // Even points are tips, odd ones notches, inside a unit square centred on (0.5, 0.5). Point 0
    // lands at (1.0, 0.5) and point 1, at 18 degrees, at about (0.67, 0.56). A radius over 0.5
    // would leave the square.
    const float radius = i % 2 == 0 ? 0.5f : 0.18f;
    points.push_back({0.5f + radius * std::cos(angle), 0.5f + radius * std::sin(angle)});
  }
  return engine::Sprite::Polygon({3.2f, 3.2f}, std::move(points), engine::Color::white());
}

// Reads the hero's neck and arms, so BuildHero calls it after those are made and CreatureNeck sits
// on the neck. Called earlier, it would copy empty links into the pose.
void BuildItemGetPose(Hero& hero, engine::GameObject* root) {
  engine::GameObject* go = Child("ItemGet", root, {0.0f, kItemGetHeight, 0.0f});
  auto* pose = go->AddComponent<HeroItemGet>();
  pose->hero = &hero;
  // A hero without a neck gives the pose a null link here instead of a call through an empty
  // reference.
  pose->neck = hero.neck ? hero.neck->GetComponent<CreatureNeck>() : nullptr;
  pose->rightArm = hero.rightArm;
  pose->leftArm = hero.leftArm;
  // The chime climbs one octave, from 523 to 1046.
  pose->getSound = AddOnDemandSound(go, "ItemGetSound",
                                    {.frequency = 523.0f, .endFrequency = 1046.0f, .length = 0.6f});
  pose->rays = OnDemandEffect("Rays", go, kItemGetRaysLook);
  pose->rays->main().loop = true;
  // At 24 a second and a lifetime of 0.9 s, some 22 sparks are in view during the pose.
  pose->rays->emission().rateOverTime = 24.0f;
  pose->sunburst =
      Look(Child("Sunburst", go, {0.0f, 0.0f, 0.9f}), SunburstSprite(), {1.0f, 0.9f, 0.45f, 0.45f});
  // Order -20 here and -21 on the round glow put the glow behind the sunburst, and both behind the
  // potion's glow at -10 and the body parts, whose order is not changed. The depths of 0.9 and 1.0
  // follow the same sequence.
  pose->sunburst->SetSortingOrder(-20);
  pose->sunburstRotatationSpeed = kSunburstDegreesPerSecond;
  pose->circleGradient =
      Look(Child("CircleGradient", go, {0.0f, 0.0f, 1.0f}),
           engine::Sprite::Ellipse({2.4f, 2.4f}, engine::Color::white()), {1.0f, 1.0f, 0.8f, 0.3f});
  pose->circleGradient->SetSortingOrder(-21);
  // The two sprites are hidden through their objects, while the pose is stopped through its
  // component. The pose's own object stays active, so enabling the component is enough to let it
  // run.
  pose->sunburst->gameObject()->SetActive(false);
  pose->circleGradient->gameObject()->SetActive(false);
  pose->SetEnabled(false);
  hero.itemGet = pose;
}

// RegisterTemplate is given a builder without arguments, so this wrapper supplies the name.
engine::GameObject* BuildHeroTemplate() {
  return BuildHero("Hero");
}

}  // namespace

// Adds one of the hero's parts, pointing back at the hero; a state part starts switched off and
// its owner switches it on.
template <class T>
T* HeroPart(engine::GameObject* on, Hero* hero, bool enabled = true) {
  // T needs a hero member that accepts a Hero pointer. The link is set after AddComponent returns,
  // so a part cannot rely on it while it is being added, but it is in place before the part is
  // switched off.
  T* part = on->AddComponent<T>();
  part->hero = hero;
  if (!enabled) part->SetEnabled(false);
  return part;
}

// Creates a complete hero under the given name and returns its root, which has no parent.
// Components on the root come first, then the hero's numbers and sounds, then the child objects;
// local pointers such as flinch, stealth and skinFlasher are kept because they are finished later,
// when the neck and the renderers exist.
engine::GameObject* BuildHero(const std::string& name) {
  engine::GameObject* root = engine::GameObject::Create(name);
  root->SetTag(tags::kHero);
  root->SetLayer(layers::kHeroes);

  auto* hero = root->AddComponent<Hero>();
  auto* stats = HeroPart<HeroStats>(root, hero);
  auto* inventory = HeroPart<Inventory>(root, hero);
  for (const VoiceLine& line : kAcquiredVoiceLines) {
    // Writes through the row's pointer to member, so each pass fills a different clip field of
    // this one inventory.
    inventory->*line.clip = VoiceClip(line.name, line.pitch);
  }
  // State components start off; their owners switch them on.
  root->AddComponent<HeroHealthWarning>()->SetEnabled(false);
  root->AddComponent<ObjectIsFlipping>()->SetEnabled(false);
  // Added without a link to the hero. It is fetched from the root again further down, where it
  // receives the feet probe.
  root->AddComponent<HeroIsWalking>()->SetEnabled(false);
  root->AddComponent<HeroIsSpinning>()->SetEnabled(false);
  auto* flinch = HeroPart<HeroIsFlinching>(root, hero, false);
  root->AddComponent<HeroIsStunned>()->SetEnabled(false);
  root->AddComponent<HeroIsWaypointing>()->SetEnabled(false);
  auto* reviving = HeroPart<RevivingAHero>(root, hero, false);
  auto* skinFlasher = root->AddComponent<SpriteHitFlasher>();
  root->AddComponent<engine::AudioListener>();
  // The hero's own source plays its jumps.
  root->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
  auto* vibrator = HeroPart<Vibrator>(root, hero);
  hero->inputAxisHelper = HeroPart<HeroInputAxisHelper>(root, hero);
  auto* stealth = HeroPart<HeroIsStealthed>(root, hero, false);
  auto* body = root->AddComponent<engine::Rigidbody2D>();
  // Without this a knock off centre would tip the upright box over, and the whole tree of children
  // with it.
  body->SetFreezeRotation(true);
  body->SetMass(kHeroMass);
  body->SetGravityScale(kHeroGravityScale);
  root->AddComponent<engine::BoxCollider2D>()->SetSize(kBodySize);

  hero->stats = stats;
  hero->inventory = inventory;
  // Passives is a plain member of Hero and not a component, so HeroPart cannot link it and the
  // pointer is set by hand.
  hero->passives.hero = hero;
  hero->maxHealth = kHeroMaxHealth;
  hero->attackRateLimit = kAttackRateLimit;
  hero->healthWarningThreshold = kHealthWarningThreshold;
  hero->skinColor = kSkin;
  // Whatever name is passed in, the hero starts as player 1.
  hero->player.number = 1;
  vibrator->minIntensity = kMinVibration;
  hero->vibrator = vibrator;
  // The builder hangs its object under the root and returns it, and the component is looked up on
  // that returned object. If it moved to a child, this lookup would not find it.
  hero->drippingHydraVomit =
      BuildHeroDrippingHydraVomit(root)->GetComponent<HeroDrippingHydraVomit>();
  hero->revivingAHero = reviving;
  hero->skinSpriteFlasher = skinFlasher;
  hero->stealthComponent = stealth;
  // Fields that a sound leaves out keep the defaults of the description, so an entry without a
  // waveform uses the default one and an entry without an end frequency says nothing about a
  // slide.
  hero->hitAudioSource = OnDemandSound(
      "HitSound", root,
      {.waveform = engine::AudioWaveform::Noise, .frequency = 400.0f, .length = 0.12f});
  hero->keyRequiredSound = OnDemandSound(
      "KeyRequiredSound", root, {.frequency = 180.0f, .endFrequency = 140.0f, .length = 0.2f});
  hero->footstepSound = OnDemandSound(
      "FootstepSound", root,
      {.waveform = engine::AudioWaveform::Noise, .frequency = 900.0f, .length = 0.05f});
  hero->elevatorFootstepSound =
      OnDemandSound("ElevatorFootstepSound", root, {.frequency = 320.0f, .length = 0.05f});
  hero->healthWarningSound = OnDemandSound(
      "HealthWarningSound", root, {.frequency = 520.0f, .endFrequency = 390.0f, .length = 0.3f});
  hero->healthRegenSound = OnDemandSound(
      "HealthRegenSound", root, {.frequency = 660.0f, .endFrequency = 880.0f, .length = 0.15f});
  // Far longer than the other sounds here: 3.4 s for a climb of one octave, while the rest last
  // 0.7 s at most.
  hero->revivalTune = OnDemandSound("RevivalTune", root,
                                    {.frequency = 440.0f, .endFrequency = 880.0f, .length = 3.4f});
  hero->coinSound = OnDemandSound("CoinSound", root, {.frequency = 1320.0f, .length = 0.08f});
  hero->healthGlobePickupSound =
      OnDemandSound("HealthGlobePickupSound", root,
                    {.frequency = 520.0f, .endFrequency = 1040.0f, .length = 0.25f});
  // Said when a level-up leaves the soul bar full, queued on the voice channel.
  hero->soulsAreMaxedOutAudio = engine::GameObject::Create("SoulsAreMaxedOutAudio", root)
                                    ->AddComponent<engine::AudioSource>();
  hero->soulsAreMaxedOutAudio->SetPlayOnAwake(false);
  // A pitch of 175 lies below the lowest item line, 196, so this message is not mistaken for a
  // pickup.
  hero->soulsAreMaxedOutAudio->SetClip(VoiceClip("SoulsAreMaxedOut", 175.0f));
  hero->soulDustSound = OnDemandSound(
      "SoulDustSound", root, {.frequency = 990.0f, .endFrequency = 1480.0f, .length = 0.2f});

  // Upkeep that runs all the time.
  HeroPart<HeroHealthRegen>(root, hero);
  // The hero keeps a link to its buffs, whereas the regeneration before it and the collider
  // checker after it just hold their own pointer back to the hero.
  hero->buffs = HeroPart<HeroBuffs>(root, hero);
  HeroPart<HeroColliderChecker>(root, hero);
  auto* landing = HeroPart<HeroFeetLandingSound>(root, hero);
  landing->landingSound = OnDemandSound(
      "LandingSound", root,
      {.waveform = engine::AudioWaveform::Noise, .frequency = 250.0f, .length = 0.1f});

  // The kinds of attributes this hero's gear can roll, and the passives it can raise.
  auto* equipment = HeroPart<EquipmentManager>(root, hero);
  equipment->equipmentAttributeTypes = EquipmentManager::DefaultEquipmentAttributeTypes();
  hero->em = equipment;
  hero->passives.passiveTypes = Passives::DefaultPassiveTypes();

  // The head hangs from the neck, so turning the neck swings the head, the eyes and the stun stars
  // together. The offsets add up: the head's centre is 0.55 + 0.3 = 0.85 above the root, near the
  // top of the body box at 0.9.
  engine::GameObject* neck = Child("Neck", root, {0.0f, 0.55f, 0.0f});
  engine::GameObject* head = Child("Head", neck, {0.0f, 0.3f, 0.0f});
  hero->neck = neck;
  flinch->neck = neck;
  // The idle nod; a potion's gulp and the item-get pose hold it still.
  auto* nod = neck->AddComponent<CreatureNeck>();
  // Creature and hero are separate links in this part, and here both point to the same hero.
  nod->creature = hero;
  nod->hero = hero;
  hero->head = Look(head, engine::Sprite::Ellipse({0.6f, 0.6f}, engine::Color::white()), kSkin);

  // The right arm sits nearer to the viewer than the body and the left arm farther away, at depths
  // of -0.5 and 0.5, so the body lies between them.
  engine::GameObject* rightArm = Child("RightArm", root, {0.3f, 0.2f, -0.5f});
  engine::GameObject* leftArm = Child("LeftArm", root, {-0.3f, 0.2f, 0.5f});
  hero->rightArm = rightArm;
  engine::GameObject::Create("Shoulders", root)->AddComponent<CreatureShoulders>();
  hero->leftArm = leftArm;
  const engine::Sprite sleeve = engine::Sprite::Rectangle({0.2f, 0.5f}, engine::Color::white());
  hero->rightSleeve = Look(engine::GameObject::Create("RightSleeve", rightArm), sleeve, kSkin);
  hero->leftSleeve = Look(engine::GameObject::Create("LeftSleeve", leftArm), sleeve, kSkin);
  for (const engine::Ref<engine::SpriteRenderer>& skin :
       {hero->head, hero->rightSleeve, hero->leftSleeve}) {
    // Each skin renderer is entered in two lists: the flasher's, together with its colour, and the
    // stealth part's. A new piece of bare skin has to join this loop, or it will neither flash
    // with the rest nor darken with it.
    skinFlasher->spriteDatas.push_back({skin, kSkin});
    stealth->skinSpriteRenderers.push_back(skin);
  }
  // Stealth: dark skin, glowing green eyes, green smoke and the dagger's glow.
  stealth->blackSkinColor = kStealthSkin;
  stealth->emeraldEyeColor = kEmerald;
  stealth->normalHeroEmeraldDaggerGlow = {kEmerald.r, kEmerald.g, kEmerald.b, 0.6f};
  stealth->fadeOutSound = OnDemandSound(
      "StealthFadeOutSound", root, {.frequency = 500.0f, .endFrequency = 200.0f, .length = 0.4f});
  // A child of the head, so the eyes follow the nod. The offset of 0.12 moves them towards
  // positive x, the side that the front points below also use.
  engine::GameObject* eyes = Child("EyesWhite", head, {0.12f, 0.05f, 0.0f});
  hero->eyesWhite =
      Look(eyes, engine::Sprite::Ellipse({0.22f, 0.08f}, engine::Color::white()), kEmerald);
  eyes->SetActive(false);
  engine::GameObject* daggerGlow = Child("EmeraldDaggerGlow", root, {0.0f, 0.0f, 0.1f});
  hero->emeraldDaggerGlow =
      Look(daggerGlow, engine::Sprite::Ellipse({1.6f, 2.2f}, engine::Color::white()),
           {0.0f, 0.0f, 0.0f, 0.0f});
  // Hidden twice over: the object is off and its tint above is fully transparent, so switching it
  // on shows nothing until a colour is set.
  daggerGlow->SetActive(false);
  hero->emeraldStealthSmoke = OnDemandEffect("EmeraldStealthSmoke", root, kStealthSmokeLook);
  hero->emeraldStealthSmoke->emission().rateOverTime = kStealthSmokeRate;
  hero->emeraldStealthSmoke->main().loop = true;
  hero->emeraldStealthSmoke2 = OnDemandEffect("EmeraldStealthSmoke2", root, kStealthSmokeLook);
  // The spark's template is looked up while the hero is being built, so it has to be registered
  // before that.
  hero->shieldBlockSparkPrefab = engine::Resources::Load(templates::kShieldBlockSpark);
  hero->lightningBlockSound = OnDemandSound(
      "LightningBlockSound", root,
      {.waveform = engine::AudioWaveform::Noise, .frequency = 2600.0f, .length = 0.15f});
  hero->shieldBlockAudioSource = OnDemandSound(
      "ShieldBlockSound", root,
      {.waveform = engine::AudioWaveform::Noise, .frequency = 1800.0f, .length = 0.1f});

  // At -0.9 this is the bottom edge of the body box, half of its 1.8 height below the root.
  hero->feetPosition = Child("FeetPosition", root, {0.0f, -0.9f, 0.0f});
  // Only its place and size are read: switched off, it never touches anything.
  auto* feetProbe = hero->feetPosition->AddComponent<engine::CircleCollider2D>();
  feetProbe->SetRadius(kFeetProbeRadius);
  feetProbe->SetIsTrigger(true);
  feetProbe->SetEnabled(false);
  // The walking part was added to the root above and is still switched off, but GetComponent needs
  // it to exist already, so this line cannot move ahead of that.
  root->GetComponent<HeroIsWalking>()->feetFloorCollider = feetProbe;
  hero->floatingTextSpawnPoint = Child("FloatingTextSpawnPoint", root, {0.0f, 1.4f, 0.0f});
  hero->bellyButtonPoint = Child("BellyButtonPoint", root, {0.0f, 0.0f, 0.0f});
  hero->soulGroupPoint = Child("SoulGroupPoint", root, {-1.0f, 1.5f, 0.0f});
  // This part sits on the child point and not on the root, so it is given its hero link
  // explicitly, as the other parts are.
  auto* soulGroupPoint = HeroPart<SoulGroupPoint>(hero->soulGroupPoint.get(), hero);
  soulGroupPoint->goingToDoorSound =
      OnDemandSound("GoingToDoorSound", hero->soulGroupPoint.get(),
                    {.frequency = 700.0f, .endFrequency = 1400.0f, .length = 0.5f});
  // The body's side is at 0.4, so this point and its twin at -0.6 look 0.2 beyond the front and
  // the back.
  hero->futureWallCheck = Child("FutureWallCheck", root, {0.6f, 0.0f, 0.0f});
  hero->futureWallBackCheck = Child("FutureWallBackCheck", root, {-0.6f, 0.0f, 0.0f});
  // A lip in front of the feet with air above it: the hero is lifted over it (chosen points).
  hero->cornerBlockStuckFixerAirPoint =
      Child("CornerBlockStuckFixerAirPoint", root, {0.5f, -0.55f, 0.0f})->transform();
  // Both points are 0.1 in front of the body's side. This one is 0.05 above the sole and the air
  // point 0.35 above it, so a lip whose top lies between those heights covers the lower point and
  // leaves the upper one free.
  hero->cornerBlockStuckFixerBlockPoint =
      Child("CornerBlockStuckFixerBlockPoint", root, {0.5f, -0.85f, 0.0f})->transform();
  hero->baseballGrenadeEmptyTarget = Child("BaseballGrenadeEmptyTarget", root, {4.0f, 0.0f, 0.0f});
  hero->player.indicatorPoint = Child("IndicatorPoint", root, {0.0f, 1.9f, 0.0f});
  hero->player.indicatorPointNonMelee = Child("IndicatorPointNonMelee", root, {0.0f, 1.6f, 0.0f});

  engine::GameObject* reviveTrigger = engine::GameObject::Create("ReviveTrigger", root);
  reviveTrigger->SetTag(tags::kDeadHero);
  // Another hero beside the fallen one finds it here: heroes do not stand inside each other,
  // so it reaches a little over a body's width either side (size chosen).
  reviveTrigger->SetLayer(layers::kInteractive);
  // A body of its own: a fallen hero's body leaves the physics world, and the area must not.
  reviveTrigger->AddComponent<engine::Rigidbody2D>()->SetBodyType(
      engine::RigidbodyType2D::Kinematic);
  // The area reaches 1.6 to each side of the root. A hero standing right against the fallen one
  // has its centre 0.8 away, so it is well inside.
  auto* reviveArea = reviveTrigger->AddComponent<engine::BoxCollider2D>();
  reviveArea->SetSize({3.2f, 2.0f});
  reviveArea->SetIsTrigger(true);
  // Off while the hero lives, so that other heroes do not find a revive area on a standing one.
  reviveTrigger->SetActive(false);
  hero->reviveTrigger = reviveTrigger;

  // Drawn over a fallen hero while someone revives it.
  engine::GameObject* reviveBarObject = engine::GameObject::Create("ReviveBar", root);
  auto* reviveBar = reviveBarObject->AddComponent<ReviveBar>();
  // Makes one flat strip of the bar as a screen element. Among screen elements a higher z is drawn
  // in front, the reverse of the sprites above, so the gradient at 8 covers the background at 7.
  auto barPart = [reviveBarObject](const char* partName, engine::Rect inset, engine::Color color,
                                   float z) {
    engine::GameObject* go = engine::GameObject::Create(partName, reviveBarObject);
    go->transform()->SetLocalPosition({0.0f, 0.0f, z});
    auto* texture = go->AddComponent<engine::ScreenTexture>();
    texture->SetPixelInset(inset);
    texture->SetColor(color);
    return texture;
  };
  reviveBar->background =
      barPart("Background", {0.0f, 0.0f, 84.0f, 10.0f}, {0.05f, 0.05f, 0.05f, 0.85f}, 7.0f);
  // The width starts at 0, so the bar is empty until it is given some progress. It is 8 pixels
  // high against the background's 10, which leaves a dark rim.
  reviveBar->gradient =
      barPart("Gradient", {0.0f, 0.0f, 0.0f, 8.0f}, {0.35f, 0.95f, 0.4f, 1.0f}, 8.0f);
  reviveBarObject->SetActive(false);
  hero->reviveBar = reviveBar;

  engine::GameObject* redArrow = engine::GameObject::Create("RedArrow", root);
  redArrow->SetActive(false);
  hero->redArrow = redArrow;

  engine::GameObject* glow = engine::GameObject::Create("MultiplayerGlow", root);
  auto* multiplayerGlow = glow->AddComponent<HeroMultiplayerGlow>();
  // The starting tint is read from the component's own green, so the component has to be added
  // before its renderer is made.
  multiplayerGlow->sr = Look(glow, engine::Sprite::Ellipse({1.4f, 0.4f}, engine::Color::white()),
                             multiplayerGlow->green);
  glow->SetActive(false);
  hero->multiplayerGlow = multiplayerGlow;

  // Jump sparks and dust hang from the feet point, so that point must exist by now. They then
  // leave from the sole without an offset of their own.
  hero->jumpSparks = OnDemandEffect("JumpSparks", hero->feetPosition.get(), kJumpSparkLook);
  hero->feetDust = OnDemandEffect("FeetDust", hero->feetPosition.get(), kFeetDustLook);
  // With a lifetime of 0.45 s, 18 a second keeps about 8 puffs behind the feet.
  hero->feetDust->emission().rateOverTime = kFeetDustRate;
  hero->heartSparkles = OnDemandEffect("HeartSparkles", root, kHeartSparkleLook);
  hero->soulDust = OnDemandEffect("SoulDust", root, kSoulDustLook);
  hero->healthGlobeHealingParticles =
      OnDemandEffect("HealthGlobeHealingParticles", root, kHeartSparkleLook);
  hero->ogreStunParticles = OnDemandEffect("StunStars", hero->neck.get(), kStunStarLook);
  // Emission and looping are both set, so the stars keep circling for as long as the effect plays,
  // however long the stun lasts.
  hero->ogreStunParticles->emission().enabled = true;
  hero->ogreStunParticles->main().loop = true;
  hero->waypointSwirls = OnDemandEffect("WaypointSwirls", root, kSwirlLook);
  hero->antiStunRings = OnDemandEffect("AntiStunRings", root, kAntiStunLook);
  hero->antiStunRingFlakes = OnDemandEffect("AntiStunRingFlakes", root, kAntiStunLook);
  BuildHealthPotionSwirls(*hero, root);
  // The shrine boons' looks: rising green crosses of regeneration, a swift trail and a gold
  // glitter, each switched on by its boon.
  hero->shrineHealthRegenParticles =
      OnDemandEffect("ShrineHealthRegenParticles", root, kShrineRegenLook);
  // The hero holds this effect as a particle system, while the two after it are held as objects
  // that BoonEffect has set up to run by themselves. It therefore gets its loop and rate here.
  hero->shrineHealthRegenParticles->main().loop = true;
  hero->shrineHealthRegenParticles->emission().rateOverTime = kShrineBoonRate;
  hero->hasteEffect = BoonEffect("HasteEffect", root, kShrineHasteLook);
  hero->wealthEffect = BoonEffect("WealthEffect", root, kShrineWealthLook);
  // Placed after the neck, its CreatureNeck and both arms, which the pose copies from the hero.
  BuildItemGetPose(*hero, root);

  // Soft glows that fade once each time they are switched on; they keep their alpha while
  // the hero fades out on a teleport pad.
  auto gradient = [root](const char* glowName, engine::Color color) {
    // Each glow starts with alpha 0 and lies 0.2 behind the body. It is switched off before it is
    // returned, and callers reach the object again through the renderer.
    engine::GameObject* go = engine::GameObject::Create(glowName, root);
    go->transform()->SetLocalPosition({0.0f, 0.0f, 0.2f});
    engine::SpriteRenderer* sprite =
        Look(go, engine::Sprite::Ellipse({2.0f, 2.0f}, engine::Color::white()), color);
    go->SetActive(false);
    return sprite;
  };
  hero->heartGradient = gradient("HeroHeartGradient", {1.0f, 0.2f, 0.2f, 0.0f});
  // The object is already off when the fading part is added, so the fade does not begin while the
  // hero is being built.
  hero->heartGradient->gameObject()->AddComponent<HeroHeartGradient>();
  hero->soulGradient = gradient("HeroSoulGradient", {0.4f, 0.8f, 1.0f, 0.0f});
  hero->soulGradient->gameObject()->AddComponent<HeroSoulGradient>();
  return root;
}

// Passes on the function and not a finished hero, so the resources can build the tree from it
// under this path.
void RegisterHeroTemplates(engine::Engine& engine) {
  engine.resources().RegisterTemplate(templates::kHero, BuildHeroTemplate);
}

}  // namespace game
