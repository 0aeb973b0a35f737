/*
 * Plays a talk as steps around currentSpeechBubble. Advance does nothing while that bubble still
 * types; once it is typed, Advance destroys it and then starts the line's event, waits out the gap
 * or ends the talk. With no bubble it goes to EndConversation, which shows sentences[nextSentence]
 * or, past the last line, calls EndTalk. LateUpdate turns presses into Advance calls and stops the
 * talk when no hero is alive. The gap and the voice blips both run through Invoke, so one
 * CancelInvoke drops them together.
 */
#include "game/story/Conversation.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"
#include "game/core/GameInfo.h"
#include "game/core/PrefabMaster.h"
#include "game/core/audio/VolumeManager.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/CombatLog.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/input/ControllerSetup.h"
#include "game/input/HeroInput.h"
#include "game/input/MobileButtonArea.h"
#include "game/monsters/EntityType.h"
#include "game/story/ExclamationMark.h"
#include "game/story/NPC.h"
#include "game/story/SpeechBubble.h"
#include "game/story/TalkingPoint.h"
#include "game/story/TalkingPointCharacterIsLookingAtTarget.h"

namespace game {
namespace {

constexpr const char* kLadyConversation = "Conversation QuestGiver";
constexpr const char* kSpeakerSeparator = ":  ";

// Matches the untranslated English name exactly; other names give Null. The result serves as the
// colour key for the speaker's name in the combat log.
EntityType ColourOfSpeaker(const std::string& npcName) {
  if (npcName == "Lady Ashcrondel") return EntityType::LadyAshcrondel;
  if (npcName == "Ve Zavizaz") return EntityType::MrBigguns;
  if (npcName == "Vuvozized") return EntityType::Vuvozized;
  return EntityType::Null;
}

// A missing GameInfo counts as someone being alive, so the talk goes on; a list without a living
// hero, even an empty one, counts as none.
bool NoHeroIsAlive() {
  const GameInfo* info = GameInfo::global.get();
  if (!info) return false;
  for (const engine::Ref<Hero>& each : info->heroes) {
    if (each && each->isAlive) return false;
  }
  return true;
}

void SetLookingAtTarget(const ConversationSentence& line, bool on) {
  if (!line.talkingPoint) return;
  if (auto* looking = line.talkingPoint->GetComponent<TalkingPointCharacterIsLookingAtTarget>()) {
    looking->SetEnabled(on);
  }
}

}  // namespace

// Invoke finds these methods by the strings given here, so a rename has to change the table and
// the Invoke calls together.
const engine::MethodTable& Conversation::Methods() const {
  static const engine::MethodTable table{
      engine::Method("Advance", &Conversation::Advance),
      engine::Method("PlayVocalSource", &Conversation::PlayVocalSource)};
  return table;
}

void Conversation::Awake() {
  hero = Hero::GetHero();
  CheckForImportance();
}

// The talker must not be null. A bare touch counts only for a hero who has a mobileButtonArea.
bool Conversation::PressedThisFrame(Hero* talker) const {
  if (HeroInput::AnyActionDown(talker, true)) return true;
  return talker->mobileButtonArea && MobileButtonArea::AnyTouchDown();
}

void Conversation::LateUpdate() {
  if (!hero) hero = Hero::GetHero();
  Hero* talker = hero.get();
  if (talker && PressedThisFrame(talker) && !eventBeingExecuted && !controllerSetup) {
    SpeechBubble* bubble = currentSpeechBubble.get();
    // With 4 characters shown a press changes nothing, with 5 it hurries the line. The Advance
    // below then returns, because the bubble is not complete yet, so one press never both hurries
    // and dismisses a line.
    if (talker->currentConversation.get() == this && bubble &&
        bubble->shownText().size() > static_cast<size_t>(kCharactersBeforeHurry) &&
        !bubble->IsComplete()) {
      bubble->hurryUp = true;
      // The remaining blips and a pending gap go; the bubble's own typing finishes the line.
      CancelInvoke();
    }
    // Between two lines there is no bubble, so a press here brings the next line without waiting
    // for the gap.
    Advance();
  }
  // Checked after the press, which may already have ended the talk and disabled this component.
  if (enabled() && NoHeroIsAlive()) {
    if (currentSpeechBubble) currentSpeechBubble->gameObject()->SetActive(false);
    endingImmediately = true;
    Advance();
    endingImmediately = false;
  }
}

void Conversation::RemoveExclamationMark() {
  if (!exclamationMark) return;
  engine::Object::Destroy(exclamationMark->gameObject());
  exclamationMark = nullptr;
}

void Conversation::Advance() {
  RemoveExclamationMark();
  if (SpeechBubble* bubble = currentSpeechBubble.get()) {
    if (!bubble->IsComplete() && !endingImmediately) return;
    // A line cut off half typed is not logged.
    if (bubble->IsComplete()) EchoToCombatLog(bubble->shownText());
    engine::Object::Destroy(bubble->gameObject());
    currentSpeechBubble = nullptr;
    // The event takes the place of the gap. When it resumes the talk there is no bubble left, so
    // Advance goes straight to the next line or the end.
    if (ConversationEvent* event = currentSentence.conversationEvent.get()) {
      eventBeingExecuted = event;
      event->ExecuteEvent(hero.get());
      return;
    }
    // ShowLine has already counted the line just dismissed. With 3 lines nextSentence is 3 after
    // the last one, so the talk ends at once, without a gap.
    if (nextSentence != static_cast<int32_t>(sentences.size()) && !endingImmediately) {
      Invoke("Advance", kGapSeconds);
      return;
    }
  }
  EndConversation();
}

void Conversation::EndConversation() {
  if (nextSentence < static_cast<int32_t>(sentences.size()) && !endingImmediately) {
    ShowLine(sentences[static_cast<size_t>(nextSentence)]);
    return;
  }
  EndTalk();
}

void Conversation::ShowLine(const ConversationSentence& line) {
  if (exclamationMark && exclamationMark->gameObject()->activeSelf()) RemoveExclamationMark();
  // A copy, so the event, the speaker and the blip count of the shown line stay readable even if
  // the sentence list is emptied meanwhile.
  currentSentence = line;
  engine::GameObject* made =
      speechBubblePrefab ? engine::Instantiate(speechBubblePrefab.get(), engine::Vector3::zero(),
                                               engine::Quaternion::identity())
                         : nullptr;
  SpeechBubble* bubble = made ? made->GetComponent<SpeechBubble>() : nullptr;
  TalkingPoint* mouth = line.talkingPoint.get();
  if (bubble) {
    currentSpeechBubble = bubble;
    bubble->words = line.words;
    if (bubble->spawnPoint && mouth) {
      bubble->spawnPoint->transform()->SetParent(mouth->transform(), false);
      bubble->spawnPoint->transform()->SetLocalPosition(engine::Vector3::zero());
    }
  }
  if (mouth) mouth->lookAtTarget = line.lookAtTarget;
  if (bubble) bubble->AppendText();
  if (mouth) {
    mouth->lookAtTarget = line.lookAtTarget;
    SetLookingAtTarget(line, true);
    if (mouth->vocalSource && line.vocalPlays > 0) {
      mouth->SetEnabled(true);
      mouth->vocalSource->SetEnabled(true);
      // Three blips are due after 0, 0.095 and 0.19 seconds.
      for (int32_t i = 0; i < line.vocalPlays; ++i) {
        Invoke("PlayVocalSource", static_cast<float>(i) * kVocalInterval);
      }
    }
  }
  // Counted even when no bubble could be made, so the next Advance moves on instead of repeating
  // this line.
  nextSentence += 1;
}

// The state is reset before DoEnding runs, so an ending may refill the lines or clear
// hasBeenPlayed and keep its changes, and it finds the hero no longer bound to this talk. The
// component is disabled last, whatever the ending did.
void Conversation::EndTalk() {
  nextSentence = 0;
  SetLookingAtTarget(currentSentence, false);
  hasBeenPlayed = true;
  if (hero && hero->currentConversation.get() == this) hero->currentConversation = nullptr;
  if (ending && !endingImmediately) ending->DoEnding();
  SetEnabled(false);
}

// The flag takes Advance past its wait for typing and keeps EndTalk from calling DoEnding. It is
// dropped again so that the next talk runs normally.
void Conversation::EndImmediately() {
  endingImmediately = true;
  Advance();
  endingImmediately = false;
}

// Logs only when the direct parent carries an NPC. The shown name is localised, while the colour
// is chosen by the English one and so is the same in all languages.
void Conversation::EchoToCombatLog(const std::string& shownText) const {
  const engine::Transform* parent = transform()->parent();
  const NPC* npc = parent ? parent->gameObject()->GetComponent<NPC>() : nullptr;
  if (!npc) return;
  const MyUI* ui = UIOf(hero.get());
  CombatLog* log = ui ? ui->combatLog.get() : nullptr;
  if (!log) return;
  const std::string name = CombatLog::FormatStringWithColorTag(
      LanguageManager::GetLocalisedNpcNameFromEnglishName(npc->npcName, false),
      ColourOfSpeaker(npc->npcName));
  const engine::Sprite none;
  log->AddEntryWithTextures(
      name + kSpeakerSeparator + shownText,
      gameObject()->name() == kLadyConversation ? log->questGiverTexture : none, log->heroTexture,
      none);
}

void Conversation::CheckForImportance() {
  RemoveExclamationMark();
  if (!isImportant) return;
  // Used up before the checks below, so a request made while the list is still empty is lost; fill
  // the lines first.
  isImportant = false;
  // A talk with nothing to say has no speaker to hang the mark over.
  if (sentences.empty() || !sentences[0].talkingPoint) return;
  PrefabMaster* prefabs = PrefabMaster::GetPrefabMaster();
  engine::GameObject* prefab = prefabs ? prefabs->exclamationMark() : nullptr;
  if (!prefab) return;
  const engine::Vector3 at =
      sentences[0].talkingPoint->transform()->position() + engine::Vector3{0.0f, kMarkHeight, 0.0f};
  engine::GameObject* mark = engine::Instantiate(prefab, at, engine::Quaternion::identity());
  if (LevelCreator* lc = LevelCreator::GetLevelCreator()) lc->AddToCurrentLevel(mark);
  auto* component = mark->GetComponent<ExclamationMark>();
  if (component) component->talkingPoint = sentences[0].talkingPoint;
  // Set again after AddToCurrentLevel, so the mark ends at this world position whatever that call
  // did to its transform.
  mark->transform()->SetPosition(at);
  mark->SetActive(true);
  exclamationMark = component;
}

void Conversation::PlayVocalSource() {
  const SpeechBubble* bubble = currentSpeechBubble.get();
  if (!bubble || bubble->words.empty()) return;
  const TalkingPoint* mouth = currentSentence.talkingPoint.get();
  engine::AudioSource* voice = mouth ? mouth->vocalSource.get() : nullptr;
  if (!voice) return;
  // A line of 6 blips goes quiet once its text is complete; a line of 3 plays them out while its
  // bubble stands.
  if (bubble->IsComplete() && currentSentence.vocalPlays >= kBlipsThatStopWithText) return;
  voice->SetPitch(engine::Random::Range(kMinPitch, kMaxPitch));
  if (VolumeManager* volume = VolumeManager::Global.get()) {
    volume->PlaySoundEffect(voice);
  } else {
    voice->Play();
  }
}

void Conversation::DumpFields(engine::Fields& fields) const {
  fields.Add("nextSentence", nextSentence);
  fields.Add("sentences", static_cast<int>(sentences.size()));
  fields.Add("hasBeenPlayed", hasBeenPlayed);
  fields.Add("isImportant", isImportant);
  fields.Add("eventBeingExecuted", eventBeingExecuted ? eventBeingExecuted->TypeName() : "");
  fields.Add("hero", hero ? hero->gameObject()->name() : std::string());
  fields.Add("currentLine", currentSpeechBubble ? currentSpeechBubble->words : std::string());
}

}  // namespace game
