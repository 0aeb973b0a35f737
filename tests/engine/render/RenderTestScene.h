#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/Harness.h"

namespace rendertest {

// A camera in front of the z = 0 plane, as a 2D scene has it.
inline engine::Camera* MakeCamera(engine::Vector3 position = {0.0f, 0.0f, -10.0f},
                                  float size = 5.0f, const char* tag = "MainCamera") {
  engine::GameObject* go = engine::GameObject::Create("Main Camera");
  go->SetTag(tag);
  go->transform()->SetPosition(position);
  auto* cam = go->AddComponent<engine::Camera>();
  cam->SetOrthographicSize(size);
  return cam;
}

inline engine::SpriteRenderer* MakeSprite(const char* name, engine::Vector3 position,
                                          engine::Color fill, engine::Vector2 size = {1.0f, 1.0f}) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->transform()->SetPosition(position);
  auto* sr = go->AddComponent<engine::SpriteRenderer>();
  sr->SetSprite(engine::Sprite::Rectangle(size, fill));
  return sr;
}

// A headless engine at 1280x720 with an empty scene started.
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.engine().scenes().Register("Empty", [] {});
    h.StartScene("Empty");
  }
  engine::testing::Harness h;
};

}  // namespace rendertest
