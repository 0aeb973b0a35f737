/*
 * Raises the hero's soul limit as a step in a conversation, then lets the conversation go on.
 * ExecuteEvent applies the increase, refreshes the counter and plays the sound and sparkles;
 * AdvanceConvo resumes the talk after a delay.
 */
#include "game/story/IncreaseMaxSouls.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/MethodTable.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/hud/HeroCollectablesText.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/story/Conversation.h"
#include "game/story/OldMan1.h"

namespace game {

void IncreaseMaxSouls::ExecuteEvent(Hero* commandingHero) {
  if (oldMan) oldMan->hero = commandingHero;
  if (commandingHero) {
    commandingHero->maxSouls += Hero::maxSoulsIncrement;
    // Must follow the increase, so the text is refreshed with the new limit in place.
    HeroCollectablesText::UpdateSoulText(commandingHero);
  }
  if (oldMan) VolumeManager::PlaySoundEffectThrough(nullptr, oldMan->maxSoulsIncreasedSound.get());
  MyUI* ui = UIOf(commandingHero);
  if (ui && ui->maxSoulsIncreasedSparkles) ui->maxSoulsIncreasedSparkles->Emit(kSparkles);
  // Scheduled even without a hero, so the conversation is not left waiting.
  Invoke("AdvanceConvo", kAdvanceDelay);
}

void IncreaseMaxSouls::AdvanceConvo() {
  ResumeConversation(oldMan ? oldMan->conversation.get() : nullptr);
}

const engine::MethodTable& IncreaseMaxSouls::Methods() const {
  static const engine::MethodTable table{
      engine::Method("AdvanceConvo", &IncreaseMaxSouls::AdvanceConvo)};
  return table;
}

}  // namespace game
