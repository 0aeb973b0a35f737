/*
 * Checks what happens when the hero puts on a garment: it is filed in the equipment manager's
 * lists, replaces the piece worn before, gains an outline and may hide the hair. The pieces are
 * built from bare objects instead of templates, so each test decides their names and rarities.
 * Equip does the work, and the tests then read the hero and his lists.
 */
#include "game/items/Garment.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "game/core/TemplatePaths.h"
#include "game/core/gore/SpriteHitFlasher.h"
#include "game/core/hero/Hero.h"
#include "game/items/EquipmentAttributes.h"
#include "game/items/EquipmentManager.h"
#include "game/items/Hair.h"
#include "game/items/Hat.h"
#include "game/items/Outfit.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

class GarmentTest : public gametest::GameSceneTest {
 protected:
  void SetUp() override {
    StartGameScene();
    harness().Step(2);
    hero_ = Hero1();
    ASSERT_NE(hero_, nullptr);
  }

  template <class T>
  T* Piece(const std::string& name, int rarity) {
    engine::GameObject* go = engine::GameObject::Create(name);
    // The renderer and the attributes go on before the garment, so they are already there for it
    // to find.
    go->AddComponent<engine::SpriteRenderer>()->SetSprite(
        engine::Sprite::Rectangle({0.5f, 0.5f}, engine::Color::white()));
    go->AddComponent<game::EquipmentAttributes>()->rarity = rarity;
    return go->AddComponent<T>();
  }

  // Gives the rarities in list order, unsorted, since the order is what the test checks.
  std::vector<int> HatRarities() {
    std::vector<int> rarities;
    for (const auto& hat : hero_->em->hats) {
      rarities.push_back(hat->GetComponent<game::EquipmentAttributes>()->rarity);
    }
    return rarities;
  }

  game::Hero* hero_ = nullptr;
};

TEST_F(GarmentTest, AnOutfitWornTwiceIsFiledOnceAndOutlinedOnce) {
  auto* outfit = Piece<game::Outfit>("Robe", 3);
  // The hero may own outfits from the start, so the count is compared with this one.
  const size_t owned = hero_->em->outfits.size();
  outfit->Equip(hero_);
  outfit->Equip(hero_);
  EXPECT_EQ(hero_->em->outfits.size(), owned + 1);
  EXPECT_EQ(hero_->outfit.get(), outfit);
  harness().Step();
  std::vector<std::string> copies;
  for (engine::Transform* child : outfit->transform()->children()) {
    copies.push_back(child->gameObject()->name());
  }
  EXPECT_EQ(copies, (std::vector<std::string>{"Robe(Clone) North", "Robe(Clone) South",
                                              "Robe(Clone) East", "Robe(Clone) West"}));
  ASSERT_NE(outfit->north.get(), nullptr);
  EXPECT_NEAR(outfit->north->transform()->localPosition().y, game::Garment::kOutlineNudge, 1e-6f);
  EXPECT_EQ(outfit->north->gameObject()->GetComponent<game::Garment>(), nullptr)
      << "a copy is only a picture";
  ASSERT_NE(outfit->spriteHitFlasher.get(), nullptr);
  // The garment's own sprite and its four outline copies make 5; an outline made twice would give
  // more.
  EXPECT_EQ(outfit->spriteHitFlasher->spriteDatas.size(), 5u);
}

TEST_F(GarmentTest, HatsAreFiledByRarityAfterEqualOnes) {
  // The hero's starting hats would mix with the expected order. The list runs from high rarity to
  // low: a second 3 goes behind the first, and a 4 then lands between the 5 and both of them.
  hero_->em->hats.clear();
  for (int rarity : {5, 3}) Piece<game::Hat>("Hat" + std::to_string(rarity), rarity)->Equip(hero_);
  ASSERT_EQ(HatRarities(), (std::vector<int>{5, 3}));
  auto* newThree = Piece<game::Hat>("NewThree", 3);
  newThree->Equip(hero_);
  EXPECT_EQ(HatRarities(), (std::vector<int>{5, 3, 3}));
  // The rarities of the two threes look alike, so only the pointer shows that the newcomer stands
  // last.
  EXPECT_EQ(hero_->em->hats[2].get(), newThree);
  Piece<game::Hat>("Four", 4)->Equip(hero_);
  EXPECT_EQ(HatRarities(), (std::vector<int>{5, 4, 3, 3}));
  EXPECT_FALSE(newThree->gameObject()->activeSelf()) << "the hat worn before comes off";
}

TEST_F(GarmentTest, AHatThatHidesHairHidesItUntilAnotherHatIsWorn) {
  ASSERT_NE(hero_->hair.get(), nullptr);
  auto* helm = Piece<game::Hat>("Helm", 2);
  helm->hideHair = true;
  helm->Equip(hero_);
  EXPECT_FALSE(hero_->hair->gameObject()->activeSelf());
  // This hat leaves hideHair as it was created, and wearing it must undo what the helm did.
  Piece<game::Hat>("Cap", 2)->Equip(hero_);
  EXPECT_TRUE(hero_->hair->gameObject()->activeSelf());
}

TEST_F(GarmentTest, OnlyShieldsAreFiledByAcquireEquipment) {
  // A bare object without any garment or shield component, so it must be turned away with a log
  // line.
  engine::GameObject* stone = engine::GameObject::Create("Stone");
  hero_->em->AcquireEquipment(stone);
  EXPECT_TRUE(harness().LogContains("Stone is not an Outfit, Hat, nor Shield."));
}

}  // namespace
