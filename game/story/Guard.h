#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/story/NPC.h"

namespace game {

class Conversation;
class ObjectAlwaysFacesHero;
class ObjectAlwaysFacesObject;

// The tireless guard at the foot of the town: he stares at what he guards and turns to a hero
// only while they talk. Every talk replays his three lines.
class Guard : public NPC {
  ENGINE_COMPONENT(Guard)

 public:
  // The object he stares at when there is no pile of remains: this far to his right.
  static constexpr float kFakeObjectOffset = 1.0f;

  engine::Ref<Conversation> conversation;
  engine::Ref<ObjectAlwaysFacesObject> objectAlwaysFacesObject;
  engine::Ref<ObjectAlwaysFacesHero> objectAlwaysFacesHero;
  engine::Ref<engine::GameObject> fakeObject;

  void CreateFakeObjectToLookAt();

  void Start() override;
  void Update() override;
};

}  // namespace game
