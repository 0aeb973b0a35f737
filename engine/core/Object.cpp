#include "engine/core/Object.h"

#include "engine/Engine.h"
#include "engine/core/CloneContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

uint64_t NextInstanceId() {
  static uint64_t next = 0;
  return ++next;
}

}  // namespace

Object::Object() : block_(new RefBlock{this, 1}), instanceId_(NextInstanceId()) {}

Object::Object(const Object& other) : instanceId_(NextInstanceId()) {
  block_ = CloneContext::TakeReserved(&other);
  if (block_) {
    block_->target = this;
    RefBlock::Acquire(block_);
  } else {
    block_ = new RefBlock{this, 1};
  }
}

Object::~Object() {
  block_->target = nullptr;
  RefBlock::Release(block_);
}

void Object::Destroy(Object* obj, float delay) {
  if (!obj) return;
  if (Engine* e = Engine::Current()) e->world().Destroy(obj, delay);
}

void Object::DontDestroyOnLoad(Object* obj) {
  if (!obj) return;
  if (Engine* e = Engine::Current()) e->world().KeepAcrossLoads(obj);
}

}  // namespace engine
