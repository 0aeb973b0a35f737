/*
 * Moves the head between two heights in alternating eased legs, and rests while it is out of view.
 * Coming into view wakes it, unless it belongs to a slain boss, and also tries to set up the
 * hand-over scene. That attempt is repeated at each appearance until the story allows it and a
 * scene exists.
 */
#include "game/story/RhinoCatHead.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/PrefabMaster.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/HomeTownManager.h"
#include "game/dungeon/LevelCreator.h"
#include "game/hud/MyUI.h"
#include "game/story/Conversation.h"
#include "game/story/GiveLaxativeToBiggunsCC.h"
#include "game/story/GoGetLaxativeFromTownCC.h"
#include "game/story/RhinoCat.h"
#include "game/story/RhinoCatBoss.h"

namespace game {

void RhinoCatHead::Start() {
  hero = Hero::GetHero();
  // Needed before the first Update, as it creates the timer. With isMovingUp false by default, the
  // first leg goes up.
  ChangeDirection();
  const auto* look = GetComponent<engine::SpriteRenderer>();
  if (look && !look->isVisible()) SetEnabled(false);
}

void RhinoCatHead::ChangeDirection() {
  isMovingUp = !isMovingUp;
  // A fresh timer for each leg; at half a second per leg a full bob takes one second.
  ssh = SmoothStepHelper::CreateWithDuration(duration);
}

void RhinoCatHead::Update() {
  const float p = ssh.GetPercentage();
  // Each leg starts at the height where the other ends, so the head does not jump when the
  // direction changes.
  const float y = isMovingUp ? engine::Mathf::SmoothStep(yDown, yUp, p)
                             : engine::Mathf::SmoothStep(yUp, yDown, p);
  engine::Vector3 at = transform()->localPosition();
  at.y = y;
  transform()->SetLocalPosition(at);
  if (ssh.IsDone()) ChangeDirection();
}

void RhinoCatHead::OnBecameInvisible() {
  SetEnabled(false);
}

bool RhinoCatHead::CatMayMove() const {
  const RhinoCatBoss* boss = mrBigguns ? mrBigguns->GetComponent<RhinoCatBoss>() : nullptr;
  // The talking cat has no boss component and may move; a boss may only while alive, so the head
  // Slay stilled stays still.
  return !boss || boss->isAlive;
}

void RhinoCatHead::OnBecameVisible() {
  if (!hero) hero = Hero::GetHero();
  if (CatMayMove()) SetEnabled(true);
  PrepareHandOverScene();
}

void RhinoCatHead::PrepareHandOverScene() {
  RhinoCat* cat = mrBigguns.get();
  // The stored scene marks the work as done, so coming into view again makes no second copy.
  if (!cat || cat->GetComponent<RhinoCatBoss>() || cat->giveLaxativeToBiggunsCC) return;
  MyUI* ui = hero ? hero->ui.get() : nullptr;
  const HomeTownManager* story = ui ? ui->homeTownManager.get() : nullptr;
  // Reaching the story proves hero and ui non-null, which the lines below rely on.
  if (!story || !story->biggunsNeedsLaxative || !story->heroHasLaxativeForBigguns) return;
  PrefabMaster* prefabs =
      ui->prefabMaster ? ui->prefabMaster.get() : PrefabMaster::GetPrefabMaster();
  GiveLaxativeToBiggunsCC* prefab = prefabs ? prefabs->giveLaxativeToBiggunsCC() : nullptr;
  if (!prefab) return;
  engine::GameObject* copy = engine::Instantiate(prefab->gameObject());
  auto* scene = copy->GetComponent<GiveLaxativeToBiggunsCC>();
  cat->giveLaxativeToBiggunsCC = scene;

  engine::GameObject* request = engine::GameObject::FindWithTag(tags::kGoGetLaxativeFromTownCC);
  // The earlier request scene knows the lady and her cage, and the new scene takes both from it.
  const auto* asked = request ? request->GetComponent<GoGetLaxativeFromTownCC>() : nullptr;
  if (!asked || !scene) return;
  scene->ladyA = asked->ladyA;
  scene->humanCage = asked->humanCage;
  scene->mrBigguns = cat;
  if (LevelCreator* rooms =
          hero->levelCreator ? hero->levelCreator.get() : LevelCreator::Global.get()) {
    rooms->AddToCurrentLevel(copy);
  }
  // Now the hero can talk to him, which starts the hand-over.
  if (Conversation* talk = cat->conversation.get()) {
    if (auto* collider = talk->GetComponent<engine::Collider2D>()) collider->SetEnabled(true);
  }
}

}  // namespace game
