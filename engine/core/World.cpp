#include "engine/core/World.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/CloneContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// What a copy's name adds to its original's.
constexpr std::string_view kCloneSuffix = "(Clone)";

// The pass flags: one bit per entry of a bucket, 64 entries a word.
constexpr size_t kWordBits = 64;

uint64_t BitAt(size_t i) {
  return uint64_t{1} << (i % kWordBits);
}

void ReserveTree(CloneContext& ctx, const GameObject* go) {
  ctx.Reserve(go);
  for (const auto& c : go->components()) ctx.Reserve(c.get());
  for (Transform* child : go->transform()->children()) ReserveTree(ctx, child->gameObject());
}

}  // namespace

TreeSize SizeOfTree(const GameObject& root) {
  TreeSize size{1, root.components().size()};
  for (const Transform* child : root.transform()->children()) {
    const TreeSize below = SizeOfTree(*child->gameObject());
    size.objects += below.objects;
    size.components += below.components;
  }
  return size;
}

World::World() = default;

World::~World() {
  ClearAll();
}

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  bool isTemplate = buildingTemplate() || (parent && parent->isTemplate());
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name), isTemplate));
  GameObject* go = owned.get();
  if (isTemplate) {
    templates_.push_back(std::move(owned));
  } else {
    RegisterObject(std::move(owned));
  }
  if (parent) go->transform()->SetParent(parent->transform(), false);
  return go;
}

void World::RegisterObject(std::unique_ptr<GameObject> go) {
  go->creationSeq_ = nextSeq_++;
  go->registeredInWorld_ = true;
  go->worldIndex_ = objects_.size();
  // The newest object: it joins the end of its tag's list.
  TagList& list = TagListFor(go->tag_);
  list.seqs.push_back(go->creationSeq_);
  list.objects.push_back(go.get());
  objects_.push_back(std::move(go));
}

World::TagList& World::TagListFor(const std::string& tag) {
  // Objects come in runs of a tag or two (a room's tiles, a monster's gibs and their untagged
  // parts): the last two lists are asked first. A map's elements stay where they are as it
  // grows.
  if (recentTags_[0].list && recentTags_[0].tag == tag) return *recentTags_[0].list;
  if (recentTags_[1].list && recentTags_[1].tag == tag) {
    std::swap(recentTags_[0], recentTags_[1]);
    return *recentTags_[0].list;
  }
  auto it = byTag_.find(tag);
  if (it == byTag_.end()) it = byTag_.emplace(tag, TagList{}).first;
  std::swap(recentTags_[0], recentTags_[1]);
  recentTags_[0].tag = tag;
  recentTags_[0].list = &it->second;
  return it->second;
}

void World::TagList::Insert(GameObject* go) {
  const auto at = std::lower_bound(seqs.begin(), seqs.end(), go->creationSeq_);
  const auto i = static_cast<size_t>(at - seqs.begin());
  // Back to a tag it had: its old place may still be there, empty.
  if (i < seqs.size() && seqs[i] == go->creationSeq_) {
    if (!objects[i]) --holes;
    objects[i] = go;
    return;
  }
  objects.insert(objects.begin() + static_cast<std::ptrdiff_t>(i), go);
  seqs.insert(at, go->creationSeq_);
}

void World::TagList::Remove(const GameObject* go) {
  if (RemoveFrom(go, 0) != kNotListed) CloseHolesIfHalf();
}

size_t World::TagList::RemoveFrom(const GameObject* go, size_t from) {
  // Galloping from `from`: removals in creation order find each place a few steps past the
  // last, where a search of the whole list would start over from its middle every time.
  const uint64_t seq = go->creationSeq_;
  size_t low = from;
  size_t step = 1;
  while (low + step < seqs.size() && seqs[low + step] < seq) {
    low += step;
    step *= 2;
  }
  const auto begin = seqs.begin() + static_cast<std::ptrdiff_t>(low);
  const auto end =
      seqs.begin() + static_cast<std::ptrdiff_t>(std::min(low + step + 1, seqs.size()));
  const auto i = static_cast<size_t>(std::lower_bound(begin, end, seq) - seqs.begin());
  if (i == seqs.size() || objects[i] != go) return from > 0 ? RemoveFrom(go, 0) : kNotListed;
  objects[i] = nullptr;
  ++holes;
  return i;
}

bool World::TagList::CloseHolesIfHalf() {
  // Closed once the holes are half of the list: the walk costs what it frees.
  if (holes * 2 <= objects.size()) return false;
  size_t kept = 0;
  for (size_t k = 0; k < objects.size(); ++k) {
    if (!objects[k]) continue;
    seqs[kept] = seqs[k];
    objects[kept++] = objects[k];
  }
  seqs.resize(kept);
  objects.resize(kept);
  holes = 0;
  return true;
}

const std::vector<std::unique_ptr<GameObject>>& World::objects() const {
  if (objectHoles_ > 0) CompactObjects();
  return objects_;
}

void World::CompactObjects() const {
  size_t kept = 0;
  for (size_t i = 0; i < objects_.size(); ++i) {
    if (!objects_[i]) continue;
    objects_[i]->worldIndex_ = kept;
    if (kept != i) objects_[kept] = std::move(objects_[i]);
    ++kept;
  }
  objects_.resize(kept);
  objectHoles_ = 0;
}

GameObject* World::Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                               Transform* parent, bool usePose) {
  if (!original) {
    LogError("The Object you want to instantiate is null.");
    return nullptr;
  }
  if (original->dead_) return nullptr;
  if (parent && parent->gameObject()->isTemplate()) {
    LogError("Cannot instantiate under a template: " + original->name());
    return nullptr;
  }

  // The copies wait on a stack shared by every call, each call's own at its top: an Awake or
  // OnEnable below may copy another tree meanwhile, which comes and goes above them.
  const size_t from = made_.size();
  {
    const TreeSize size = SizeOfTree(*original);
    CloneContext ctx(size.objects + size.components);
    ReserveTree(ctx, original);
    made_.reserve(from + size.objects);
    auto copy = [&](auto& self, const GameObject* src, GameObject* parentCopy) -> GameObject* {
      std::unique_ptr<GameObject> owned(
          new GameObject(*src, false, parentCopy ? std::string_view{} : kCloneSuffix));
      GameObject* go = owned.get();
      // Each list at its final size at once, rather than grown a step at a time.
      go->components_.reserve(src->components().size());
      for (const auto& c : src->components()) {
        if (c->IsDestroying()) continue;
        std::unique_ptr<Component> clone = c->Clone();
        clone->gameObject_ = go;
        if (c.get() == src->transform()) go->transform_ = static_cast<Transform*>(clone.get());
        go->components_.push_back(std::move(clone));
      }
      go->contactHooks_ = GameObject::kContactHooksUnknown;
      if (parentCopy) {
        go->transform_->parent_ = parentCopy->transform_;
        parentCopy->transform_->children_.push_back(go->transform_);
      }
      RegisterObject(std::move(owned));
      made_.push_back(go);
      const std::vector<Transform*>& children = src->transform()->children();
      if (!children.empty()) go->transform_->children_.reserve(children.size());
      for (Transform* child : children) {
        if (!child->gameObject()->IsDestroying()) self(self, child->gameObject(), go);
      }
      return go;
    };
    copy(copy, original, nullptr);
  }
  const size_t to = made_.size();

  GameObject* root = made_[from];
  Transform* t = root->transform_;
  if (parent) {
    t->parent_ = parent;
    parent->children_.push_back(t);
  }
  if (usePose) {
    t->SetPosition(position);
    t->SetRotation(rotation);
  }
  // Without a pose, the copy keeps the original's local pose under its new parent.

  for (size_t k = from; k < to; ++k) {
    GameObject* go = made_[k];
    GameObject* p = go->parent();
    go->activeInHierarchy_ = go->activeSelf_ && (!p || p->activeInHierarchy_);
    ++GameObject::activationChanges_;
  }
  // No game code runs while the copies are attached.
  attachingCopy_ = true;
  for (size_t k = from; k < to; ++k) {
    for (const auto& c : made_[k]->components_) {
      c->OnAttached();
      if (c->IsBehaviour()) RegisterBehaviour(static_cast<Behaviour*>(c.get()));
    }
  }
  attachingCopy_ = false;
  for (size_t k = from; k < to; ++k) {
    GameObject* go = made_[k];
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      if (c->IsBehaviour()) RefreshBehaviour(static_cast<Behaviour*>(c));
    }
  }
  made_.resize(from);
  return root;
}

void World::OnComponentAdded(Component* c) {
  c->OnAttached();
  if (!c->IsBehaviour()) return;
  auto* b = static_cast<Behaviour*>(c);
  RegisterBehaviour(b);
  RefreshBehaviour(b);
}

void World::RegisterBehaviour(Behaviour* b) {
  b->creationSeq_ = nextSeq_++;
  b->executionOrder_ = b->ExecutionOrder();
  b->frameHooks_ = b->FrameHooks();
  newBehaviours_.push_back(b);
}

std::vector<World::PassBucket>::iterator World::FirstBucketFrom(int order) {
  return std::lower_bound(passBuckets_.begin(), passBuckets_.end(), order,
                          [](const PassBucket& bucket, int o) { return bucket.order < o; });
}

World::PassBucket* World::BucketOf(int order) {
  auto it = FirstBucketFrom(order);
  return it != passBuckets_.end() && it->order == order ? &*it : nullptr;
}

World::PassBucket& World::BucketFor(int order) {
  auto it = FirstBucketFrom(order);
  if (it == passBuckets_.end() || it->order != order) {
    it = passBuckets_.insert(it, PassBucket{});
    it->order = order;
  }
  return *it;
}

void World::MayRun(Behaviour* b) {
  // A class without a frame hook keeps a clear flag whatever happens: most of a room's
  // behaviours (colliders, renderers) skip the look-up of their pass entry.
  if (!b->frameHooks_) return;
  PassBucket* bucket = BucketOf(b->executionOrder_);
  if (!bucket) return;
  const size_t i = b->passIndex_;
  if (i < bucket->list.size() && bucket->list[i] == b) bucket->Allow(i, b->frameHooks_);
}

void World::PassBucket::Append(Behaviour* b, uint8_t hooks) {
  const size_t i = list.size();
  list.push_back(b);
  if (i % kWordBits == 0) {
    for (std::vector<uint64_t>& bits : mayRun) bits.push_back(0);
  }
  Allow(i, hooks);
}

void World::PassBucket::Allow(size_t i, uint8_t hooks) {
  for (size_t slot = 0; slot < kHookCount; ++slot) {
    if (hooks & (1u << slot)) mayRun[slot][i / kWordBits] |= BitAt(i);
  }
}

void World::PassBucket::Bar(size_t i) {
  for (std::vector<uint64_t>& bits : mayRun) bits[i / kWordBits] &= ~BitAt(i);
}

void World::PassBucket::Empty(size_t i) {
  list[i] = nullptr;
  Bar(i);
  ++holes;
}

void World::PassBucket::CloseHolesIfHalf() {
  // Closed once the holes are half of the list: the walk costs what it frees.
  if (holes * 2 <= list.size()) return;
  // Each entry's bits move down to its new place, gathered a word at a time. A word is
  // written once every entry it will hold is placed: those still to move stand past it.
  uint64_t gathered[kHookCount] = {};
  uint64_t* bits[kHookCount];
  for (size_t slot = 0; slot < kHookCount; ++slot) bits[slot] = mayRun[slot].data();
  size_t kept = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    Behaviour* b = list[i];
    if (!b) continue;
    b->passIndex_ = kept;
    list[kept] = b;
    for (size_t slot = 0; slot < kHookCount; ++slot) {
      // Most of a big bucket's bits are clear (rooms kept switched off): a branch skips them.
      if (bits[slot][i / kWordBits] & BitAt(i)) gathered[slot] |= BitAt(kept);
    }
    if (++kept % kWordBits == 0) {
      for (size_t slot = 0; slot < kHookCount; ++slot) {
        bits[slot][kept / kWordBits - 1] = gathered[slot];
        gathered[slot] = 0;
      }
    }
  }
  list.resize(kept);
  const size_t words = (kept + kWordBits - 1) / kWordBits;
  for (size_t slot = 0; slot < kHookCount; ++slot) {
    if (kept % kWordBits != 0) mayRun[slot][words - 1] = gathered[slot];
    mayRun[slot].resize(words);
  }
  holes = 0;
}

size_t World::behaviourCount() const {
  size_t count = 0;
  for (const PassBucket& bucket : passBuckets_) count += bucket.list.size() - bucket.holes;
  return count;
}

void World::Defer(GameObject* go) {
  if (go->deferredQueued_) return;
  go->deferredQueued_ = true;
  deferred_.push_back(go);
}

void World::EndDeferredLifecycle() {
  if (--deferDepth_ > 0) return;
  // Objects made while deferring wake in creation order.
  std::vector<GameObject*> pending;
  pending.swap(deferred_);
  std::sort(pending.begin(), pending.end(),
            [](GameObject* a, GameObject* b) { return a->creationSeq_ < b->creationSeq_; });
  std::vector<Ref<GameObject>> refs(pending.begin(), pending.end());
  for (const Ref<GameObject>& r : refs) {
    GameObject* go = r.get();
    if (!go) continue;
    go->deferredQueued_ = false;
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      if (c->IsBehaviour()) RefreshBehaviour(static_cast<Behaviour*>(c));
    }
  }
}

void World::RefreshBehaviour(Behaviour* b) {
  GameObject* go = b->gameObject();
  if (go->isTemplate_ || go->dead_ || b->IsDestroying()) return;
  if (deferDepth_ > 0) {
    Defer(go);
    return;
  }
  if (go->activeInHierarchy_ && !b->awoken_) {
    b->awoken_ = true;
    b->Awake();
  }
  bool shouldBeOn = go->activeInHierarchy_ && b->enabled_ && !b->IsDestroying();
  if (shouldBeOn && !b->enableCalled_) {
    b->enableCalled_ = true;
    b->OnEnable();
    if (!b->started_ && !b->startQueued_) {
      b->startQueued_ = true;
      pendingStarts_.push_back(b);
    }
  } else if (!shouldBeOn && b->enableCalled_) {
    b->enableCalled_ = false;
    b->OnDisable();
  }
}

void World::RefreshTree(GameObject* root) {
  // An object whose activeInHierarchy stays as it was keeps its whole subtree as it was, so
  // the walk goes only through the objects that change: a room's switched-off pieces (hidden
  // gibs, unlit fires) cost nothing when the room is switched on or off. No game code runs
  // during the walk, so the tree cannot change under it.
  // The walk's stack is shared by every call (none is made while a walk runs); the changed
  // objects wait on a stack of their own, as a callback below may switch another tree.
  std::vector<GameObject*>& stack = activationWalk_;
  stack.assign(1, root);
  const size_t from = changed_.size();
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    const GameObject* p = go->parent();
    const bool now = go->activeSelf_ && (!p || p->activeInHierarchy_);
    if (now == go->activeInHierarchy_) continue;
    go->activeInHierarchy_ = now;
    ++GameObject::activationChanges_;
    if (!root->isTemplate_) changed_.push_back(go);
    const std::vector<Transform*>& children = go->transform_->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      stack.push_back((*child)->gameObject());
    }
  }
  const size_t to = changed_.size();
  for (size_t k = from; k < to; ++k) {
    GameObject* go = changed_[k];
    // The objects were read by the walk, their components were not: the next object's are
    // fetched while this one's wake.
    if (k + 1 < to) {
      for (const auto& next : changed_[k + 1]->components_) __builtin_prefetch(next.get());
    }
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      if (!c->IsBehaviour()) continue;
      auto* b = static_cast<Behaviour*>(c);
      if (go->activeInHierarchy_) MayRun(b);
      RefreshBehaviour(b);
    }
  }
  changed_.resize(from);
}

void World::OnActiveChanged(GameObject* go) {
  RefreshTree(go);
}

void World::OnEnabledChanged(Behaviour* b) {
  if (b->enabled_) MayRun(b);
  RefreshBehaviour(b);
}

void World::OnParentChanged(GameObject* go) {
  RefreshTree(go);
}

void World::OnTagChanged(GameObject* go, const std::string& oldTag) {
  TagListFor(oldTag).Remove(go);
  TagListFor(go->tag_).Insert(go);
}

void World::RunPendingStarts() {
  // Starts may create behaviours whose own Starts join the queue; run until it is empty.
  for (size_t i = 0; i < pendingStarts_.size(); ++i) {
    Behaviour* b = pendingStarts_[i];
    if (!b) continue;
    b->startQueued_ = false;
    if (b->started_ || b->IsDestroying() || !b->isActiveAndEnabled()) continue;
    b->started_ = true;
    MayRun(b);
    b->Start();
  }
  pendingStarts_.clear();
}

void World::MergeNewBehaviours() {
  if (newBehaviours_.empty()) return;
  // Registered in creation order, so each joins the end of its order's bucket; new ones may
  // run.
  PassBucket* bucket = nullptr;
  for (Behaviour* b : newBehaviours_) {
    if (!bucket || bucket->order != b->executionOrder_) bucket = &BucketFor(b->executionOrder_);
    b->passIndex_ = bucket->list.size();
    bucket->Append(b, b->frameHooks_);
  }
  newBehaviours_.clear();
}

template <class Fn>
void World::RunPass(uint8_t hook, Fn&& fn) {
  MergeNewBehaviours();
  // Behaviours made during the pass wait in newBehaviours_, so the buckets, their indices and
  // their flag words stay as they are; nothing is freed before the end of the frame.
  // The set bits of a word are taken lowest first, and the word is read again after each
  // call: one that a call let run further on in the bucket runs in this pass, as it would
  // have had the pass looked at every entry in turn.
  const size_t slot = PassBucket::HookSlot(hook);
  for (size_t k = 0; k < passBuckets_.size(); ++k) {
    PassBucket& bucket = passBuckets_[k];
    std::vector<uint64_t>& bits = bucket.mayRun[slot];
    for (size_t w = 0; w < bits.size(); ++w) {
      for (uint64_t word = bits[w]; word != 0;) {
        const int bit = std::countr_zero(word);
        const size_t i = w * kWordBits + static_cast<size_t>(bit);
        Behaviour* b = bucket.list[i];
        if (!b->started_ || !b->enabled_ || b->IsDestroying() ||
            !b->gameObject()->activeInHierarchy_) {
          bucket.Bar(i);
        } else {
          fn(b);
        }
        // The bits above this one, as they stand now.
        word = bits[w] & ~((uint64_t{2} << bit) - 1);
      }
    }
  }
}

void World::RunFixedUpdate() {
  RunPass(kFixedUpdateHook, [](Behaviour* b) { b->FixedUpdate(); });
}
void World::RunUpdate() {
  RunPass(kUpdateHook, [](Behaviour* b) { b->Update(); });
}
void World::RunLateUpdate() {
  RunPass(kLateUpdateHook, [](Behaviour* b) { b->LateUpdate(); });
}

std::vector<Behaviour*> World::AllBehaviours() const {
  std::vector<Behaviour*> all;
  all.reserve(behaviourCount() + newBehaviours_.size());
  for (const PassBucket& bucket : passBuckets_) {
    for (Behaviour* b : bucket.list) {
      if (b) all.push_back(b);
    }
  }
  all.insert(all.end(), newBehaviours_.begin(), newBehaviours_.end());
  return all;
}

void World::MarkDestroying(GameObject* go) {
  go->destroying_ = true;
  for (const auto& c : go->components_) c->destroying_ = true;
  for (Transform* child : go->transform_->children()) MarkDestroying(child->gameObject());
}

void World::Destroy(Object* obj, float delay) {
  if (!obj || obj->destroying_) return;
  if (delay > 0.0f) {
    delayed_.push_back({now_ + delay, Ref<Object>(obj)});
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(obj)) {
    if (go->isTemplate_) {
      LogError("Destroying templates is not permitted: " + go->name());
      return;
    }
    MarkDestroying(go);
  } else if (auto* c = dynamic_cast<Component*>(obj)) {
    if (dynamic_cast<Transform*>(c)) {
      LogError("Can't destroy Transform component of '" + c->gameObject()->name() +
               "'. Destroy the game object instead.");
      return;
    }
    if (c->gameObject()->isTemplate_) return;
    c->destroying_ = true;
  }
  destroyQueue_.emplace_back(obj);
}

void World::KeepAcrossLoads(Object* obj) {
  GameObject* go = dynamic_cast<GameObject*>(obj);
  if (!go) {
    if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
  }
  if (!go || go->isTemplate_) return;
  go->transform_->root()->gameObject()->keptAcrossLoads_ = true;
}

void World::RunDestroyCallbacks(GameObject* go) {
  // Children first, each list as it stood when its parent was reached: a callback may
  // re-parent. The lists wait on one shared stack rather than in a copy each.
  const size_t from = walk_.size();
  for (Transform* child : go->transform_->children()) walk_.push_back(child->gameObject());
  const size_t to = walk_.size();
  for (size_t i = from; i < to; ++i) RunDestroyCallbacks(walk_[i]);
  walk_.resize(from);
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    if (c->IsBehaviour()) EndLife(static_cast<Behaviour*>(c));
  }
}

void World::EndLife(Behaviour* b) {
  if (b->enableCalled_) {
    b->enableCalled_ = false;
    b->OnDisable();
  }
  if (b->awoken_) {
    b->awoken_ = false;
    b->OnDestroy();
  }
}

void World::Forget(const std::vector<Behaviour*>& dying) {
  if (dying.empty()) return;
  // Those not in a pass list yet wait among the new ones; those queued for Start, there.
  bool inQueues = false;
  // An object's behaviours, and a room's, mostly share an execution order: the bucket found
  // last is asked first.
  PassBucket* found = nullptr;
  int foundOrder = 0;
  for (Behaviour* b : dying) {
    if (!found || foundOrder != b->executionOrder_) {
      found = BucketOf(b->executionOrder_);
      foundOrder = b->executionOrder_;
    }
    PassBucket* bucket = found;
    const size_t i = b->passIndex_;
    const bool listed = bucket && i < bucket->list.size() && bucket->list[i] == b;
    if (!listed || b->startQueued_) {
      b->leavingQueues_ = true;
      inQueues = true;
    }
    if (listed) bucket->Empty(i);
  }
  for (PassBucket& bucket : passBuckets_) bucket.CloseHolesIfHalf();
  if (!inQueues) return;
  // Everything in these queues is alive until the end of the frame, so its flag can be read.
  auto gone = [](Behaviour* b) { return b->leavingQueues_; };
  std::erase_if(newBehaviours_, gone);
  for (Behaviour*& b : pendingStarts_) {
    if (b && gone(b)) b = nullptr;
  }
}

void World::DestroyNow(GameObject* go) {
  RunDestroyCallbacks(go);
  // The tree as it stands after its callbacks, top down; no game code runs from here on.
  const size_t first = deadObjects_.size();
  deadObjects_.push_back(go);
  for (size_t k = first; k < deadObjects_.size(); ++k) {
    GameObject* o = deadObjects_[k];
    o->dead_ = true;
    o->deferredQueued_ = false;
    for (const auto& c : o->components_) {
      if (c->IsBehaviour()) dying_.push_back(static_cast<Behaviour*>(c.get()));
    }
    for (Transform* child : o->transform_->children()) {
      // One destroyed earlier this frame and put back under this tree is already listed (a
      // tree lists each of its own once, so its flag still tells).
      if (!child->gameObject()->dead_) deadObjects_.push_back(child->gameObject());
    }
  }
  if (Transform* p = go->transform_->parent_) {
    auto& siblings = p->children_;
    if (auto at = std::find(siblings.begin(), siblings.end(), go->transform_);
        at != siblings.end()) {
      siblings.erase(at);
    }
    // A parent that outlives its children (an emptied room's container) gives back the list
    // it no longer needs; halving at a quarter keeps the copying linear.
    if (siblings.empty() || siblings.size() < siblings.capacity() / 4) siblings.shrink_to_fit();
    go->transform_->parent_ = nullptr;
    go->transform_->InvalidateWorldPose();
  }
}

void World::DestroyComponentNow(Component* c) {
  GameObject* go = c->gameObject();
  if (c->IsBehaviour()) {
    auto* b = static_cast<Behaviour*>(c);
    EndLife(b);
    Forget({b});
  }
  c->block_->RememberName(go->name());
  auto& list = go->components_;
  auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);
}

void World::ProcessDestroyed(double now) {
  now_ = now;
  if (!delayed_.empty()) {
    std::vector<DelayedDestroy> due;
    std::vector<DelayedDestroy> later;
    for (DelayedDestroy& d : delayed_) (d.time <= now ? due : later).push_back(std::move(d));
    delayed_.swap(later);
    for (DelayedDestroy& d : due) {
      if (Object* o = d.target.get()) Destroy(o, 0.0f);
    }
  }
  bool anyObject = false;
  // Callbacks may destroy more; keep going until the queue is empty.
  while (!destroyQueue_.empty()) {
    std::vector<Ref<Object>> queue;
    queue.swap(destroyQueue_);
    for (const Ref<Object>& r : queue) {
      Object* o = r.get();
      if (!o) continue;
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        if (!go->dead_) {
          DestroyNow(go);
          anyObject = true;
        }
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        if (!c->gameObject()->dead_) DestroyComponentNow(c);
      }
    }
  }
  if (!anyObject) return;
  // One sweep per frame rather than one per object: a room change destroys hundreds.
  Forget(dying_);
  dying_.clear();
  SweepDead();
}

void World::SweepDead() {
  if (!deferred_.empty()) std::erase_if(deferred_, [](GameObject* o) { return o->dead_; });
  // Freed in creation order, as they stood in the list. The places are read once each, so
  // that the sort moves pairs in one array instead of reading two objects per comparison.
  sweepOrder_.clear();
  sweepOrder_.reserve(deadObjects_.size());
  for (GameObject* o : deadObjects_) sweepOrder_.emplace_back(o->worldIndex_, o);
  // Trees listed top down often come in creation order already: a piece, then what it holds.
  auto byPlace = [](const auto& a, const auto& b) { return a.first < b.first; };
  if (!std::is_sorted(sweepOrder_.begin(), sweepOrder_.end(), byPlace)) {
    std::sort(sweepOrder_.begin(), sweepOrder_.end(), byPlace);
  }
  const std::string* tag = nullptr;
  TagList* list = nullptr;
  // Where the last one of this tag was: the next is further on in its list.
  size_t from = 0;
  for (const auto& [index, o] : sweepOrder_) {
    if (!list || *tag != o->tag_) {
      if (list) list->CloseHolesIfHalf();
      list = &TagListFor(o->tag_);
      tag = &o->tag_;
      from = 0;
    }
    if (const size_t at = list->RemoveFrom(o, from); at != TagList::kNotListed) from = at;
    o->block_->RememberName(o->name_);
    for (const auto& c : o->components_) c->block_->RememberName(o->name_);
  }
  if (list) list->CloseHolesIfHalf();
  // Only once none of them can be found any more.
  for (const auto& [index, o] : sweepOrder_) {
    objects_[index].reset();
    ++objectHoles_;
  }
  sweepOrder_.clear();
  deadObjects_.clear();
  if (objectHoles_ * 2 > objects_.size()) CompactObjects();
}

void World::ClearScene() {
  std::vector<GameObject*> roots;
  for (const auto& o : objects_) {
    if (o && !o->parent() && !o->keptAcrossLoads_ && !o->dead_) roots.push_back(o.get());
  }
  for (GameObject* r : roots) Destroy(r, 0.0f);
  ProcessDestroyed(now_);
}

void World::ClearAll() {
  for (const auto& o : objects_) {
    if (o) o->keptAcrossLoads_ = false;
  }
  ClearScene();
  delayed_.clear();
  // Whatever is left (objects made by OnDestroy callbacks) goes without callbacks.
  objects_.clear();
  objectHoles_ = 0;
  passBuckets_.clear();
  newBehaviours_.clear();
  pendingStarts_.clear();
  byTag_.clear();
  for (RecentTag& recent : recentTags_) recent.list = nullptr;
  templates_.clear();
}

GameObject* World::Find(std::string_view path) const {
  bool rooted = !path.empty() && path.front() == '/';
  if (rooted) path.remove_prefix(1);
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    size_t slash = path.find('/');
    parts.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  if (parts.empty()) return nullptr;
  for (const auto& o : objects_) {
    if (!o || o->dead_ || !o->activeInHierarchy_) continue;
    if (o->name_ != parts.back()) continue;
    const GameObject* at = o.get();
    bool match = true;
    for (size_t i = parts.size() - 1; i-- > 0;) {
      at = at->parent();
      if (!at || at->name_ != parts[i]) {
        match = false;
        break;
      }
    }
    if (match && rooted && at->parent()) match = false;
    if (match) return o.get();
  }
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  auto it = byTag_.find(tag);
  if (it == byTag_.end()) return nullptr;
  for (GameObject* go : it->second.objects) {
    if (go && go->activeInHierarchy_) return go;
  }
  return nullptr;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  auto it = byTag_.find(tag);
  if (it == byTag_.end()) return out;
  for (GameObject* go : it->second.objects) {
    if (go && go->activeInHierarchy_) out.push_back(go);
  }
  return out;
}

}  // namespace engine
