/*
 * Fills in the guard's localized lines and switches his gaze between two facing components. Update
 * reads the conversation's enabled state as the sign of a talk: while it is on he faces the hero,
 * otherwise his target object.
 */
#include "game/story/Guard.h"

#include <iterator>
#include <vector>

#include "engine/core/Transform.h"
#include "game/core/text/LanguageManager.h"
#include "game/monsters/ObjectAlwaysFacesHero.h"
#include "game/monsters/ObjectAlwaysFacesObject.h"
#include "game/story/Conversation.h"

namespace game {

void Guard::Start() {
  if (!conversation) return;
  constexpr const char* kLines[] = {"Guard_ItsDangerousOutThere",
                                    "Guard_IHopeYouKnowHowToUseYourShield", "Guard_AndRemember"};
  std::vector<ConversationSentence>& lines = conversation->sentences;
  // Bounded by both lists: a conversation with two sentences gets the first two lines, and further
  // sentences keep their words.
  for (size_t i = 0; i < std::size(kLines) && i < lines.size(); ++i) {
    lines[i].words = LanguageManager::GetString(kLines[i]);
  }
}

void Guard::CreateFakeObjectToLookAt() {
  engine::Transform* parent = transform()->parent();
  // Shares the guard's parent rather than hanging on the guard himself, so turning him doesn't
  // move the target.
  engine::GameObject* fake =
      engine::GameObject::Create("Gaurd's Fake Object", parent ? parent->gameObject() : nullptr);
  fake->transform()->SetPosition(transform()->position() +
                                 engine::Vector3(kFakeObjectOffset, 0.0f, 0.0f));
  fakeObject = fake;
  if (objectAlwaysFacesObject) objectAlwaysFacesObject->targetObject = fake;
}

void Guard::Update() {
  if (!conversation) return;
  ObjectAlwaysFacesObject* staring = objectAlwaysFacesObject.get();
  if (!staring) return;
  // The switches are made only when the state changes, with staring's own enabled flag as the
  // memory.
  if (!conversation->enabled()) {
    if (!staring->enabled()) {
      staring->SetEnabled(true);
      if (objectAlwaysFacesHero) objectAlwaysFacesHero->SetEnabled(false);
    }
  } else if (staring->enabled()) {
    staring->SetEnabled(false);
    if (objectAlwaysFacesHero) objectAlwaysFacesHero->SetEnabled(true);
  }
}

}  // namespace game
