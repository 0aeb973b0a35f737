/*
 * Builds the monsters as object trees in code and registers them with Resources as templates, one
 * body template and one gibs template per kind. A table of looks holds what differs between kinds:
 * shapes, colours, floating, and two function pointers for the kind's own component and parts. The
 * monster builder reads one row and works in a fixed order: Monster and kind component, physics,
 * sprites and markers, shared states, the kind's parts, then the wiring between states. The order
 * matters because later steps dereference components and renderers that earlier ones created.
 * States, glows and flames are mostly built switched off, so that play only has to turn them on.
 */
#include "game/content/MonsterTemplates.h"

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "game/content/Effects.h"
#include "game/content/MonsterKindTemplates.h"
#include "game/content/TemplateParts.h"
#include "game/core/Layers.h"
#include "game/core/ObjectIsFlipping.h"
#include "game/core/RigidbodySimulationHelper.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/core/gore/Decal.h"
#include "game/core/gore/Gib.h"
#include "game/core/gore/GibContainer.h"
#include "game/core/gore/GibOnFire.h"
#include "game/core/gore/SpriteHitFlasher.h"
#include "game/monsters/Archer.h"
#include "game/monsters/Bloat.h"
#include "game/monsters/BloatGib.h"
#include "game/monsters/Conductor.h"
#include "game/monsters/CreatureHealthBar.h"
#include "game/monsters/CreatureOnFire.h"
#include "game/monsters/Feeler.h"
#include "game/monsters/FireMage.h"
#include "game/monsters/FlailKnight.h"
#include "game/monsters/FlailKnightBall.h"
#include "game/monsters/FlailKnightBallSpinner.h"
#include "game/monsters/Leaper.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterAlwaysFacesHero.h"
#include "game/monsters/MonsterExclamation.h"
#include "game/monsters/MonsterExclamationPositioner.h"
#include "game/monsters/MonsterIsFlinching2.h"
#include "game/monsters/MonsterIsPatrolling.h"
#include "game/monsters/MonsterIsStunned.h"
#include "game/monsters/MonsterIsWalking.h"
#include "game/monsters/MonsterType.h"
#include "game/monsters/Ogre.h"
#include "game/monsters/Shade.h"
#include "game/monsters/Zaerie.h"

namespace game {
namespace {

// Our picks for the bodies: masses and gravity like the hero's, so that hops and knocks
// read the same on every kind.
constexpr float kMonsterMass = 1.0f;
// Shared by standing bodies and their gibs, so pieces fall at the same rate as the monster did. A
// row with floats set gets 0 instead.
constexpr float kMonsterGravityScale = 2.04f;
// Body parts weigh enough that the throw of a dying body keeps them inside its cell.
constexpr float kGibMass = 0.6f;
constexpr float kGibAngularDrag = 1.2f;
// BuildMonster gives this same starting value to each kind; a difference in pace has to come from
// elsewhere.
constexpr float kBaseMoveSpeed = 2.0f;

// How much of the way to dark red each blood stage takes the body colour (chosen).
constexpr float kBloodStage1Mix = 0.2f;
constexpr float kBloodStage2Mix = 0.4f;
constexpr float kBloodStage3Mix = 0.6f;
// The colour that wounds move towards: body stages, their outlines, the bloodied head and the gib
// torso are all mixed with it.
const engine::Color kBlood = engine::Color::FromBytes(120, 0, 8);

// Gives each component type a plain function whose address fits in the table. It runs before the
// rigidbody, sprites and shared states are added, so the component can't find those yet at this
// point; wiring that needs them belongs in addParts.
template <class Kind>
void AddKind(engine::GameObject* root) {
  root->AddComponent<Kind>();
}

// Declared ahead because the table in Looks() takes their addresses, while their bodies come after
// it.
void BuildFlail(engine::GameObject* root, Monster* monster);
void AddConductorWithSparks(engine::GameObject* root, Monster* monster);

// One kind's look: the body box, its shape and colour, the head and whether it floats.
struct KindLook {
  // The key under which the finished monster is registered with Resources.
  const char* path;
  // Names the root object and most sprites, and also ends the path of the gibs template. It has to
  // differ between rows, or two kinds would register their gibs under the same path.
  const char* name;
  MonsterType type;
  engine::SpriteShape bodyShape;
  // Width and height. The box collider, the marker positions, the health bar width and the gib
  // sizes all derive from it, so changing it changes how the monster collides as well as how it
  // looks.
  engine::Vector2 bodySize;
  engine::Color body;
  engine::SpriteShape headShape;
  engine::Vector2 headSize;
  engine::Color head;
  // True sets the gravity scale to 0, so the body stays in the air without being pushed up.
  bool floats;
  // The kind's own component, and the kind's own parts, added after the shared ones.
  void (*addKind)(engine::GameObject* root);
  // Both pointers are called without a null check, so a row has to fill them in even if the
  // function does nothing.
  void (*addParts)(engine::GameObject* root, Monster* monster);
};

// Chosen so that a room of mixed kinds reads at a glance: size, outline and colour all
// differ from kind to kind.
// clang-format off
const std::vector<KindLook>& Looks() {
  using S = engine::SpriteShape;
  // The registered builders keep references to these rows, so the vector must outlive them and
  // never be resized. Being static and const gives both; a vector returned by value would leave
  // the builders with dangling references.
  static const std::vector<KindLook> looks = {
      {templates::kArcher,
       "Archer",
       MonsterType::Archer,
       S::RoundedRectangle,
       {0.6f, 1.1f},
       engine::Color::FromBytes(128, 156, 84),
       S::Ellipse,
       {0.5f, 0.5f},
       engine::Color::FromBytes(198, 222, 162),
       false,
       AddKind<Archer>,
       AddArcherParts},
      {templates::kConductor,
       "Conductor",
       MonsterType::Conductor,
       S::Triangle,
       {0.9f, 1.4f},
       engine::Color::FromBytes(60, 82, 120),
       S::Ellipse,
       {0.45f, 0.45f},
       engine::Color::FromBytes(124, 151, 177),
       false,
       AddKind<Conductor>,
       AddConductorWithSparks},
      {templates::kFireMage,
       "FireMage",
       MonsterType::FireMage,
       S::Triangle,
       {0.8f, 1.3f},
       engine::Color::FromBytes(170, 60, 20),
       S::Ellipse,
       {0.45f, 0.45f},
       engine::Color::FromBytes(247, 126, 53),
       false,
       AddKind<FireMage>,
       AddFireMageParts},
      {templates::kLeaper,
       "Leaper",
       MonsterType::Leaper,
       S::Ellipse,
       {0.9f, 0.7f},
       engine::Color::FromBytes(150, 170, 180),
       S::Ellipse,
       {0.4f, 0.35f},
       engine::Color::FromBytes(205, 221, 229),
       false,
       AddKind<Leaper>,
       AddLeaperParts},
      {templates::kOgre,
       "Ogre",
       MonsterType::Ogre,
       S::RoundedRectangle,
       {1.3f, 1.6f},
       engine::Color::FromBytes(112, 60, 160),
       S::RoundedRectangle,
       {0.7f, 0.6f},
       engine::Color::FromBytes(160, 97, 218),
       false,
       AddKind<Ogre>,
       AddOgreParts},
      {templates::kZaerie,
       "Zaerie",
       MonsterType::Zaerie,
       S::Ellipse,
       {0.7f, 0.7f},
       engine::Color::FromBytes(100, 106, 122),
       S::Triangle,
       {0.35f, 0.3f},
       engine::Color::FromBytes(145, 152, 170),
       true,
       AddKind<Zaerie>,
       AddZaerieParts},
      {templates::kFlailKnight,
       "FlailKnight",
       MonsterType::FlailKnight,
       S::Rectangle,
       {0.9f, 1.5f},
       engine::Color::FromBytes(140, 90, 60),
       S::RoundedRectangle,
       {0.5f, 0.5f},
       engine::Color::FromBytes(196, 123, 85),
       false,
       AddKind<FlailKnight>,
       BuildFlail},
      {templates::kFeeler,
       "Feeler",
       MonsterType::Feeler,
       S::Ellipse,
       {1.0f, 1.0f},
       engine::Color::FromBytes(111, 0, 80),
       S::Ellipse,
       {0.4f, 0.4f},
       engine::Color::FromBytes(170, 40, 130),
       false,
       AddKind<Feeler>,
       AddFeelerParts},
      {templates::kBloat,
       "Bloat",
       MonsterType::Bloat,
       S::Ellipse,
       {1.2f, 1.1f},
       engine::Color::FromBytes(177, 28, 209),
       S::Ellipse,
       {0.35f, 0.35f},
       engine::Color::FromBytes(210, 120, 230),
       false,
       AddKind<Bloat>,
       AddBloatParts},
      {templates::kShade,
       "Shade",
       MonsterType::Shade,
       S::Ellipse,
       {1.2f, 1.1f},
       engine::Color::FromBytes(40, 30, 50),
       S::Ellipse,
       {0.35f, 0.35f},
       engine::Color::FromBytes(90, 70, 110),
       false,
       AddKind<Shade>,
       AddShadeParts},
  };
  return looks;
}
// clang-format on

engine::Color Mix(engine::Color a, engine::Color b, float t) {
  // Straight blend per channel, with the alpha kept from a. In bytes, the fire mage's red of 170
  // mixed 0.2 of the way to blood's 120 gives 170 - 50 * 0.2 = 160. Nothing is clamped, so t has
  // to stay within 0 to 1 or the result runs past b.
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a};
}

// Turns the shape named in a table row into a sprite, so that body, head and torso can share one
// path whatever their outline.
engine::Sprite Shape(engine::SpriteShape shape, engine::Vector2 size, engine::Color fill) {
  switch (shape) {
    case engine::SpriteShape::Ellipse:
      return engine::Sprite::Ellipse(size, fill);
    case engine::SpriteShape::Triangle:
      return engine::Sprite::Triangle(size, fill);
    case engine::SpriteShape::RoundedRectangle:
      return engine::Sprite::RoundedRectangle(size, 0.15f, fill);
    // Plain rectangles come through here, and so would a shape without a case of its own.
    default:
      return engine::Sprite::Rectangle(size, fill);
  }
}

// The body at a blood stage: darker and with a redder outline the more it is hurt.
engine::Sprite BloodStage(const KindLook& look, float mix, const std::string& stage) {
  // The outline reddens one and a half times as fast as the fill: the three stages give 0.3, 0.6
  // and 0.9. A mix above two thirds would push the outline's blend past 1, beyond the blood
  // colour.
  return Shape(look.bodyShape, look.bodySize, Mix(look.body, kBlood, mix))
      .WithOutline(Mix(engine::Color::black(), kBlood, mix * 1.5f), 0.04f)
      .Named(std::string(look.name) + stage);
}

// Hit sparks on a monster: a quick burst that stays inside the room (chosen look).
engine::ParticleSystem* OnDemandParticles(engine::GameObject* parent, const std::string& name) {
  return OnDemandEffect(name, parent,
                        {.color = engine::Color::FromBytes(180, 220, 255),
                         .size = 0.08f,
                         .lifetime = 0.35f,
                         .speed = 5.0f,
                         .gravity = 0.2f,
                         .staysInRoom = true});
}

// A small rising plume: flames, smoke (sizes and speeds chosen to sit on a monster's body).
engine::ParticleSystem* Plume(engine::GameObject* go, engine::Color color, float rate) {
  // The rate is in particles per second. With lives of 0.4 to 0.7 seconds, a rate of 25 keeps
  // about 14 particles in the air at once.
  auto* particles = go->AddComponent<engine::ParticleSystem>();
  particles->main().startLifetime = engine::ParticleRange(0.4f, 0.7f);
  particles->main().startSpeed = engine::ParticleRange(0.6f, 1.2f);
  particles->main().startSize = engine::ParticleRange(0.08f, 0.16f);
  particles->main().startColor = color;
  // Negative gravity makes the particles drift upwards instead of falling.
  particles->main().gravityModifier = -0.05f;
  // Particles already emitted stay where they are in the world, so a moving body trails its flames
  // instead of carrying them along rigidly.
  particles->main().simulationSpace = engine::ParticleSimulationSpace::World;
  particles->shape().shapeType = engine::ParticleShapeType::Circle;
  particles->shape().radius = 0.2f;
  particles->look().endSize = 0.3f;
  particles->emission().rateOverTime = rate;
  return particles;
}

// One body part of the gibs: a loose, burnable piece of debris that counts as a decal.
void GibPart(engine::GameObject* container, const std::string& name, engine::Vector3 at,
             const engine::Sprite& sprite, bool bloat) {
  // The container must already hold its GibContainer, because the part looks it up below to store
  // the link back.
  engine::GameObject* part = Child(name, container, at);
  part->SetTag(tags::kGib);
  part->SetLayer(layers::kDebris);
  Look(part, sprite, 5);
  auto* body = part->AddComponent<engine::Rigidbody2D>();
  body->SetMass(kGibMass);
  body->SetAngularDrag(kGibAngularDrag);
  body->SetGravityScale(kMonsterGravityScale);
  // The box takes the sprite's full size, so a round or triangular piece collides as its bounding
  // rectangle.
  part->AddComponent<engine::BoxCollider2D>()->SetSize(sprite.size);
  auto* gib = part->AddComponent<Gib>();
  gib->gibContainer = container->GetComponent<GibContainer>();
  gib->centerPoint = Child("CenterPoint", part, engine::Vector3::zero());
  if (bloat) {
    // Debris touches nothing but walls and other debris: the stunning trigger sits on a layer
    // that meets monsters and shields.
    engine::GameObject* stunner = Child("BloatGib", part, engine::Vector3::zero());
    // The trigger needs its own child object because an object has just one layer, and the part
    // itself must stay on the debris layer.
    stunner->SetLayer(layers::kIgnoreRaycast);
    auto* bloatGib = stunner->AddComponent<BloatGib>();
    bloatGib->thisGib = bloatGib;
    // Same size and centre as the piece, so the trigger covers exactly what the player sees
    // flying.
    bloatGib->otherCollider = Box(stunner, sprite.size, engine::Vector2::zero(), true);
    gib->bloatGib = bloatGib;
  }
  auto* decal = part->AddComponent<Decal>();
  decal->thisDecal = decal;
  decal->SetEnabled(false);
  part->AddComponent<RigidbodySimulationHelper>()->theRigidbody = body;

  engine::GameObject* fire = engine::GameObject::Create("OnFire", part);
  // The fire is built with the piece but inactive, so the plume doesn't burn until the object is
  // switched on. The steady rate of 25 then applies at once.
  fire->SetActive(false);
  auto* flames = fire->AddComponent<GibOnFire>();
  flames->flames = Plume(fire, engine::Color::FromBytes(255, 125, 29), 25.0f);
}

// Splits one look into a torso, two limbs and a head, placed where they sat on the standing body.
// Sizes are fractions of the body: an ogre of 1.3 by 1.6 yields a torso of 0.91 by 0.8 and limbs
// of 0.325 by 0.48, set 0.39 to either side and 0.4 below the centre.
engine::GameObject* BuildGibs(const KindLook& look) {
  engine::GameObject* root = engine::GameObject::Create(std::string(look.name) + "Gibs");
  // Hidden inside the monster until it dies.
  root->SetActive(false);
  // Added before the parts, since GibPart fetches it from this object.
  auto* container = root->AddComponent<GibContainer>();

  // The torso takes the deepest blood stage's mix, matching a badly hurt body, while the limbs and
  // the head keep their unhurt colours.
  const engine::Color dark = Mix(look.body, kBlood, kBloodStage3Mix);
  // Passed to each part, so a bloat's torso, limbs and head all carry the stunning trigger and
  // other kinds' pieces have none.
  const bool bloat = look.type == MonsterType::Bloat;
  const float w = look.bodySize.x;
  const float h = look.bodySize.y;
  GibPart(root, "Torso", {0.0f, 0.0f, 0.0f},
          Shape(look.bodyShape, {w * 0.7f, h * 0.5f}, dark).Named(std::string(look.name) + "Torso"),
          bloat);
  GibPart(root, "Limb1", {-w * 0.3f, -h * 0.25f, 0.0f},
          engine::Sprite::Rectangle({w * 0.25f, h * 0.3f}, look.body).Named("Limb"), bloat);
  GibPart(root, "Limb2", {w * 0.3f, -h * 0.25f, 0.0f},
          engine::Sprite::Rectangle({w * 0.25f, h * 0.3f}, look.body).Named("Limb"), bloat);
  GibPart(root, "Head", {0.0f, h * 0.5f, 0.0f},
          Shape(look.headShape, look.headSize, look.head).Named(std::string(look.name) + "Head"),
          bloat);
  // Index 3 is the head because the parts were added in the order torso, limb, limb, head. A new
  // part has to go after the head, or this index must change with it.
  container->head = root->transform()->GetChild(3)->gameObject();
  return root;
}

// Stands in for AddConductorParts in the table to add the hit sparks first. The Conductor
// component is used without a check; BuildMonster has added it by then through addKind.
void AddConductorWithSparks(engine::GameObject* root, Monster* monster) {
  root->GetComponent<Conductor>()->sparksHit = OnDemandParticles(root, "SparksHit");
  AddConductorParts(root, monster);
}

// Nests the weapon as arm, spinner, then links and ball, so turning the arm or the spinner carries
// everything below it. It needs the FlailKnight component and the monster's body renderer, and so
// must run after both exist.
void BuildFlail(engine::GameObject* root, Monster* monster) {
  constexpr int kLinks = 4;
  constexpr float kHang = 0.12f;
  auto* knight = root->GetComponent<FlailKnight>();
  knight->monster = monster;
  knight->spriteRenderer = monster->spriteRenderer;
  // The flail arm: hangs forward at rest, raised over the head while the ball swings.
  engine::GameObject* arm = Child("LeftArm", root, {0.2f, 0.3f, 0.0f});
  // 300 degrees is the same as -60. The sprite's pivot is at the middle of its left edge, so the
  // arm turns about the shoulder and not about its own middle.
  arm->transform()->SetLocalEulerZ(300.0f);
  Look(
      arm,
      engine::Sprite::RoundedRectangle({0.55f, 0.16f}, 0.06f, engine::Color::FromBytes(120, 76, 50))
          .WithOutline(engine::Color::black(), 0.02f)
          .WithPivot({0.0f, 0.5f}),
      5);
  knight->leftArm = arm;
  // Offset by 0.55, the arm's full length, which puts the centre of the swing at the hand.
  engine::GameObject* spinnerGo = Child("FlailSpinner", arm, {0.55f, 0.0f, 0.0f});
  auto* spinner = spinnerGo->AddComponent<FlailKnightBallSpinner>();
  spinner->knight = knight;
  spinner->spinStartSound = OnDemandSound(
      "SpinStartSound", spinnerGo,
      {.waveform = engine::AudioWaveform::Noise, .frequency = 900.0f, .length = 0.15f});
  knight->spinner = spinner;
  // Spaces the links evenly along the chain at 0.03, 0.06, 0.09 and 0.12 from the spinner. The
  // last one lands on the ball's centre, so the chain reaches the ball without a gap.
  for (int i = 0; i < kLinks; ++i) {
    engine::GameObject* link = Child("Link" + std::to_string(i + 1), spinnerGo,
                                     {0.0f, -kHang * static_cast<float>(i + 1) / kLinks, 0.0f});
    link->SetTag(tags::kFlailKnightLink);
    Look(link, engine::Sprite::Ellipse({0.08f, 0.08f}, engine::Color::FromBytes(150, 150, 160)), 3);
    // The spinner keeps the links in order from the hand outwards.
    spinner->links.emplace_back(link);
  }
  engine::GameObject* ballGo = Child("FlailBall", spinnerGo, {0.0f, -kHang, 0.0f});
  ballGo->SetTag(tags::kFlailKnightBall);
  auto* ball = ballGo->AddComponent<FlailKnightBall>();
  // Drawn at order 2, one below the ball's 3, so the halo shows around the ball and not over it.
  ball->glow =
      Look(Child("Glow", ballGo, engine::Vector3::zero()),
           engine::Sprite::Ellipse({0.55f, 0.55f}, engine::Color(1.0f, 0.5f, 0.0f, 0.35f)), 2);
  // A spiked ball: a star of eight points around a dark core.
  Look(ballGo,
       engine::Sprite::Polygon({0.36f, 0.36f},
                               {{0.5f, 1.0f},
                                {0.62f, 0.72f},
                                {0.85f, 0.85f},
                                {0.72f, 0.62f},
                                {1.0f, 0.5f},
                                {0.72f, 0.38f},
                                {0.85f, 0.15f},
                                {0.62f, 0.28f},
                                {0.5f, 0.0f},
                                {0.38f, 0.28f},
                                {0.15f, 0.15f},
                                {0.28f, 0.38f},
                                {0.0f, 0.5f},
                                {0.28f, 0.62f},
                                {0.15f, 0.85f},
                                {0.38f, 0.72f}},
                               engine::Color::FromBytes(90, 90, 100))
           .WithOutline(engine::Color::black(), 0.03f),
       3);
  // The ball hurts by overlap; it never props the knight up.
  auto* circle = ballGo->AddComponent<engine::CircleCollider2D>();
  // Half of the 0.36 sprite, so the circle reaches the tips of the spikes.
  circle->SetRadius(0.18f);
  circle->SetIsTrigger(true);
  ball->flailKnight = knight;
  ball->hitSound = OnDemandSound(
      "HitSound", ballGo,
      {.waveform = engine::AudioWaveform::Noise, .frequency = 220.0f, .length = 0.12f});
  ball->wooshSound = OnDemandSound("WooshSound", ballGo,
                                   {.waveform = engine::AudioWaveform::Noise,
                                    .frequency = 1500.0f,
                                    .endFrequency = 600.0f,
                                    .length = 0.18f});
  spinner->ball = ball;
  // Starts disabled, so the ball hangs at rest until a swing enables the spinner.
  spinner->SetEnabled(false);
}

// The shared states find their monster and its kind once here, with every part in place, so
// that a copy's Awake has nothing to look up (each lookup walks all the monster's components).
void WireSharedStates(engine::GameObject* root, Monster* monster) {
  // Used without a check, as is the facing state below, so both must have been added to the root
  // beforehand.
  auto* patrol = root->GetComponent<MonsterIsPatrolling>();
  patrol->monster = monster;
  patrol->isWalking = root->GetComponent<MonsterIsWalking>();
  // This lookup, like those for Bloat and Zaerie, finds something just on that one kind. On the
  // others the field stays empty, and that is how a shared state can tell which special case
  // applies.
  patrol->fireMage = root->GetComponent<FireMage>();
  patrol->bloat = root->GetComponent<Bloat>();
  auto* facing = root->GetComponent<MonsterAlwaysFacesHero>();
  facing->monster = monster;
  facing->zaerie = root->GetComponent<Zaerie>();
}

// Assembles a whole monster from one row. The root carries physics and behaviour, while the
// visible body, neck and head are children, so a pose can move them without moving the collider.
engine::GameObject* BuildMonster(const KindLook& look, const std::string& gibsPath) {
  engine::GameObject* root = engine::GameObject::Create(look.name);
  root->SetTag(tags::kMonster);
  root->SetLayer(layers::kMonsters);

  auto* monster = root->AddComponent<Monster>();
  monster->monsterType = look.type;
  monster->baseMoveSpeed = kBaseMoveSpeed;
  // Added right after Monster and ahead of the rest, so addParts can later fetch the kind's
  // component from the root.
  look.addKind(root);

  auto* body = root->AddComponent<engine::Rigidbody2D>();
  // Without this, a knock or a slope could tip the body over, since the box is free to roll.
  body->SetFreezeRotation(true);
  body->SetMass(kMonsterMass);
  body->SetGravityScale(look.floats ? 0.0f : kMonsterGravityScale);
  // Covers the body alone. The head sits almost wholly above this box, and triangles and ellipses
  // still collide as full rectangles.
  root->AddComponent<engine::BoxCollider2D>()->SetSize(look.bodySize);

  const float h = look.bodySize.y;
  engine::GameObject* bodyGo = Child("Body", root, engine::Vector3::zero());
  // All four stages are made once and kept on the monster, so showing a wound is a change of
  // sprite. The renderer starts with this unhurt one.
  monster->sprite_blood0 = Shape(look.bodyShape, look.bodySize, look.body)
                               .WithOutline(engine::Color::black(), 0.04f)
                               .Named(std::string(look.name) + "Body");
  monster->sprite_blood1 = BloodStage(look, kBloodStage1Mix, "Blood1");
  monster->sprite_blood2 = BloodStage(look, kBloodStage2Mix, "Blood2");
  monster->sprite_blood3 = BloodStage(look, kBloodStage3Mix, "Blood3");
  monster->spriteRenderer = Look(bodyGo, *monster->sprite_blood0, 2);

  // A joint at the top edge of the body. The head and the stun stars hang from it, so tilting the
  // neck moves them together.
  engine::GameObject* neck = Child("Neck", root, {0.0f, h * 0.5f, 0.0f});
  monster->neck = neck;
  // Raised by 0.4 of the head's height, not 0.5, so a tenth of the head overlaps the body and no
  // gap shows. On the archer the body ends at 0.55 and the head starts at 0.5.
  engine::GameObject* headGo = Child("Head", neck, {0.0f, look.headSize.y * 0.4f, 0.0f});
  monster->headSprite = Shape(look.headShape, look.headSize, look.head)
                            .WithOutline(engine::Color::black(), 0.03f)
                            .Named(std::string(look.name) + "Head");
  // The head has a single bloodied version, half way to the blood colour, against three for the
  // body.
  monster->headBloodSprite = Shape(look.headShape, look.headSize, Mix(look.head, kBlood, 0.5f))
                                 .WithOutline(kBlood, 0.03f)
                                 .Named(std::string(look.name) + "HeadBlood");
  monster->headRenderer = Look(headGo, *monster->headSprite, 3);
  // The eye shows which way the monster faces.
  Look(Child("Eye", headGo, {look.headSize.x * 0.2f, look.headSize.y * 0.1f, 0.0f}),
       engine::Sprite::Ellipse({0.1f, 0.1f}, engine::Color::white())
           .WithOutline(engine::Color::black(), 0.02f),
       4);

  // Slightly above the real top of the head, which overlaps the body a little. For the ogre this
  // is 0.8 + 0.6 = 1.4, so floating text starts at 1.4, the arrow sits at 1.6 and the health bar
  // at 1.85, clear of each other.
  const float top = h * 0.5f + look.headSize.y;
  monster->redArrowPosition = Child("RedArrowPosition", root, {0.0f, top + 0.2f, 0.0f});
  monster->floatingTextSpawnPoint = Child("FloatingTextSpawnPoint", root, {0.0f, top, 0.0f});
  // The body's edge is at half its width, so 0.6 puts this point just in front of it: 0.36 against
  // 0.3 for the archer. Closer than 0.5 would place it inside the monster's own collider.
  monster->monsterBodyCheck = Child("MonsterBodyCheck", root, {look.bodySize.x * 0.6f, 0.0f, 0.0f});
  // As far forward as the body check, but 0.2 below the feet, so it lies under the surface of
  // level ground one step ahead.
  monster->futureFloorCheck =
      Child("FutureFloorCheck", root, {look.bodySize.x * 0.6f, -h * 0.5f - 0.2f, 0.0f});

  // The elite glow and health bar are built into each monster but left inactive, so an ordinary
  // monster shows neither and an elite needs just a switch. The glow is 1.6 times the body and
  // drawn at order 1, behind it.
  engine::GameObject* glow = Child("EliteGlow", root, engine::Vector3::zero());
  glow->SetActive(false);
  monster->eliteGlow =
      Look(glow,
           engine::Sprite::Ellipse(look.bodySize * 1.6f, engine::Color(1.0f, 0.84f, 0.2f, 0.35f))
               .Named("EliteGlow"),
           1);

  engine::GameObject* bar = Child("EliteHealthBar", root, {0.0f, top + 0.45f, 0.0f});
  bar->SetActive(false);
  auto* healthBar = bar->AddComponent<CreatureHealthBar>();
  healthBar->creature = monster;
  // The bar is as wide as the body, so big kinds get longer bars.
  healthBar->worldWidth = look.bodySize.x;
  monster->eliteHealthBar = healthBar;

  // Disabled from the start: a monster must not spawn stunned. Its particles and sound are filled
  // in further down.
  auto* stunned = root->AddComponent<MonsterIsStunned>();
  stunned->monster = monster;
  stunned->SetEnabled(false);
  monster->monsterIsStunned = stunned;

  auto* flinch = root->AddComponent<MonsterIsFlinching2>();
  flinch->monster = monster;
  flinch->neck = neck;
  flinch->SetEnabled(false);

  auto* flasher = root->AddComponent<SpriteHitFlasher>();
  // Needs both renderers, so it comes after the body and head are made. Parts that a kind adds
  // later are not in the list at this point.
  flasher->spriteDatas.push_back({monster->spriteRenderer, engine::Color::white()});
  flasher->spriteDatas.push_back({monster->headRenderer, engine::Color::white()});

  // Turning, walking and facing: the shared states the kinds switch on and off.
  root->AddComponent<ObjectIsFlipping>();
  root->AddComponent<MonsterIsWalking>()->SetEnabled(false);
  // Patrolling starts once the monster is first on screen.
  root->AddComponent<MonsterIsPatrolling>()->SetEnabled(false);
  root->AddComponent<MonsterAlwaysFacesHero>()->SetEnabled(false);
  stunned->stunParticles = Plume(Child("StunStars", neck, {0.0f, 0.4f, 0.0f}),
                                 engine::Color::FromBytes(255, 240, 80), 12.0f);
  // The plume was set to 12 per second, so without this the stars would circle a monster that
  // isn't stunned.
  stunned->stunParticles->emission().enabled = false;
  stunned->stunnedSound = OnDemandSound(
      "StunnedSound", root, {.frequency = 900.0f, .endFrequency = 500.0f, .length = 0.3f});
  // The pitch rises from 700 to 1100, while the stun sound falls from 900 to 500, so the two can
  // be told apart by ear.
  monster->exclamationSound = OnDemandSound(
      "ExclamationSound", root, {.frequency = 700.0f, .endFrequency = 1100.0f, .length = 0.12f});

  // Late on purpose: kind parts read fields set above, as BuildFlail does with the body renderer.
  look.addParts(root, monster);

  WireSharedStates(root, monster);
  // Fetches the gibs by the path they were registered under, so that registration has to come
  // before a monster is built.
  monster->gibs = engine::Resources::Load(gibsPath);
  return root;
}

// The bar's pivot is at its bottom centre, so it stands upwards from the root's origin. The dot
// spans -0.12 to -0.04 below it, leaving a gap of 0.04. Order 20 keeps both in front of the body
// parts built here, which go no higher than 5.
engine::GameObject* BuildExclamation() {
  engine::GameObject* root = engine::GameObject::Create("MonsterExclamation");
  auto* mark = root->AddComponent<MonsterExclamation>();
  root->AddComponent<MonsterExclamationPositioner>();
  mark->thisSpriteRenderer =
      Look(root,
           engine::Sprite::Rectangle({0.08f, 0.25f}, engine::Color::FromBytes(230, 30, 30))
               .WithPivot({0.5f, 0.0f}),
           20);
  Look(Child("Dot", root, {0.0f, -0.08f, 0.0f}),
       engine::Sprite::Ellipse({0.08f, 0.08f}, engine::Color::FromBytes(230, 30, 30)), 20);
  return root;
}

// A separate template, not a child of the monster as the gibs' fire is of its piece, so it can be
// created when a creature catches fire.
engine::GameObject* BuildCreatureOnFire() {
  engine::GameObject* root = engine::GameObject::Create("CreatureOnFire");
  auto* fire = root->AddComponent<CreatureOnFire>();
  // The flames follow the flare-up and fade-out from 0 per second.
  fire->ps = Plume(root, engine::Color::FromBytes(255, 125, 29), 0.0f);
  return root;
}

}  // namespace

// The entry point: after this call the bodies, gibs, exclamation mark, fire and attack templates
// are all registered.
void RegisterMonsterTemplates(engine::Engine& engine) {
  engine::Resources& resources = engine.resources();
  for (const KindLook& look : Looks()) {
    const std::string gibsPath = std::string(templates::kMonsterGibsFolder) + look.name;
    // The row is captured by reference, which is sound because Looks() keeps it for the life of
    // the program.
    resources.RegisterTemplate(gibsPath, [&look] { return BuildGibs(look); });
    // The path is captured by value, since gibsPath is a local of this loop pass and would be gone
    // by the time the builder runs.
    resources.RegisterTemplate(look.path,
                               [&look, gibsPath] { return BuildMonster(look, gibsPath); });
  }
  resources.RegisterTemplate(templates::kMonsterExclamation, BuildExclamation);
  resources.RegisterTemplate(templates::kCreatureOnFire, BuildCreatureOnFire);
  RegisterMonsterAttackTemplates(engine);
}

}  // namespace game
