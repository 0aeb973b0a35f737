/*
 * Walks a new player through the controls one instruction at a time and records when the lesson is
 * finished. Start schedules BeginTutorial, which resets the counters, builds the texts for the
 * current input and enables the component. From then on LateUpdate asks StepDone whether the
 * current step is complete and advances to the next text. The last real step schedules
 * BeginFadingOut, and the end of that fade saves the finished key. The variable position ties it
 * together: it picks both the text shown and the test applied.
 */
#include "game/core/Tutorial.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/RectTransform.h"
#include "engine/render/ScreenText.h"
#include "engine/render/UIText.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "game/core/GameInfo.h"
#include "game/core/PoolManager.h"
#include "game/core/Tags.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/PlayerPrefsManager.h"
#include "game/core/saves/PrefKeys.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/dungeon/BigRoomText.h"
#include "game/hud/FloatingText.h"
#include "game/hud/MyUI.h"
#include "game/input/EditControls.h"
#include "game/input/HeroInput.h"
#include "game/input/HeroInputOption.h"
#include "game/input/LocalCoopSetupInputType.h"
#include "game/input/MimAction.h"
#include "game/input/MobileButtonArea.h"
#include "game/input/MobileMovementArea.h"
#include "game/input/UserInput.h"
#include "game/items/Inventory.h"
#include "game/items/InventoryItem.h"
#include "game/items/WeaponWheel.h"
#include "game/menu/MassiveGui.h"
#include "game/progression/YouHaveDied.h"

namespace game {
namespace {

// Steps whose tests differ from the plain press counts.
constexpr int kMoveStep = 0;
// These numbers must match the order in which BuildInstructions adds its texts, because position
// indexes both.
constexpr int kJumpStep = 1;
constexpr int kBlockStep = 2;
constexpr int kAttackStep = 3;
constexpr int kSwitchStep = 4;
constexpr int kInventoryStep = 5;
constexpr int kWheelStep = 6;
constexpr int kJumpsNeeded = 5;
constexpr int kTouchShieldTogglesNeeded = 2;
constexpr float kBlockSecondsNeeded = 1.0f;
constexpr int kAttacksNeeded = 4;
constexpr int kSwitchesNeeded = 4;
// A phone this short gets the shield text without its opening line break.
constexpr int kShortScreenHeight = 800;

std::string S(const char* id) {
  return LanguageManager::GetString(id);
}

Hero* HeroOf(const MyUI* ui) {
  return ui ? ui->hero.get() : nullptr;
}

bool FireTV() {
  return engine::GameObject::FindWithTag(tags::kIsAmazonFireTv) != nullptr;
}

// Falls back to one hero when the hero, its UI or the game record is absent, which selects the
// longer, single-player list of steps.
size_t HeroCount(const Hero* h) {
  const GameInfo* record = h && h->ui && h->ui->gameInfo ? h->ui->gameInfo.get() : nullptr;
  return record ? record->heroes.size() : 1;
}

// The name of the hero's control for an action, in the highlight colour.
std::string Button(Hero* h, MimAction action) {
  const HeroInputOption* binding = h ? h->input.Binding(action) : nullptr;
  const std::string name = binding ? binding->GetDisplayName(h) : std::string();
  return std::string("<color=#") + Tutorial::blueColor + ">" + name + "</color>";
}

// Tests only that the touch button area exists, so it can be true while a controller is in use.
bool TouchControls(const Hero* h) {
  return h && h->mobileButtonArea;
}

// The narrower touch test of the step checks.
bool PlayingByTouch(const Hero* h) {
  return TouchControls(h) && h->mobileInputType == MobileInputType::Touch;
}

}  // namespace

void Tutorial::Awake() {
  ShowPanel(false);
}

void Tutorial::Start() {
  // Keeps LateUpdate from running until BeginTutorial has built the texts and enabled the
  // component again.
  SetEnabled(false);
  // Only the key's presence counts, not its value.
  if (engine::PlayerPrefs::HasKey(PrefKeys::FinishedTutorial.key)) return;
  Invoke("BeginTutorial", kStartDelay);
}

const engine::MethodTable& Tutorial::Methods() const {
  static const engine::MethodTable table{
      engine::Method("BeginTutorial", &Tutorial::BeginTutorial),
      engine::Method("BeginFadingOut", &Tutorial::BeginFadingOut),
  };
  return table;
}

std::string Tutorial::ReplaceColors(std::string text) {
  text = ReplaceAll(std::move(text), "%COLOR_ON%", std::string("<color=#") + blueColor + ">");
  return ReplaceAll(std::move(text), "%COLOR_OFF%", "</color>");
}

void Tutorial::ShowPanel(bool on) {
  if (canvasContainer && canvasContainer->activeSelf() != on) canvasContainer->SetActive(on);
  // The panel and the room's big title share the upper middle of the screen: the panel, which
  // waits on the player, takes it.
  const MyUI* root = ui.get();
  // LateUpdate repeats this call while the panel is up, so a title that appears later is told to
  // give way too.
  if (on && root && root->bigRoomText) root->bigRoomText->GiveWay();
}

// Compares the panel's screen rectangle with that of each active, non-empty floating text, in both
// the UI's own pool and the global one. A hidden panel reports no overlap, so it must be shown
// before this is asked.
bool Tutorial::FloatingTextUnderPanel() const {
  if (!canvasContainer || !canvasContainer->activeInHierarchy()) return false;
  const auto* frame = canvasContainer->GetComponent<engine::RectTransform>();
  if (!frame) return false;
  const engine::Rect panel = frame->GetScreenRect();
  const engine::Camera* camera = engine::Camera::main();
  const MyUI* root = ui.get();
  for (const PoolManager* pool :
       {root ? root->poolManager.get() : nullptr, PoolManager::Global.get()}) {
    if (!pool) continue;
    // The texts in flight hang under their pool; the idle ones are switched off.
    for (const engine::Transform* child : pool->transform()->children()) {
      const FloatingText* text = child->gameObject()->GetComponent<FloatingText>();
      if (!text || !text->gameObject()->activeInHierarchy() || !text->thisGuiText) continue;
      if (text->thisGuiText->text().empty()) continue;
      engine::Rect reach = text->thisGuiText->GetPixelRect();
      // Where it will be by the time the panel has faded, at the speed it rises now (it only
      // slows down from here).
      if (camera && text->anchor && text->anchorRigidbody2D) {
        const engine::Vector3 now = text->anchor->transform()->position();
        const engine::Vector2 v = text->anchorRigidbody2D->velocity() * kGiveWaySeconds;
        const engine::Vector3 soon = now + engine::Vector3(v.x, v.y, 0.0f);
        const engine::Vector3 shift =
            camera->WorldToScreenPoint(soon) - camera->WorldToScreenPoint(now);
        // Joins the present and future rectangles so the whole path is covered. A text spanning y
        // 100 to 120 that will rise by 50 pixels is tested as 100 to 170.
        reach = engine::Rect::MinMax(std::min(reach.xMin(), reach.xMin() + shift.x),
                                     std::min(reach.yMin(), reach.yMin() + shift.y),
                                     std::max(reach.xMax(), reach.xMax() + shift.x),
                                     std::max(reach.yMax(), reach.yMax() + shift.y));
      }
      if (panel.Overlaps(reach)) return true;
    }
  }
  return false;
}

// Fades the panel out while a floating text is under it and back in afterwards. The result is
// multiplied by fadeAlpha, so this fade and the closing one can overlap without either overriding
// the other. Unscaled time keeps the speed independent of the game's time scale.
void Tutorial::StepAsideForFloatingTexts(float fadeAlpha) {
  const float now = engine::Time::unscaledTime();
  if (FloatingTextUnderPanel()) lastFloatingTextUnderPanel = now;
  // The panel stays aside for kGiveWayHold after the last overlap, so short gaps between texts
  // don't make it flicker. A negative stamp means no overlap has been seen since the tutorial
  // began.
  const bool aside =
      lastFloatingTextUnderPanel >= 0.0f && now - lastFloatingTextUnderPanel < kGiveWayHold;
  // A frame lasting a tenth of kGiveWaySeconds moves the alpha by 0.1, so a full fade takes
  // kGiveWaySeconds.
  const float step = engine::Time::unscaledDeltaTime() / kGiveWaySeconds;
  giveWayAlpha = aside ? std::max(0.0f, giveWayAlpha - step) : std::min(1.0f, giveWayAlpha + step);
  if (canvasGroup) canvasGroup->SetAlpha(fadeAlpha * giveWayAlpha);
}

// Also serves as a restart from LateUpdate, so progress left from an earlier run has to be cleared
// here. A new progress field needs its reset in this list.
void Tutorial::BeginTutorial() {
  position = 0;
  hasPressedA = false;
  hasPressedD = false;
  inventoryHasBeenShown = false;
  fadingOut = false;
  mobileShieldToggles = 0;
  spacebarPresses = 0;
  leftClicks = 0;
  upDownPresses = 0;
  rightClickStartTime = 0.0f;
  rightClickEndTime = 0.0f;
  rightClickTotalTime = 0.0f;
  ssh = {};
  giveWayAlpha = 1.0f;
  lastFloatingTextUnderPanel = -1.0f;
  const Hero* h = HeroOf(ui.get());
  // Remembered so that LateUpdate can notice a change of input and start over with matching texts.
  mobileInputType = h ? h->mobileInputType : MobileInputType::None;
  BuildInstructions();
  UpdateText();
  ShowPanel(true);
  SetEnabled(true);
  if (canvasGroup) canvasGroup->SetAlpha(1.0f);
  hasStarted = true;
}

// Leaves the finished key alone: only a completed fade writes it, so a tutorial cut short can
// begin again at a later Start.
void Tutorial::EndTutorial() {
  ShowPanel(false);
  SetEnabled(false);
}

void Tutorial::Advance() {
  ++position;
  UpdateText();
}

// Run by name after kFadeDelay, which leaves the closing text at full strength for that long.
void Tutorial::BeginFadingOut() {
  fadingOut = true;
  ssh = SmoothStepHelperRealTime::CreateWithDuration(kFadeSeconds);
}

// Builds one of three lists, each ending in the closing text: five entries for touch, seven for
// two or more heroes, eight for a single hero. StepDone must schedule the fade on the step just
// before that last entry, so a change in a list's length needs a matching change there.
void Tutorial::BuildInstructions() {
  instructions.clear();
  Hero* h = HeroOf(ui.get());
  const bool controller = h && h->mobileInputType == MobileInputType::Controller;
  const std::string gap = "  ";
  const std::string allSet = S("Tutorial_GreatYoureAllSet") + gap + S("Tutorial_GoodLuck");
  // A controller on a touch device gets the button texts instead.
  if (TouchControls(h) && !controller) {
    const bool tall = engine::Screen::height() > kShortScreenHeight;
    instructions = {
        ReplaceColors(S("Tutorial_WelcomeToAshcrondel") + gap +
                      S("Tutorial_ToMoveRollYourLeftThumbSideToSide")),
        ReplaceColors(S("Tutorial_ToJumpTapJump") + gap +
                      S("Tutorial_YouCanJumpRepeatedlyInMidAir")),
        ReplaceColors(S("Tutorial_BlockingEnemyAttacksIsImportant") + (tall ? gap : "") +
                      S("Tutorial_ToToggleYourShieldTapTheShieldButtonArea")),
        ReplaceColors(S("Tutorial_LastlyToAttackOrUseAnItemTapAttack")),
        allSet,
    };
    return;
  }
  const bool keyboard =
      h && h->GetPlayerInputType() == LocalCoopSetupInputType::Keyboard && !FireTV() && !controller;
  // Swaps each placeholder for the name of the hero's bound control, so the text follows the
  // player's own bindings. For example, %JUMP% becomes the display name of the Jump binding inside
  // colour tags.
  auto with = [h](std::string text, std::initializer_list<std::pair<const char*, MimAction>> keys) {
    for (const auto& [from, action] : keys)
      text = ReplaceAll(std::move(text), from, Button(h, action));
    return text;
  };
  auto colours = [keyboard](std::string text) {
    return keyboard ? ReplaceColors(std::move(text)) : text;
  };
  // On Fire TV the move text is used without putting in any control names.
  const std::string move =
      FireTV() ? S("Tutorial_ToMoveMoveTheLeftThumbstickLeftAndRight")
               : with(S("Tutorial_ToMovePressLeftAndRight"),
                      {{"%LEFT%", MimAction::MoveLeft}, {"%RIGHT%", MimAction::MoveRight}});
  instructions.push_back(ReplaceColors(S("Tutorial_WelcomeToAshcrondel") + gap + move));
  instructions.push_back(with(S("Tutorial_ToJumpPressJump"), {{"%JUMP%", MimAction::Jump}}) + gap +
                         S("Tutorial_YouCanJumpRepeatedlyInMidAir"));
  instructions.push_back(
      ReplaceColors(S("Tutorial_BlockingEnemyAttacksIsImportant") + gap +
                    with(S("Tutorial_ToBlockHoldBlock"), {{"%BLOCK%", MimAction::ShieldBlock}})));
  instructions.push_back(colours(
      with(S("Tutorial_ToAttackOrUseAnItemPressAttack"), {{"%ATTACK%", MimAction::Attack}})));
  instructions.push_back(with(S("Tutorial_ToQuicklySwitchPressUpAndDown"),
                              {{"%UP%", MimAction::PrevItem}, {"%DOWN%", MimAction::NextItem}}));
  // With two or more heroes the lesson ends at the inventory and has no weapon wheel step.
  // StepDone makes the same count to decide when to fade.
  if (HeroCount(h) >= 2) {
    instructions.push_back(with(S("Tutorial_LastlyToViewYourEntireInventoryPressInventory"),
                                {{"%INVENTORY%", MimAction::ShowInventory}}));
    instructions.push_back(allSet);
    return;
  }
  instructions.push_back(with(S("Tutorial_ToViewYourEntireInventoryPressInventory"),
                              {{"%INVENTORY%", MimAction::ShowInventory}}));
  instructions.push_back(colours(with(S("Tutorial_LastlyToAccessYourWeaponWheelHoldButton"),
                                      {{"%WEAPON_WHEEL%", MimAction::ShowWeaponWheel}})));
  instructions.push_back(allSet);
}

// A position outside the list leaves the previous text on screen.
void Tutorial::UpdateText() {
  if (position < 0 || static_cast<size_t>(position) >= instructions.size()) return;
  const std::string& text = instructions[static_cast<size_t>(position)];
  if (hiddenText) hiddenText->SetText(text);
  if (visibleText) visibleText->SetText(text);
}

// Tests the current step and also gathers its input, so it should run once per frame: a second
// call could count the same press twice. It uses the hero and the UI without checking them,
// relying on LateUpdate to have returned early if either is missing.
bool Tutorial::StepDone() {
  Hero* h = HeroOf(ui.get());
  const bool touch = PlayingByTouch(h);
  switch (position) {
    case kMoveStep:
      // Each direction is remembered once seen, so the two may come in any order and in different
      // frames.
      if (touch && h->mobileMovementArea) {
        hasPressedA = hasPressedA || h->mobileMovementArea->movingLeft;
        hasPressedD = hasPressedD || h->mobileMovementArea->movingRight;
      } else if (!touch) {
        hasPressedA = hasPressedA || HeroInput::GetActionDown(MimAction::MoveLeft, h);
        hasPressedD = hasPressedD || HeroInput::GetActionDown(MimAction::MoveRight, h);
      }
      return hasPressedA && hasPressedD;
    case kJumpStep:
      if (HeroInput::GetActionDown(MimAction::Jump, h)) ++spacebarPresses;
      return spacebarPresses >= kJumpsNeeded;
    case kBlockStep: {
      // On touch the shield is a toggle with no hold to time, so releases of the control are
      // counted instead.
      if (touch) {
        if (HeroInput::GetActionUp(MimAction::ShieldBlock, h)) ++mobileShieldToggles;
        return mobileShieldToggles >= kTouchShieldTogglesNeeded;
      }
      // Blocking time adds up over several holds. After one hold of 0.4 seconds, a second passes
      // the step 0.6 seconds in, without waiting for the release.
      const float now = engine::Time::time();
      if (HeroInput::GetActionDown(MimAction::ShieldBlock, h)) rightClickStartTime = now;
      float current = 0.0f;
      if (HeroInput::GetAction(MimAction::ShieldBlock, h)) current = now - rightClickStartTime;
      if (HeroInput::GetActionUp(MimAction::ShieldBlock, h)) {
        rightClickEndTime = now;
        rightClickTotalTime += now - rightClickStartTime;
        // The finished hold is already in the total, so clearing this keeps it from counting
        // twice.
        current = 0.0f;
      }
      return current + rightClickTotalTime >= kBlockSecondsNeeded;
    }
    case kAttackStep:
      if (HeroInput::GetActionDown(MimAction::Attack, h)) ++leftClicks;
      if (leftClicks < kAttacksNeeded) return false;
      // Gives the switch step an item to compare with, since on touch hardware a changed item also
      // counts as a switch.
      heroLastEquippedItem = h->inventory ? h->inventory->equippedItem : nullptr;
      // Attacking is the last step of the touch list, so the closing text comes next and its fade
      // is scheduled here.
      if (touch) Invoke("BeginFadingOut", kFadeDelay);
      return true;
    case kSwitchStep: {
      // In the touch list this position holds the closing text, which waits for the fade rather
      // than for input.
      if (touch) return false;
      const InventoryItem* equipped = h->inventory ? h->inventory->equippedItem.get() : nullptr;
      if (UserInput::CycleWeaponUp(h) || UserInput::CycleWeaponDown(h) ||
          (TouchControls(h) && equipped != heroLastEquippedItem.get())) {
        ++upDownPresses;
      }
      return upDownPresses >= kSwitchesNeeded;
    }
    case kInventoryStep: {
      if (touch) return false;
      const MassiveGui* menu = ui->massiveGui.get();
      const bool done = HeroInput::GetActionDown(MimAction::ShowInventory, h) ||
                        (TouchControls(h) && h->mobileButtonArea->showInventoryDown) ||
                        (inventoryHasBeenShown && menu && menu->slidingDown);
      // For two or more heroes this is the last step; a single hero still has the weapon wheel to
      // learn.
      if (done && HeroCount(h) >= 2) Invoke("BeginFadingOut", kFadeDelay);
      return done;
    }
    case kWheelStep: {
      if (touch) return false;
      // Completes when the wheel is being put away rather than on the button press, so the player
      // gets to see it open.
      const bool done = ui->weaponWheel && ui->weaponWheel->hiding;
      if (done) Invoke("BeginFadingOut", kFadeDelay);
      return done;
    }
    default:
      return false;
  }
}

void Tutorial::LateUpdate() {
  MyUI* root = ui.get();
  Hero* h = HeroOf(root);
  if (!root || !h) return;
  // Death ends the lesson at once, before any step is tested.
  if (root->youHaveDied && root->youHaveDied->gameObject()->activeInHierarchy()) {
    EndTutorial();
    return;
  }
  // The lists differ in wording and length, so a position in one can't be carried into another;
  // the lesson restarts from the first step.
  if (h->mobileInputType != mobileInputType) {
    EndTutorial();
    BeginTutorial();
    return;
  }
  // While the hero can't act, input doesn't count towards a step, and a running fade is neither
  // drawn nor completed.
  const bool canAct = h->CanDoStuff();
  if (canAct && StepDone()) Advance();
  if (fadingOut) {
    if (canAct) {
      StepAsideForFloatingTexts(engine::Mathf::SmoothStep(1.0f, 0.0f, ssh.GetPercentage()));
      if (ssh.IsDone()) {
        // Start looks only for the key, so writing its default value is enough to mark the
        // tutorial as finished.
        engine::PlayerPrefs::SetInt(PrefKeys::FinishedTutorial.key,
                                    PrefKeys::FinishedTutorial.defaultValue);
        PlayerPrefsManager::SavePlayerPrefs();
        EndTutorial();
      }
    }
    // Skips the code below, which would put the panel's alpha back up in the middle of the fade.
    return;
  }
  // Out of the way of the menu and of the weapon wheel while it is open, which fill the middle
  // of the screen. The panel is drawn over every screen text, so it steps aside for the
  // controls screen too, and for a story scene's black bars, where it would lie over the top
  // bar and teach keys the scene does not take.
  const bool menuActive = root->massiveGui && root->massiveGui->gameObject()->activeSelf();
  const bool wheelOpen = root->weaponWheel && root->weaponWheel->IsActive();
  const bool controlsShown =
      root->editControls && root->editControls->gameObject()->activeInHierarchy();
  const bool sceneBarsShown =
      root->cutsceneBlackBars && root->cutsceneBlackBars->activeInHierarchy();
  if (menuActive || wheelOpen || controlsShown || sceneBarsShown) {
    ShowPanel(false);
  } else if (hasStarted) {
    // The panel has to be active before the overlap check, which reports nothing for a hidden one.
    ShowPanel(true);
    StepAsideForFloatingTexts(1.0f);
  }
}

void Tutorial::DumpFields(engine::Fields& f) const {
  f.Add("position", position);
  f.Add("fadingOut", fadingOut);
  f.Add("giveWayAlpha", giveWayAlpha);
  // Gives an empty string when position is outside the list, as it is before any texts are built.
  f.Add("text", position >= 0 && static_cast<size_t>(position) < instructions.size()
                    ? instructions[static_cast<size_t>(position)]
                    : std::string());
}

}  // namespace game
