/*
 * Keeps the room's list of on-screen decals in step with the visibility callbacks and hands the
 * decal to a fader when it has to go. Until Init supplies a room, the callbacks do nothing.
 */
#include "game/core/gore/Decal.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "game/core/gore/DecalFader.h"
#include "game/dungeon/LevelCreatorRoom.h"

namespace game {

void Decal::Init(LevelCreatorRoom* newRoom) {
  room = newRoom;
  SetEnabled(true);
}

void Decal::FadeOut() {
  // A repeated call must not add a second fader.
  if (isFadingOut) return;
  isFadingOut = true;
  gameObject()->AddComponent<DecalFader>();
}

void Decal::OnBecameVisible() {
  if (isFadingOut || !room) return;
  std::vector<engine::Ref<Decal>>& listed = room->decals;
  // The list holds a decal at most once, or the room's count would come out too high.
  if (std::find(listed.begin(), listed.end(), engine::Ref<Decal>(this)) != listed.end()) return;
  listed.emplace_back(this);
}

void Decal::OnBecameInvisible() {
  if (isFadingOut || !room) return;
  std::erase(room->decals, engine::Ref<Decal>(this));
}

void Decal::DumpFields(engine::Fields& fields) const {
  fields.Add("hasRoom", static_cast<bool>(room));
  fields.Add("isFadingOut", isFadingOut);
}

const engine::MethodTable& Decal::Methods() const {
  static const engine::MethodTable t(engine::Behaviour::Methods(),
                                     {engine::Method("FadeOut", &Decal::FadeOut)});
  return t;
}

}  // namespace game
