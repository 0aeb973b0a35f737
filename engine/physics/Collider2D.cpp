#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <typeinfo>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "engine/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/B2Convert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

using physics_detail::IsFinite;
using physics_detail::ToB2;
using physics_detail::ToVector2;

// Box2D merges polygon corners closer than this; we do it first so its hull never degenerates.
constexpr float kWeldDistance = 0.5f * b2_linearSlop;
// Pieces smaller than this (square units) are dropped rather than handed to Box2D (chosen).
constexpr float kMinArea = 1e-6f;
// A circle squashed below this radius is dropped (chosen).
constexpr float kMinRadius = 1e-4f;

float Cross(const b2Vec2& a, const b2Vec2& b) {
  return a.x * b.y - a.y * b.x;
}

// The corner walks below take the points as they come: from a std::array of a box's four
// corners, every index wraps around by a constant instead of a division.
template <class Points>
float SignedArea(const Points& p) {
  float area = 0.0f;
  for (size_t i = 0; i < p.size(); ++i) area += Cross(p[i], p[(i + 1) % p.size()]);
  return 0.5f * area;
}

bool InTriangle(const b2Vec2& p, const b2Vec2& a, const b2Vec2& b, const b2Vec2& c) {
  return Cross(b - a, p - a) >= 0.0f && Cross(c - b, p - b) >= 0.0f && Cross(a - c, p - c) >= 0.0f;
}

// A corner that repeats the one before it, or lies on a straight line between its neighbours.
bool Redundant(const b2Vec2& prev, const b2Vec2& corner, const b2Vec2& next) {
  return b2DistanceSquared(prev, corner) < kWeldDistance * kWeldDistance ||
         std::fabs(Cross(corner - prev, next - corner)) < kMinArea;
}

// Drops redundant corners until none is left.
void Simplify(std::vector<b2Vec2>& p) {
  bool changed = true;
  while (changed && p.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
      const b2Vec2& prev = p[(i + p.size() - 1) % p.size()];
      const b2Vec2& next = p[(i + 1) % p.size()];
      if (Redundant(prev, p[i], next)) {
        p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
      }
    }
  }
}

template <class Points>
bool IsConvex(const Points& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    const b2Vec2& a = p[i];
    const b2Vec2& b = p[(i + 1) % p.size()];
    const b2Vec2& c = p[(i + 2) % p.size()];
    if (Cross(b - a, c - b) < 0.0f) return false;
  }
  return true;
}

// Whether Simplify would leave the corners as they are.
bool NothingToSimplify(const std::array<b2Vec2, 4>& p) {
  for (size_t i = 0; i < p.size(); ++i) {
    if (Redundant(p[(i + p.size() - 1) % p.size()], p[i], p[(i + 1) % p.size()])) return false;
  }
  return true;
}

// Four corners whose sides lie exactly along the axes.
bool IsAxisAlignedRectangle(const std::array<b2Vec2, 4>& p) {
  const bool bottomFirst =
      p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
  const bool sideFirst =
      p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y;
  return bottomFirst || sideFirst;
}

// Fills in a counter-clockwise axis-aligned rectangle exactly as b2PolygonShape::Set would,
// without its convex hull search: every box collider of a room goes through here when the room
// is switched on. With the sides on the axes, and long enough that no product of two of them
// rounds to zero, every sign Set's gift wrapping tests is exact, so its hull is the same four
// corners, in the same turn, from its starting corner: the rightmost one, the lower of the two
// on a tie. Normals and centroid are worked out by the same
// operations in the same order, so that the shape is the same to the bit.
void SetRectangle(b2PolygonShape& shape, const std::array<b2Vec2, 4>& p) {
  size_t first = 0;
  for (size_t i = 1; i < p.size(); ++i) {
    if (p[i].x > p[first].x || (p[i].x == p[first].x && p[i].y < p[first].y)) first = i;
  }
  shape.m_count = 4;
  for (size_t i = 0; i < p.size(); ++i) shape.m_vertices[i] = p[(first + i) % p.size()];
  for (int32 i = 0; i < 4; ++i) {
    const b2Vec2 edge = shape.m_vertices[(i + 1) % 4] - shape.m_vertices[i];
    shape.m_normals[i] = b2Cross(edge, 1.0f);
    shape.m_normals[i].Normalize();
  }
  // The area-weighted centre of the fan of triangles from the first corner, taken relative to
  // that corner to keep the round-off small.
  const b2Vec2* v = shape.m_vertices;
  const b2Vec2 origin = v[0];
  const float third = 1.0f / 3.0f;
  b2Vec2 weighted(0.0f, 0.0f);
  float area = 0.0f;
  for (int32 i = 0; i < 4; ++i) {
    const b2Vec2 a = v[0] - origin;
    const b2Vec2 b = v[i] - origin;
    const b2Vec2 c = (i + 1 < 4 ? v[i + 1] : v[0]) - origin;
    const float triangle = 0.5f * b2Cross(b - a, c - a);
    area += triangle;
    weighted += triangle * third * (a + b + c);
  }
  shape.m_centroid = (1.0f / area) * weighted + origin;
}

// Ear clipping of a counter-clockwise simple polygon. A self-crossing outline stops early and
// keeps the pieces found so far.
std::vector<std::array<b2Vec2, 3>> Triangulate(std::vector<b2Vec2> p) {
  std::vector<std::array<b2Vec2, 3>> out;
  while (p.size() > 3) {
    bool clipped = false;
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
      const b2Vec2& a = p[(i + n - 1) % n];
      const b2Vec2& b = p[i];
      const b2Vec2& c = p[(i + 1) % n];
      if (Cross(b - a, c - b) <= 0.0f) continue;
      bool blocked = false;
      for (size_t k = 0; k < n && !blocked; ++k) {
        if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
        blocked = InTriangle(p[k], a, b, c);
      }
      if (blocked) continue;
      out.push_back({a, b, c});
      p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) return out;
  }
  if (p.size() == 3) out.push_back({p[0], p[1], p[2]});
  return out;
}

}  // namespace

// Maps a collider's local geometry into its body's frame and makes the Box2D fixtures.
class Collider2D::FixtureBuilder final : public Collider2D::ShapeSink {
 public:
  explicit FixtureBuilder(Collider2D& c) : c_(c) {
    Vector3 s = c.transform()->lossyScale();
    scale_ = {s.x, s.y};
    radiusScale_ = std::max(std::fabs(s.x), std::fabs(s.y));
    sameObject_ = !c.rigidbody_ || c.rigidbody_->gameObject() == c.gameObject();
    if (!sameObject_) bodyPose_ = PoseChain::WorldPose(*c.rigidbody_->transform());
    valid_ = IsFinite(scale_);
    if (!valid_) c.WarnBadInput("its object's scale is not finite; no shapes");
  }

  void Circle(Vector2 center, float radius) override {
    if (!valid_) return;
    b2CircleShape shape;
    shape.m_p = Map(center);
    shape.m_radius = radius * radiusScale_;
    if (shape.m_radius < kMinRadius) {
      Squashed();
      return;
    }
    Add(shape);
  }

  void Polygon(std::span<const Vector2> points) override {
    if (!valid_) return;
    if (points.size() == 4 && Rectangle(points)) return;
    std::vector<b2Vec2> p;
    p.reserve(points.size());
    for (Vector2 v : points) p.push_back(Map(v));
    Simplify(p);
    float area = p.size() >= 3 ? SignedArea(p) : 0.0f;
    if (std::fabs(area) < kMinArea) {
      Squashed();
      return;
    }
    // A mirroring scale turns the outline over; Box2D wants it counter-clockwise.
    if (area < 0.0f) std::reverse(p.begin(), p.end());
    if (p.size() <= b2_maxPolygonVertices && IsConvex(p)) {
      b2PolygonShape shape;
      shape.Set(p.data(), static_cast<int32>(p.size()));
      Add(shape);
      return;
    }
    for (const auto& t : Triangulate(std::move(p))) {
      if (Cross(t[1] - t[0], t[2] - t[1]) * 0.5f < kMinArea) continue;
      b2PolygonShape shape;
      shape.Set(t.data(), 3);
      Add(shape);
    }
  }

  void Edge(Vector2 a, Vector2 b, float radius) override {
    if (!valid_) return;
    b2Vec2 ma = Map(a);
    b2Vec2 mb = Map(b);
    if (b2DistanceSquared(ma, mb) < b2_linearSlop * b2_linearSlop) return;
    b2EdgeShape shape;
    shape.SetTwoSided(ma, mb);
    shape.m_radius = b2_polygonRadius + radius * radiusScale_;
    Add(shape);
  }

 private:
  // The general path above for four corners that map to a rectangle along the axes (a box on
  // its body's object, whatever its scale), without the allocations and Box2D's hull search.
  // Returns false, having done nothing, for any other four corners.
  bool Rectangle(std::span<const Vector2> points) {
    std::array<b2Vec2, 4> p;
    for (size_t i = 0; i < p.size(); ++i) p[i] = Map(points[i]);
    if (!NothingToSimplify(p)) return false;
    const float area = SignedArea(p);
    if (!std::isfinite(area) || std::fabs(area) < kMinArea) return false;
    if (area < 0.0f) std::reverse(p.begin(), p.end());
    if (!IsConvex(p) || !IsAxisAlignedRectangle(p)) return false;
    b2PolygonShape shape;
    SetRectangle(shape, p);
    Add(shape);
    return true;
  }

  b2Vec2 Map(Vector2 p) const {
    if (sameObject_) return {p.x * scale_.x, p.y * scale_.y};
    // Below the body's object: through the transforms in between, into the body's frame.
    Vector3 w = c_.transform()->TransformPoint({p.x, p.y, 0.0f});
    float dx = w.x - bodyPose_.position.x;
    float dy = w.y - bodyPose_.position.y;
    float cs = std::cos(bodyPose_.angle);
    float sn = std::sin(bodyPose_.angle);
    return {cs * dx + sn * dy, -sn * dx + cs * dy};
  }

  void Add(const b2Shape& shape) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = c_.density_;
    PhysicsMaterial2D m = c_.material();
    def.friction = m.friction;
    def.restitution = m.bounciness;
    def.isSensor = c_.isTrigger_;
    def.filter = physics_detail::LayerFilter(c_.gameObject()->layer());
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c_);
    c_.fixtures_.push_back(c_.body_->CreateFixture(&def));
  }

  void Squashed() {
    if (c_.warnedDegenerate_) return;
    c_.warnedDegenerate_ = true;
    c_.WarnBadInput("a shape is squashed to nothing (zero size or scale); it is left out");
  }

  Collider2D& c_;
  Vector2 scale_;
  float radiusScale_ = 1.0f;
  bool sameObject_ = true;
  bool valid_ = true;
  Pose2D bodyPose_;
};

Collider2D::Collider2D(const Collider2D& other)
    : Behaviour(other),
      isTrigger_(other.isTrigger_),
      offset_(other.offset_),
      density_(other.density_),
      material_(other.material_),
      excludeLayers_(other.excludeLayers_) {}

Collider2D::~Collider2D() {
  if (!physics_) return;
  // No callbacks from a destructor: the shape's pairs go quietly.
  if (inSimulation()) {
    physics_->contacts().RemoveCollider(*this, false);
    for (b2Fixture* f : fixtures_) f->GetUserData().pointer = 0;
    DestroyFixtures();
    if (ownBody_) physics_->DestroyLooseStaticBody(ownBody_);
    if (rigidbody_) {
      rigidbody_->DetachCollider(this);
      rigidbody_->ApplyMass();
    }
  }
  physics_->Unfollow(*this);
  physics_->ForgetIgnores(*this);
  physics_->Unregister(this);
}

void Collider2D::OnAttached() {
  if (physics_) return;
  Engine* engine = Engine::Current();
  if (!engine) return;
  physics_ = &engine->physics();
  physics_->Register(this);
}

void Collider2D::Orphan() {
  physics_ = nullptr;
  rigidbody_ = nullptr;
  body_ = nullptr;
  ownBody_ = nullptr;
  fixtures_.clear();
  chain_.Clear();
  following_ = false;
  nextFollower_ = nullptr;
  pairCount_ = 0;
  ignoreCount_ = 0;
}

void Collider2D::OnEnable() {
  Attach();
}

void Collider2D::OnDisable() {
  Detach(false);
}

void Collider2D::OnTransformParentChanged() {
  if (!inSimulation()) return;
  // The nearest body may be another one now.
  Detach(true);
  Attach();
}

void Collider2D::OnScaleChanged() {
  if (!inSimulation()) return;
  // Also moves a static collider under a scaled parent.
  Detach(true);
  Attach();
}

void Collider2D::OnLayerChanged() {
  // Setting the filter also has Box2D ask our contact filter again at the next step.
  for (b2Fixture* f : fixtures_)
    f->SetFilterData(physics_detail::LayerFilter(gameObject()->layer()));
}

void Collider2D::SetExcludeLayers(int layerMask) {
  excludeLayers_ = static_cast<uint32_t>(layerMask);
  // Has Box2D ask our contact filter again at the next step.
  for (b2Fixture* f : fixtures_) f->Refilter();
}

Rigidbody2D* Collider2D::FindBody() const {
  // Every collider of a room asks this of every object above it when the room is switched
  // on: the world's list of the objects that may carry a body passes over the others without
  // a look at their components, and among those the exact type is a cheaper test than a cast
  // through the component hierarchy.
  for (const GameObject* go = gameObject(); go; go = go->parent()) {
    if (physics_ && !physics_->MayOwnBody(*go)) continue;
    for (const auto& comp : go->components()) {
      const Component& c = *comp;
      if (c.IsBehaviour() || typeid(c) != typeid(Rigidbody2D)) continue;
      auto* rb = static_cast<Rigidbody2D*>(comp.get());
      if (rb->body_ && !rb->IsDestroying()) return rb;
    }
  }
  return nullptr;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  if (inSimulation()) return rigidbody_;
  return gameObject() ? FindBody() : nullptr;
}

void Collider2D::Attach() {
  if (!physics_ || inSimulation()) return;
  if (Rigidbody2D* rb = FindBody()) {
    rigidbody_ = rb;
    body_ = rb->body_;
    rb->AttachCollider(this);
    chain_.Capture(transform(), rb->transform());
  } else {
    Pose2D pose = PoseChain::WorldPose(*transform());
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(pose.position);
    def.angle = pose.angle;
    ownBody_ = body_ = physics_->CreateLooseStaticBody(def);
    chain_.Capture(transform(), nullptr);
  }
  // Only a chain can tell a move; a collider on its body's own object moves with the body.
  if (!chain_.empty()) physics_->Follow(*this);
  physics_->SetInSimulation(*this, true);
  CreateFixtures();
  if (rigidbody_) rigidbody_->ApplyMass();
  WakeNeighbours();
}

void Collider2D::Detach(bool keepContacts) {
  if (!inSimulation()) return;
  if (!keepContacts) {
    physics_->contacts().RemoveCollider(*this, true);
    for (b2Fixture* f : fixtures_) f->GetUserData().pointer = 0;
  }
  DestroyFixtures();
  if (ownBody_) {
    physics_->DestroyLooseStaticBody(ownBody_);
    ownBody_ = nullptr;
  } else if (rigidbody_) {
    rigidbody_->DetachCollider(this);
    rigidbody_->ApplyMass();
  }
  rigidbody_ = nullptr;
  body_ = nullptr;
  physics_->SetInSimulation(*this, false);
  chain_.Clear();
  physics_->Unfollow(*this);
  // Last, so a callback that turns this collider back on finds it fully out.
  if (!keepContacts) physics_->contacts().DeliverQueued();
}

void Collider2D::LoseBody() {
  DestroyFixtures();
  rigidbody_ = nullptr;
  body_ = nullptr;
  physics_->SetInSimulation(*this, false);
  chain_.Clear();
  physics_->Unfollow(*this);
  physics_->QueueReattach(this);
}

void Collider2D::CreateFixtures() {
  FixtureBuilder builder(*this);
  BuildShapes(builder);
}

void Collider2D::DestroyFixtures() {
  // Contacts still marked with this collider end through the listener, so a rebuilt shape
  // that touches again at the next step continues its pairs.
  for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
  fixtures_.clear();
}

void Collider2D::RebuildShapes() {
  if (!inSimulation()) return;
  DestroyFixtures();
  CreateFixtures();
  if (rigidbody_) rigidbody_->ApplyMass();
  WakeNeighbours();
}

void Collider2D::BeforeStep() {
  if (!inSimulation() || !chain_.Changed()) return;
  if (ownBody_) {
    Pose2D pose = PoseChain::WorldPose(*transform());
    ownBody_->SetTransform(ToB2(pose.position), pose.angle);
    chain_.Capture(transform(), nullptr);
    WakeNeighbours();
  } else {
    // Moved relative to its body's object: the shapes change within the body.
    chain_.Capture(transform(), rigidbody_->transform());
    RebuildShapes();
  }
}

void Collider2D::WakeNeighbours() {
  if (!body_) return;
  if (body_->GetType() != b2_staticBody) {
    body_->SetAwake(true);
    return;
  }
  if (fixtures_.empty() || !body_->IsEnabled()) return;
  b2AABB box = fixtures_.front()->GetAABB(0);
  for (b2Fixture* f : fixtures_) {
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) box.Combine(f->GetAABB(i));
  }
  physics_->WakeBodiesIn(ToVector2(box.lowerBound), ToVector2(box.upperBound));
}

void Collider2D::ApplyMaterial() {
  PhysicsMaterial2D m = material();
  for (b2Fixture* f : fixtures_) {
    f->SetFriction(m.friction);
    f->SetRestitution(m.bounciness);
  }
  // Contacts mixed the old values when they began.
  if (!body_) return;
  for (b2ContactEdge* e = body_->GetContactList(); e; e = e->next) {
    e->contact->ResetFriction();
    e->contact->ResetRestitution();
  }
}

void Collider2D::SetIsTrigger(bool isTrigger) {
  if (isTrigger == isTrigger_) return;
  isTrigger_ = isTrigger;
  if (!inSimulation()) return;
  Detach(false);
  // A callback of the exits may have switched the collider off meanwhile.
  if (isActiveAndEnabled()) Attach();
}

void Collider2D::SetOffset(Vector2 offset) {
  if (!IsFinite(offset)) {
    WarnBadInput("offset must be finite; ignored");
    return;
  }
  if (offset == offset_) return;
  offset_ = offset;
  RebuildShapes();
}

void Collider2D::SetDensity(float density) {
  if (!std::isfinite(density) || density < 0.0f) {
    WarnBadInput("density must be finite and not negative; ignored");
    return;
  }
  density_ = density;
  for (b2Fixture* f : fixtures_) f->SetDensity(density);
  if (rigidbody_) rigidbody_->ApplyMass();
}

void Collider2D::SetSharedMaterial(std::optional<PhysicsMaterial2D> material) {
  if (material && (!std::isfinite(material->friction) || !std::isfinite(material->bounciness) ||
                   material->friction < 0.0f || material->bounciness < 0.0f)) {
    WarnBadInput("material values must be finite and not negative; ignored");
    return;
  }
  material_ = material;
  ApplyMaterial();
}

PhysicsMaterial2D Collider2D::material() const {
  if (material_) return *material_;
  if (const Rigidbody2D* rb = attachedRigidbody(); rb && rb->sharedMaterial()) {
    return *rb->sharedMaterial();
  }
  return {};
}

Bounds Collider2D::bounds() const {
  if (fixtures_.empty()) return Bounds();
  const b2Transform& xf = body_->GetTransform();
  float inf = std::numeric_limits<float>::infinity();
  b2Vec2 lo(inf, inf);
  b2Vec2 hi(-inf, -inf);
  auto add = [&](const b2Vec2& p, float r) {
    lo = b2Min(lo, b2Vec2(p.x - r, p.y - r));
    hi = b2Max(hi, b2Vec2(p.x + r, p.y + r));
  };
  for (const b2Fixture* f : fixtures_) {
    const b2Shape* shape = f->GetShape();
    switch (shape->GetType()) {
      case b2Shape::e_circle: {
        auto* circle = static_cast<const b2CircleShape*>(shape);
        add(b2Mul(xf, circle->m_p), circle->m_radius);
        break;
      }
      case b2Shape::e_polygon: {
        auto* polygon = static_cast<const b2PolygonShape*>(shape);
        for (int32 i = 0; i < polygon->m_count; ++i) add(b2Mul(xf, polygon->m_vertices[i]), 0.0f);
        break;
      }
      case b2Shape::e_edge: {
        auto* edge = static_cast<const b2EdgeShape*>(shape);
        float r = edge->m_radius - b2_polygonRadius;
        add(b2Mul(xf, edge->m_vertex1), r);
        add(b2Mul(xf, edge->m_vertex2), r);
        break;
      }
      default:
        break;
    }
  }
  float z = transform()->position().z;
  b2Vec2 center = 0.5f * (lo + hi);
  b2Vec2 size = hi - lo;
  return Bounds(Vector3(center.x, center.y, z), Vector3(size.x, size.y, 0.0f));
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  if (!IsFinite(point)) return false;
  return std::any_of(fixtures_.begin(), fixtures_.end(),
                     [&](const b2Fixture* f) { return f->TestPoint(ToB2(point)); });
}

bool Collider2D::IsTouching(const Collider2D* other) const {
  return other && physics_ && physics_->contacts().IsTouching(*this, *other);
}

bool Collider2D::IsTouchingLayers(int layerMask) const {
  return physics_ && physics_->contacts().IsTouchingLayers(*this, layerMask);
}

void Collider2D::WarnBadInput(const char* what) const {
  std::string where = gameObject() ? gameObject()->name() : std::string("an unattached object");
  LogWarning(std::string(TypeName()) + " on " + where + ": " + what + ".");
}

void Collider2D::DumpFields(Fields& f) const {
  f.Add("enabled", enabled());
  f.Add("isTrigger", isTrigger_);
  f.Add("offset", offset_);
  f.Add("excludeLayers", excludeLayers());
}

}  // namespace engine
