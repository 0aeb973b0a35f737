/*
 * Builds the achievement manager with its list of deeds, and the banner that announces them on a
 * canvas of its own. The manager is created inactive, filled from AchievementHelper's list, linked
 * with the finished banner and only then activated. Both objects hang under the given root, and
 * the caller gets the manager back.
 */
#include "game/content/LocalAchievements.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/UIImage.h"
#include "engine/render/UIText.h"
#include "game/core/text/LanguageManager.h"
#include "game/progression/AchievementHelper.h"
#include "game/progression/LocalAchievementBanner.h"
#include "game/progression/LocalAchievementManager.h"

namespace game {

namespace {

// Banner layout in canvas pixels (chosen): a plate hanging from the top centre, the picture on
// its left and the three lines of text beside it; drawn over the other canvases.
constexpr float kBannerWidth = 360.0f;
constexpr float kBannerHeight = 96.0f;
constexpr float kPictureSize = 64.0f;
// Used at the plate's left and right edges and between picture and text, so a change shifts both
// and narrows or widens the text.
constexpr float kPadding = 16.0f;
constexpr int kBannerSortingOrder = 100;
const engine::Color kPlate(0.08f, 0.09f, 0.12f, 0.94f);
const engine::Color kPlateEdge(0.0f, 0.58f, 0.71f, 1.0f);

// A picture per kind of deed, in its colour.
engine::Sprite PictureFor(const std::string& title) {
  const engine::Vector2 size{1.0f, 1.0f};
  // A plain, case-sensitive search in the English title.
  auto has = [&](const char* word) { return title.find(word) != std::string::npos; };
  // The first match wins, so a title with both Room and Death would get this picture.
  if (has("Room")) return engine::Sprite::RoundedRectangle(size, 0.15f, {0.55f, 0.42f, 0.3f, 1});
  if (has("Legendary")) return engine::Sprite::Ellipse(size, {1.0f, 0.55f, 0.1f, 1});
  if (has("Mythical")) return engine::Sprite::Ellipse(size, {0.75f, 0.2f, 0.95f, 1});
  if (has("Otherworldly")) return engine::Sprite::Ellipse(size, {0.2f, 0.95f, 0.85f, 1});
  if (has("Death")) return engine::Sprite::Triangle(size, {0.9f, 0.15f, 0.1f, 1});
  // Any title without one of the words above gets the yellow triangle.
  return engine::Sprite::Triangle(size, {0.95f, 0.85f, 0.3f, 1});
}

// Both anchors and the pivot share one point. The size is therefore fixed in pixels and does not
// stretch with the parent, and the position is the offset from that same point of the parent.
engine::RectTransform* Rect(engine::GameObject* go, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size) {
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

}  // namespace

LocalAchievementManager* BuildLocalAchievements(engine::GameObject* root) {
  engine::GameObject* managerObject = engine::GameObject::Create("LocalAchievementManager", root);
  managerObject->SetTag(LocalAchievementManager::kTag);
  // Made inactive so that the list and the banner are in place when it wakes and reads the file.
  managerObject->SetActive(false);
  auto* manager = managerObject->AddComponent<LocalAchievementManager>();
  manager->earnedSound = managerObject->AddComponent<engine::AudioSource>();
  for (const AchievementHelper::Achievement& a : AchievementHelper::All()) {
    LocalAchievement achievement;
    achievement.title = a.title;
    // Element 1 is the description. It is looked up once, here, while the title stays in English
    // as the key.
    achievement.description =
        LanguageManager::GetLocalisedAchievementStringsFromEnglishTitle(a.title)[1];
    achievement.sprite = PictureFor(a.title).Named(std::string("Achievement ") + a.title);
    manager->achievements.push_back(achievement);
  }

  engine::GameObject* canvasObject = engine::GameObject::Create("LocalAchievementCanvas", root);
  canvasObject->AddComponent<engine::Canvas>()->SetSortingOrder(kBannerSortingOrder);
  engine::GameObject* bannerObject =
      engine::GameObject::Create("LocalAchievementBanner", canvasObject);
  auto* banner = bannerObject->AddComponent<LocalAchievementBanner>();
  // Banner and manager point at each other; the other half of the link is made at the end.
  banner->localAchievementManager = manager;
  // Starts at kHiddenY below the top centre anchor's own scale of zero, so the banner begins in
  // its hidden place.
  banner->rectTransform = Rect(bannerObject, {0.5f, 1.0f}, {0.0f, LocalAchievementBanner::kHiddenY},
                               {kBannerWidth, kBannerHeight});
  bannerObject->AddComponent<engine::UIImage>()->SetLook(
      engine::Sprite::RoundedRectangle({1.0f, 1.0f}, 0.08f, kPlate).WithOutline(kPlateEdge, 2.0f));

  engine::GameObject* picture = engine::GameObject::Create("Picture", bannerObject);
  // Centred on the left edge; 64 in a plate 96 tall leaves 16 above and below, the same as the
  // padding.
  Rect(picture, {0.0f, 0.5f}, {kPadding, 0.0f}, {kPictureSize, kPictureSize});
  banner->image = picture->AddComponent<engine::UIImage>();

  engine::GameObject* textObject = engine::GameObject::Create("Text", bannerObject);
  // Starts at 2 * 16 + 64 = 96 and is 360 - 48 - 64 = 248 wide, so it ends at 344, one padding
  // short of the right edge.
  Rect(textObject, {0.0f, 0.5f}, {2.0f * kPadding + kPictureSize, 0.0f},
       {kBannerWidth - 3.0f * kPadding - kPictureSize, kBannerHeight - kPadding});
  banner->text = textObject->AddComponent<engine::UIText>();
  banner->text->SetRichText(true);
  banner->text->SetAlignment(engine::TextAnchor::MiddleLeft);
  banner->text->SetLineSpacing(0.35f);
  banner->text->SetShadow(true);
  banner->WarmFonts();
  bannerObject->SetActive(false);

  manager->banner = banner;
  // Has to stay last: activation wakes the manager, which by then needs its achievements and
  // banner.
  managerObject->SetActive(true);
  return manager;
}

}  // namespace game
