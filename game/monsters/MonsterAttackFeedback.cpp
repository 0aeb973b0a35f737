/*
 * Shared feedback for monster attacks on a hero: sounds, blood, floating numbers and combat log
 * lines. HitHero ties the hurt side together, dealing the damage first and passing the result to
 * ShowHeroHurt and LogHeroHurt, while ShowBlocked covers an attack that was stopped. The UI, its
 * log and the sound services may each be absent, in which case that part of the feedback is
 * skipped or falls back.
 */
#include "game/monsters/MonsterAttackFeedback.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/render/Sprite.h"
#include "game/core/PrefabMaster.h"
#include "game/core/audio/OneShotAudioPlayer.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/hud/CombatLog.h"
#include "game/hud/FloatingText.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/items/Shield.h"

namespace game {

CombatLog* CombatLogOf(const Hero* hero) {
  MyUI* ui = UIOf(hero);
  return ui && ui->combatLog ? ui->combatLog.get() : nullptr;
}

void PlayForHero(const Hero* hero, engine::AudioSource* source) {
  if (!source) return;
  MyUI* ui = UIOf(hero);
  // The hero's own volume manager comes first, then the global one; with neither, the source still
  // plays, without a manager's handling.
  VolumeManager* vm = ui && ui->vm ? ui->vm.get() : VolumeManager::Global.get();
  if (vm) {
    vm->PlaySoundEffect(source);
  } else {
    source->Play();
  }
}

void PlayClipOnce(std::shared_ptr<const engine::AudioClip> clip, float volumeScale) {
  OneShotAudioPlayer* player = OneShotAudioPlayer::Global.get();
  if (clip && player) player->PlayAudioClip(std::move(clip), volumeScale, nullptr);
}

void AimLocalXAt(engine::Transform& pivot, engine::Vector3 worldPoint) {
  const engine::Transform* parent = pivot.parent();
  const engine::Vector3 local = parent ? parent->InverseTransformPoint(worldPoint) : worldPoint;
  const engine::Vector3 d = local - pivot.localPosition();
  // atan2 keeps the quadrant, so a target straight above, d = (0, 2), gives 90 degrees and one to
  // the left, d = (-1, 0), gives 180. The local x and y angles are reset to 0.
  pivot.SetLocalEulerAngles({0.0f, 0.0f, std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg});
}

std::string ColorTag(const char* color) {
  return std::string("<color=") + color + ">";
}

std::string LocalisedWith(const char* stringID,
                          std::initializer_list<std::pair<const char*, std::string>> values) {
  std::string text = LanguageManager::GetString(stringID);
  // Replacements run in list order on the text so far, so a value that contains a later
  // placeholder is expanded too. The closing colour tag is filled in last for every text, so
  // callers need not pass it.
  for (const auto& [placeholder, value] : values) {
    text = ReplaceAll(std::move(text), placeholder, value);
  }
  return ReplaceAll(std::move(text), "%COLOR_OFF%", "</color>");
}

engine::Vector3 FloatingTextPointOf(const Hero& hero, engine::Vector3 fallback) {
  return hero.floatingTextSpawnPoint ? hero.floatingTextSpawnPoint->transform()->position()
                                     : fallback;
}

void ShowHeroHurt(Hero& hero, engine::Vector3 bloodAt, engine::Vector3 textAt, int dealt) {
  MyUI* ui = UIOf(&hero);
  if (ui) {
    if (ui->prefabMaster) ui->prefabMaster->CreateBloodSplat(bloodAt);
    ui->EmitBloodSplashAtPosition(bloodAt);
  }
  FloatingText::CreateFloatingText(textAt, FloatingText::FormatDamageForText(dealt),
                                   engine::Color::white(), FloatingText::HeroTookDamageFontSize,
                                   &hero);
}

void ShowBlocked(Hero& hero, engine::Vector3 at) {
  FloatingText::CreateFloatingText(at, LanguageManager::GetString("Combat_Blocked"),
                                   engine::Color::white(), FloatingText::BlockedFontSize, &hero);
  if (hero.stats) hero.stats->shieldBlocks += 1;
  if (hero.shield) hero.shield->Vibrate();
}

void LogHeroHurt(const Hero& hero, const std::string& text, const engine::Sprite& icon) {
  if (CombatLog* log = CombatLogOf(&hero)) {
    log->AddEntryWithTextures(CombatLog::WrapTextWithDamageReceivedColor(text), icon, icon, icon);
  }
}

int HitHero(Hero& hero, const HeroHit& hit) {
  // The number shown and logged is what the hero reports as dealt, not hit.amount.
  const int dealt = hero.DealDamage(hit.amount, hit.element);
  ShowHeroHurt(hero, hit.bloodAt, hit.textAt, dealt);
  CombatLog* log = CombatLogOf(&hero);
  // Without a stringID only the log line is left out. With one, color and colorPlaceholder must
  // not be null, since both are turned into strings.
  if (log && hit.stringID) {
    LogHeroHurt(hero,
                LocalisedWith(hit.stringID, {{hit.colorPlaceholder, ColorTag(hit.color)},
                                             {"%NUMBER%", std::to_string(dealt)}}),
                hit.icon ? log->*hit.icon : engine::Sprite{});
  }
  return dealt;
}

}  // namespace game
