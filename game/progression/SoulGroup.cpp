/*
 * Moves a cluster of souls in two modes. After Init it spins and trails the hero's follow point;
 * GoToStatue switches it for good to the flight, in which Update slides the souls to the statue
 * until ExplodeSouls, scheduled by name, hides them and destroys the group. The hero's soulGroups
 * list holds the group until then, and other code reads that list to see whether he has souls to
 * spend. OpenDoor stands apart from both modes and only sets off the old man's door scene.
 */
#include "game/progression/SoulGroup.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "engine/render/ScreenText.h"
#include "engine/time/Time.h"
#include "game/core/GameInfo.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/LockedBlockTrigger.h"
#include "game/hud/FadeOutTextAndBackground.h"
#include "game/hud/HeroCollectablesInstructions.h"
#include "game/hud/HeroCollectablesText.h"
#include "game/hud/MyUI.h"
#include "game/monsters/ObjectAlwaysFacesHero.h"
#include "game/progression/LevelUpStatue.h"
#include "game/progression/SoulDoorSoul.h"
#include "game/progression/SoulGroupPoint.h"
#include "game/progression/SoulGroupSoul.h"
#include "game/story/OldMan1.h"

namespace game {
namespace {

// The clamp matters on long frames: a follow factor of 1.5 times a frame of 0.8 s gives 1.2, which
// would carry the group past its follow point. Clamped to 1, it lands on the point.
engine::Vector3 LerpPoint(engine::Vector3 a, engine::Vector3 b, float t) {
  t = engine::Mathf::Clamp01(t);
  return a + (b - a) * t;
}

}  // namespace

// Each group raises the hero's three vial multipliers by one, so calling this twice for one group
// would count it twice. The spin speeds are drawn separately, so groups tumble differently.
void SoulGroup::Init(Hero* newHero) {
  hero = newHero;
  if (newHero) {
    ++newHero->healthVialMultiplier;
    ++newHero->attackVialMultiplier;
    ++newHero->mysteryVialMultiplier;
    levelCreator = newHero->levelCreator;
  }
  x = engine::Random::Range(kMinSpinSpeed, kMaxSpinSpeed);
  y = engine::Random::Range(kMinSpinSpeed, kMaxSpinSpeed);
  z = engine::Random::Range(kMinSpinSpeed, kMaxSpinSpeed);
  gameObject()->SetActive(true);
}

// Starts the flight. The timer and the delayed ExplodeSouls use the same duration and must keep
// doing so, or the souls would vanish in mid-flight or hang at the statue.
void SoulGroup::GoToStatue(LevelUpStatue* newStatue) {
  statue = newStatue;
  goingToStatue = true;
  ssh = SmoothStepHelper::CreateWithDuration(kFlightToStatue);
  // The instruction stays up while another hero still has a group to spend.
  if (NoOtherHeroCarriesAGroup() && hero && hero->ui) {
    MyUI& ui = *hero->ui;
    if (ui.heroCollectablesInstructions &&
        ui.heroCollectablesInstructions->gameObject()->activeInHierarchy() && ui.collectablesText &&
        ui.collectablesText->instructionsText) {
      FadeOutTextAndBackground::ApplyToObject(ui.collectablesText->instructionsText->gameObject(),
                                              gameObject());
    }
  }
  if (hero && hero->soulGroupPoint) {
    auto* point = hero->soulGroupPoint->GetComponent<SoulGroupPoint>();
    engine::AudioSource* sound = point ? point->goingToDoorSound.get() : nullptr;
    // A sound already playing is left alone, so groups sent off together do not restart it.
    if (sound && !sound->isPlaying()) {
      if (hero->ui && hero->ui->vm) {
        hero->ui->vm->PlaySoundEffect(sound);
      } else {
        sound->Play();
      }
    }
  }
  Invoke("ExplodeSouls", kFlightToStatue);
}

// A missing hero, UI or game info counts as nobody else carrying one, as in a game for one.
bool SoulGroup::NoOtherHeroCarriesAGroup() const {
  if (!hero || !hero->ui || !hero->ui->gameInfo) return true;
  for (const engine::Ref<Hero>& other : hero->ui->gameInfo->heroes) {
    if (other && other.get() != hero.get() && !other->soulGroups.empty()) return false;
  }
  return true;
}

// Ends the flight: hides the souls, takes the group off the hero's list and destroys it.
void SoulGroup::ExplodeSouls() {
  for (const engine::Ref<engine::GameObject>& soul : souls) {
    if (soul) soul->SetActive(false);
  }
  if (!statue) return;
  if (hero) {
    auto& groups = hero->soulGroups;
    // Removed before the destruction, so the list keeps no entry for a dead group. Comparing with
    // this leaves his other groups in their order.
    groups.erase(
        std::remove_if(groups.begin(), groups.end(),
                       [this](const engine::Ref<SoulGroup>& g) { return g.get() == this; }),
        groups.end());
  }
  engine::Object::Destroy(gameObject());
}

// Reaches the old man through soulDoorSoul, so that must be set beforehand. The delays all count
// from this call, which is why the order of the Invoke lines differs from the order of events.
void SoulGroup::OpenDoor() {
  OldMan1* oldMan = soulDoorSoul ? soulDoorSoul->oldMan.get() : nullptr;
  if (!oldMan) return;
  if (oldMan->door) oldMan->door->MoveDoorUpForOldMan();
  oldMan->Invoke("Jump", kOldManJumpDelay);
  oldMan->Invoke("SayWellDone", kOldManWellDoneDelay);
  if (auto* facing = oldMan->GetComponent<ObjectAlwaysFacesHero>()) {
    facing->Invoke("EnableComponent", kOldManFacesHeroDelay);
  }
}

void SoulGroup::Update() {
  if (goingToStatue) {
    // The flight branch returns early, so the group's own position stays fixed as the starting
    // point for all its souls. The easing is slow at both ends: a quarter of the time gives about
    // 0.16 of the way, half gives 0.5.
    if (!statue || !statue->soulSpawnPoint) return;
    const float t = engine::Mathf::SmoothStep(0.0f, 1.0f, ssh.GetPercentage());
    const engine::Vector3 from = transform()->position();
    const engine::Vector3 to = statue->soulSpawnPoint->transform()->position();
    for (const engine::Ref<engine::GameObject>& soul : souls) {
      if (soul) soul->transform()->SetPosition(LerpPoint(from, to, t));
    }
    return;
  }
  const float dt = engine::Time::deltaTime();
  transform()->Rotate({x * dt, y * dt, z * dt});
  // Covers a share of the remaining gap each frame, so the group slows as it closes in: at 0.02 s
  // a frame that is 3 percent.
  if (hero && hero->soulGroupPoint) {
    transform()->SetPosition(LerpPoint(transform()->position(),
                                       hero->soulGroupPoint->transform()->position(),
                                       kFollowFactor * dt));
  }
  // The souls circle the centre as the group spins, but stay upright.
  for (const engine::Ref<engine::GameObject>& soul : souls) {
    if (!soul) continue;
    // A child inherits the group's spin, so its world rotation is reset every frame while its
    // local place keeps it circling.
    soul->transform()->SetRotation(engine::Quaternion::identity());
    if (auto* place = soul->GetComponent<SoulGroupSoul>()) {
      soul->transform()->SetLocalPosition(place->origLocalPosition);
    }
  }
}

// Pairs the names used for calls by name with their methods. GoToStatue schedules "ExplodeSouls"
// as a string, so a renamed entry must be changed there too.
const engine::MethodTable& SoulGroup::Methods() const {
  static const engine::MethodTable table{engine::Method("ExplodeSouls", &SoulGroup::ExplodeSouls),
                                         engine::Method("OpenDoor", &SoulGroup::OpenDoor)};
  return table;
}

void SoulGroup::DumpFields(engine::Fields& fields) const {
  fields.Add("goingToStatue", goingToStatue);
  fields.Add("souls", static_cast<int>(souls.size()));
}

}  // namespace game
