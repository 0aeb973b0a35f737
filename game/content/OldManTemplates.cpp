#include "game/content/OldManTemplates.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "game/content/Effects.h"
#include "game/content/StoryTemplates.h"
#include "game/content/TemplateParts.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/monsters/ObjectAlwaysFacesHero.h"
#include "game/progression/LevelUpVial.h"
#include "game/progression/SoulDoorSoul.h"
#include "game/story/Conversation.h"
#include "game/story/GiveLaxativeToHero.h"
#include "game/story/HeroGotLaxativeCC.h"
#include "game/story/Laxative.h"
#include "game/story/NPC.h"
#include "game/story/OldMan1.h"
#include "game/story/OldMan1PrepareConvo.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;

// The old man (look chosen): a stooped figure in a grey-green cloak with a long white beard,
// leaning on a staff whose tip glows with souls.
const Color kCloak = Color::FromBytes(92, 104, 84);
const Color kCloakDark = Color::FromBytes(52, 60, 46);
const Color kSkin = Color::FromBytes(226, 184, 150);
const Color kBeard = Color::FromBytes(238, 238, 238);
const Color kStaff = Color::FromBytes(120, 84, 48);
const Color kSoulBlue = Color::FromBytes(138, 239, 254);
// Over the top of his head (1.975), so that his speech bubble's tail starts there.
constexpr float kMouthHeight = 2.05f;
constexpr float kVoiceFrequency = 180.0f;
// Narrow enough to leave his vials beside him to their own press of E.
constexpr Vector2 kTalkArea = {1.0f, 2.2f};
// His vials stand in a row on his left and the keyhole soul sits in his door, a cell to his
// right and raised with it; his placing takes both out of his hands into the room.
constexpr float kVialXs[] = {-1.2f, -1.8f, -2.4f};
constexpr LevelUpVialType kVialTypes[] = {LevelUpVialType::MaxHealth, LevelUpVialType::AttackPower,
                                          LevelUpVialType::Mystery};
const engine::Vector3 kKeyholeAt{3.0f, 4.16f, 0.0f};
const engine::Vector3 kLaxativeSpawnAt{0.8f, 1.6f, 0.0f};
constexpr Vector2 kSoulDoorReach = {3.0f, 6.0f};
constexpr Vector2 kSoulDoorReachOffset = {0.0f, -2.0f};

// The elixir: a small green bottle with a bright stopper.
const Color kElixir = Color::FromBytes(120, 200, 60);

engine::GameObject* BuildOldMan() {
  engine::GameObject* root = engine::GameObject::Create("OldMan1");
  root->SetTag(tags::kNPC);
  auto* oldMan = root->AddComponent<OldMan1>();
  Look(Child("Cloak", root, Vector2::zero()),
       engine::Sprite::Polygon({1.0f, 1.5f},
                               {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.75f, 1.0f}, {0.3f, 1.0f}}, kCloak)
           .WithPivot({0.5f, 0.0f})
           .WithOutline(kCloakDark, 0.05f)
           .Named("OldManCloak"),
       0);
  Look(Child("Head", root, {0.05f, 1.7f}),
       engine::Sprite::Ellipse({0.5f, 0.55f}, kSkin).Named("OldManHead"), 1);
  Look(Child("Beard", root, {0.05f, 1.55f}),
       engine::Sprite::Polygon({0.45f, 0.7f}, {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.0f}}, kBeard)
           .WithPivot({0.5f, 1.0f})
           .Named("OldManBeard"),
       2);
  Look(Child("Staff", root, {0.55f, 0.0f}),
       engine::Sprite::Rectangle({0.08f, 2.0f}, kStaff).WithPivot({0.5f, 0.0f}), 3);
  engine::GameObject* tip = Child("StickTip", root, {0.55f, 2.05f});
  Look(tip, engine::Sprite::Ellipse({0.18f, 0.18f}, kSoulBlue), 4);
  oldMan->stickTip = tip;
  engine::GameObject* keyhole = Child("KeyholeSoul", root, kKeyholeAt);
  Look(keyhole, engine::Sprite::Ellipse({0.25f, 0.3f}, kSoulBlue), 30);
  oldMan->keyholeSoul = keyhole;
  // A hero who walks up to the door with a cluster of souls opens it: the area reaches down
  // from the raised door to the floor of the doorway.
  keyhole->SetLayer(layers::kIgnoreRaycast);
  keyhole->AddComponent<SoulDoorSoul>()->oldMan = oldMan;
  Box(keyhole, kSoulDoorReach, kSoulDoorReachOffset, true);
  oldMan->soulDoorExplosionPrefab = engine::Resources::Load(templates::kSoulDoorExplosion);
  oldMan->laxativeSpawnPoint = Child("LaxativeSpawnPoint", root, kLaxativeSpawnAt);
  oldMan->maxSoulsIncreasedSound =
      OnDemandSound("MaxSoulsIncreasedSound", root,
                    {.frequency = 330.0f, .endFrequency = 990.0f, .length = 0.6f});

  root->AddComponent<NPC>()->npcName = "Old Man Zuvive";
  root->AddComponent<ObjectAlwaysFacesHero>();
  TalkingPoint* mouth = MakeTalkingPoint(root, {0.0f, kMouthHeight, 0.0f}, kVoiceFrequency);
  oldMan->talkingPoint = mouth;
  Conversation* talk = MakeConversation(root, "OldMan1", mouth, 0, 0);
  Box(talk->gameObject(), kTalkArea, {0.0f, kTalkArea.y * 0.5f}, true);
  auto* ending = talk->gameObject()->AddComponent<OldMan1PrepareConvo>();
  ending->oldMan = oldMan;
  talk->ending = ending;
  talk->gameObject()->AddComponent<GiveLaxativeToHero>()->oldMan = oldMan;
  oldMan->conversation = talk;

  // Stand-ins that mark where his vials go and of what kind: his enabling replaces each with a
  // fresh vial from the vial template.
  for (size_t i = 0; i < std::size(kVialXs); ++i) {
    engine::GameObject* place = Child("VialPlace", root, {kVialXs[i], 0.0f, 0.0f});
    auto* marker = place->AddComponent<LevelUpVial>();
    marker->vialType = kVialTypes[i];
    oldMan->vialsSpawned.emplace_back(marker);
  }
  return root;
}

engine::GameObject* BuildLaxative() {
  engine::GameObject* root = engine::GameObject::Create("Laxative");
  auto* elixir = root->AddComponent<Laxative>();
  Look(Child("Bottle", root, Vector2::zero()),
       engine::Sprite::Polygon({0.9f, 1.4f},
                               {{0.1f, 0.0f},
                                {0.9f, 0.0f},
                                {1.0f, 0.6f},
                                {0.65f, 0.75f},
                                {0.65f, 1.0f},
                                {0.35f, 1.0f},
                                {0.35f, 0.75f},
                                {0.0f, 0.6f}},
                               kElixir)
           .WithPivot({0.5f, 0.0f})
           .WithOutline(Color::FromBytes(40, 90, 20), 0.05f)
           .Named("Laxative"),
       20);
  root->AddComponent<engine::Rigidbody2D>();
  elixir->spawnSound = OnDemandSound(
      "SpawnSound", root, {.frequency = 600.0f, .endFrequency = 1200.0f, .length = 0.4f});
  elixir->throwSound = OnDemandSound("ThrowSound", root,
                                     {.frequency = 800.0f, .endFrequency = 400.0f, .length = 0.3f});
  return root;
}

// The catch scene's object: the scene itself runs from the story code.
engine::GameObject* BuildHeroGotLaxativeCC() {
  engine::GameObject* root = engine::GameObject::Create("HeroGotLaxativeCC");
  root->AddComponent<HeroGotLaxativeCC>()->SetEnabled(false);
  return root;
}

}  // namespace

void RegisterOldManTemplates(engine::Engine& engine) {
  engine::Resources& resources = engine.resources();
  resources.RegisterTemplate(templates::kOldMan1, BuildOldMan);
  resources.RegisterTemplate(templates::kLaxative, BuildLaxative);
  resources.RegisterTemplate(templates::kHeroGotLaxativeCC, BuildHeroGotLaxativeCC);
}

}  // namespace game
