/*
 * Drives a waypoint trip from key press to arrival between the town's pad A and a pad built by
 * hand in a distant room. The pad is first linked by a direct trigger call, then the hero is stood
 * on a linked pad and E is tapped, and the clock is advanced to look at the stages of the trip.
 * Besides both directions of travel, the tests cover a press with no second pad and a second pad
 * that was destroyed. In these last two cases the hero must stay in the town.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/time/Time.h"
#include "game/core/Tags.h"
#include "game/core/hero/HeroIsWaypointing.h"
#include "game/dungeon/LevelCreator.h"
#include "game/dungeon/LevelCreatorRoom.h"
#include "game/dungeon/LevelCreatorState.h"
#include "game/dungeon/RoomCreator.h"
#include "game/dungeon/Waypoint.h"
#include "game/dungeon/WaypointManager.h"
#include "game/hud/BigBlackScreenOverlay.h"
#include "tests/game/core/GameSceneFixture.h"

namespace {

constexpr int kKeyE = 101;
// Arriving heroes stand this far below the pad's cell.
constexpr float kArrivalDrop = 0.25f;

// The town with its pad A, and a far pad in a room of its own that the hero can touch.
class WaypointTeleportTest : public gametest::GameSceneTest {
 protected:
  void SetUp() override {
    StartGameScene();
    lc_ = &BuildTheTown();
    hero_ = Hero1();
    pads_ = UI()->waypointManager.get();
    ASSERT_NE(pads_, nullptr);
    ASSERT_NE(pads_->waypointA.get(), nullptr);
    town_ = lc_->currentLevelContainer.get();
  }

  // A pad in a new, hidden room at the cell (x, 0).
  game::Waypoint* FarPad(float cellX) {
    // The room is built without the level creator, so it has to be entered in roomsCreated by
    // hand.
    auto* room = engine::GameObject::Create("FarRoom")->AddComponent<game::LevelCreatorRoom>();
    lc_->roomsCreated.emplace_back(room);
    // Cells become world units by multiplying with the scale: cell -60 lies at x = -60 * scale.
    const engine::Vector3 at{cellX * lc_->scale, 0.0f, 0.0f};
    engine::GameObject* go =
        engine::Instantiate(engine::Resources::Load("Prefabs/LevelCreator/Waypoint"), at,
                            engine::Quaternion::identity(), room->transform());
    auto* pad = go->GetComponent<game::Waypoint>();
    // The spawn point is kept in cells, not world units, so it takes cellX without the scale.
    pad->heroSpawnVector = {cellX, 0.0f};
    // The cell below the pad is floor.
    engine::GameObject* floor = engine::GameObject::Create("Floor", room->gameObject());
    floor->SetTag(game::tags::kBlock);
    floor->transform()->SetPosition(at - engine::Vector3(0.0f, lc_->scale, 0.0f));
    // The block is three cells wide and one high. Its centre is one cell below the pad, so its top
    // edge is half a cell below the pad's centre and the arriving hero has ground under him.
    floor->AddComponent<engine::BoxCollider2D>()->SetSize({lc_->scale * 3.0f, lc_->scale});
    harness().Step(1);
    return pad;
  }

  // The hero touches the pad while its room is the current one, as on a visit.
  void Touch(game::Waypoint* pad) {
    engine::GameObject* was = lc_->currentLevelContainer.get();
    // The container is switched for the length of the call so that the link is made to the far
    // pad's own room, then put back so that the hero is still in the town when the trip starts.
    lc_->currentLevelContainer = pad->transform()->parent()->gameObject();
    // The trigger is called directly, so the hero need not be moved to the far room to link its
    // pad.
    pad->ProcessTrigger(*hero_->GetComponent<engine::BoxCollider2D>());
    lc_->currentLevelContainer = was;
  }

  void StandOn(const game::Waypoint& pad) {
    const engine::Vector3 at = pad.transform()->position();
    hero_->transform()->SetPosition(at);
    if (hero_->thisRigidbody2D) hero_->thisRigidbody2D->SetPosition({at.x, at.y});
    harness().Step(2);
  }

  static float HeroAlpha(const game::Hero& hero) {
    const auto* body = hero.GetComponentInChildren<engine::SpriteRenderer>();
    return body ? body->color().a : -1.0f;
  }

  game::LevelCreator* lc_ = nullptr;
  game::Hero* hero_ = nullptr;
  game::WaypointManager* pads_ = nullptr;
  engine::GameObject* town_ = nullptr;
};

TEST_F(WaypointTeleportTest, FromPadAThePartyFadesOutAndArrivesOnPadB) {
  game::Waypoint* far = FarPad(-60.0f);
  Touch(far);
  ASSERT_EQ(pads_->waypointB.get(), far);
  engine::GameObject* farRoom = far->transform()->parent()->gameObject();

  StandOn(*pads_->waypointA);
  harness().TapKey(kKeyE);
  auto* travel = hero_->GetComponent<game::HeroIsWaypointing>();
  // These checks come straight after the tap: the trip must already have begun, with the hero
  // marked as travelling and the far pad set as his destination.
  EXPECT_TRUE(travel->enabled());
  EXPECT_TRUE(travel->isDeparting);
  EXPECT_TRUE(hero_->isWaypointing);
  EXPECT_EQ(lc_->state, game::LevelCreatorState::CreatingLevel);
  EXPECT_EQ(hero_->soulPassagePoint.get(), far->gameObject());

  // The trip is sampled at 1.0, 1.9 and 2.5 seconds after the tap: first the hero has faded, then
  // the screen is more than half black, and at last the rooms have been exchanged.
  harness().StepSeconds(1.0f);
  EXPECT_LT(HeroAlpha(*hero_), 0.05f) << "swirled away";
  harness().StepSeconds(0.9f);
  EXPECT_GT(UI()->bigBlackScreenOverlay->alpha(), 0.5f) << "the screen goes black after the swirl";

  harness().StepSeconds(0.6f);
  EXPECT_EQ(lc_->currentLevelContainer.get(), farRoom);
  EXPECT_FALSE(town_->activeSelf());
  const engine::Vector3 at = hero_->transform()->position();
  EXPECT_NEAR(at.x, -60.0f * lc_->scale, 0.3f);
  // The far cell has y = 0, so the hero is expected at about -0.25, within half a unit.
  EXPECT_NEAR(at.y, -kArrivalDrop, 0.5f);
  EXPECT_FALSE(travel->isDeparting) << "arrival fade";
  EXPECT_FALSE(hero_->isWaypointing);
  EXPECT_GT(hero_->timeFinishedWaypointing, 0.0f);
}

TEST_F(WaypointTeleportTest, FromPadBThePartyReturnsToTown) {
  game::Waypoint* far = FarPad(-60.0f);
  Touch(far);
  StandOn(*pads_->waypointA);
  harness().TapKey(kKeyE);
  // The trip is over by 2.5 seconds in the test above, so 3.5 seconds leave a full second to
  // spare.
  harness().StepSeconds(3.5f);
  ASSERT_NE(lc_->currentLevelContainer.get(), town_);

  harness().StepSeconds(0.6f);  // past the arrival grace
  StandOn(*far);
  harness().TapKey(kKeyE);
  harness().StepSeconds(3.5f);
  EXPECT_EQ(lc_->currentLevelContainer.get(), town_);
  const engine::Vector2 a = pads_->waypointA->heroSpawnVector;
  EXPECT_NEAR(hero_->transform()->position().x, a.x * lc_->scale, 0.3f);
}

TEST_F(WaypointTeleportTest, WithOnlyPadANothingHappens) {
  StandOn(*pads_->waypointA);
  harness().TapKey(kKeyE);
  // The component exists on the hero even without a trip, so its enabled flag is what shows that
  // none began.
  EXPECT_FALSE(hero_->GetComponent<game::HeroIsWaypointing>()->enabled());
  harness().StepSeconds(3.0f);
  EXPECT_EQ(lc_->currentLevelContainer.get(), town_);
}

TEST_F(WaypointTeleportTest, APadDestroyedWithItsRoomUnlinksIt) {
  game::Waypoint* far = FarPad(-60.0f);
  Touch(far);
  engine::Object::Destroy(far->transform()->parent()->gameObject());
  // One step lets the destruction take effect before the link is read.
  harness().Step(1);
  EXPECT_FALSE(pads_->waypointB);
  StandOn(*pads_->waypointA);
  harness().TapKey(kKeyE);
  harness().StepSeconds(3.0f);
  EXPECT_EQ(lc_->currentLevelContainer.get(), town_);
}

}  // namespace
