#include "game/content/DungeonTemplates.h"

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextAnchor.h"
#include "engine/scene/Resources.h"
#include "game/content/StoryTemplates.h"
#include "game/content/TemplateParts.h"
#include "game/content/TownTemplates.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/dungeon/InvisibleCoinWall.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LockedBlockTrigger.h"
#include "game/dungeon/RoomNumber.h"
#include "game/dungeon/Spikes.h"
#include "game/dungeon/WallBlock.h"
#include "game/hud/MyUI.h"
#include "game/progression/Merchant.h"
#include "game/story/Conversation.h"
#include "game/story/NPC.h"
#include "game/story/ShowMerchantInventory.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;

// A room cell is 3 units square.
constexpr float kCell = 3.0f;

// Back to front within the default sorting layer: tiles, shadows, walls, then everything
// that moves (chosen).
constexpr int kTileOrder = -30;
constexpr int kShadowOrder = -20;
constexpr int kWallOrder = -10;
constexpr int kTrapOrder = -5;

// The seam colliders of a wall reach this far into the neighbouring wall (chosen).
constexpr float kSeamDepth = 0.2f;

// Looks (chosen): warm grey stone against a cool dark background, so floor and walls part
// clearly; shadows darken the floor next to the walls.
const Color kStone = Color::FromBytes(112, 98, 86);
const Color kStoneEdge = Color::FromBytes(58, 48, 42);
const Color kTile = Color::FromBytes(34, 40, 52);
const Color kTileEdge = Color::FromBytes(28, 33, 44);
const Color kWood = Color::FromBytes(120, 78, 40);
const Color kIron = Color::FromBytes(70, 70, 78);
const Color kBrass = Color::FromBytes(230, 190, 70);
const Color kSteel = Color::FromBytes(200, 205, 215);
// The challenge label: top-right, its plate reaching down and left under the text (chosen).
constexpr Vector2 kChallengeLabelOffset = {-16.0f, -19.0f};
constexpr engine::Rect kChallengeLabelPlate = {-6.0f, -10.0f, -40.0f, -30.0f};
const Color kChallengePlate = Color(0.0f, 0.0f, 0.0f, 0.5f);
// Shadow bands from the wall outwards.
constexpr float kShadowBandAlphas[] = {0.55f, 0.32f, 0.14f};

// A solid cell of the room's edge. Its one renderer is switched off beyond the exits.
engine::GameObject* BuildWall() {
  engine::GameObject* root = engine::GameObject::Create("Wall");
  root->SetTag(tags::kBlock);
  root->SetLayer(layers::kDefault);
  Look(root,
       engine::Sprite::Rectangle({kCell, kCell}, kStone)
           .WithOutline(kStoneEdge, 0.12f)
           .Named("Wall"),
       kWallOrder);
  auto* block = root->AddComponent<WallBlock>();
  // Entry 0 is the block itself; entries 1 to 4 bridge the seams to the walls above, to the
  // right, below and to the left, so bodies slide along a wall without catching on seams.
  block->boxColliders.emplace_back(Box(root, {kCell, kCell}));
  const struct {
    const char* name;
    Vector2 dir;
  } seams[] = {
      {"SeamUp", {0, 1}}, {"SeamRight", {1, 0}}, {"SeamDown", {0, -1}}, {"SeamLeft", {-1, 0}}};
  for (const auto& seam : seams) {
    engine::GameObject* go = Child(seam.name, root, Vector2::zero());
    go->SetTag(tags::kBlock);
    go->SetLayer(layers::kDefault);
    const Vector2 size =
        seam.dir.x != 0.0f ? Vector2(kSeamDepth * 2.0f, kCell) : Vector2(kCell, kSeamDepth * 2.0f);
    engine::BoxCollider2D* box = Box(go, size, seam.dir * (kCell * 0.5f));
    box->SetEnabled(false);
    block->boxColliders.emplace_back(box);
  }
  return root;
}

engine::GameObject* BuildBackgroundTile() {
  engine::GameObject* root = engine::GameObject::Create("BackgroundRoomTile");
  Look(root,
       engine::Sprite::Rectangle({kCell, kCell}, kTile).WithOutline(kTileEdge, 0.06f).Named("Tile"),
       kTileOrder);
  return root;
}

// A soft shadow along one wall face: dark next to the wall (local up), fading into the room.
engine::GameObject* BuildShadowStrip() {
  engine::GameObject* root = engine::GameObject::Create("FadeToBlack");
  const float band = 1.0f / 3.0f;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* go =
        Child("Band" + std::to_string(i), root, {0.0f, band * static_cast<float>(1 - i)});
    Look(go,
         engine::Sprite::Rectangle({kCell, band}, Color(0, 0, 0, kShadowBandAlphas[i]))
             .Named("Shadow"),
         kShadowOrder);
  }
  return root;
}

// The shadow at an outer corner of the wall mass; the wall's corner is at local bottom-right.
engine::GameObject* BuildShadowCorner() {
  engine::GameObject* root = engine::GameObject::Create("FadeToBlackCorner");
  for (int i = 0; i < 3; ++i) {
    const float reach = 1.0f - static_cast<float>(i) / 3.0f;
    const std::vector<Vector2> wedge = {{1.0f, 0.0f}, {1.0f, reach}, {1.0f - reach, 0.0f}};
    Look(Child("Wedge" + std::to_string(i), root, Vector2::zero()),
         engine::Sprite::Polygon({1.0f, 1.0f}, wedge,
                                 Color(0, 0, 0, kShadowBandAlphas[2 - i] * 0.8f))
             .Named("ShadowCorner"),
         kShadowOrder);
  }
  return root;
}

// A door of planks and iron bands with a brass lock; solid until a key opens it.
engine::GameObject* BuildLockedBlock() {
  engine::GameObject* root = engine::GameObject::Create("LockedBlock");
  root->SetTag(tags::kBlock);
  root->SetLayer(layers::kDefault);
  Look(root,
       engine::Sprite::Rectangle({kCell, kCell}, kWood)
           .WithOutline(kIron, 0.15f)
           .Named("LockedBlock"),
       kWallOrder);
  Box(root, {kCell, kCell});
  for (float y : {0.9f, -0.9f}) {
    Look(Child("IronBand", root, {0.0f, y}),
         engine::Sprite::Rectangle({kCell, 0.25f}, kIron).Named("IronBand"), kWallOrder + 1);
  }
  engine::GameObject* lock = Child("Keyhole", root, Vector2::zero());
  Look(lock, engine::Sprite::RoundedRectangle({0.8f, 1.0f}, 0.15f, kBrass).Named("Lock"),
       kWallOrder + 2);
  Look(Child("KeyholeSlot", lock, {0.0f, 0.05f}),
       engine::Sprite::Ellipse({0.25f, 0.25f}, Color::black()).Named("KeyholeSlot"),
       kWallOrder + 3);
  // Where a hero stands to use a key on it: a hero walking up is held back by its wall check
  // 0.6 short of the block, so the trigger reaches a unit past each face (chosen).
  engine::GameObject* trigger = Child("InteractionTrigger", root, Vector2::zero());
  trigger->SetLayer(layers::kInteractive);
  trigger->SetTag(tags::kLockedBlock);
  DressLockedBlockTrigger(*trigger->AddComponent<LockedBlockTrigger>());
  Box(trigger, {kCell + 2.0f, kCell})->SetIsTrigger(true);
  return root;
}

// Invisible: it only pushes coins and keys back from the passage mouth.
engine::GameObject* BuildCoinWall() {
  engine::GameObject* root = engine::GameObject::Create("InvisibleCoinWall");
  root->SetLayer(layers::kIgnoreRaycast);
  root->AddComponent<InvisibleCoinWall>();
  Box(root, {1.0f, kCell})->SetIsTrigger(true);
  return root;
}

// A row of steel spikes pointing local up from the wall face.
engine::GameObject* BuildSpikes() {
  engine::GameObject* root = engine::GameObject::Create("Spikes");
  root->SetTag(tags::kSpikes);
  root->SetLayer(layers::kIgnoreRaycast);
  root->AddComponent<Spikes>();
  for (int i = -1; i <= 1; ++i) {
    Look(Child("Spike", root, {static_cast<float>(i) * 0.9f, 0.0f}),
         engine::Sprite::Triangle({0.8f, 0.7f}, kSteel).WithPivot({0.5f, 0.0f}).Named("Spike"),
         kTrapOrder);
  }
  Box(root, {kCell * 0.9f, 0.6f}, {0.0f, 0.3f})->SetIsTrigger(true);
  return root;
}

// His speech hangs over his hat; a hero this close can talk to him; his voice is bright (all
// chosen).
// Over the top of the hat, where a speech bubble starts.
constexpr float kMerchantMouthHeight = 2.5f;
constexpr float kMerchantTalkRadius = 1.5f;
constexpr float kMerchantVoiceFrequency = 260.0f;
constexpr int kMerchantVocalPlays = 5;

// The merchant's talk, which ends on his shop page, and the pool of his stock (chosen: the
// equipment the game builds with rolled names; the plain shield has none yet).
void AddMerchantTrade(engine::GameObject* root) {
  root->SetTag(tags::kNPC);
  root->AddComponent<NPC>()->npcName = "Wandering Merchant";
  auto* merchant = root->GetComponent<Merchant>();
  TalkingPoint* mouth =
      MakeTalkingPoint(root, {0.0f, kMerchantMouthHeight, 0.0f}, kMerchantVoiceFrequency);
  Conversation* talk = MakeConversation(root, "Merchant", mouth, 2, kMerchantVocalPlays);
  Circle(talk->gameObject(), kMerchantTalkRadius, true)
      ->SetOffset({0.0f, kMerchantTalkRadius * 0.5f});
  auto* ending = talk->gameObject()->AddComponent<ShowMerchantInventory>();
  ending->merchant = merchant;
  talk->ending = ending;
  merchant->conversation = talk;
  merchant->titleTexture =
      engine::Sprite::Triangle({1.0f, 1.0f}, Color::FromBytes(90, 60, 120)).Named("MerchantIcon");
  for (const char* path :
       {templates::kAxe, templates::kKatana, templates::kEmeraldDagger, templates::kSpikedClub,
        templates::kBaseballGrenade, templates::kTreasureHunterOutfit}) {
    if (engine::GameObject* item = engine::Resources::TryLoad(path)) {
      merchant->possibleItems.emplace_back(item);
    }
  }
}

// The merchant, his feet at his position. He drops onto the floor of his cell (chosen).
engine::GameObject* BuildMerchant() {
  engine::GameObject* root = engine::GameObject::Create("Merchant");
  root->SetLayer(layers::kIgnoreRaycast);
  root->AddComponent<Merchant>();
  auto* body = root->AddComponent<engine::Rigidbody2D>();
  body->SetFreezeRotation(true);
  Box(root, {0.9f, 1.9f}, {0.0f, 0.95f});
  Look(Child("Body", root, {0.0f, 0.7f}),
       engine::Sprite::RoundedRectangle({1.0f, 1.4f}, 0.2f, Color::FromBytes(90, 60, 120))
           .Named("MerchantBody"),
       0);
  Look(Child("Head", root, {0.0f, 1.6f}),
       engine::Sprite::Ellipse({0.6f, 0.6f}, Color::FromBytes(241, 194, 155)).Named("MerchantHead"),
       1);
  Look(Child("Hat", root, {0.0f, 1.85f}),
       engine::Sprite::Triangle({0.9f, 0.6f}, Color::FromBytes(60, 40, 90))
           .WithPivot({0.5f, 0.0f})
           .Named("MerchantHat"),
       2);
  AddMerchantTrade(root);
  return root;
}

}  // namespace

void RegisterDungeonTemplates(engine::Engine& engine) {
  engine::Resources& resources = engine.resources();
  resources.RegisterTemplate(templates::kWall, BuildWall);
  resources.RegisterTemplate(templates::kBackgroundRoomTile, BuildBackgroundTile);
  resources.RegisterTemplate(templates::kFadeToBlack, BuildShadowStrip);
  resources.RegisterTemplate(templates::kFadeToBlackCorner, BuildShadowCorner);
  resources.RegisterTemplate(templates::kLockedBlock, BuildLockedBlock);
  resources.RegisterTemplate(templates::kSpikes, BuildSpikes);
  resources.RegisterTemplate(templates::kInvisibleCoinWall, BuildCoinWall);
  if (!resources.HasTemplate(templates::kMerchant))
    resources.RegisterTemplate(templates::kMerchant, BuildMerchant);
}

void BuildChallengeLabel(MyUI& ui) {
  engine::GameObject* label = engine::GameObject::Create("ChallengeInfo", ui.gameObject());
  label->transform()->SetPosition({1.0f, 1.0f, 0.0f});
  auto* text = label->AddComponent<engine::ScreenText>();
  text->SetAnchor(engine::TextAnchor::UpperRight);
  text->SetRichText(true);
  text->SetPixelOffset(kChallengeLabelOffset);
  engine::GameObject* plateObject = engine::GameObject::Create("ChallengeInfoBackground", label);
  auto* plate = plateObject->AddComponent<engine::ScreenTexture>();
  plate->SetColor(kChallengePlate);
  plate->SetPixelInset(kChallengeLabelPlate);
  auto* number = label->AddComponent<RoomNumber>();
  number->SetBackground(plate);
  ui.challengeInfo = number;
  label->SetActive(false);
}

void AssignRoomBuilderTemplates(LevelCreator& levelCreator) {
  levelCreator.wallPrefab = engine::Resources::Load(templates::kWall);
  levelCreator.backgroundRoomTilePrefab = engine::Resources::Load(templates::kBackgroundRoomTile);
  levelCreator.fadeToBlackPrefab = engine::Resources::Load(templates::kFadeToBlack);
  levelCreator.fadeToBlackCornerPrefab = engine::Resources::Load(templates::kFadeToBlackCorner);
  levelCreator.lockedBlockPrefab = engine::Resources::Load(templates::kLockedBlock);
  // Entry 0 must be the spike trap and entry 2 the acid trap; a second spike trap in
  // between keeps spikes the common trap (chosen).
  levelCreator.blockTrapPrefabs = {engine::Resources::Load(templates::kSpikes),
                                   engine::Resources::Load(templates::kSpikes),
                                   engine::Resources::Load(templates::kPoisonTrap)};
}

}  // namespace game
