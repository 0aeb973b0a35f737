#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Object;
class Transform;

// Owns every live game object and runs the object lifecycle: Awake/OnEnable/Start, the
// per-frame passes in execution order, end-of-frame destruction and scene clearing.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  GameObject* CreateObject(std::string name, GameObject* parent);
  // Deep-copies a template or a live object; references inside the copied tree point at the
  // copies. The copy is live, named original + "(Clone)", and awake before this returns.
  GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation,
                          Transform* parent, bool usePose);
  void Destroy(Object* obj, float delay);
  // Game time now, for delayed destruction.
  void SetClock(double now) { now_ = now; }
  void KeepAcrossLoads(Object* obj);

  // While a template is being built, every object made is a template (no lifecycle).
  void BeginTemplateBuild() { ++templateBuildDepth_; }
  void EndTemplateBuild() { --templateBuildDepth_; }
  bool buildingTemplate() const { return templateBuildDepth_ > 0; }
  // While a scene is being built, Awake/OnEnable wait until the builder returns, then run in
  // creation order, so the builder can set every field first.
  void BeginDeferredLifecycle() { ++deferDepth_; }
  void EndDeferredLifecycle();

  // Called by GameObject/Behaviour when state changes.
  void OnComponentAdded(Component* c);
  void OnActiveChanged(GameObject* go);
  void OnEnabledChanged(Behaviour* b);
  void OnParentChanged(GameObject* go);
  void OnTagChanged(GameObject* go, const std::string& oldTag);

  // Frame passes.
  void RunPendingStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  // Due delayed destructions, then everything destroyed this frame.
  void ProcessDestroyed(double now);
  // Destroys every object not kept across loads (scene change), with their callbacks.
  void ClearScene();
  // Destroys everything (engine shutdown).
  void ClearAll();

  // Every live object in creation order (destroyed ones are gone by the end of their frame).
  const std::vector<std::unique_ptr<GameObject>>& objects() const;
  GameObject* Find(std::string_view path) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
  // Every live behaviour in execution order (for messages that go to all).
  std::vector<Behaviour*> AllBehaviours() const;
  size_t behaviourCount() const;
  // True while a fresh copy's components are attached (OnAttached), before any of them is
  // awake or enabled: nothing in the copied tree is in the physics or render worlds yet.
  bool attachingCopy() const { return attachingCopy_; }

 private:
  void RegisterObject(std::unique_ptr<GameObject> go);
  // Frees the objects destroyed this frame, in creation order, and forgets them.
  void SweepDead();
  // Closes the holes the destroyed objects left in objects_.
  void CompactObjects() const;
  void Activate(GameObject* go);
  void RefreshBehaviour(Behaviour* b);
  void RefreshTree(GameObject* go);
  void RegisterBehaviour(Behaviour* b);
  // Lets the passes look at the behaviour again: it was started, enabled or activated.
  void MayRun(Behaviour* b);
  void MergeNewBehaviours();
  void DestroyNow(GameObject* go);
  void RunDestroyCallbacks(GameObject* go);
  // OnDisable (if enabled) then OnDestroy (if awoken), once each.
  void EndLife(Behaviour* b);
  void DestroyComponentNow(Component* c);
  void Forget(const std::vector<Behaviour*>& dying);
  void MarkDestroying(GameObject* go);
  void Defer(GameObject* go);
  template <class Fn>
  void RunPass(uint8_t hook, Fn&& fn);

  // In creation order. A destroyed object leaves a hole (null) until the holes are half of
  // the list, so that a frame that destroys a few objects does not walk all of them; each
  // object knows its place (worldIndex_). objects() closes the holes before it answers.
  mutable std::vector<std::unique_ptr<GameObject>> objects_;
  mutable size_t objectHoles_ = 0;
  // The behaviours of one execution order, in creation order. A behaviour registered later
  // always has a later creation number, so new ones join at the end; a destroyed one leaves a
  // hole (null, its flags clear) that the passes skip, and the bucket closes its holes once
  // they are half of it. A room taken apart or built then costs the pass list what the room
  // holds, not what the whole world holds.
  struct PassBucket {
    static constexpr size_t kHookCount = 3;
    int order = 0;
    std::vector<Behaviour*> list;
    // For each frame hook, one bit per entry, 64 entries a word: the pass of that hook may
    // call the entry. Cleared once a pass found the behaviour unable to run (not started,
    // disabled, inactive or dying), set again by whatever could let it run; a class without
    // a hook never has its bit. A pass finds the set bits a word at a time and reads nothing
    // else: a room kept built but switched off, or a pile of pickups with no Update, costs it
    // a bit per behaviour, not two cache misses.
    std::vector<uint64_t> mayRun[kHookCount];
    size_t holes = 0;

    static size_t HookSlot(uint8_t hook) { return static_cast<size_t>(std::countr_zero(hook)); }
    void Append(Behaviour* b, uint8_t hooks);
    // Sets the bits of `hooks` at entry i.
    void Allow(size_t i, uint8_t hooks);
    // Clears every hook's bit at entry i.
    void Bar(size_t i);
    // Empties entry i; the hole stays open until CloseHolesIfHalf.
    void Empty(size_t i);
    void CloseHolesIfHalf();
  };
  // The first bucket whose order is not below `order`.
  std::vector<PassBucket>::iterator FirstBucketFrom(int order);
  PassBucket* BucketOf(int order);
  PassBucket& BucketFor(int order);
  // By ascending execution order.
  std::vector<PassBucket> passBuckets_;
  std::vector<Behaviour*> newBehaviours_;  // merged into the buckets between passes
  std::vector<Behaviour*> pendingStarts_;
  std::vector<GameObject*> deferred_;
  // The objects of one tag in creation order, with their creation numbers alongside, so that
  // one is found by a binary search that reads no object. A destroyed one leaves a hole (null)
  // until the holes are half of the list.
  struct TagList {
    std::vector<uint64_t> seqs;
    std::vector<GameObject*> objects;
    size_t holes = 0;

    static constexpr size_t kNotListed = SIZE_MAX;

    void Insert(GameObject* go);
    void Remove(const GameObject* go);
    // Empties the place of `go`, looking from `from` on (at or before its place), and answers
    // it (kNotListed when it is not there); the holes stay open until CloseHolesIfHalf.
    size_t RemoveFrom(const GameObject* go, size_t from);
    // True when it closed them.
    bool CloseHolesIfHalf();
  };
  // Looks up by string_view without making a string.
  struct TagHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, TagList, TagHash, std::equal_to<>> byTag_;
  TagList& TagListFor(const std::string& tag);
  struct RecentTag {
    std::string tag;
    TagList* list = nullptr;
  };
  // The lists asked last, newest first.
  RecentTag recentTags_[2];
  // Gathered while destroying, swept once at the end of ProcessDestroyed.
  std::vector<Behaviour*> dying_;
  std::vector<GameObject*> deadObjects_;
  // Scratch for SweepDead: the dead with their places in objects_.
  std::vector<std::pair<size_t, GameObject*>> sweepOrder_;
  // Scratch for the walks over a dying tree, kept to spare an allocation per object.
  std::vector<GameObject*> walk_;
  // Scratch for RefreshTree. The changed objects are held bare: an object is freed only at
  // the end of a frame (SweepDead), never by the callbacks a walk runs, and a handle would
  // cost each of them a look at its block, one more cold line per object of a room.
  std::vector<GameObject*> activationWalk_;
  std::vector<GameObject*> changed_;
  // The copies Instantiate made, each call's at the top (see Instantiate).
  std::vector<GameObject*> made_;
  bool attachingCopy_ = false;

  struct DelayedDestroy {
    double time;
    Ref<Object> target;
  };
  std::vector<DelayedDestroy> delayed_;
  std::vector<Ref<Object>> destroyQueue_;
  std::vector<std::unique_ptr<GameObject>> templates_;
  bool compactNeeded_ = false;
  int templateBuildDepth_ = 0;
  int deferDepth_ = 0;
  uint64_t nextSeq_ = 0;
  double now_ = 0.0;
};

}  // namespace engine
