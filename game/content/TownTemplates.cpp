/*
 * Builds small keys, level-up statues with their reward souls, and the challenge keeper from plain
 * shapes, generated sounds and components, and registers a builder for each under its template
 * path. A builder creates a root object, hangs the looks and sounds under it as children, and
 * stores references to them in the components that run the thing. The key and the statue also load
 * further templates and keep them for later use. DressLockedBlockTrigger differs: it fills in a
 * trigger that already exists and isn't registered.
 */
#include "game/content/TownTemplates.h"

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "game/content/StoryTemplates.h"
#include "game/content/TemplateParts.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/dungeon/LockedBlockTrigger.h"
#include "game/dungeon/SmallKey.h"
#include "game/dungeon/SmallKeyPickupSparkles.h"
#include "game/progression/ChallengeKeeper.h"
#include "game/progression/LevelUpStatue.h"
#include "game/progression/LevelUpStatueArrow.h"
#include "game/progression/LevelUpStatueSoul.h"
#include "game/progression/LevelUpStatueWing.h"
#include "game/story/Conversation.h"
#include "game/story/NPC.h"
#include "game/story/ShowChallenges.h"
#include "game/story/TalkingPoint.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;

// All looks below are chosen. The key is brass gold, a ring bow and a toothed bit, about
// three quarters of a unit long; the root carries the key's own scale, so its look sits on a
// child that undoes it and is drawn in world units.
const Color kKeyGold = Color::FromBytes(240, 212, 64);
const Color kKeyShade = Color::FromBytes(150, 110, 20);
constexpr Vector2 kKeyBody = {0.75f, 0.36f};
constexpr Vector2 kKeyReach = {1.3f, 1.1f};
constexpr float kKeyMass = 0.2f;
constexpr float kKeyBounciness = 0.3f;
constexpr int kKeyOrder = 6;

// The lock's timings: the key turns for half a second, then the door rises for one.
constexpr float kLockTurnSeconds = 0.5f;
constexpr float kLockKeyFlightSeconds = 0.4f;
constexpr float kLockRiseSeconds = 1.0f;

// The statue: grey stone angel on a plinth, wings folded down at rest, about 2.8 units tall.
const Color kStatueStone = Color::FromBytes(150, 150, 160);
const Color kStatueDark = Color::FromBytes(80, 80, 92);
const Color kWingGrey = Color::FromBytes(170, 170, 180);
const Color kWingTeal = Color::FromBytes(70, 220, 220);
const Color kWingRed = Color::FromBytes(235, 60, 60);
const Color kWingGreen = Color::FromBytes(80, 225, 80);
const Color kWingPurple = Color::FromBytes(180, 90, 235);
constexpr float kStatueSpawnRate = 0.25f;
constexpr Vector2 kStatueArea = {2.4f, 3.0f};
constexpr float kWingShoulderY = 2.05f;
constexpr float kWingShoulderX = 0.3f;
// The folded wing hangs this far below the spread pose.
constexpr float kWingFoldDegrees = 65.0f;
constexpr Vector2 kWingSize = {1.3f, 0.9f};
constexpr float kSoulSpawnY = 3.2f;
// The other layers of the statue count from this number: wings at -3, plinth and wing overlay at
// -2, robe and head at -1, halo at 0, arrow at 1. Changing it moves the statue as a whole and
// keeps that order.
constexpr int kStatueOrder = -2;

// The keeper: a tall scholar in a midnight robe with gold trim and a white beard, holding an
// hourglass; his talk area is a little wider than he is.
const Color kRobe = Color::FromBytes(40, 52, 120);
const Color kTrim = Color::FromBytes(222, 184, 80);
const Color kSkin = Color::FromBytes(236, 190, 150);
const Color kBeard = Color::FromBytes(235, 235, 235);
const Color kGlass = Color::FromBytes(200, 230, 255);
// Over the tip of the hat, where a speech bubble starts.
constexpr float kKeeperMouthHeight = 2.95f;
constexpr Vector2 kKeeperTalkArea = {2.0f, 2.2f};
constexpr size_t kKeeperLines = 3;
// His voice is higher than the punisher's (chosen), and each line blips a few times.
constexpr float kKeeperVoiceFrequency = 260.0f;
constexpr int kKeeperVocalPlays = 5;

// Each sound gets its own child object, and the name serves for both the object and the clip. It
// stays silent until some component plays it.
engine::AudioSource* Sound(const std::string& name, engine::GameObject* parent,
                           engine::AudioClipShape shape) {
  auto* source = engine::GameObject::Create(name, parent)->AddComponent<engine::AudioSource>();
  source->SetPlayOnAwake(false);
  source->SetClip(engine::AudioClip::Create(name, shape));
  return source;
}

// The system starts idle, as it neither plays on waking nor emits by itself. The caller can still
// change settings through the returned pointer, as the lock's dust does with its loop.
engine::ParticleSystem* Sparks(engine::GameObject* go, Color color, float speed, float size) {
  auto* particles = go->AddComponent<engine::ParticleSystem>();
  particles->main().playOnAwake = false;
  particles->main().loop = false;
  particles->main().startColor = color;
  particles->main().startSpeed = speed;
  particles->main().startLifetime = 0.6f;
  particles->main().startSize = size;
  particles->emission().enabled = false;
  return particles;
}

// The key's look in world units around its centre: ring bow on the left, bit on the right.
void DrawKey(engine::GameObject* look, int order) {
  // The ellipse has a clear fill, so just the outline shows and makes a ring. Its right edge at
  // -0.06 overlaps the shaft, which begins at -0.09, so the key looks like one piece.
  Look(Child("Bow", look, {-0.22f, 0.0f}),
       engine::Sprite::Ellipse({0.32f, 0.32f}, Color::clear()).WithOutline(kKeyGold, 0.09f), order);
  Look(Child("Shaft", look, {0.12f, 0.0f}),
       engine::Sprite::Rectangle({0.42f, 0.08f}, kKeyGold).WithOutline(kKeyShade, 0.015f), order);
  // A tooth runs from y -0.12 to -0.02 and the shaft's lower edge is at -0.04, so the teeth are
  // joined to it. Lowering them by more than 0.02 would open a gap.
  for (float x : {0.22f, 0.3f}) {
    Look(Child("Tooth", look, {x, -0.07f}), engine::Sprite::Rectangle({0.05f, 0.1f}, kKeyGold),
         order);
  }
}

// The root is scaled, so whatever is attached to it in world units has to be divided by that scale
// first. This applies to both boxes and to the child that holds the look.
engine::GameObject* BuildSmallKey() {
  engine::GameObject* root = engine::GameObject::Create("SmallKey");
  root->SetTag(tags::kSmallKey);
  root->SetLayer(layers::kLoot);
  root->transform()->SetLocalScale({SmallKey::kScaleX, SmallKey::kScaleY, 1.0f});
  auto* key = root->AddComponent<SmallKey>();
  auto* body = root->AddComponent<engine::Rigidbody2D>();
  body->SetMass(kKeyMass);
  // The key may fall, bounce and slide, but it keeps its orientation, so its look stays level and
  // its boxes stay aligned.
  body->SetFreezeRotation(true);
  body->SetSharedMaterial(
      engine::PhysicsMaterial2D{.friction = 0.5f, .bounciness = kKeyBounciness});
  // Cancels the root's scale. If that scale were 2, the 0.75 wide body would be stored as 0.375
  // and come out as 0.75 again in the world.
  const Vector2 unscale = {1.0f / SmallKey::kScaleX, 1.0f / SmallKey::kScaleY};
  // Solid against the floor, and a wider trigger so a hero walking by takes it.
  Box(root, {kKeyBody.x * unscale.x, kKeyBody.y * unscale.y}, Vector2::zero(), false);
  // Extends past the solid box by (1.3 - 0.75) / 2 = 0.275 at either side and (1.1 - 0.36) / 2 =
  // 0.37 above and below.
  Box(root, {kKeyReach.x * unscale.x, kKeyReach.y * unscale.y}, Vector2::zero(), true);

  engine::GameObject* look = Child("Look", root, Vector2::zero());
  look->transform()->SetLocalScale({unscale.x, unscale.y, 1.0f});
  // A soft glow behind it, so it reads against the dark floor.
  Look(Child("Glow", look, Vector2::zero()),
       engine::Sprite::Ellipse({0.95f, 0.6f}, Color(1.0f, 0.9f, 0.3f, 0.22f)), kKeyOrder - 1);
  DrawKey(look, kKeyOrder);

  // On the key itself, where the room builder finds the key's sound.
  auto* hit = root->AddComponent<engine::AudioSource>();
  hit->SetPlayOnAwake(false);
  hit->SetClip(engine::AudioClip::Create("SmallKeyHit", {.frequency = 2600.0f, .length = 0.04f}));
  key->hitSound = hit;
  key->pickupSparklesPrefab = engine::Resources::Load(templates::kSmallKeyPickupSparkles);
  return root;
}

// The component and the particle system share one object, and the system is idle when built, so
// something has to start it.
engine::GameObject* BuildKeySparkles() {
  engine::GameObject* root = engine::GameObject::Create("SmallKeyPickupSparkles");
  root->AddComponent<SmallKeyPickupSparkles>();
  Sparks(root, kKeyGold, 2.5f, 0.12f);
  return root;
}

// A wing in its spread pose reaches out from the shoulder and up; `side` is 1 on the right.
engine::Sprite WingSprite(Color fill, float side) {
  // Points are fractions of the wing's box, drawn for the right side with the shoulder at x 0.
  std::vector<Vector2> points = {{0.0f, 0.35f}, {0.55f, 1.0f}, {1.0f, 0.85f}, {0.85f, 0.5f},
                                 {1.0f, 0.3f},  {0.6f, 0.15f}, {0.0f, 0.0f}};
  if (side < 0.0f) {
    // Mirrors the outline for the left wing: the tip at {0.55, 1} moves to {0.45, 1} and the
    // shoulder edge from x 0 to x 1.
    for (Vector2& p : points) p.x = 1.0f - p.x;
  }
  // The pivot lies on the shoulder edge, which is x 0 on the right and x 1 on the left, and 0.2 *
  // 0.9 = 0.18 above the wing's lower edge. Turning the wing swings it about the shoulder and not
  // about its middle.
  return engine::Sprite::Polygon(kWingSize, points, fill)
      .WithPivot({side > 0.0f ? 0.0f : 1.0f, 0.2f})
      .WithOutline(kStatueDark, 0.04f);
}

// Uses two objects: the outer one sits at the shoulder and holds the fold, and the inner one
// carries the component and the sprites with no rotation of its own at the start. The inner
// object's zero rotation is thus the folded pose, seen from the shoulder.
LevelUpStatueWing* BuildWing(const std::string& name, engine::GameObject* root,
                             LevelUpStatue* statue, float side) {
  engine::GameObject* pivot = Child(name + "Pivot", root, {side * kWingShoulderX, kWingShoulderY});
  // The sign follows the side so that both wings hang down: the right one turns by -65 degrees and
  // the left one by +65.
  pivot->transform()->SetLocalRotation(
      engine::Quaternion::Euler(0.0f, 0.0f, -side * kWingFoldDegrees));
  engine::GameObject* wingObject = Child(name, pivot, Vector2::zero());
  auto* wing = wingObject->AddComponent<LevelUpStatueWing>();
  wing->statue = statue;
  // The five colours share outline, size and pivot, so swapping one for another changes the colour
  // without moving the wing.
  wing->spriteGrey = WingSprite(kWingGrey, side).Named("WingGrey");
  wing->spriteTeal = WingSprite(kWingTeal, side).Named("WingTeal");
  wing->spriteRed = WingSprite(kWingRed, side).Named("WingRed");
  wing->spriteGreen = WingSprite(kWingGreen, side).Named("WingGreen");
  wing->spritePurple = WingSprite(kWingPurple, side).Named("WingPurple");
  wing->sr = Look(wingObject, wing->spriteGrey, kStatueOrder - 1);
  // A second copy of the wing, one step in front and fully transparent. With the same shape and
  // pivot it covers the first exactly, so a new colour can be faded in over the old one.
  auto* over = Look(Child("Fade", wingObject, Vector2::zero()), wing->spriteGrey, kStatueOrder);
  over->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
  wing->sr2 = over;
  return wing;
}

// The origin is at the middle of the foot, and heights are measured up from there. The plinth
// takes 0 to 0.6, the robe 0.6 to 2.2, and the head starts at about 2.18, slightly inside the
// robe's top so no gap shows.
engine::GameObject* BuildStatue() {
  engine::GameObject* root = engine::GameObject::Create("LevelUpStatue");
  root->SetTag(tags::kLevelUpStatue);
  root->SetLayer(layers::kInteractive);
  auto* statue = root->AddComponent<LevelUpStatue>();
  statue->spawnRate = kStatueSpawnRate;
  // Raised by half its height, so the trigger spans y 0 to 3 and stands on the ground where the
  // hero walks.
  Box(root, kStatueArea, {0.0f, kStatueArea.y * 0.5f}, true);

  Look(Child("Plinth", root, {0.0f, 0.0f}),
       engine::Sprite::Rectangle({1.6f, 0.6f}, kStatueDark)
           .WithPivot({0.5f, 0.0f})
           .WithOutline(Color::FromBytes(50, 50, 60), 0.06f)
           .Named("StatuePlinth"),
       kStatueOrder);
  Look(Child("Robe", root, {0.0f, 0.6f}),
       engine::Sprite::Polygon(
           {1.0f, 1.6f}, {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.7f, 1.0f}, {0.3f, 1.0f}}, kStatueStone)
           .WithPivot({0.5f, 0.0f})
           .WithOutline(kStatueDark, 0.05f)
           .Named("StatueRobe"),
       kStatueOrder + 1);
  Look(Child("Head", root, {0.0f, 2.45f}),
       engine::Sprite::Ellipse({0.5f, 0.55f}, kStatueStone).WithOutline(kStatueDark, 0.05f),
       kStatueOrder + 1);
  statue->leftWing = BuildWing("LeftWing", root, statue, -1.0f);
  statue->rightWing = BuildWing("RightWing", root, statue, 1.0f);

  // The halo hangs under this point and not under the root, so it marks the place and follows if
  // the point is moved.
  engine::GameObject* spawnPoint = Child("SoulSpawnPoint", root, {0.0f, kSoulSpawnY});
  statue->soulSpawnPoint = spawnPoint;
  Look(Child("Halo", spawnPoint, Vector2::zero()),
       engine::Sprite::Ellipse({0.7f, 0.25f}, Color::clear())
           .WithOutline(Color(0.55f, 0.94f, 1.0f, 0.6f), 0.06f),
       kStatueOrder + 2);

  engine::GameObject* arrowObject = Child("Arrow", root, {0.0f, kSoulSpawnY + 0.6f});
  auto* arrow = arrowObject->AddComponent<LevelUpStatueArrow>();
  arrow->statue = statue;
  // Repeats the offset the arrow was created with, so the two have to be changed together. The
  // high position is 0.8 above it, at 4.6 against 3.8.
  arrow->basePosition = {0.0f, kSoulSpawnY + 0.6f, 0.0f};
  arrow->highPosition = {0.0f, kSoulSpawnY + 1.4f, 0.0f};
  arrow->duration = 1.2f;
  arrow->spriteRenderer =
      Look(arrowObject,
           engine::Sprite::Polygon({0.5f, 0.45f}, {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.0f}},
                                   Color::FromBytes(138, 239, 254))
               .WithOutline(Color::FromBytes(0, 120, 150), 0.04f)
               .Named("StatueArrow"),
           kStatueOrder + 3);
  // Hides the picture but leaves the object active, so the arrow's component can keep running and
  // turn it on again.
  arrow->spriteRenderer->SetEnabled(false);

  // Held as templates and not placed in the scene. The souls come from the three registrations at
  // the end of the file, and the explosion's path has to be registered elsewhere.
  statue->soulDoorExplosionPrefab = engine::Resources::Load(templates::kSoulDoorExplosion);
  statue->redSoulPrefab = engine::Resources::Load(templates::kLevelUpStatueSoulRed);
  statue->greenSoulPrefab = engine::Resources::Load(templates::kLevelUpStatueSoulGreen);
  statue->purpleSoulPrefab = engine::Resources::Load(templates::kLevelUpStatueSoulPurple);
  statue->wingsUpSound =
      Sound("WingsUpSound", root, {.frequency = 300.0f, .endFrequency = 600.0f, .length = 0.5f});
  statue->wingsDownSound =
      Sound("WingsDownSound", root, {.frequency = 500.0f, .endFrequency = 250.0f, .length = 0.5f});
  return root;
}

// Serves the three colours, which differ in name, soul type and tint. The soul type is what tells
// the component which one it is; the colour here is for show.
engine::GameObject* BuildRewardSoul(const std::string& name, int soulType, Color color) {
  engine::GameObject* root = engine::GameObject::Create(name);
  auto* soul = root->AddComponent<LevelUpStatueSoul>();
  soul->soulType = soulType;
  // They fly through walls: only the homing moves them.
  root->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
  // Works on a copy, so the lower alpha applies to the outer glow and the core drawn over it keeps
  // the full colour.
  Color glow = color;
  glow.a = 0.45f;
  Look(root, engine::Sprite::Ellipse({0.5f, 0.5f}, glow), 8);
  Look(Child("Core", root, Vector2::zero()), engine::Sprite::Ellipse({0.24f, 0.24f}, color), 9);
  return root;
}

// Besides the looks, this closes a ring of references: the keeper holds the conversation, the
// conversation holds its ending, and the ending holds the keeper. These components sit in one
// object tree, so they are created together.
engine::GameObject* BuildChallengeKeeper() {
  engine::GameObject* root = engine::GameObject::Create("ChallengeKeeper");
  root->SetTag(tags::kNPC);
  auto* keeper = root->AddComponent<ChallengeKeeper>();

  Look(Child("Robe", root, Vector2::zero()),
       engine::Sprite::Polygon({1.1f, 1.7f},
                               {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.72f, 1.0f}, {0.28f, 1.0f}}, kRobe)
           .WithPivot({0.5f, 0.0f})
           .WithOutline(kTrim, 0.06f)
           .Named("ChallengeKeeperRobe"),
       0);
  // The width follows from the robe's taper. At 0.9 of its 1.7 height the robe is about 0.70 of
  // its 1.1 base, or 0.77 wide, so 0.78 just covers it. Moving the sash up or down calls for a new
  // width.
  Look(Child("Sash", root, {0.0f, 0.9f}),
       engine::Sprite::Rectangle({0.78f, 0.12f}, kTrim).Named("ChallengeKeeperSash"), 1);
  Look(Child("Head", root, {0.0f, 1.95f}),
       engine::Sprite::Ellipse({0.55f, 0.6f}, kSkin).Named("ChallengeKeeperHead"), 1);
  // The pivot is on the base, so the half turn below leaves the base at y 1.5 and swings the tip
  // from 2.05 to 0.95. That turn finds this child by the name "Beard", so renaming it means
  // changing both places.
  Look(Child("Beard", root, {0.0f, 1.5f}),
       engine::Sprite::Triangle({0.5f, 0.55f}, kBeard)
           .WithPivot({0.5f, 0.0f})
           .Named("ChallengeKeeperBeard"),
       2);
  // The beard points down from the chin.
  root->transform()->Find("Beard")->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 180.0f));
  // Runs from y 2.15 to 2.9, just under the mouth height of 2.95. A taller hat needs that constant
  // raised too, or bubbles would start inside it.
  Look(Child("Hat", root, {0.0f, 2.15f}),
       engine::Sprite::Triangle({0.75f, 0.75f}, kRobe)
           .WithPivot({0.5f, 0.0f})
           .WithOutline(kTrim, 0.05f)
           .Named("ChallengeKeeperHat"),
       2);
  // The points go round the outline in one pass and pinch to a tenth of the width at half height,
  // which makes both bulbs out of a single polygon.
  engine::GameObject* hourglass = Child("Hourglass", root, {0.5f, 1.0f});
  Look(hourglass,
       engine::Sprite::Polygon(
           {0.34f, 0.5f},
           {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.55f, 0.5f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.45f, 0.5f}},
           kGlass)
           .WithOutline(kTrim, 0.05f)
           .Named("ChallengeKeeperHourglass"),
       3);

  root->AddComponent<NPC>()->npcName = "Samuel, Keeper of Challenges";
  TalkingPoint* talkingPoint =
      MakeTalkingPoint(root, {0.0f, kKeeperMouthHeight, 0.0f}, kKeeperVoiceFrequency);
  // The hero talks to him through this area; its name tells the hero whose talk it is.
  Conversation* conversation =
      MakeConversation(root, "ChallengeKeeper", talkingPoint, kKeeperLines, kKeeperVocalPlays);
  // Sits on the conversation's object and not on the root. Raised by half its height, it covers y
  // 0 to 2.2.
  Box(conversation->gameObject(), kKeeperTalkArea, {0.0f, kKeeperTalkArea.y * 0.5f}, true);
  auto* ending = conversation->gameObject()->AddComponent<ShowChallenges>();
  ending->challengeKeeper = keeper;
  conversation->ending = ending;
  keeper->conversation = conversation;
  return root;
}

}  // namespace

// Adds the children the trigger needs and fills its fields. Every call creates a fresh set, so a
// trigger should be dressed once; a second call would leave the first set behind as unused
// children.
void DressLockedBlockTrigger(LockedBlockTrigger& trigger) {
  engine::GameObject* go = trigger.gameObject();
  // The four durations are 0.5, 0.4, 0.4 and 1.0 seconds, 2.3 in total. The two middle ones share
  // a constant and can't be tuned apart without splitting it.
  trigger.duration0 = kLockTurnSeconds;
  trigger.duration1 = kLockKeyFlightSeconds;
  trigger.duration2 = kLockKeyFlightSeconds;
  trigger.duration3 = kLockRiseSeconds;
  // The key appears in the keyhole and turns there; the cover hides its bit in the lock.
  engine::GameObject* key = Child("Key", go, {0.35f, 0.05f});
  DrawKey(key, 0);
  // Key and cover are hidden here and drawn in place beforehand, so the trigger just has to
  // activate them at the right moment.
  key->SetActive(false);
  trigger.key = key;
  engine::GameObject* cover = Child("KeyCover", go, {0.05f, 0.05f});
  Look(cover, engine::Sprite::Rectangle({0.3f, 0.3f}, Color::FromBytes(230, 190, 70)), 0);
  cover->SetActive(false);
  trigger.keyCover = cover;
  trigger.keySparks = Sparks(Child("KeySparks", go, Vector2::zero()), kKeyGold, 3.0f, 0.1f);
  auto* dust =
      Sparks(Child("Sparks", go, {0.0f, -1.5f}), Color::FromBytes(160, 140, 120), 1.5f, 0.18f);
  // Overrides the single run that Sparks sets up. The dust goes on once started, until something
  // stops it, while the key's sparks keep the default and don't repeat.
  dust->main().loop = true;
  trigger.sparks = dust;
  trigger.openingSound =
      Sound("OpeningSound", go,
            {.waveform = engine::AudioWaveform::Noise, .frequency = 400.0f, .length = 1.0f});
  trigger.keyUnlockingSound = Sound("KeyUnlockingSound", go,
                                    {.frequency = 900.0f, .endFrequency = 1400.0f, .length = 0.1f});
  trigger.keyGoingIntoDoorSound =
      Sound("KeyGoingIntoDoorSound", go, {.frequency = 1200.0f, .length = 0.08f});
  trigger.keyAboutToOpenDoorSound =
      Sound("KeyAboutToOpenDoorSound", go,
            {.frequency = 700.0f, .endFrequency = 500.0f, .length = 0.15f});
  // Disables the component but not its object, so its per-frame work waits until other code
  // enables it.
  trigger.SetEnabled(false);
}

// Hands over functions and builds nothing itself. The key's and the statue's builders load
// templates that are registered further down this list, so they rely on running after it is
// complete.
void RegisterTownTemplates(engine::Engine& engine) {
  engine::Resources& resources = engine.resources();
  resources.RegisterTemplate(templates::kSmallKey, BuildSmallKey);
  resources.RegisterTemplate(templates::kSmallKeyPickupSparkles, BuildKeySparkles);
  resources.RegisterTemplate(templates::kLevelUpStatue, BuildStatue);
  // The registry takes a builder without arguments, so a small lambda fills in the name, type and
  // colour. The type must fit the path, since the statue loads its souls by path.
  resources.RegisterTemplate(templates::kLevelUpStatueSoulRed, [] {
    return BuildRewardSoul("LevelUpStatueSoulRed", LevelUpStatueSoul::kRed, kWingRed);
  });
  resources.RegisterTemplate(templates::kLevelUpStatueSoulGreen, [] {
    return BuildRewardSoul("LevelUpStatueSoulGreen", LevelUpStatueSoul::kGreen, kWingGreen);
  });
  resources.RegisterTemplate(templates::kLevelUpStatueSoulPurple, [] {
    return BuildRewardSoul("LevelUpStatueSoulPurple", LevelUpStatueSoul::kPurple, kWingPurple);
  });
  resources.RegisterTemplate(templates::kChallengeKeeper, BuildChallengeKeeper);
}

}  // namespace game
