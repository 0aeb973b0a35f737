/*
 * Keeps the state of the game being played within reach through `global` and acts on its heroes as
 * a group. ResetInputForThisFrame raises a flag that the next Update lowers, so it lasts until
 * then. The loops over the heroes test each reference first, because an entry can be empty.
 */
#include "game/core/GameInfo.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/hero/HeroStats.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/hud/CombatLog.h"
#include "game/hud/FloatingText.h"
#include "game/hud/MyUI.h"
#include "game/input/LocalCoopSetupJoystickKeycodes.h"
#include "game/items/WeaponWheel.h"
#include "game/progression/ChallengeManager.h"
#include "game/progression/Heart.h"

namespace game {
namespace {

constexpr int kHealthOnKillSparkles = 20;

// A value outside the enum gives "?", so a dump still shows something for it.
const char* GameModeName(GameMode mode) {
  switch (mode) {
    case GameMode::Singleplayer:
      return "Singleplayer";
    case GameMode::LocalCoop:
      return "LocalCoop";
  }
  return "?";
}

}  // namespace

engine::Ref<GameInfo> GameInfo::global;

// Asks the kept "/NewGameInfo" record, not `global`. Without that object or its component the
// answer is false, as for single player.
bool GameInfo::NewGameInfoIsLocalCoop() {
  engine::GameObject* go = engine::GameObject::Find("/NewGameInfo");
  const GameInfo* record = go ? go->GetComponent<GameInfo>() : nullptr;
  return record && record->gameMode == GameMode::LocalCoop;
}

// The instance that wakes last is the one `global` refers to.
void GameInfo::Awake() {
  global = this;
}

void GameInfo::Update() {
  inputWasResetThisFrame = false;
}

void GameInfo::ResetInputForThisFrame() {
  engine::Input::ResetInputAxes();
  inputWasResetThisFrame = true;
  // Only the first hero's wheel is told to forget its press, and each link on the way to it may be
  // missing.
  if (!heroes.empty() && heroes[0] && heroes[0]->ui && heroes[0]->ui->weaponWheel) {
    heroes[0]->ui->weaponWheel->hasPressedDownToOpen = false;
  }
}

bool GameInfo::SomeoneIsInjured() const {
  for (const engine::Ref<Hero>& hero : heroes) {
    if (hero && hero->health < hero->maxHealth) return true;
  }
  return false;
}

// Heals each living, injured hero by its own amount and shows it in log, glow, text and sound.
// Does nothing in the one-hundred-health challenge.
void GameInfo::ExecuteHealthOnKillForAllHeroes() {
  ChallengeManager* challenges = ChallengeManager::Get();
  if (challenges && challenges->currentChallenge.type == ChallengeType::OneHundredHealthChallenge) {
    return;
  }
  for (const engine::Ref<Hero>& ref : heroes) {
    Hero* hero = ref.get();
    // Leaves out the dead, who would otherwise be brought back above 0, and those at full health.
    if (!hero || hero->health <= 0 || hero->health >= hero->maxHealth) continue;
    // Passives of 3 and gear of 2 heal 5, taking a hero from 40 to 45.
    const int n = hero->passives.healthOnKill + hero->passives.gear_healthOnKill;
    if (n <= 0) continue;
    const std::string amount = std::to_string(n);

    if (hero->ui && hero->ui->combatLog) {
      std::string line = LanguageManager::GetString("HealthOnKill_PassiveLetYouRecoverHealth");
      line = ReplaceAll(line, "%COLOR_A%", std::string("<color=") + Heart::fontColor + ">");
      line = ReplaceAll(line, "%COLOR_OFF%", "</color>");
      line = ReplaceAll(line, "%COLOR_B%", std::string("<color=") + Heart::healingFontColor + ">");
      line = ReplaceAll(line, "%NUMBER%", amount);
      CombatLog& log = *hero->ui->combatLog;
      log.AddEntryWithTextures(line, log.heartTexture, log.plusTexture, log.heartTexture);
    }

    if (hero->stats) hero->stats->healthRecovered += n;
    // No clamp here: the hero's own per-frame step holds health to maxHealth.
    hero->health += n;

    if (hero->heartSparkles) hero->heartSparkles->Emit(kHealthOnKillSparkles);
    if (hero->heartGradient) {
      engine::GameObject* glow = hero->heartGradient->gameObject();
      // Switched off first so that it is activated anew even when still on from an earlier kill.
      glow->SetActive(false);
      glow->SetActive(true);
    }
    FloatingText::CreateFloatingText(
        hero->transform()->position(),
        "+" + amount + " " + LanguageManager::GetString("Passive_Health"), FloatingText::HeartColor,
        FloatingText::HealthReceivedFontSize, hero);
    if (hero->ui && hero->ui->vm) hero->ui->vm->PlaySoundEffect(hero->healthOnKillSound.get());
  }
}

void GameInfo::DumpFields(engine::Fields& fields) const {
  fields.Add("gameMode", GameModeName(gameMode));
  fields.Add("totalPlayers", totalPlayers);
  std::vector<std::string> paths;
  for (const engine::Ref<Hero>& hero : heroes) {
    // An empty reference adds an empty path, which keeps the positions in line with `heroes`.
    paths.push_back(hero ? hero->gameObject()->path() : std::string());
  }
  fields.Add("heroes", paths);
  fields.Add("playerNames", playerNames);
}

}  // namespace game
