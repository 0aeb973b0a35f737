#include "game/hud/FloatingText.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenText.h"
#include "engine/time/Time.h"
#include "game/core/PoolManager.h"
#include "game/core/PooledObject.h"
#include "game/core/hero/Hero.h"
#include "game/core/text/LanguageManager.h"
#include "game/core/text/StringReplace.h"
#include "game/hud/MyUI.h"

namespace game {
namespace {

// The text sits just in front of the world.
constexpr float kTextZ = -0.1f;
// Life and lift by size: big texts live longer and fly higher.
constexpr int kLargeFontSize = 18;
constexpr int kMediumFontSize = 15;
constexpr float kLargeDuration = 0.8f;
constexpr float kMediumDuration = 0.6f;
constexpr float kSmallDuration = 0.5f;
constexpr float kLargeLift = 1.3f;
constexpr float kMediumLift = 1.0f;
constexpr float kSmallLift = 0.7f;
// Share of the life spent growing, and the fade's length as a share of the life.
constexpr float kGrowthShare = 0.25f;
constexpr float kFadeShare = 0.6f;
// The launch: sideways -125..125, upwards 500..600 times the lift.
constexpr float kSidewaysForce = 125.0f;
constexpr float kMinUpwardForce = 500.0f;
constexpr float kMaxUpwardForce = 600.0f;

// Texts within this reach of one another's start, started this close in time, share a spot
// and a moment; a stacked text sits this far above the top of the one below (all chosen: a
// kill's line over the monster and the coins, souls and health at the hero beside it are one
// moment, and so are a statue's points, given a fifth of a second apart).
constexpr float kSameSpotDistance = 2.0f;
constexpr float kSameMomentSeconds = 0.45f;
constexpr float kStackGap = 3.0f;

float SmoothStep(float from, float to, float t) {
  return from + (to - from) * (3.0f * t * t - 2.0f * t * t * t);
}

PoolManager* PoolOf(Hero* hero) {
  if (hero && hero->ui && hero->ui->poolManager) return hero->ui->poolManager.get();
  return PoolManager::Global.get();
}

}  // namespace

const engine::MethodTable& FloatingText::Methods() const {
  static const engine::MethodTable table{engine::Method("FadeOutText", &FloatingText::FadeOutText)};
  return table;
}

void FloatingText::CreateFloatingText(engine::Vector3 pos, const std::string& text,
                                      engine::Color color, int fontSize, Hero* hero) {
  PoolManager* pool = PoolOf(hero);
  if (!pool) return;
  FloatingText* ft = pool->PutFloatingTextAtPosition(pos);
  if (!ft) return;

  if (!ft->anchor) {
    engine::GameObject* made =
        ft->rigidbodyPrefab
            ? engine::Instantiate(ft->rigidbodyPrefab.get(), pos, engine::Quaternion::identity())
            : nullptr;
    if (!made) {
      // A text without an anchor template still needs something to follow.
      made = engine::GameObject::Create("FloatingTextAnchor");
      made->transform()->SetPosition(pos);
    }
    ft->anchor = made;
    ft->anchorRigidbody2D = made->GetComponent<engine::Rigidbody2D>();
  } else {
    ft->anchor->transform()->SetPosition(pos);
    if (!ft->anchor->activeSelf()) {
      if (ft->anchorRigidbody2D) ft->anchorRigidbody2D->SetVelocity(engine::Vector2::zero());
      ft->anchor->SetActive(true);
    }
  }

  engine::Vector3 own = ft->transform()->position();
  own.z = kTextZ;
  ft->transform()->SetPosition(own);
  if (ft->text) {
    ft->text->SetText(text);
    ft->text->SetColor(color);
    ft->text->SetFontSize(1);
  }
  ft->properFontSize = fontSize;
  if (ft->text) {
    // Measured at the size it grows to, for whatever is stacked on it.
    ft->text->SetFontSize(fontSize);
    ft->properHeight = ft->text->GetScreenRect().height;
    ft->text->SetFontSize(1);
  }
  FloatingText* top = ft->StackTopAt(pos);
  ft->stackedOn = top;
  ft->stackLift = top ? top->stackLift + top->properHeight + kStackGap : 0.0f;
  ft->startPosition = pos;
  ft->timeStarted = engine::Time::time();
  ft->Float();
}

FloatingText* FloatingText::StackTopAt(engine::Vector3 pos) const {
  const engine::Transform* pool = transform()->parent();
  if (!pool) return nullptr;
  const float now = engine::Time::time();
  FloatingText* top = nullptr;
  for (const engine::Transform* child : pool->children()) {
    FloatingText* other = child->gameObject()->GetComponent<FloatingText>();
    if (!other || other == this || !other->gameObject()->activeSelf() || other->fadingOut) continue;
    if (other->timeStarted < 0.0f || now - other->timeStarted > kSameMomentSeconds) continue;
    const engine::Vector3 d = other->startPosition - pos;
    if (engine::Vector2(d.x, d.y).magnitude() > kSameSpotDistance) continue;
    if (!top || other->stackLift > top->stackLift) top = other;
  }
  return top;
}

std::string FloatingText::FormatDamageForText(int damageAmount) {
  return ReplaceAll(LanguageManager::GetString("Combat_XHealth"), "%NUMBER%",
                    std::to_string(-damageAmount));
}

void FloatingText::Float() {
  fadingOut = false;
  if (anchor) anchor->transform()->SetParent(transform()->parent());
  transform()->SetLocalPosition({0.0f, 0.0f, kTextZ});

  float lift = kSmallLift;
  duration = kSmallDuration;
  if (properFontSize >= kLargeFontSize) {
    duration = kLargeDuration;
    lift = kLargeLift;
  } else if (properFontSize >= kMediumFontSize) {
    duration = kMediumDuration;
    lift = kMediumLift;
  }
  sshFontSize = SmoothStepHelper::CreateWithDuration(duration * kGrowthShare);

  // Every launch draws its push, stacked or not, so the rest of the game's random stream
  // does not hang on how the texts of a moment stack.
  const float x = engine::Random::Range(-kSidewaysForce, kSidewaysForce);
  const float y = engine::Random::Range(kMinUpwardForce, kMaxUpwardForce) * lift;
  if (anchorRigidbody2D) {
    anchorRigidbody2D->SetVelocity(engine::Vector2::zero());
    const FloatingText* below = stackedOn.get();
    if (below && below->anchor && below->anchorRigidbody2D) {
      // Rise with the stack: from where its top is now, as fast, or with its push when it
      // was launched this very frame.
      anchor->transform()->SetPosition(below->anchor->transform()->position());
      if (below->timeStarted == timeStarted) {
        launchForce = below->launchForce;
        anchorRigidbody2D->AddForce(launchForce);
      } else {
        launchForce = engine::Vector2::zero();
        anchorRigidbody2D->SetVelocity(below->anchorRigidbody2D->velocity());
      }
    } else {
      launchForce = {x, y};
      anchorRigidbody2D->AddForce(launchForce);
    }
  }
  // A text taken back early must not fade on its previous life's timer.
  CancelInvoke("FadeOutText");
  Invoke("FadeOutText", duration);
}

void FloatingText::DumpFields(engine::Fields& fields) const {
  fields.Add("properFontSize", properFontSize);
  fields.Add("duration", duration);
  fields.Add("fadingOut", fadingOut);
  fields.Add("stackLift", stackLift);
}

void FloatingText::FadeOutText() {
  fadingOut = true;
  ssh = SmoothStepHelper::CreateWithDuration(duration * kFadeShare);
}

void FloatingText::Update() {
  if (thisGuiText && anchor) {
    if (engine::Camera* camera = engine::Camera::main()) {
      const engine::Vector3 screen = camera->WorldToScreenPoint(anchor->transform()->position());
      thisGuiText->SetPixelOffset(engine::ScreenElement::PixelsToLayout({screen.x, screen.y}) +
                                  engine::Vector2(0.0f, stackLift));
    }
  }
  if (text) {
    const float grown =
        SmoothStep(1.0f, static_cast<float>(properFontSize), sshFontSize.GetPercentage());
    text->SetFontSize(static_cast<int>(grown));
  }
  if (fadingOut) {
    if (thisGuiText) {
      engine::Color c = thisGuiText->color();
      c.a = SmoothStep(1.0f, 0.0f, ssh.GetPercentage());
      thisGuiText->SetColor(c);
    }
    if (ssh.IsDone()) {
      fadingOut = false;
      if (auto* pooled = GetComponent<PooledObject>()) {
        pooled->AddToPool();
      } else {
        gameObject()->SetActive(false);
      }
    }
  }
}

}  // namespace game
