/*
 * Runs a ten-step scripted scene in which a leaper walks in, carries a lady off and her cat leaps
 * after them. GetTotalSequences sets the stage, with the leaper's behaviours switched off, and
 * BeginNextSequence then plays one step per call, picked by the inherited sequence counter. Steps
 * that wait on movement raise isPlayingEvent on the cutscene; the timers that end steps 5 and 9
 * lower it and call BeginNextSequence themselves. Step 3 hands the lady's pose over to
 * KidnappingSnatching and KidnappingThrashing. Finish removes the actors and records the outcome
 * in the town's story state.
 */
#include "game/story/Kidnapping.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameInfo.h"
#include "game/core/Layers.h"
#include "game/core/PrefabMaster.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/HomeTownManager.h"
#include "game/items/BaseballGrenade.h"
#include "game/monsters/Leaper.h"
#include "game/monsters/LeaperArm.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterIsPatrolling.h"
#include "game/monsters/MonsterIsWalking.h"
#include "game/monsters/MonsterIsWalkingToTarget.h"
#include "game/story/Cutscene.h"
#include "game/story/KidnappingSnatching.h"
#include "game/story/KidnappingThrashing.h"
#include "game/story/KidnappingTrigger.h"
#include "game/story/NPC.h"
#include "game/story/QuestGiver.h"
#include "game/story/RhinoCat.h"
#include "game/story/TalkingPoint.h"

namespace game {
namespace {

// Does nothing for a null object or a missing component, so steps can call it without checking
// that the leaper was spawned.
template <typename T>
void Enable(engine::GameObject* go, bool on) {
  if (!go) return;
  if (auto* component = go->GetComponent<T>()) component->SetEnabled(on);
}

// Null in gives null out, and so does an object without a body; the result goes straight to Hop,
// which this scene also calls with null.
engine::Rigidbody2D* BodyOf(engine::GameObject* go) {
  return go ? go->GetComponent<engine::Rigidbody2D>() : nullptr;
}

// The arm's sprite, and its blade's, in front of the carried lady.
void SortInFront(LeaperArm* arm, float degrees, int bladeOrder) {
  if (!arm) return;
  // The component goes off before the pose is set, so no per-frame update of its own can run over
  // the angle.
  arm->SetEnabled(false);
  engine::Transform* t = arm->transform();
  engine::Vector3 angles = t->localRotation().eulerAngles();
  // Only z is replaced; any x or y turn the arm already has is kept.
  angles.z = degrees;
  t->SetLocalRotation(engine::Quaternion::Euler(angles));
  if (auto* sprite = arm->GetComponent<engine::SpriteRenderer>()) {
    sprite->SetSortingLayerName("PathDwellers0");
    sprite->SetSortingOrder(-1);
  }
  // Snatch passes -2 and -3, below the arm's -1, so each blade sorts under its arm within the same
  // layer.
  if (engine::Transform* blade = t->Find("Blade")) {
    if (auto* sprite = blade->gameObject()->GetComponent<engine::SpriteRenderer>()) {
      sprite->SetSortingLayerName("PathDwellers0");
      sprite->SetSortingOrder(bladeOrder);
    }
  }
}

}  // namespace

// The names given to Invoke must match these entries: FlipKitty in step 1, LeaperHasEscaped in
// step 5 and BiggunsHasLanded in step 9.
const engine::MethodTable& Kidnapping::Methods() const {
  static const engine::MethodTable table{
      engine::Method("LeaperHasEscaped", &Kidnapping::LeaperHasEscaped),
      engine::Method("BiggunsHasLanded", &Kidnapping::BiggunsHasLanded),
      engine::Method("FlipKitty", &Kidnapping::FlipKitty),
  };
  return table;
}

engine::GameObject* Kidnapping::Lady() const {
  return ladyA ? ladyA->gameObject() : nullptr;
}

engine::GameObject* Kidnapping::Cat() const {
  return mrBigguns ? mrBigguns->gameObject() : nullptr;
}

engine::GameObject* Kidnapping::LeaperObject() const {
  return leaper ? leaper->gameObject() : nullptr;
}

// Besides giving the step count, this spawns the leaper and its walk target, so each further call
// would spawn another pair. With trigger and lady both at x = 4 the leaper appears at 17 and its
// target at 6, an 11 unit walk to the left. Without a prefab the count is still returned, and
// later steps skip what they can't find.
int Kidnapping::GetTotalSequences() {
  const engine::Vector3 from = trigger ? PositionOf(trigger->gameObject()) : PositionOf(Lady());
  leaperSpawnPoint = from + engine::Vector3(kLeaperSpawnOffset, 0.0f, 0.0f);
  PrefabMaster* prefabs = PrefabMaster::GetPrefabMaster();
  engine::GameObject* prefab = prefabs ? prefabs->leaper() : nullptr;
  if (prefab) {
    engine::GameObject* made =
        engine::Instantiate(prefab, leaperSpawnPoint, engine::Quaternion::identity());
    leaper = made->GetComponent<Leaper>();
    if (leaper) {
      leaper->cutsceneController = this;
      // Leaper and Monster stay off for the whole scene; the two walking components, switched on
      // in steps 1 and 5, are what this scene uses to move it.
      leaper->SetEnabled(false);
    }
    auto* monster = made->GetComponent<Monster>();
    if (monster) {
      monster->SetEnabled(false);
      monster->baseMoveSpeed *= kLeaperSpeedFactor;
    }
    if (auto* patrol = made->GetComponent<MonsterIsPatrolling>()) engine::Object::Destroy(patrol);
    made->SetLayer(layers::kHeroMissiles);
    engine::Vector3 scale = made->transform()->localScale();
    // Mirrors the leaper for its walk in from the right. The prefab's own x scale is overwritten,
    // while y and z are kept.
    scale.x = -1.0f;
    made->transform()->SetLocalScale(scale);
    AddToCurrentRoom(made);

    // The walk aims at a separate object rather than at the lady, so it ends beside her, and step
    // 5 can move the same object to send the leaper back.
    engine::GameObject* target = engine::GameObject::Create("KidnappingLeaperTarget");
    target->transform()->SetPosition(PositionOf(Lady()) +
                                     engine::Vector3(kSnatchOffset, 0.0f, 0.0f));
    AddToCurrentRoom(target);
    if (auto* walk = made->GetComponent<MonsterIsWalkingToTarget>()) {
      walk->target = target;
      walk->startSpot = made->transform()->position();
      walk->cutsceneController = this;
      if (!walk->monster) walk->monster = monster;
      walk->SetEnabled(false);
    }
    // With both walking components off the leaper waits at its spawn point until step 1.
    Enable<MonsterIsWalking>(made, false);
    if (engine::Transform* mouth = made->transform()->Find("TalkingPoint")) {
      leaperTalkingPoint = mouth->gameObject()->GetComponent<TalkingPoint>();
    }
  }
  return kSteps;
}

void Kidnapping::HealAndStopTheHeroes() const {
  // Healing comes before the GameInfo check, so it happens even when there is no hero list to
  // stop.
  HealEveryHero();
  if (!GameInfo::global) return;
  for (const engine::Ref<Hero>& each : GameInfo::global->heroes) {
    if (each && each->thisRigidbody2D) each->thisRigidbody2D->SetVelocity({0.0f, 0.0f});
  }
}

// Plays the next step, or nothing when AdvanceSequence refuses. The actors are looked up anew on
// each call, because any of them may be absent or gone by then.
void Kidnapping::BeginNextSequence() {
  if (!AdvanceSequence()) return;
  engine::GameObject* lady = Lady();
  engine::GameObject* cat = Cat();
  engine::GameObject* kidnapper = LeaperObject();
  QuestGiver* quest = lady ? lady->GetComponent<QuestGiver>() : nullptr;
  switch (sequence) {
    case 0:
      HealAndStopTheHeroes();
      if (anchor && lady) {
        // Attached without keeping its world position, then set 0.4 above the lady's origin, so
        // the pan below frames her wherever she stands.
        anchor->transform()->SetParent(lady->transform(), false);
        anchor->transform()->SetLocalPosition({0.0f, 0.4f, 0.0f});
      }
      PanToAnchor(6.0f, 1.0f);
      SetSpeaker(quest ? quest->talkingPoint.get() : nullptr);
      Hop(BodyOf(lady));
      TurnEveryHeroToward(PositionOf(lady).x);
      Say(Lines("Cutscene_Ashcrondel_HelloHero", "Cutscene_Ashcrondel_ImTakingMrBiggunsForAWalk"));
      break;
    case 1:
      if (engine::Rigidbody2D* body = BodyOf(lady)) {
        // A random upward push of 125 to 135, on top of the usual Hop, makes her start at the
        // sight of the leaper.
        body->AddForce({0.0f, engine::Random::Range(kLadyHopMin, kLadyHopMax)});
        Hop(body);
      }
      // Facing the heroes is switched off before the turn; left on, it could undo it. FlipKitty
      // does the same for the cat.
      FaceTheHeroes(lady, false);
      TurnToward(lady, PositionOf(kidnapper).x);
      Invoke("FlipKitty", kFlipKittyDelay);
      Enable<MonsterIsWalkingToTarget>(kidnapper, true);
      Enable<MonsterIsWalking>(kidnapper, true);
      // Unlike steps 5 and 9, this step sets no timer to move on; the walk component was given
      // this controller in GetTotalSequences.
      if (cutscene) cutscene->isPlayingEvent = true;
      Say(Text("Cutscene_Ashcrondel_Um"));
      break;
    case 2:
      if (anchor && kidnapper) {
        // The anchor's world height is kept and only x jumps to the leaper, so the pan runs level.
        // As the leaper's child it moves along with it from here.
        const float height = anchor->transform()->position().y;
        anchor->transform()->SetParent(kidnapper->transform(), true);
        anchor->transform()->SetPosition({PositionOf(kidnapper).x, height, 0.0f});
      }
      PanToAnchor(5.5f, 0.7f);
      Hop(BodyOf(kidnapper));
      SetSpeaker(leaperTalkingPoint.get());
      Say(Lines("Cutscene_Leaper_AhLadyAshcrondel", "Cutscene_Leaper_ComeHereMyPretty"));
      break;
    case 3:
      Snatch();
      PanToAnchor(5.0f, 0.7f);
      Hop(BodyOf(kidnapper));
      Say(Lines("Cutscene_Leaper_HaHaHa", "Cutscene_Leaper_FeelTheWrathOfTheImmobilisingCutscene"));
      break;
    case 4:
      // The anchor is still the leaper's child from step 2; this only shifts it onto the lady, who
      // by now hangs from the same leaper.
      if (anchor && lady) anchor->transform()->SetPosition(PositionOf(lady));
      PanToAnchor(4.75f, 0.6f);
      SetSpeaker(quest ? quest->talkingPoint.get() : nullptr);
      // Snatch destroyed the lady's body, so there is none to hop.
      Hop(nullptr);
      Say(Lines("Cutscene_Ashcrondel_Help", "Cutscene_Ashcrondel_HelpMeHero"));
      break;
    case 5:
      if (cutscene) cutscene->isPlayingEvent = true;
      TurnToward(kidnapper, leaperSpawnPoint.x);
      if (auto* walk = kidnapper ? kidnapper->GetComponent<MonsterIsWalkingToTarget>() : nullptr) {
        // The approach is replayed backwards: the old target moves to the spawn point and the walk
        // starts from where the leaper stands now. Both are set before the component is enabled.
        if (walk->target) walk->target->transform()->SetPosition(leaperSpawnPoint);
        walk->startSpot = PositionOf(kidnapper);
        walk->SetEnabled(true);
        // The getaway walk ends nothing: the timer moves the scene on.
        walk->cutsceneController = nullptr;
      }
      Enable<MonsterIsWalking>(kidnapper, true);
      Hop(nullptr);
      // The timer starts even if the leaper or its walk is missing, so the scene can't stall here.
      Invoke("LeaperHasEscaped", kEscapeSeconds);
      Say("");
      break;
    case 6:
      // If the cat has no such child, the speaker of step 4 stays in place.
      if (engine::Transform* mouth = cat ? cat->transform()->Find("TalkingPoint") : nullptr) {
        SetSpeaker(mouth->gameObject()->GetComponent<TalkingPoint>());
      }
      Hop(BodyOf(cat));
      if (anchor && cat) {
        // The anchor leaves the fleeing leaper, which would otherwise carry it away, and again
        // keeps its height.
        const float height = anchor->transform()->position().y;
        anchor->transform()->SetParent(cat->transform(), true);
        anchor->transform()->SetPosition({PositionOf(cat).x, height, 0.0f});
      }
      PanToAnchor(4.66f, 0.5f);
      Say(Text("Cutscene_MrBigguns_Meow1"));
      break;
    case 7:
      Hop(BodyOf(cat));
      // Only the side matters: a cat at x = 5 turns toward -5 here and toward 15 in the next step.
      TurnToward(cat, PositionOf(cat).x - 10.0f);
      PanToAnchor(4.33f, 0.5f);
      Say(Text("Cutscene_MrBigguns_Meow2"));
      break;
    case 8:
      Hop(BodyOf(cat));
      TurnToward(cat, PositionOf(cat).x + 10.0f);
      PanToAnchor(4.0f, 0.5f);
      Say(Text("Cutscene_MrBigguns_Meow3"));
      break;
    case 9:
      Hop(nullptr);
      if (cutscene) cutscene->isPlayingEvent = true;
      if (engine::Rigidbody2D* body = BodyOf(cat)) {
        // Asks for the launch velocity that takes the cat from where it is to the leaper's spawn
        // point in 0.75 seconds. The timer below fires at 1.0, leaving a quarter second after the
        // leap.
        const engine::Vector3 v =
            BaseballGrenade::GetDesiredVelocity(PositionOf(cat), leaperSpawnPoint, kCatLeapSeconds);
        body->SetVelocity({v.x, v.y});
      }
      // Replaces the hero who started the scene with the one GetHero returns, which may be another
      // player.
      hero = Hero::GetHero();
      if (mrBigguns) {
        if (mrBigguns->jumpSound) mrBigguns->jumpSound->Play();
        if (mrBigguns->jumpParticles) mrBigguns->jumpParticles->Emit(kCatLeapParticles);
      }
      Invoke("BiggunsHasLanded", kCatLandedSeconds);
      Say("");
      break;
    default:
      break;
  }
}

// The order matters. Her body goes first, so physics can't pull her from the leaper, and she is
// then attached with her world position kept, so she doesn't jump. Only after that may
// KidnappingSnatching::Init run, because it records her pose relative to the leaper. It also needs
// ladyA set, or it returns without starting.
void Kidnapping::Snatch() {
  engine::GameObject* lady = Lady();
  engine::GameObject* kidnapper = LeaperObject();
  if (!lady || !kidnapper) return;
  if (engine::Rigidbody2D* body = BodyOf(lady)) engine::Object::Destroy(body);
  lady->transform()->SetParent(kidnapper->transform(), true);
  auto* snatching = gameObject()->AddComponent<KidnappingSnatching>();
  snatching->SetEnabled(false);
  snatching->cutsceneController = this;
  snatching->ladyA = ladyA;
  snatching->Init();
  if (auto* thrashing = lady->GetComponent<KidnappingThrashing>()) thrashing->Init();
  if (leaper) {
    leaper->SetEnabled(false);
    SortInFront(leaper->leftArm.get(), kLeftArmSnatchDegrees, -2);
    SortInFront(leaper->rightArm.get(), kRightArmSnatchDegrees, -3);
  }
}

// Runs one second after step 1 began and reads the leaper's position at that moment, while it may
// still be walking.
void Kidnapping::FlipKitty() {
  engine::GameObject* cat = Cat();
  FaceTheHeroes(cat, false);
  TurnToward(cat, PositionOf(LeaperObject()).x);
}

void Kidnapping::LeaperHasEscaped() {
  // Lowered before the next step begins, so a flag which that step raises is not wiped.
  if (cutscene) cutscene->isPlayingEvent = false;
  BeginNextSequence();
}

// Step 9 is the last of kSteps, so the call to BeginNextSequence finds no further step to play.
void Kidnapping::BiggunsHasLanded() {
  if (cutscene) cutscene->isPlayingEvent = false;
  BeginNextSequence();
}

void Kidnapping::Finish() {
  // Once snatched, the lady is the leaper's child and is destroyed along with it.
  if (engine::GameObject* kidnapper = LeaperObject()) engine::Object::Destroy(kidnapper);
  if (engine::GameObject* cat = Cat()) engine::Object::Destroy(cat);
  Hop(nullptr);
  if (HomeTownManager* story = Story()) story->ladyAIsCaged = true;
  // Drops timers still pending, so none can push on a scene that has ended.
  CancelInvoke();
}

}  // namespace game
