/*
 * Slides the menu window in and out and passes its input on while it is up. SlideUp and SlideDown
 * only start a slide: they set one of two flags, a fresh timer, the sound and the HUD around it.
 * Update then moves the window through Slide each frame until the timer is done, and the end of a
 * slide down switches the object off. Pages come from CreateCategory and their rows from Row.
 */
#include "game/menu/MassiveGui.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/time/Time.h"
#include "game/core/GameInfo.h"
#include "game/core/TimeScaleHelper.h"
#include "game/core/Tutorial.h"
#include "game/core/hero/Hero.h"
#include "game/dungeon/BigRoomText.h"
#include "game/hud/HeroEquipmentTextFadeOut.h"
#include "game/hud/HeroUI.h"
#include "game/hud/MyUI.h"
#include "game/hud/PlayerColumnManager.h"
#include "game/input/CursorManager.h"
#include "game/input/EditControls.h"
#include "game/items/Inventory.h"
#include "game/menu/MassiveGuiAlert.h"
#include "game/menu/MassiveGuiBreadcrumbTrail.h"
#include "game/menu/MassiveGuiCategory.h"
#include "game/menu/MassiveGuiCommon.h"
#include "game/menu/MassiveGuiPanelItem.h"
#include "game/menu/MassiveGuiPanelLeft.h"
#include "game/progression/ChallengeManager.h"

namespace game {
namespace {

using namespace massive_gui;

}  // namespace

// An unknown hero or a missing GameInfo also gives 0, so the result does not prove that the hero
// was found.
int MassiveGui::HeroIndexOf(const Hero* hero) {
  const GameInfo* info = GameInfo::global.get();
  if (!info) return 0;
  for (size_t i = 0; i < info->heroes.size(); ++i) {
    if (info->heroes[i].get() == hero) return static_cast<int>(i);
  }
  return 0;
}

bool MassiveGui::HasPicture(const engine::Sprite& sprite) {
  return sprite.name != engine::Sprite{}.name;
}

bool MassiveGui::CurrentCategoryIsMainCategory() const {
  return currentCategory && currentCategory.get() == mainCat.get();
}

MassiveGuiCategory* MassiveGui::CreateCategory(const std::string& name,
                                               const std::string& breadcrumbName) {
  engine::GameObject* parent = categoriesContainer ? categoriesContainer.get() : gameObject();
  engine::GameObject* page = engine::GameObject::Create(name, parent);
  page->SetActive(false);
  auto* category = page->AddComponent<MassiveGuiCategory>();
  category->massiveGui = this;
  categories.emplace_back(category);
  // The first page created becomes the current one, so the order of creation matters.
  if (categories.size() == 1) currentCategory = category;
  category->categoryName = name;
  category->breadcrumbName = breadcrumbName;
  return category;
}

MassiveGuiPanelItem* MassiveGui::Row(MassiveGuiCategory* category, const char* label,
                                     const char* detail, const char* actionTextId,
                                     const char* mobileTextId) {
  // A caller that goes on to change the row must expect null when the panel or the category is
  // missing.
  if (!leftPanel || !category) return nullptr;
  MassiveGuiPanelItem* row =
      leftPanel->CreateItem(label, kWhiteHex, detail ? detail : "", nullptr, category, nullptr);
  // The two ids are looked up through T, while the label and the detail reach the panel as given.
  if (actionTextId) row->actionText = T(actionTextId);
  if (mobileTextId) row->mobileActionText = T(mobileTextId);
  return row;
}

// At 0 the window is fully open; at -1 it is one screen height lower, where it starts and ends.
void MassiveGui::SetHeight(float screenHeights) {
  engine::Vector3 p = transform()->localPosition();
  p.y = screenHeights;
  transform()->SetLocalPosition(p);
}

void MassiveGui::SlideUp() {
  MyUI* ui = UIOf(hero.get());
  if (ui && ui->savedGameLoadedOkay && ui->savedGameLoadedOkay->activeSelf()) {
    ui->savedGameLoadedOkay->SetActive(false);
  }
  // Opening the menu on the inventory page is what the tutorial waits for at position 5; another
  // page leaves the flag alone.
  if (ui && ui->tutorial && currentCategory && currentCategory == inventoryCat &&
      ui->tutorial->enabled() && ui->tutorial->position == 5) {
    ui->tutorial->inventoryHasBeenShown = true;
  }
  slidingUp = true;
  slidingDown = false;
  // Moved down before the object is switched on, so the window does not show up at the height it
  // last had.
  SetHeight(-1.0f);
  sshSlide = SmoothStepHelperRealTime::CreateWithDuration(kSlideSeconds);
  gameObject()->SetActive(true);
  Play(slideUpSound);
  if (ui && ui->bigRoomText && ui->bigRoomText->gameObject()->activeSelf() &&
      ui->bigRoomText->isShowing) {
    ui->bigRoomText->Hide();
  }
  if (ui) ui->HideCornersForMenu();
  // The equipped-item box sits where the window opens: it fades on real time, as the menu
  // slides in.
  if (ui && ui->heroEquipmentTextFadeOut &&
      ui->heroEquipmentTextFadeOut->gameObject()->activeInHierarchy()) {
    ui->heroEquipmentTextFadeOut->FadeOut();
  }
}

void MassiveGui::SlideDown() {
  CursorManager::LockCursorToWindow(true);
  slidingDown = true;
  slidingUp = false;
  sshSlide = SmoothStepHelperRealTime::CreateWithDuration(kSlideSeconds);
  Play(slideDownSound);
  slideDownFrameNumber = engine::Time::frameCount();
  const GameInfo* info = GameInfo::global.get();
  if (info && info->heroes.size() == 1 && hero && hero->inventory) {
    hero->inventory->UpdateEquipmentText(false);
  }
}

void MassiveGui::SlideDownAndResumeGame() {
  // Time runs again as the slide begins, not when it ends. SlideDown itself leaves the time scale
  // alone.
  TimeScaleHelper::SetTimeScale(1.0f);
  engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
  SlideDown();
}

void MassiveGui::Slide() {
  if (slidingUp) {
    SetHeight(engine::Mathf::SmoothStep(-1.0f, 0.0f, sshSlide.GetPercentage()));
    if (sshSlide.IsDone()) slidingUp = false;
  } else if (slidingDown) {
    SetHeight(engine::Mathf::SmoothStep(0.0f, -1.0f, sshSlide.GetPercentage()));
    if (sshSlide.IsDone()) {
      slidingDown = false;
      // Switched off along with the menu, so that an old alert is not still active at the next
      // opening.
      if (alert && alert->gameObject()->activeSelf()) alert->gameObject()->SetActive(false);
      gameObject()->SetActive(false);
      if (MyUI* ui = UIOf(hero.get())) ui->ShowCornersAfterMenu();
    }
  }
}

void MassiveGui::Update() {
  Slide();
  // Slide may just have switched the menu off, and the rest of the frame is then skipped.
  if (!gameObject()->activeSelf()) return;
  UpdatePositions();
  const ChallengeManager* challenges = ChallengeManager::Get();
  // The positions are already up to date; on the way into a challenge only the input is held back.
  if (challenges && challenges->transitioningIntoChallenge) return;
  // The controls and columns screens open over the menu while it slides away: their keys are
  // theirs.
  const MyUI* theUi = UIOf(hero.get());
  if (theUi && theUi->editControls && theUi->editControls->gameObject()->activeSelf()) return;
  if (theUi && theUi->playerColumnManager && theUi->playerColumnManager->IsShown()) return;
  HandleInput();
}

// A hero who falls switches the menu off at once, maybe halfway through a slide; a slide left
// marked as running would keep the menu from ever opening again.
void MassiveGui::OnDisable() {
  slidingUp = false;
  slidingDown = false;
}

void MassiveGui::PlaySelectSound() {
  if (leftPanel) Play(leftPanel->itemSelectSound);
}

void MassiveGui::ShowAlert(const std::string& text, const std::string& hexColor) {
  alertText = text;
  alertColor = hexColor;
  if (alert) {
    // The banner takes a colour value, not the hex string: the red string gives Red and whatever
    // else is passed gives Green, so Orange does not come from here.
    alert->ShowAlert(text, hexColor == kAlertColorRed ? AlertColor::Red : AlertColor::Green,
                     hero.get());
  }
}

bool MassiveGui::AControllerIsConnected() const {
  const std::vector<std::string> pads = engine::Input::GetJoystickNames();
  // Entries without a name do not count: a list holding one empty name means that no controller is
  // connected.
  const bool connected =
      std::any_of(pads.begin(), pads.end(), [](const std::string& name) { return !name.empty(); });
  engine::Log(std::string("A controller is connected: ") + (connected ? "True" : "False"));
  return connected;
}

void MassiveGui::DisplayNoControllerDetectedAlert(Hero* forHero) {
  alertText = T("MassiveGui_NoControllerConnected");
  alertColor = kAlertColorRed;
  if (alert) alert->ShowAlert(alertText, AlertColor::Red, forHero);
}

const engine::MethodTable& MassiveGui::Methods() const {
  // Built on the first call and shared by all instances. Renaming a member does not change the
  // string beside it.
  static const engine::MethodTable table{
      engine::Method("ExecuteQuit", &MassiveGui::ExecuteQuit),
      engine::Method("LoadLocalCoopSetupScene", &MassiveGui::LoadLocalCoopSetupScene)};
  return table;
}

void MassiveGui::DumpFields(engine::Fields& f) const {
  f.Add("currentCategory", currentCategory ? currentCategory->categoryName : std::string());
  f.Add("slidingUp", slidingUp);
  f.Add("slidingDown", slidingDown);
  f.Add("height", transform()->localPosition().y);
  f.Add("breadcrumb",
        breadcrumbTrail && breadcrumbTrail->text ? breadcrumbTrail->text->text() : std::string());
  f.Add("actions", actions ? actions->text() : std::string());
  if (background) {
    // Fractions are cut off, so a width of 640.8 is dumped as 640. Without a background there is
    // no window entry.
    const engine::Rect r = background->pixelInset();
    f.Add("window", std::vector<int>{static_cast<int>(r.x), static_cast<int>(r.y),
                                     static_cast<int>(r.width), static_cast<int>(r.height)});
  }
}

}  // namespace game
