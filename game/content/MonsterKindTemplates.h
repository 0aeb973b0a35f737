#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class Monster;
class MyUI;

// The moving parts each fighting kind carries on top of the common monster body: bows and
// arrows, bottles, charge halos, raised arms and blades, each with a pose that tells the
// player what is coming. Built into "Prefabs/Monsters/<Kind>".
void AddArcherParts(engine::GameObject* root, Monster* monster);
void AddOgreParts(engine::GameObject* root, Monster* monster);
void AddConductorParts(engine::GameObject* root, Monster* monster);
void AddFireMageParts(engine::GameObject* root, Monster* monster);
void AddLeaperParts(engine::GameObject* root, Monster* monster);
void AddZaerieParts(engine::GameObject* root, Monster* monster);
void AddBloatParts(engine::GameObject* root, Monster* monster);
void AddShadeParts(engine::GameObject* root, Monster* monster);
void AddFeelerParts(engine::GameObject* root, Monster* monster);

// Arrows, bottles, lightning, flame balls and their bursts, the shield's collider and spark,
// the zaerie's burst and the elite health bar's screen texture.
void RegisterMonsterAttackTemplates(engine::Engine& engine);

// What the attacks need in the game scene: the knock-back and lightning sparks on the UI and
// the holder of the shields' colliders.
void AddMonsterServices(MyUI& ui);

}  // namespace game
