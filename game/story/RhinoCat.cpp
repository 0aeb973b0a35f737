/*
 * Gives a cat a one-line talk and tilts his head when a hero starts it; Update straightens the
 * head once the hero has no conversation.
 */
#include "game/story/RhinoCat.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "game/core/hero/Hero.h"
#include "game/story/Conversation.h"
#include "game/story/ConversationLines.h"

namespace game {
namespace {

void SetHeadTilt(engine::GameObject* head, float degrees) {
  if (head) head->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, degrees));
}

}  // namespace

void RhinoCat::Init(Hero* newHero) {
  // The drop is relative to where he stands, so calling Init twice would lower him twice.
  transform()->Translate({0.0f, -kInitDrop, 0.0f});
  hero = newHero;
  gameObject()->SetActive(true);
}

void RhinoCat::PrepareConversation(bool heroIsTalkingToRhinoCat) {
  if (!conversation) return;
  conversation->sentences.clear();
  conversation_lines::Say(*conversation, talkingPoint.get(), {{"Cutscene_MrBigguns_Meow", 1}});
  // He never asks for the mark; an old one goes.
  conversation->CheckForImportance();
  if (heroIsTalkingToRhinoCat) {
    SetHeadTilt(head.get(), kHeadTiltDegrees);
    // Update must be running for the tilt to be undone later.
    SetEnabled(true);
  }
}

void RhinoCat::Update() {
  if (!hero) hero = Hero::GetHero();
  // Any conversation of the hero keeps the tilt, not just one with the cat.
  if (hero && !hero->currentConversation) SetHeadTilt(head.get(), 0.0f);
}

ConversationSentence RhinoCat::CreateSentence(int vocalPlays, const std::string& words) const {
  return conversation_lines::Sentence(talkingPoint.get(), vocalPlays, words);
}

}  // namespace game
