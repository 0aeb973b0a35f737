/*
 * Compares the bounds a SpriteRenderer reports with a plain reference worked out from all four
 * corners, over 20000 random set-ups. Each round gives the sprite a size, pivot, flips and scale
 * and its parent a position and turn, then computes both boxes from that same state. The boxes are
 * compared as bit patterns, so a difference in rounding or in the sign of a zero counts as a
 * failure.
 */
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "tests/engine/render/RenderTestScene.h"

using engine::Bounds;
using engine::GameObject;
using engine::Quaternion;
using engine::SpriteRenderer;
using engine::Vector3;

namespace {

// The box of a sprite as the min and max over its four turned corners, one corner at a time.
Bounds FourCornerBox(const SpriteRenderer& sprite) {
  const engine::Transform* t = sprite.transform();
  const engine::Sprite& look = sprite.sprite();
  const Vector3 pos = t->position();
  const Quaternion rot = t->rotation();
  const Vector3 scale = t->lossyScale();
  // Edges are measured from the pivot: size 2 with pivot 0.25 gives -0.5 and 1.5. A pivot off the
  // sprite, such as 1.5, puts both edges on one side of it.
  float x0 = -look.pivot.x * look.size.x;
  float x1 = (1.0f - look.pivot.x) * look.size.x;
  float y0 = -look.pivot.y * look.size.y;
  float y1 = (1.0f - look.pivot.y) * look.size.y;
  // Mirrors around the pivot, swapping and negating the edges so that x0 stays the lower one: -0.5
  // and 1.5 become -1.5 and 0.5.
  if (sprite.flipX()) x0 = -std::exchange(x1, -x0);
  if (sprite.flipY()) y0 = -std::exchange(y1, -y0);
  // A negative zero equals zero here, so an identity written with signed zeros counts as unturned
  // too. Multiplying by the identity could still change the sign of a zero, which the bitwise
  // check would notice.
  const bool turned = !(rot.x == 0.0f && rot.y == 0.0f && rot.z == 0.0f && rot.w == 1.0f);
  Vector3 lo{1e30f, 1e30f, 1e30f};
  Vector3 hi{-1e30f, -1e30f, -1e30f};
  for (int i = 0; i < 4; ++i) {
    // Bit 0 of i picks the x edge and bit 1 the y edge, so i = 2 is x0 with y1.
    const Vector3 local = Vector3::Scale(scale, {(i & 1) ? x1 : x0, (i & 2) ? y1 : y0, 0.0f});
    const Vector3 p = pos + (turned ? rot * local : local);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  return Bounds((lo + hi) * 0.5f, hi - lo);
}

// Comparing floats directly would treat 0.0 and -0.0 as equal and NaN as unequal to itself. Both
// matter here: the pools hold signed zeros, and a size of 4e37 scaled by 1e30 overflows to
// infinity.
std::array<uint32_t, 6> Bits(const Bounds& b) {
  return {std::bit_cast<uint32_t>(b.center.x),  std::bit_cast<uint32_t>(b.center.y),
          std::bit_cast<uint32_t>(b.center.z),  std::bit_cast<uint32_t>(b.extents.x),
          std::bit_cast<uint32_t>(b.extents.y), std::bit_cast<uint32_t>(b.extents.z)};
}

class SpriteRendererTest : public rendertest::RenderTest {};

// The box of an unturned sprite is taken from two of its corners: it must be the box of all
// four to the last bit, for pivots on and off the sprite, flips, mirrored and squashed scales,
// signed zeros, huge coordinates and turns.
TEST_F(SpriteRendererTest, ABoxIsTheBoxOfItsFourCornersToTheLastBit) {
  // The fixed seed repeats the same sequence on every run, so a failing case number can be found
  // again with the same standard library.
  std::mt19937 random(7);
  auto pick = [&random](const auto& pool) {
    // The distribution includes its upper bound, hence the size minus one.
    return pool[std::uniform_int_distribution<size_t>(0, std::size(pool) - 1)(random)];
  };
  const float sizes[] = {1.0f, 2.5f, 0.0f, 0.3f, 1e-3f, 4e37f};
  const float pivots[] = {0.5f, 0.0f, 1.0f, -0.0f, 0.25f, 1.5f, -0.5f};
  const float scales[] = {1.0f, -1.0f, 0.0f, -0.0f, 3.0f, 1e30f};
  const float coordinates[] = {0.0f, -0.0f, 1.0f, -7.75f, 0.1f, 2e38f, -3e38f};
  const Quaternion rotations[] = {Quaternion::identity(), Quaternion(-0.0f, 0.0f, -0.0f, 1.0f),
                                  Quaternion::Euler(0, 0, 90), Quaternion::Euler(0, 0, 33),
                                  Quaternion::Euler(20, 40, 60)};
  GameObject* parent = GameObject::Create("Parent");
  GameObject* go = GameObject::Create("Sprite", parent);
  auto* sprite = go->AddComponent<SpriteRenderer>();
  constexpr int kCases = 20000;
  for (int i = 0; i < kCases; ++i) {
    sprite->SetSprite(engine::Sprite::Rectangle({pick(sizes), pick(sizes)}, engine::Color::white())
                          .WithPivot({pick(pivots), pick(pivots)}));
    sprite->SetFlipX(random() % 2 == 0);
    sprite->SetFlipY(random() % 4 == 0);
    parent->transform()->SetLocalPosition(
        {pick(coordinates), pick(coordinates), pick(coordinates)});
    // Two rounds in three leave the parent unturned, and the pool itself holds two identities, so
    // the unturned path gets most of the rounds.
    parent->transform()->SetLocalRotation(random() % 3 == 0 ? pick(rotations)
                                                            : Quaternion::identity());
    go->transform()->SetLocalScale(
        {pick(scales), pick(scales), random() % 4 ? 1.0f : pick(scales)});
    go->transform()->SetLocalPosition({pick(coordinates), pick(coordinates), 0.0f});
    // Stops at the first mismatch, which keeps one mistake from printing thousands of failures.
    ASSERT_EQ(Bits(sprite->bounds()), Bits(FourCornerBox(*sprite))) << "case " << i;
  }
}

}  // namespace
