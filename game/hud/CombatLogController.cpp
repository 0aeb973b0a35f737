/*
 * Prepares the combat log at scene start and opens it while its button is held. Start gives the
 * log its hero, unlocks it and builds the icon rows that CombatLog::UpdateGUIText fills. Update
 * polls the button, shows or hides the log and plays the matching sound. It must sit on an object
 * other than the log's own, which is inactive while hidden.
 */
#include "game/hud/CombatLogController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/render/ScreenTexture.h"
#include "engine/time/Time.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/hud/CombatLog.h"
#include "game/hud/CombatLogIconGroup.h"
#include "game/hud/MyUI.h"
#include "game/input/HeroInput.h"
#include "game/items/WeaponWheel.h"

namespace game {
namespace {

// Rows sit just in front of the log's backdrop.
constexpr float kRowZ = 1.0f;

void Play(engine::AudioSource* sound) {
  if (sound && VolumeManager::Global) VolumeManager::Global->PlaySoundEffect(sound);
}

bool WheelIsOpen() {
  const MyUI* ui = MyUI::GetUI();
  return ui && ui->weaponWheel && ui->weaponWheel->IsActive();
}

void PlaceIcon(engine::ScreenTexture* icon, float y) {
  if (!icon) return;
  engine::Rect r = icon->pixelInset();
  r.y = y;
  icon->SetPixelInset(r);
}

}  // namespace

void CombatLogController::Start() {
  CombatLog* log = combatLog.get();
  if (!log) return;
  log->hero = Hero::GetHero();
  log->isLocked = false;
  if (!log->iconGroupPrefab) return;
  engine::Transform* container =
      log->iconGroupContainer ? log->iconGroupContainer->transform() : log->transform();
  // Counting from 1 puts the first row one kRowHeight up, level with the newest line. Rows are
  // appended in this order, so index 0 is the lowest, as UpdateGUIText expects.
  for (int k = 1; k <= kIconRows; ++k) {
    engine::GameObject* row = engine::Instantiate(log->iconGroupPrefab.get(), container);
    if (!row) return;
    row->transform()->SetLocalPosition({0.0f, 0.0f, kRowZ});
    auto* group = row->GetComponent<CombatLogIconGroup>();
    if (!group) continue;
    const float y = kRowHeight * static_cast<float>(k);
    PlaceIcon(group->icon1.get(), y);
    PlaceIcon(group->icon2.get(), y);
    PlaceIcon(group->icon3.get(), y);
    log->iconGroups.emplace_back(group);
  }
}

void CombatLogController::Update() {
  CombatLog* log = combatLog.get();
  Hero* hero1 = Hero::GetHero();
  if (!log || !hero1) return;
  // Read once before any change, so both branches below judge the state at the start of the frame.
  const bool visible = log->gameObject()->activeSelf();
  if (engine::Time::timeScale() > 0.0f && HeroInput::GetAction(MimAction::CombatLog, hero1) &&
      !WheelIsOpen()) {
    // The button reads as held on every frame, so without this test the log would be rebuilt and
    // its sound played each time.
    if (!visible) {
      log->ShowCombatLog();
      Play(showSound.get());
    }
  } else if (HeroInput::GetActionUp(MimAction::CombatLog, hero1) && visible) {
    // Release is handled even at time scale 0 or with the weapon wheel open, so a log opened
    // before either can still be closed.
    log->HideCombatLog();
    Play(hideSound.get());
  }
}

}  // namespace game
