/*
 * Links two stored sound switches to a character's mood. Start reads the switches and sets the
 * matching mood; after that each talk goes through PrepareConversation, which writes the lines,
 * moves the switches on one step and calls SetMood. SetMood changes the listener volume, notes,
 * facing and room music and starts a nod, which Update then plays back and forth.
 */
#include "game/core/audio/Audiophile.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/hero/Hero.h"
#include "game/core/saves/PrefKeys.h"
#include "game/dungeon/LevelCreator.h"
#include "game/monsters/ObjectAlwaysFacesHero.h"
#include "game/story/Conversation.h"
#include "game/story/TalkingPoint.h"

namespace game {
namespace {

constexpr const char* kEnableMusic = PrefKeys::enableMusic.key;
constexpr const char* kEnableSoundEffects = PrefKeys::enableSoundEffects.key;
constexpr int kOn = 1;
// Off is -1 and not 0, so a stored 0 counts as neither on nor off in Switches.
constexpr int kOff = -1;

// The nods: neck z angles in degrees and the seconds of one half-nod, by mood.
constexpr float kHappyNodFrom = 4.0f;
constexpr float kHappyNodTo = -1.53f;
constexpr float kHappyNodSeconds = 0.6f;
constexpr float kSadNodFrom = 0.0f;
constexpr float kSadNodTo = -2.83f;
constexpr float kSadNodSeconds = 1.2f;
constexpr float kDepressedNodFrom = -5.86f;
constexpr float kDepressedNodTo = -9.23f;
constexpr float kDepressedNodSeconds = 1.8f;
// Her happy hop.
constexpr float kMinHopForce = 125.0f;
constexpr float kMaxHopForce = 135.0f;

// Eases 0..1 with no speed at either end, so the neck slows before it turns back. A quarter of the
// way in time gives 0.0625 * 2.5, about 0.16 of the way in angle. The input is not clamped here.
float SmoothStep01(float t) {
  return t * t * (3.0f - 2.0f * t);
}

// Both values must match exactly. Music on with effects off is a pair no caller asks about, so it
// changes neither mood nor lines.
bool Switches(int music, int effects) {
  return engine::PlayerPrefs::GetInt(kEnableMusic) == music &&
         engine::PlayerPrefs::GetInt(kEnableSoundEffects) == effects;
}

// The room's own sound: its music.
engine::AudioSource* CurrentRoomSound() {
  // Null when there is no level creator, no current container or no source on it; callers then
  // leave the music alone.
  LevelCreator* sequencer = LevelCreator::GetLevelCreator();
  if (!sequencer || !sequencer->currentLevelContainer) return nullptr;
  return sequencer->currentLevelContainer->GetComponent<engine::AudioSource>();
}

void SetEmitting(engine::ParticleSystem* notes, bool on) {
  if (!notes) return;
  if (on) {
    notes->Play();
  } else {
    notes->Stop();
  }
}

}  // namespace

void Audiophile::Start() {
  hero = Hero::GetHero();
  // While she has not been introduced, the mood set here shows in pose, notes and listener volume
  // but neither hops nor touches the room music.
  if (Switches(kOn, kOn)) {
    SetMood(AudiophileMood::Happy);
  } else if (Switches(kOff, kOn)) {
    SetMood(AudiophileMood::Sad);
  } else if (Switches(kOff, kOff)) {
    SetMood(AudiophileMood::Depressed);
  }
}

void Audiophile::Update() {
  // Nothing moves until Nod has set a positive duration, which does not happen if no pair matched
  // in Start.
  if (!neck || ssh.duration <= 0.0f) return;
  neck->transform()->SetLocalRotation(
      engine::Quaternion::Slerp(neckQA, neckQB, SmoothStep01(ssh.GetPercentage())));
  if (ssh.IsDone()) {
    // Swapping the ends makes the next run go back the other way with the same duration, so a
    // whole happy nod takes about 2 * 0.6 = 1.2 seconds.
    std::swap(neckQA, neckQB);
    ssh = SmoothStepHelper::CreateWithDuration(ssh.duration);
  }
}

// Replaces only the z angle, keeping x and y of the neck's present pose for both ends, and
// restarts the timer. There is no blend from the old nod: the next Update starts near fromDegrees.
void Audiophile::Nod(float fromDegrees, float toDegrees, float seconds) {
  if (neck) {
    engine::Vector3 euler = neck->transform()->localEulerAngles();
    euler.z = fromDegrees;
    neckQA = engine::Quaternion::Euler(euler);
    euler.z = toDegrees;
    neckQB = engine::Quaternion::Euler(euler);
  }
  ssh = SmoothStepHelper::CreateWithDuration(seconds);
}

void Audiophile::SetMood(AudiophileMood newMood) {
  mood = newMood;
  auto* facing = GetComponent<ObjectAlwaysFacesHero>();
  switch (newMood) {
    case AudiophileMood::Happy:
      engine::AudioListener::SetVolume(1.0f);
      SetEmitting(musicNotes.get(), true);
      SetEmitting(soundEffectNotes.get(), false);
      if (facing) facing->FaceHero();
      Nod(kHappyNodFrom, kHappyNodTo, kHappyNodSeconds);
      // On the talk path this is already true, because the introducing talk returns before any
      // switch changes.
      if (hasIntroducedHerself) {
        if (auto* body = GetComponent<engine::Rigidbody2D>()) {
          body->AddForce({0.0f, engine::Random::Range(kMinHopForce, kMaxHopForce)});
        }
        if (engine::AudioSource* music = CurrentRoomSound()) music->Play();
      }
      break;
    case AudiophileMood::Sad:
      SetEmitting(musicNotes.get(), false);
      SetEmitting(soundEffectNotes.get(), true);
      if (facing) facing->SetEnabled(true);
      Nod(kSadNodFrom, kSadNodTo, kSadNodSeconds);
      // The source is stopped, not turned down, so it takes the Play of the happy mood to bring
      // the music back.
      if (hasIntroducedHerself) {
        if (engine::AudioSource* music = CurrentRoomSound()) music->Stop();
      }
      break;
    case AudiophileMood::Depressed:
      // Everything but the voices falls silent.
      engine::AudioListener::SetVolume(0.0f);
      SetEmitting(musicNotes.get(), false);
      SetEmitting(soundEffectNotes.get(), false);
      if (facing) {
        facing->SetEnabled(false);
        facing->FaceAwayFromHero();
      }
      Nod(kDepressedNodFrom, kDepressedNodTo, kDepressedNodSeconds);
      break;
  }
}

ConversationSentence Audiophile::CreateSentence(int vocalPlays, const std::string& words) const {
  ConversationSentence sentence;
  sentence.talkingPoint = talkingPoint;
  sentence.words = words;
  sentence.vocalPlays = vocalPlays;
  return sentence;
}

// Only appends, so callers clear the old lines first. Without a conversation the line is dropped,
// while the switches still change.
void Audiophile::Say(int vocalPlays, const std::string& words) {
  if (conversation) conversation->sentences.push_back(CreateSentence(vocalPlays, words));
}

// The first call picks lines by the current mood and leaves the switches alone. Later calls read
// the stored pair again instead of trusting the mood, and step it from on/on to off/on, then
// off/off, then on/on (music first).
void Audiophile::PrepareConversation() {
  if (!hasIntroducedHerself) {
    switch (mood) {
      case AudiophileMood::Depressed:
        if (conversation) conversation->sentences.clear();
        Say(2, "Oh, it's you.");
        Say(2, "Hello, I guess.");
        Say(3, "I miss my tunes...");
        break;
      case AudiophileMood::Sad:
        if (conversation) conversation->sentences.clear();
        Say(1, "Hey.");
        Say(5, "Life is dull with only sound effects, but I'll survive.");
        break;
      case AudiophileMood::Happy:
        // Her first-meeting lines are the ones she was given.
        if (auto* facing = GetComponent<ObjectAlwaysFacesHero>()) facing->FaceHero();
        break;
    }
    // Set for every mood, even an unset one that matches no case, so the next talk goes on to the
    // switches.
    hasIntroducedHerself = true;
    return;
  }

  // These two writes are left for the next save of the store.
  if (Switches(kOn, kOn)) {
    if (conversation) conversation->sentences.clear();
    // The branches must stay one else-if chain: after this write the pair reads off/on, and a
    // separate test below would match at once and run on to Depressed in the same talk.
    engine::PlayerPrefs::SetInt(kEnableMusic, kOff);
    Say(5, "I've turned the music off for you.");
    Say(5, "This makes me a little sad, but it's cool.");
    SetMood(AudiophileMood::Sad);
  } else if (Switches(kOff, kOn)) {
    if (conversation) conversation->sentences.clear();
    engine::PlayerPrefs::SetInt(kEnableSoundEffects, kOff);
    Say(5, "Both the music and sound effects are turned off now.");
    Say(4, "This makes me REALLY sad.");
    Say(4, "It's like I've gone deaf.");
    Say(3, "I hope you're happy.");
    SetMood(AudiophileMood::Depressed);
  } else if (Switches(kOff, kOff)) {
    if (conversation) conversation->sentences.clear();
    engine::PlayerPrefs::SetInt(kEnableMusic, kOn);
    engine::PlayerPrefs::SetInt(kEnableSoundEffects, kOn);
    Say(5, "You're letting me turn the music and sound effects back on?!");
    Say(2, "Happy days!");
    // Besides the pose, this puts the listener volume back to 1 and restarts the room music.
    SetMood(AudiophileMood::Happy);
  }
}

}  // namespace game
