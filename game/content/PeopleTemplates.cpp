#include "game/content/PeopleTemplates.h"

#include <iterator>
#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "game/content/Effects.h"
#include "game/content/RhinoCatBossTemplates.h"
#include "game/content/StoryTemplates.h"
#include "game/content/TemplateParts.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/core/audio/Audiophile.h"
#include "game/devtools/VsyncTerminal.h"
#include "game/monsters/ObjectAlwaysFacesHero.h"
#include "game/monsters/ObjectAlwaysFacesObject.h"
#include "game/story/AwardSouls.h"
#include "game/story/CatLady.h"
#include "game/story/Conversation.h"
#include "game/story/FinaleCC.h"
#include "game/story/FinaleManager.h"
#include "game/story/GiveLaxativeToBiggunsCC.h"
#include "game/story/GoGetLaxativeFromTownCC.h"
#include "game/story/GoGetLaxativeFromTownCCTrigger.h"
#include "game/story/Guard.h"
#include "game/story/HealHero.h"
#include "game/story/Kidnapping.h"
#include "game/story/KidnappingThrashing.h"
#include "game/story/KidnappingTrigger.h"
#include "game/story/LilWizard.h"
#include "game/story/NPC.h"
#include "game/story/QuestGiver.h"
#include "game/story/QuestGiverApparition.h"
#include "game/story/RhinoCat.h"
#include "game/story/TalkingPoint.h"
#include "game/story/Vuvozized.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;

// Every look here is chosen: each person is a robe with a head on it, in their own colours,
// with the pivot at their feet, so a copy placed on a floor line stands on it.
struct PersonLook {
  const char* name;
  Vector2 robe;
  Color robeColor;
  Color trimColor;
  Color skinColor;
  float voiceFrequency;
  // How far below the object's position the feet are: people placed at a cell's centre stand
  // on its floor, a cell and a half down.
  float feet = 0.0f;
};

constexpr Vector2 kTalkArea = {2.0f, 2.2f};
constexpr float kHeadSize = 0.55f;

const PersonLook kLady = {"QuestGiver",
                          {0.9f, 1.7f},
                          Color::FromBytes(232, 163, 229),
                          Color::FromBytes(150, 70, 150),
                          Color::FromBytes(246, 210, 180),
                          420.0f};
const PersonLook kGhost = {"QuestGiverApparition",          {0.9f, 1.7f},
                           Color(0.9f, 0.75f, 0.95f, 0.5f), Color(0.6f, 0.4f, 0.7f, 0.5f),
                           Color(1.0f, 0.95f, 1.0f, 0.5f),  440.0f};
const PersonLook kCatLady = {"CatLady",
                             {0.85f, 1.5f},
                             Color::FromBytes(120, 170, 90),
                             Color::FromBytes(60, 100, 40),
                             Color::FromBytes(230, 190, 160),
                             360.0f,
                             1.5f};
const PersonLook kGuard = {"Guard",
                           {1.0f, 1.9f},
                           Color::FromBytes(150, 150, 165),
                           Color::FromBytes(70, 70, 85),
                           Color::FromBytes(220, 180, 150),
                           150.0f};
const PersonLook kWizard = {"LilWizard",
                            {0.6f, 1.0f},
                            Color::FromBytes(70, 60, 170),
                            Color::FromBytes(240, 210, 90),
                            Color::FromBytes(236, 196, 160),
                            520.0f};
const PersonLook kVuvozized = {"Vuvozized",
                               {0.8f, 1.6f},
                               Color::FromBytes(171, 93, 147),
                               Color::FromBytes(90, 40, 80),
                               Color::FromBytes(230, 190, 170),
                               390.0f,
                               1.5f};

// The robe and the head, the robe drawn on the root so that the person's own visibility is the
// robe's.
void Dress(engine::GameObject* root, const PersonLook& look) {
  Look(root,
       engine::Sprite::Polygon(look.robe, {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.7f, 1.0f}, {0.3f, 1.0f}},
                               look.robeColor)
           .WithPivot({0.5f, look.feet / look.robe.y})
           .WithOutline(look.trimColor, 0.05f)
           .Named(std::string(look.name) + "Robe"),
       0);
  Look(Child("Head", root, {0.0f, look.robe.y - look.feet + kHeadSize * 0.4f, 0.0f}),
       engine::Sprite::Ellipse({kHeadSize, kHeadSize}, look.skinColor)
           .Named(std::string(look.name) + "Head"),
       1);
}

struct Person {
  engine::GameObject* root;
  TalkingPoint* mouth;
  Conversation* talk;
};

// A person with a name, a mouth over the head and a talk area around them, its conversation
// named for the hero's talk dispatch.
// Without an English name the character is not named in prompts or the combat log.
Person MakePerson(const PersonLook& look, const char* npcName, const std::string& dispatchName,
                  size_t presetLines = 0, int vocalPlays = 0) {
  engine::GameObject* root = engine::GameObject::Create(look.name);
  root->SetTag(tags::kNPC);
  Dress(root, look);
  if (npcName) root->AddComponent<NPC>()->npcName = npcName;
  TalkingPoint* mouth = MakeTalkingPoint(root, {0.0f, look.robe.y - look.feet + kHeadSize, 0.0f},
                                         look.voiceFrequency);
  Conversation* talk = MakeConversation(root, dispatchName, mouth, presetLines, vocalPlays);
  Box(talk->gameObject(), kTalkArea, {0.0f, kTalkArea.y * 0.5f - look.feet}, true);
  return {root, mouth, talk};
}

// A body that falls onto the floor and bumps nothing but the room.
void StandOnTheFloor(engine::GameObject* root, Vector2 size) {
  root->SetLayer(layers::kDebris);
  auto* body = root->AddComponent<engine::Rigidbody2D>();
  body->SetFreezeRotation(true);
  Box(root, size, {0.0f, size.y * 0.5f});
}

// A line's event on its own child of the conversation object, where it finds the speaker two
// levels up.
template <typename Event>
Event* EventOn(Conversation* talk, const char* name) {
  return Child(name, talk->gameObject(), Vector2::zero())->AddComponent<Event>();
}

// Quiet until the kidnapping switches their emission on; then they stream while she is carried.
constexpr float kTearsPerSecond = 14.0f;

engine::ParticleSystem* Tears(const char* name, engine::GameObject* root, float x) {
  engine::ParticleSystem* tears =
      OnDemandEffect(name, root, {.color = Color::FromBytes(120, 190, 255), .size = 0.06f});
  tears->transform()->SetLocalPosition({x, kLady.robe.y + kHeadSize * 0.5f, 0.0f});
  tears->main().loop = true;
  tears->emission().rateOverTime = kTearsPerSecond;
  return tears;
}

// Her arms hang from her shoulders; they only show their swing while she is carried off.
void GiveArms(engine::GameObject* root) {
  engine::GameObject* shoulders = Child("Shoulders", root, {0.0f, kLady.robe.y * 0.8f, 0.0f});
  auto* thrashing = root->AddComponent<KidnappingThrashing>();
  for (const bool isLeft : {true, false}) {
    engine::GameObject* arm =
        Child(isLeft ? "LeftArm" : "RightArm", shoulders, {isLeft ? -0.3f : 0.3f, 0.0f, 0.0f});
    arm->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, -90.0f));
    Look(arm,
         engine::Sprite::RoundedRectangle({0.5f, 0.12f}, 0.05f, kLady.skinColor)
             .WithOutline(kLady.trimColor, 0.02f)
             .WithPivot({0.0f, 0.5f})
             .Named("QuestGiverArm"),
         isLeft ? -1 : 1);
    (isLeft ? thrashing->leftArm : thrashing->rightArm) = arm;
  }
  thrashing->SetEnabled(false);
}

engine::GameObject* BuildQuestGiver() {
  // One template line, so that the mark has a speaker to hang over before her first talk
  // rebuilds her lines.
  Person p = MakePerson(kLady, "Lady Ashcrondel", "QuestGiver", 1, 2);
  auto* lady = p.root->AddComponent<QuestGiver>();
  p.root->AddComponent<ObjectAlwaysFacesHero>();
  StandOnTheFloor(p.root, kLady.robe);
  lady->conversation = p.talk;
  lady->talkingPoint = p.mouth;
  // A fresh game's first town shows her mark until she has introduced herself.
  p.talk->isImportant = true;
  lady->healHero = EventOn<HealHero>(p.talk, "HealHero");
  lady->awardSouls = p.talk->gameObject()->AddComponent<AwardSouls>();
  lady->kidnappingTearsLeftEye = Tears("KidnappingTearsLeftEye", p.root, -0.12f);
  lady->kidnappingTearsRightEye = Tears("KidnappingTearsRightEye", p.root, 0.12f);
  engine::GameObject* cage = Child("CageUnlockTrigger", p.root, {0.0f, 0.8f, 0.0f});
  cage->SetTag(tags::kCageUnlockTrigger);
  cage->SetLayer(layers::kInteractive);
  Box(cage, {2.4f, 2.4f}, Vector2::zero(), true);
  cage->SetActive(false);
  lady->cageUnlockTrigger = cage;
  engine::GameObject* finale = Child("FinaleTrigger", p.root, {0.0f, 0.8f, 0.0f});
  finale->SetTag(tags::kFinaleTrigger);
  finale->SetLayer(layers::kInteractive);
  Box(finale, kTalkArea, Vector2::zero(), true);
  finale->SetActive(false);
  lady->finaleTrigger = finale;
  lady->cageUnlockSound = OnDemandSound(
      "CageUnlockSound", p.root, {.frequency = 500.0f, .endFrequency = 900.0f, .length = 0.3f});
  lady->landingSound =
      OnDemandSound("LandingSound", p.root, {.frequency = 160.0f, .length = 0.15f});
  lady->jumpSound = OnDemandSound("JumpSound", p.root,
                                  {.frequency = 300.0f, .endFrequency = 700.0f, .length = 0.2f});
  GiveArms(p.root);
  return p.root;
}

engine::GameObject* BuildApparition() {
  Person p = MakePerson(kGhost, "Apparition of Ashcrondel", "QuestGiverApparition", 1, 4);
  auto* ghost = p.root->AddComponent<QuestGiverApparition>();
  StandOnTheFloor(p.root, kGhost.robe);
  ghost->conversation = p.talk;
  ghost->talkingPoint = p.mouth;
  auto* heal = EventOn<HealHero>(p.talk, "HealHero");
  heal->isForApparition = true;
  ghost->healHero = heal;
  ghost->kidnappingTearsLeftEye = Tears("KidnappingTearsLeftEye", p.root, -0.12f);
  ghost->kidnappingTearsRightEye = Tears("KidnappingTearsRightEye", p.root, 0.12f);
  ghost->fadeSound = OnDemandSound("FadeSound", p.root,
                                   {.frequency = 700.0f, .endFrequency = 200.0f, .length = 1.0f});
  return p.root;
}

engine::GameObject* BuildCatLady() {
  Person p = MakePerson(kCatLady, "Dozevezer", "CatLady");
  auto* lady = p.root->AddComponent<CatLady>();
  lady->conversation = p.talk;
  lady->talkingPoint = p.mouth;
  return p.root;
}

// His three lines are re-texted at his first frame.
constexpr size_t kGuardLines = 3;
constexpr int kGuardVocalPlays = 6;

engine::GameObject* BuildGuard() {
  engine::GameObject* root = engine::GameObject::Create(kGuard.name);
  root->SetTag(tags::kNPC);
  Dress(root, kGuard);
  auto* guard = root->AddComponent<Guard>();
  guard->npcName = "Tireless Guard";
  Look(Child("Spear", root, {0.6f, 0.0f, 0.0f}),
       engine::Sprite::Rectangle({0.08f, 2.6f}, Color::FromBytes(120, 84, 48))
           .WithPivot({0.5f, 0.0f})
           .Named("GuardSpear"),
       2);
  TalkingPoint* mouth =
      MakeTalkingPoint(root, {0.0f, kGuard.robe.y + kHeadSize, 0.0f}, kGuard.voiceFrequency);
  Conversation* talk = MakeConversation(root, "Guard", mouth, kGuardLines, kGuardVocalPlays);
  Box(talk->gameObject(), kTalkArea, {0.0f, kTalkArea.y * 0.5f}, true);
  guard->conversation = talk;
  guard->objectAlwaysFacesObject = root->AddComponent<ObjectAlwaysFacesObject>();
  auto* facingHero = root->AddComponent<ObjectAlwaysFacesHero>();
  facingHero->SetEnabled(false);
  guard->objectAlwaysFacesHero = facingHero;
  return root;
}

engine::GameObject* BuildLilWizard() {
  Person p = MakePerson(kWizard, nullptr, "Wizard");
  const float kHatBase = kWizard.robe.y + kHeadSize * 0.8f;
  constexpr float kHatHeight = 0.7f;
  Look(Child("Hat", p.root, {0.0f, kHatBase, 0.0f}),
       engine::Sprite::Triangle({0.6f, kHatHeight}, kWizard.robeColor)
           .WithPivot({0.5f, 0.0f})
           .WithOutline(kWizard.trimColor, 0.04f)
           .Named("LilWizardHat"),
       2);
  // His speech bubble starts over the hat's tip, not over his face.
  if (p.mouth) p.mouth->transform()->SetLocalPosition({0.0f, kHatBase + kHatHeight + 0.05f, 0.0f});
  auto* wizard = p.root->AddComponent<LilWizard>();
  wizard->conversation = p.talk;
  wizard->talkingPoint = p.mouth;
  return p.root;
}

engine::GameObject* BuildVuvozized() {
  Person p = MakePerson(kVuvozized, "Vuvozized", "Vuvozized");
  auto* vuvozized = p.root->AddComponent<Vuvozized>();
  vuvozized->conversation = p.talk;
  vuvozized->talkingPoint = p.mouth;
  return p.root;
}

// The audiophile: a small figure in gold with big headphones. Notes rise from her while the
// music plays and little sparks while only the sound effects do.
const PersonLook kAudiophile = {"Audiophile",
                                {0.75f, 1.35f},
                                Color::FromBytes(236, 190, 70),
                                Color::FromBytes(140, 100, 30),
                                Color::FromBytes(232, 194, 160),
                                560.0f};
// Her first-meeting lines while music and sound effects are both on (chosen).
constexpr const char* kAudiophileGreeting[] = {
    "Hi! I'm the audiophile. I look after every sound in town.",
    "Talk to me again if the music bothers you, and I'll switch it off.",
    "Talk to me once more after that and I'll silence the sound effects too.",
};
constexpr int kAudiophileVocalPlays = 4;
// Notes drift up slowly and hardly fall.
const EffectLook kMusicNotesLook = {.color = Color::FromBytes(120, 200, 255),
                                    .size = 0.14f,
                                    .lifetime = 1.4f,
                                    .speed = 0.8f,
                                    .gravity = -0.15f};
const EffectLook kSoundEffectNotesLook = {.color = Color::FromBytes(255, 170, 90),
                                          .size = 0.08f,
                                          .lifetime = 0.8f,
                                          .speed = 1.2f,
                                          .gravity = -0.05f};
constexpr float kNotesPerSecond = 3.0f;

engine::ParticleSystem* Notes(const char* name, engine::GameObject* root, const EffectLook& look) {
  engine::ParticleSystem* notes = OnDemandEffect(name, root, look);
  notes->transform()->SetLocalPosition({0.0f, kAudiophile.robe.y + kHeadSize, 0.0f});
  notes->main().loop = true;
  notes->emission().enabled = true;
  notes->emission().rateOverTime = kNotesPerSecond;
  return notes;
}

engine::GameObject* BuildAudiophile() {
  const size_t lines = std::size(kAudiophileGreeting);
  Person p = MakePerson(kAudiophile, nullptr, "Audiophile", lines, kAudiophileVocalPlays);
  for (size_t i = 0; i < lines; ++i) p.talk->sentences[i].words = kAudiophileGreeting[i];
  auto* audiophile = p.root->AddComponent<Audiophile>();
  audiophile->conversation = p.talk;
  audiophile->talkingPoint = p.mouth;
  // Her head nods about the top of the robe.
  engine::GameObject* neck = Child("Neck", p.root, {0.0f, kAudiophile.robe.y, 0.0f});
  if (engine::Transform* head = p.root->transform()->Find("Head")) {
    head->SetParent(neck->transform());
  }
  Look(Child("Headphones", neck, {0.0f, kHeadSize * 0.4f, 0.0f}),
       engine::Sprite::Ellipse({kHeadSize * 1.3f, kHeadSize * 0.5f}, Color::FromBytes(50, 50, 60))
           .Named("AudiophileHeadphones"),
       2);
  audiophile->neck = neck;
  audiophile->musicNotes = Notes("MusicNotes", p.root, kMusicNotesLook);
  audiophile->soundEffectNotes = Notes("SoundEffectNotes", p.root, kSoundEffectNotesLook);
  p.root->AddComponent<ObjectAlwaysFacesHero>();
  // Her happy hop needs a body.
  StandOnTheFloor(p.root, kAudiophile.robe);
  return p.root;
}

// Ve Zavizaz: a round grey cat with a horn on his nose, about a unit and a half long.
const Color kCatGrey = Color::FromBytes(130, 130, 140);
const Color kCatDark = Color::FromBytes(70, 70, 80);
constexpr float kCatFeet = 0.5f;

engine::GameObject* BuildRhinoCat() {
  engine::GameObject* root = engine::GameObject::Create("RhinoCat");
  root->SetTag(tags::kNPC);
  // His drop at placement leaves him half a unit over the floor line of his cell.
  Look(root,
       engine::Sprite::Ellipse({1.5f, 0.9f}, kCatGrey)
           .WithPivot({0.5f, kCatFeet / 0.9f})
           .WithOutline(kCatDark, 0.05f)
           .Named("RhinoCatBody"),
       0);
  engine::GameObject* head = Child("Head", root, {0.7f, 0.9f - kCatFeet, 0.0f});
  Look(head, engine::Sprite::Ellipse({0.7f, 0.6f}, kCatGrey).WithOutline(kCatDark, 0.04f), 1);
  Look(Child("Horn", head, {0.35f, 0.1f, 0.0f}),
       engine::Sprite::Triangle({0.2f, 0.3f}, Color::FromBytes(230, 225, 200)), 2);
  root->AddComponent<NPC>()->npcName = "Ve Zavizaz";
  root->AddComponent<ObjectAlwaysFacesHero>();
  auto* cat = root->AddComponent<RhinoCat>();
  cat->head = head;
  // Over the ears, where a speech bubble starts.
  TalkingPoint* mouth = MakeTalkingPoint(root, {0.8f, 1.25f - kCatFeet, 0.0f}, 600.0f);
  Conversation* talk = MakeConversation(root, "RhinoCat", mouth, 0, 0);
  Box(talk->gameObject(), kTalkArea, {0.0f, kTalkArea.y * 0.5f - kCatFeet}, true);
  cat->conversation = talk;
  cat->talkingPoint = mouth;
  cat->jumpSound = OnDemandSound("JumpSound", root,
                                 {.frequency = 250.0f, .endFrequency = 600.0f, .length = 0.25f});
  cat->jumpParticles = OnDemandEffect("JumpParticles", root, {.color = kCatDark});
  GiveTalkingCatHeadAndTail(root, cat, head, kCatGrey, kCatDark);
  // A body of his own, for his hops and his leap after the kidnapper; it bumps only the room.
  root->SetLayer(layers::kDebris);
  auto* body = root->AddComponent<engine::Rigidbody2D>();
  body->SetFreezeRotation(true);
  Box(root, {1.4f, 0.9f}, {0.0f, 0.45f - kCatFeet});
  // Switched on by a talk, to turn his head back once it ends.
  cat->SetEnabled(false);
  return root;
}

// The terminal: a dark screen on a stand with a status light.
engine::GameObject* BuildVsyncTerminal() {
  engine::GameObject* root = engine::GameObject::Create("VsyncTerminal");
  root->SetTag(tags::kVsyncTerminal);
  root->SetLayer(layers::kInteractive);
  Look(Child("Screen", root, {0.0f, -0.3f, 0.0f}),
       engine::Sprite::RoundedRectangle({1.0f, 0.8f}, 0.1f, Color::FromBytes(30, 40, 60))
           .WithOutline(Color::FromBytes(120, 130, 150), 0.06f)
           .Named("VsyncTerminal"),
       0);
  auto* terminal = root->AddComponent<VsyncTerminal>();
  terminal->dot = Look(Child("Dot", root, {0.3f, -0.55f, 0.0f}),
                       engine::Sprite::Ellipse({0.12f, 0.12f}, Color::white()), 1);
  terminal->greenColor = Color::FromBytes(60, 230, 90);
  terminal->redColor = Color::FromBytes(230, 60, 60);
  terminal->enableSound =
      OnDemandSound("EnableSound", root, {.frequency = 660.0f, .length = 0.15f});
  terminal->disableSound =
      OnDemandSound("DisableSound", root, {.frequency = 330.0f, .length = 0.15f});
  Box(root, {1.6f, 1.5f}, {0.0f, -0.75f}, true);
  return root;
}

// The cage the lady hangs in, from a chain at the object's position: the bars stand on the
// cage's floor, a little below its child "TheCage", where the lady stands.
constexpr float kCageHangs = 2.7f;
constexpr Vector2 kCageBars = {1.6f, 2.4f};
constexpr float kCageFloorPivot = 0.1f;

engine::GameObject* BuildHumanCage() {
  engine::GameObject* root = engine::GameObject::Create("HumanCage");
  engine::GameObject* cage = Child("TheCage", root, {0.0f, -kCageHangs, 0.0f});
  Look(cage,
       engine::Sprite::Rectangle(kCageBars, Color::clear())
           .WithOutline(Color::FromBytes(90, 90, 100), 0.08f)
           .WithPivot({0.5f, kCageFloorPivot})
           .Named("HumanCage"),
       5);
  const float cageTop = -kCageHangs + kCageBars.y * (1.0f - kCageFloorPivot);
  Look(Child("Chain", root, {0.0f, cageTop, 0.0f}),
       engine::Sprite::Rectangle({0.06f, -cageTop}, Color::FromBytes(90, 90, 100))
           .WithPivot({0.5f, 0.0f}),
       4);
  return root;
}

// The story scenes' objects, each with the anchor its camera pans to; the scenes themselves run
// from the story code.
template <typename Scene>
Scene* BuildScene(const char* name, const char* tag = nullptr) {
  engine::GameObject* root = engine::GameObject::Create(name);
  if (tag) root->SetTag(tag);
  auto* scene = root->AddComponent<Scene>();
  scene->SetEnabled(false);
  scene->anchor = Child("Anchor", root, Vector2::zero());
  return scene;
}

// A hero walking into the circle around the lady starts her kidnapping.
constexpr float kKidnappingTriggerRadius = 2.0f;

engine::GameObject* BuildKidnapping() {
  auto* scene = BuildScene<Kidnapping>("KidnappingCutsceneController");
  engine::GameObject* go = Child("KidnappingTrigger", scene->gameObject(), Vector2::zero());
  go->SetLayer(layers::kInteractive);
  auto* circle = go->AddComponent<engine::CircleCollider2D>();
  circle->SetRadius(kKidnappingTriggerRadius);
  circle->SetIsTrigger(true);
  auto* trigger = go->AddComponent<KidnappingTrigger>();
  trigger->cutsceneController = scene;
  scene->trigger = trigger;
  return scene->gameObject();
}

// The caged lady's request starts when the cat is inspected, in a box around him.
constexpr Vector2 kCatInspectArea = {3.0f, 3.0f};

engine::GameObject* BuildGoGetLaxativeFromTownCC() {
  auto* scene =
      BuildScene<GoGetLaxativeFromTownCC>("GoGetLaxativeFromTownCC", "GoGetLaxativeFromTownCC");
  engine::GameObject* go = Child("Trigger", scene->gameObject(), Vector2::zero());
  go->SetTag(tags::kMrBigguns);
  go->SetLayer(layers::kInteractive);
  Box(go, kCatInspectArea, Vector2::zero(), true);
  go->AddComponent<GoGetLaxativeFromTownCCTrigger>()->cutsceneController = scene;
  scene->trigger = go;
  return scene->gameObject();
}

engine::GameObject* BuildGiveLaxativeToBiggunsCC() {
  auto* scene = BuildScene<GiveLaxativeToBiggunsCC>("GiveLaxativeToBiggunsCC");
  engine::GameObject* root = scene->gameObject();
  scene->enlargeSound = OnDemandSound("EnlargeSound", root,
                                      {.frequency = 90.0f, .endFrequency = 45.0f, .length = 0.8f});
  scene->rhinoCatDrinkSound = OnDemandSound(
      "RhinoCatDrinkSound", root,
      {.waveform = engine::AudioWaveform::Noise, .frequency = 400.0f, .length = 0.4f});
  return root;
}

// Chosen: every kind of walking monster but the shade and the zaerie, which the finale room's
// floor has no place for; a wave of six takes six of them.
constexpr const char* kFinaleMonsters[] = {
    templates::kArcher,   templates::kBloat,       templates::kConductor, templates::kFeeler,
    templates::kFireMage, templates::kFlailKnight, templates::kLeaper,    templates::kOgre};

engine::GameObject* BuildFinaleManager() {
  engine::GameObject* root = engine::GameObject::Create("FinaleManager");
  root->SetTag(tags::kFinaleManager);
  auto* manager = root->AddComponent<FinaleManager>();
  for (const char* path : kFinaleMonsters) {
    if (engine::GameObject* prefab = engine::Resources::TryLoad(path)) {
      manager->monsterPrefabs.emplace_back(prefab);
    }
  }
  manager->eliteSpawnSound = OnDemandSound(
      "EliteSpawnSound", root, {.frequency = 180.0f, .endFrequency = 520.0f, .length = 0.35f});
  return root;
}

}  // namespace

void RegisterPeopleTemplates(engine::Engine& engine) {
  engine::Resources& resources = engine.resources();
  resources.RegisterTemplate(templates::kQuestGiver, BuildQuestGiver);
  resources.RegisterTemplate(templates::kQuestGiverApparition, BuildApparition);
  resources.RegisterTemplate(templates::kCatLady, BuildCatLady);
  resources.RegisterTemplate(templates::kAudiophile, BuildAudiophile);
  resources.RegisterTemplate(templates::kGuard, BuildGuard);
  resources.RegisterTemplate(templates::kLilWizard, BuildLilWizard);
  resources.RegisterTemplate(templates::kVuvozized, BuildVuvozized);
  resources.RegisterTemplate(templates::kRhinoCat, BuildRhinoCat);
  resources.RegisterTemplate(templates::kVsyncTerminal, BuildVsyncTerminal);
  resources.RegisterTemplate(templates::kHumanCage, BuildHumanCage);
  resources.RegisterTemplate(templates::kKidnappingCutsceneController, BuildKidnapping);
  resources.RegisterTemplate(templates::kGoGetLaxativeFromTownCC, BuildGoGetLaxativeFromTownCC);
  resources.RegisterTemplate(templates::kGiveLaxativeToBiggunsCC, BuildGiveLaxativeToBiggunsCC);
  resources.RegisterTemplate(templates::kFinaleCC, [] {
    return BuildScene<FinaleCC>("FinaleCC", "FinaleCC")->gameObject();
  });
  resources.RegisterTemplate(templates::kFinaleManager, BuildFinaleManager);
}

}  // namespace game
