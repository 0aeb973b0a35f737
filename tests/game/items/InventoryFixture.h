#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/input/KeyCode.h"
#include "engine/render/ScreenText.h"
#include "engine/scene/Resources.h"
#include "game/core/PoolManager.h"
#include "game/core/TemplatePaths.h"
#include "game/hud/FloatingText.h"
#include "game/items/Consumable.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/items/Weapon2.h"
#include "game/items/WeaponWheel.h"
#include "tests/game/items/AxeFixture.h"

namespace gametest {

// The axe tests' hero in the town, with helpers that hand it items as the chests do and read
// back what it carries.
class InventoryTest : public AxeTest {
 protected:
  using AxeTest::AxeTest;
  static constexpr int kPrevItemKey = engine::KeyCode::UpArrow;
  static constexpr int kNextItemKey = engine::KeyCode::DownArrow;

  game::Inventory& inventory() { return *hero().inventory; }
  game::WeaponWheel& wheel() { return *game::MyUI::GetUI()->weaponWheel; }

  // A weapon of the template at `path` with the given rarity, handed over.
  game::InventoryItem* GiveWeapon(const char* path, int rarity) { return Give(Make(path, rarity)); }

  // A weapon made from nothing but a tag, for kinds without a template of their own.
  game::InventoryItem* GivePlainWeapon(const std::string& tag, int rarity) {
    engine::GameObject* go = engine::GameObject::Create(tag);
    go->SetTag(tag);
    go->AddComponent<game::Weapon2>();
    go->AddComponent<game::EquipmentAttributes>()->rarity = rarity;
    return Give(go);
  }

  game::Consumable* GivePotion(const char* path) {
    engine::GameObject* kept = inventory().AddItemToInventory(
        engine::Instantiate(engine::Resources::Load(path))->GetComponent<game::InventoryItem>());
    return kept ? kept->GetComponent<game::Consumable>() : nullptr;
  }

  static engine::GameObject* Make(const char* path, int rarity) {
    engine::GameObject* go = engine::Instantiate(engine::Resources::Load(path));
    auto* attributes = go->GetComponent<game::EquipmentAttributes>();
    if (!attributes) attributes = go->AddComponent<game::EquipmentAttributes>();
    attributes->rarity = rarity;
    return go;
  }

  game::InventoryItem* Give(engine::GameObject* go) {
    engine::GameObject* kept =
        inventory().AddItemToInventory(go->GetComponent<game::InventoryItem>());
    return kept ? kept->GetComponent<game::InventoryItem>() : nullptr;
  }

  // "Axe5" for a rarity-5 axe, "HealthPotion" for a potion stack.
  std::vector<std::string> Carried() {
    std::vector<std::string> names;
    for (const engine::Ref<game::InventoryItem>& item : inventory().items) {
      if (!item) {
        names.push_back("<gone>");
        continue;
      }
      const auto* attributes = item->GetComponent<game::EquipmentAttributes>();
      names.push_back(item->gameObject()->tag() +
                      (attributes ? std::to_string(attributes->rarity) : std::string()));
    }
    return names;
  }

  // Empties the pack and the wheel, so a test starts from nothing in hand.
  void EmptyThePack() {
    for (const engine::Ref<game::InventoryItem>& item : inventory().items) {
      if (!item) continue;
      wheel().RemoveInventoryItemFromWheel(item.get());
      engine::Object::Destroy(item->gameObject());
    }
    inventory().items.clear();
    inventory().equippedItem = nullptr;
    harness().Step();
  }

  void Tap(int key) {
    harness().KeyDown(key);
    harness().Step();
    harness().KeyUp(key);
    harness().Step();
  }

  std::string Held() {
    game::InventoryItem* item = inventory().equippedItem.get();
    return item ? item->gameObject()->tag() : std::string();
  }

  // Whether a floating text with these words is showing.
  static bool FloatingTextShows(const std::string& words) {
    for (engine::Transform* child : game::PoolManager::Global->transform()->children()) {
      const auto* t = child->gameObject()->GetComponent<game::FloatingText>();
      if (t && child->gameObject()->activeSelf() && t->text && t->text->text() == words) {
        return true;
      }
    }
    return false;
  }
};

}  // namespace gametest
