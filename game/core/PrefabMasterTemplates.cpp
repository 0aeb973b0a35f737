/*
 * Generates the PrefabMaster accessors from one shared list, so adding an entry there defines its
 * accessor here. Each accessor looks up its template by constant, and the component form answers
 * null when the template is missing.
 */
#include "game/core/PrefabMaster.h"

#include "game/core/TemplatePaths.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/story/CutsceneController.h"
#include "game/story/GiveLaxativeToBiggunsCC.h"
#include "game/story/HeroGotLaxativeCC.h"

namespace game {
namespace {

// The named component of the template at the path; none without the template.
template <class T>
T* ComponentOf(engine::GameObject* prefab) {
  return prefab ? prefab->GetComponent<T>() : nullptr;
}

}  // namespace

// Path entries expand to nothing because they have no accessor, but the list macro still needs
// something to call for them.
#define GAME_TEMPLATE_PATH(constant, path)
#define GAME_TEMPLATE_ACCESSOR(constant, accessor, path) \
  engine::GameObject* PrefabMaster::accessor() const {   \
    return Template(templates::constant);                \
  }
#define GAME_TEMPLATE_COMPONENT(constant, accessor, Type, path) \
  Type* PrefabMaster::accessor() const {                        \
    return ComponentOf<Type>(Template(templates::constant));    \
  }
GAME_TEMPLATE_LIST(GAME_TEMPLATE_PATH, GAME_TEMPLATE_ACCESSOR, GAME_TEMPLATE_COMPONENT)
#undef GAME_TEMPLATE_COMPONENT
#undef GAME_TEMPLATE_ACCESSOR
#undef GAME_TEMPLATE_PATH

}  // namespace game
