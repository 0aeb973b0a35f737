/*
 * Keeps three things in step: the engine's vertical-sync count, the stored preference and the
 * colour of the status light. Start carries the preference into the engine; ToggleVsync starts
 * from the engine's current count, flips it and stores the result. SetDotColor reads the engine,
 * not the preference, so it has to run after the count is set.
 */
#include "game/devtools/VsyncTerminal.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/device/QualitySettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/PlayerPrefsManager.h"
#include "game/core/saves/PrefKeys.h"
#include "game/core/text/LanguageManager.h"
#include "game/hud/CombatLog.h"
#include "game/hud/FloatingText.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"

namespace game {
void VsyncTerminal::Start() {
  if (isForTitleScreen) return;
  if (engine::PlayerPrefs::HasKey(PrefKeys::EnableVsync.key)) {
    engine::QualitySettings::SetVSyncCount(
        engine::PlayerPrefs::GetInt(PrefKeys::EnableVsync.key) == 1 ? 1 : 0);
  } else {
    engine::QualitySettings::SetVSyncCount(1);
    engine::PlayerPrefs::SetInt(PrefKeys::EnableVsync.key, 1);
    PlayerPrefsManager::SavePlayerPrefs();
  }
  // Without a light the hero is not looked up here either; ToggleVsync then finds one when it
  // needs it.
  if (dot) {
    SetDotColor();
    hero = Hero::GetHero();
  }
}

void VsyncTerminal::SetDotColor() {
  if (dot) dot->SetColor(engine::QualitySettings::vSyncCount() == 1 ? greenColor : redColor);
}

void VsyncTerminal::ToggleVsync() {
  // Any count but 1 is taken as off, so a count of 2 is switched to 1, not to 0.
  const bool on = engine::QualitySettings::vSyncCount() != 1;
  engine::QualitySettings::SetVSyncCount(on ? 1 : 0);

  Hero* listener = hero ? hero.get() : Hero::GetHero();
  MyUI* ui = UIOf(listener);
  // The sound and the log entry depend on the hero's UI and are skipped without it; the switch,
  // the light and the saving do not.
  if (engine::AudioSource* sound = on ? enableSound.get() : disableSound.get()) {
    if (ui && ui->vm) ui->vm->PlaySoundEffect(sound);
  }
  FloatingText::CreateFloatingText(
      transform()->position(),
      LanguageManager::GetString(on ? "VSync_VSyncEnabled" : "VSync_VSyncDisabled"),
      engine::Color::white(), FloatingText::HealthReceivedFontSize, listener);
  if (ui && ui->combatLog) {
    CombatLog* log = ui->combatLog.get();
    log->AddEntryWithTextures(LanguageManager::GetString(on ? "VSync_YouEnabledVerticalSync"
                                                            : "VSync_YouDisabledVerticalSync"),
                              log->vsyncTerminalTexture, engine::Sprite(), engine::Sprite());
  }
  SetDotColor();
  engine::PlayerPrefs::SetInt(PrefKeys::EnableVsync.key, on ? 1 : 0);
  PlayerPrefsManager::SavePlayerPrefs();
}

void VsyncTerminal::DumpFields(engine::Fields& fields) const {
  fields.Add("vSyncCount", engine::QualitySettings::vSyncCount());
  fields.Add("isForTitleScreen", isForTitleScreen);
}

}  // namespace game
