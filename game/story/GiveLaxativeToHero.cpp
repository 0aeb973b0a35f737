/*
 * Runs the old man's hand-over as a chain of timed phases. ExecuteEvent spawns the catch scene's
 * controller and starts phase 0, in which Update grows the bottle and moves it out from the old
 * man. When the growth is done, Update schedules IncreaseAndDoNextPhase and switches itself off,
 * and phase 1 throws the bottle. HaveHeroCatchLaxative then pins it to the hands, starts the scene
 * and lets the talk go on. The bottle is shared with the scene controller, which destroys it when
 * the scene ends.
 */
#include "game/story/GiveLaxativeToHero.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/PrefabMaster.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/HomeTownManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/HeroItemGet.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/items/BaseballGrenade.h"
#include "game/story/Conversation.h"
#include "game/story/HeroGotLaxativeCC.h"
#include "game/story/Laxative.h"
#include "game/story/OldMan1.h"

namespace game {
namespace {

// Files a spawned object under the current level, preferring the hero's own level creator and
// falling back to the global one. With neither, the object stays where Instantiate put it.
void AddToCurrentRoom(const Hero* hero, engine::GameObject* object) {
  LevelCreator* lc =
      hero && hero->levelCreator ? hero->levelCreator.get() : LevelCreator::GetLevelCreator();
  if (lc) lc->AddToCurrentLevel(object);
}

}  // namespace

void GiveLaxativeToHero::Awake() {
  // Only the elixir's growth runs a per-frame step.
  SetEnabled(false);
}

// A second run finds phase already at 1 and so skips the growth; once the bottle is gone, DoPhase
// only resumes the talk.
void GiveLaxativeToHero::ExecuteEvent(Hero* commandingHero) {
  hero = commandingHero;
  MyUI* ui = UIOf(commandingHero);
  if (ui && ui->homeTownManager) ui->homeTownManager->heroHasLaxativeForBigguns = true;
  PrefabMaster* prefabs = PrefabMaster::GetPrefabMaster();
  if (HeroGotLaxativeCC* prefab = prefabs ? prefabs->heroGotLaxativeCC() : nullptr) {
    engine::GameObject* made = engine::Instantiate(prefab->gameObject());
    heroGotLaxativeCC = made->GetComponent<HeroGotLaxativeCC>();
    AddToCurrentRoom(commandingHero, made);
  }
  DoPhase();
}

// Gives both the target of the throw and the place where the bottle is pinned at the catch.
// Without an item-get pose, a hero centred at y = 2 has his hands at y = 3.
engine::Vector3 GiveLaxativeToHero::HandsOfHero() const {
  const Hero* h = hero.get();
  if (!h) return transform()->position();
  // The point over his head where the item-get pose holds a caught item up.
  if (h->itemGet) return h->itemGet->transform()->position();
  return h->transform()->position() + engine::Vector3(0.0f, kHandsRaise, 0.0f);
}

void GiveLaxativeToHero::DoPhase() {
  if (phase == 0) {
    PrefabMaster* prefabs = PrefabMaster::GetPrefabMaster();
    engine::GameObject* prefab = prefabs ? prefabs->laxative() : nullptr;
    const engine::Vector3 at = oldMan ? oldMan->transform()->position() : transform()->position();
    if (prefab) {
      engine::GameObject* made = engine::Instantiate(prefab, at, engine::Quaternion::identity());
      laxative = made->GetComponent<Laxative>();
      if (laxative) VolumeManager::PlaySoundEffectThrough(nullptr, laxative->spawnSound.get());
      // Kinematic while it grows, so that gravity doesn't pull against the positions Update sets
      // each frame.
      if (auto* body = made->GetComponent<engine::Rigidbody2D>()) body->SetIsKinematic(true);
      made->transform()->SetLocalScale(engine::Vector3::zero());
      // The scene needs this reference to destroy the bottle when it gives control back to the
      // hero.
      if (heroGotLaxativeCC) heroGotLaxativeCC->laxative = made;
      AddToCurrentRoom(hero.get(), made);
    }
    // This runs even when no bottle could be made: the timer still ends, phase 1 finds no bottle
    // and the talk resumes instead of hanging.
    ssh = SmoothStepHelper::CreateWithDuration(kGrowSeconds);
    SetEnabled(true);
    return;
  }
  if (phase == 1 && !laxative) {
    // Caught long ago and gone with its scene: nothing more to hand over, the talk goes on.
    ResumeConversation(oldMan ? oldMan->conversation.get() : nullptr);
    return;
  }
  if (phase == 1) {
    engine::GameObject* elixir = laxative->gameObject();
    if (auto* body = elixir->GetComponent<engine::Rigidbody2D>()) {
      // Back to a simulated body, since from here the velocity carries the bottle and Update no
      // longer places it.
      body->SetIsKinematic(false);
      const engine::Vector3 v = BaseballGrenade::GetDesiredVelocity(elixir->transform()->position(),
                                                                    HandsOfHero(), kFlightSeconds);
      body->SetVelocity({v.x, v.y});
    }
    VolumeManager::PlaySoundEffectThrough(nullptr, laxative->throwSound.get());
    // The delay must match the flight time given to GetDesiredVelocity, or the catch would come
    // before or after the bottle reaches the hands.
    Invoke("HaveHeroCatchLaxative", kFlightSeconds);
  }
}

void GiveLaxativeToHero::Update() {
  // Eases the growth in and out. Halfway through, e is 0.5, so the bottle is midway to its spawn
  // point at a scale of 0.125; a quarter of the way through, e is only about 0.16.
  const float e = engine::Mathf::SmoothStep(0.0f, 1.0f, ssh.GetPercentage());
  if (phase == 0 && laxative) {
    const engine::Vector3 from = oldMan ? oldMan->transform()->position() : transform()->position();
    const engine::Vector3 to = oldMan && oldMan->laxativeSpawnPoint
                                   ? oldMan->laxativeSpawnPoint->transform()->position()
                                   : from;
    engine::Transform* elixir = laxative->transform();
    elixir->SetPosition(engine::Vector3::Lerp(from, to, e));
    elixir->SetLocalScale(
        engine::Vector3::Lerp(engine::Vector3::zero(), {kGrownScale, kGrownScale, 1.0f}, e));
  }
  // Update must stop here, or each further frame would schedule another phase step. With 0.5 s of
  // growth and 0.5 s of hanging, the throw comes about one second after the start.
  if (ssh.IsDone()) {
    Invoke("IncreaseAndDoNextPhase", kHangSeconds);
    SetEnabled(false);
  }
}

void GiveLaxativeToHero::IncreaseAndDoNextPhase() {
  phase += 1;
  DoPhase();
}

void GiveLaxativeToHero::HaveHeroCatchLaxative() {
  if (laxative) {
    engine::GameObject* elixir = laxative->gameObject();
    // Without its body the bottle no longer falls or drifts, so it stays where the next line puts
    // it.
    if (auto* body = elixir->GetComponent<engine::Rigidbody2D>()) engine::Object::Destroy(body);
    elixir->transform()->SetPosition(HandsOfHero());
  }
  if (heroGotLaxativeCC && hero) {
    // The catch scene's end puts him back to normal, so the pose waits for a scene.
    if (hero->itemGet) hero->itemGet->DoGetPose();
    heroGotLaxativeCC->StartScene(hero.get());
  }
  // Reached whether or not a scene could start, so the talk is not left waiting.
  ResumeConversation(oldMan ? oldMan->conversation.get() : nullptr);
}

const engine::MethodTable& GiveLaxativeToHero::Methods() const {
  // Invoke finds its targets by these strings, so a renamed method must be renamed here and in its
  // Invoke call.
  static const engine::MethodTable table{
      engine::Method("IncreaseAndDoNextPhase", &GiveLaxativeToHero::IncreaseAndDoNextPhase),
      engine::Method("HaveHeroCatchLaxative", &GiveLaxativeToHero::HaveHeroCatchLaxative)};
  return table;
}

void GiveLaxativeToHero::DumpFields(engine::Fields& fields) const {
  fields.Add("phase", static_cast<int>(phase));
}

}  // namespace game
