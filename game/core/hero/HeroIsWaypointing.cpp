/*
 * Fades the hero's sprites out or in for a teleport. OnEnable reads isDeparting, so the caller
 * must set it before switching the component on; it then sets the hero's flag, picks the duration
 * and gathers the sprites. Update writes one shared alpha to them all and switches the component
 * off when the time is up.
 */
#include "game/core/hero/HeroIsWaypointing.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/hud/CombatLog.h"
#include "game/hud/MyUI.h"

namespace game {
namespace {

// Matches exact object names, so renaming one of these objects would make it fade with the body.
bool KeepsItsGlow(std::string_view name) {
  return name == "HeroHeartGradient" || name == "HeroSoulGradient" || name == "MultiplayerGlow" ||
         name == "HeroHealthPotionGlow";
}

}  // namespace

void HeroIsWaypointing::OnEnable() {
  Hero* hero = gameObject()->GetComponent<Hero>();
  if (!hero) return;
  if (isDeparting) {
    hero->isWaypointing = true;
    if (hero->ui && hero->ui->combatLog) {
      CombatLog& log = *hero->ui->combatLog;
      std::string line = LanguageManager::GetString("Waypoint_YouUsedAWaypoint");
      line = ReplaceAll(std::move(line), "%COLOR_ON%", "<color=#64d6ff>");
      line = ReplaceAll(std::move(line), "%COLOR_OFF%", "</color>");
      log.AddEntryWithTextures(line, log.waypointTexture, {}, {});
    }
  } else {
    hero->isWaypointing = false;
  }
  ssh = SmoothStepHelper::CreateWithDuration(isDeparting ? kDepartSeconds : kArriveSeconds);

  // Gathered afresh for each fade, since the hero's child sprites may have changed since the last
  // one.
  spriteRenderers.clear();
  for (engine::SpriteRenderer* sprite :
       gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    if (!KeepsItsGlow(sprite->gameObject()->name())) spriteRenderers.emplace_back(sprite);
  }
  if (engine::ParticleSystem* swirls = hero->waypointSwirls.get()) {
    // Switching the object off and on again restarts the swirls even if they were still active.
    swirls->gameObject()->SetActive(false);
    swirls->gameObject()->SetActive(true);
  }
}

void HeroIsWaypointing::Update() {
  const float p = ssh.GetPercentage();
  const float alpha = isDeparting ? engine::Mathf::SmoothStep(1.0f, 0.0f, p)
                                  : engine::Mathf::SmoothStep(0.0f, 1.0f, p);
  for (const auto& ref : spriteRenderers) {
    engine::SpriteRenderer* sprite = ref.get();
    if (!sprite) continue;
    engine::Color c = sprite->color();
    c.a = alpha;
    sprite->SetColor(c);
  }
  // Tested after the sprites are written, so the finishing frame still sets its alpha.
  if (!ssh.IsDone()) return;
  // After a departure the flag stays set, and it is the arrival that clears it.
  if (!isDeparting) {
    if (Hero* hero = gameObject()->GetComponent<Hero>()) hero->isWaypointing = false;
  }
  SetEnabled(false);
}

}  // namespace game
