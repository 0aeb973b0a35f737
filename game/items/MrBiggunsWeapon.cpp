/*
 * Runs a carried cat that meows on a timer, on an Attack press and when the shield goes up. Meow
 * books its own next call, so the chain begun in Awake keeps going. LateUpdate does the per-frame
 * work: it holds the local position, moves the neck with the shield, refills the small keys and
 * tracks the squeeze. It does nothing until Init has supplied a hero.
 */
#include "game/items/MrBiggunsWeapon.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/hud/FloatingText.h"
#include "game/input/HeroInput.h"
#include "game/items/Shield.h"

namespace game {

// Ties the string that Invoke is given to the method, so a rename must change this entry and the
// Invoke calls together.
const engine::MethodTable& MrBiggunsWeapon::Methods() const {
  static const engine::MethodTable table{engine::Method("Meow", &MrBiggunsWeapon::Meow)};
  return table;
}

void MrBiggunsWeapon::Awake() {
  gameObject()->SetName(LanguageManager::GetString("Weapon_MrBigguns_10"));
  Invoke("Meow", engine::Random::Range(kMeowGapMin, kMeowGapMax));
}

void MrBiggunsWeapon::Init(Hero* newHero) {
  hero = newHero;
  ResetHeroArmPositions();
  // Activated last, when the hero is set and the pose is done.
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void MrBiggunsWeapon::ResetHeroArmPositions() {
  if (hero) {
    TurnTo(hero->rightArm.get(), kRightArmAngle);
    TurnTo(hero->leftArm.get(), kLeftArmAngle);
    SetScaleY(hero->leftArm.get(), 1.0f);
  }
  TurnTo(gameObject(), kCatAngle);
  transform()->SetLocalScale({kCatScale, kCatScale, 1.0f});
}

void MrBiggunsWeapon::Meow() {
  if (equipSound) {
    equipSound->SetPitch(engine::Random::Range(kMeowPitchMin, kMeowPitchMax));
    if (VolumeManager::Global) VolumeManager::Global->PlaySoundEffect(equipSound.get());
  }
  const engine::Vector3 at =
      biggunsNeck ? biggunsNeck->transform()->position() : transform()->position();
  FloatingText::CreateFloatingText(at, LanguageManager::GetString("MrBigguns_Meow"),
                                   engine::Color::white(), kMeowFontSize, hero.get());
  // Every meow, whatever asked for it, starts the wait for the next one afresh.
  CancelInvoke();
  // The cancel above also drops a meow booked by the shield, so a squeeze during the neck's
  // stretch replaces that one.
  Invoke("Meow", engine::Random::Range(kMeowGapMin, kMeowGapMax));
}

void MrBiggunsWeapon::LateUpdate() {
  if (!hero || engine::Time::timeScale() <= 0.0f) return;
  Hero& h = *hero;
  transform()->SetLocalPosition(localPosition);
  if (h.shield && h.shield->IsRaised()) {
    // Entered once per raise: the flag stays set until the shield is down, or a new meow would be
    // booked every frame.
    if (!shieldIsRaised) {
      shieldIsRaised = true;
      sshNeck = SmoothStepHelper::CreateWithDuration(neckUpDuration);
      Invoke("Meow", neckUpDuration * kShieldMeowShare);
      // Only x and z of the raised pose last; y is replaced just below by the eased value.
      if (biggunsNeck) biggunsNeck->transform()->SetLocalPosition(biggunsNeckPositionUp);
    }
    if (biggunsNeck) {
      engine::Vector3 neck = biggunsNeck->transform()->localPosition();
      neck.y = engine::Mathf::SmoothStep(0.0f, biggunsNeckPositionUp.y, sshNeck.GetPercentage());
      biggunsNeck->transform()->SetLocalPosition(neck);
    }
  } else {
    shieldIsRaised = false;
    // There is no easing on the way down.
    if (biggunsNeck) biggunsNeck->transform()->SetLocalPosition(biggunsNeckPositionNormal);
  }
  // Compared first, so the text is rebuilt only when the count has changed.
  if (h.smallKeys != kKeys) {
    h.smallKeys = kKeys;
    h.UpdateCollectablesText();
  }
  // Neck and keys are kept up for a dead hero too; squeezing is not.
  if (!h.isAlive) return;
  if (HeroInput::GetActionDown(MimAction::Attack, &h)) {
    beingSqueezed = true;
    Meow();
  }
  if (beingSqueezed && !HeroInput::GetAction(MimAction::Attack, &h)) {
    beingSqueezed = false;
    ClearStruckList();
    ResetHeroArmPositions();
  }
}

void MrBiggunsWeapon::DumpFields(engine::Fields& fields) const {
  fields.Add("beingSqueezed", beingSqueezed);
  fields.Add("shieldIsRaised", shieldIsRaised);
}

}  // namespace game
