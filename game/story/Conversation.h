#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/story/ConversationEnding.h"
#include "game/story/ConversationEvent.h"
#include "game/story/ConversationSentence.h"

namespace game {

class ControllerSetup;
class ExclamationMark;
class Hero;
class SpeechBubble;

// What a character says: its lines in speaking order, typed one by one into speech bubbles over
// the speakers and moved on by the talking hero's presses. The component is enabled only while
// a talk runs; its input polling stops when the talk ends.
class Conversation : public engine::Behaviour {
  ENGINE_COMPONENT(Conversation)

 public:
  // The pause between a dismissed line and the next one.
  static constexpr float kGapSeconds = 0.13f;
  static constexpr float kVocalInterval = 0.095f;
  // A press hurries a line only once more than this many characters show, so that the press
  // that started the talk (or a double tap) never skips a line unread.
  static constexpr int kCharactersBeforeHurry = 4;
  // Lines with at least this many blips fall silent as soon as their text is complete.
  static constexpr int kBlipsThatStopWithText = 4;
  static constexpr float kMinPitch = 0.9f;
  static constexpr float kMaxPitch = 1.1f;
  // The mark floats this far over the first speaker's mouth.
  static constexpr float kMarkHeight = 0.2f;

  // A one-shot request for the exclamation mark; CheckForImportance consumes it.
  bool isImportant = false;
  std::vector<ConversationSentence> sentences;
  // Index of the next line to show; back to 0 when the talk ends.
  int32_t nextSentence = 0;
  engine::Ref<engine::GameObject> speechBubblePrefab;
  engine::Ref<SpeechBubble> currentSpeechBubble;
  // The line shown last.
  ConversationSentence currentSentence;
  bool hasBeenPlayed = false;
  engine::Ref<ExclamationMark> exclamationMark;
  // While set, presses are ignored: the event moves the talk on itself.
  engine::Ref<ConversationEvent> eventBeingExecuted;
  // While set, presses are ignored: the wizard's set-up script reads the buttons.
  engine::Ref<ControllerSetup> controllerSetup;
  engine::Ref<ConversationEnding> ending;
  // Only while EndImmediately or the all-heroes-dead stop runs.
  bool endingImmediately = false;
  // The talking hero; the first hero while nobody talks.
  engine::Ref<Hero> hero;

  const engine::MethodTable& Methods() const override;
  void Awake() override;
  void LateUpdate() override;
  void DumpFields(engine::Fields& fields) const override;

  // Moves the talk on: waits while a line types, dismisses a typed line, then shows the next
  // line after the gap, or ends the talk.
  void Advance();
  // Takes the current line away even half typed and ends the talk without its ending.
  void EndImmediately();
  // Places the exclamation mark over the first speaker when asked for, else removes it.
  void CheckForImportance();
  // One voice blip of the current line.
  void PlayVocalSource();

 private:
  void EndConversation();
  void ShowLine(const ConversationSentence& line);
  void EndTalk();
  void EchoToCombatLog(const std::string& shownText) const;
  void RemoveExclamationMark();
  bool PressedThisFrame(Hero* talker) const;
};

}  // namespace game
