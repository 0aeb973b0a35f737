#include "game/content/StoryTemplates.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/ScreenText.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Resources.h"
#include "game/content/TemplateParts.h"
#include "game/core/Layers.h"
#include "game/core/Tags.h"
#include "game/core/TemplatePaths.h"
#include "game/hud/MyUI.h"
#include "game/story/Conversation.h"
#include "game/story/Cutscene.h"
#include "game/story/CutsceneRigidbodyJumper.h"
#include "game/story/ExclamationMark.h"
#include "game/story/SpeechBubble.h"
#include "game/story/TalkingPoint.h"
#include "game/story/TalkingPointCharacterIsLookingAtTarget.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;

// The bubble's look, all chosen: a white body in a thin dark frame, black text, and a tail
// whose tip touches the speaker's mouth.
const Color kBubbleWhite = Color::white();
const Color kBubbleFrame = Color::FromBytes(40, 40, 48);
const Color kBubbleText = Color::FromBytes(16, 16, 16);
constexpr float kEdge = 3.0f;
constexpr float kTailSize = 16.0f;
// Screen pieces stack by z: the text above the body, the body above the frame.
constexpr float kFrameZ = 0.50f;
constexpr float kBodyZ = 0.51f;
constexpr float kTailZ = 0.52f;
constexpr float kTextZ = 0.53f;

// The mark: a gold bar over a gold dot, about half a unit high, over the sprites around it.
const Color kMarkGold = Color::FromBytes(255, 206, 48);
const Color kMarkShade = Color::FromBytes(130, 80, 0);
constexpr int kMarkOrder = 40;

// A voice blip: short and square, like the town's other sounds.
constexpr float kBlipSeconds = 0.06f;

engine::ScreenTexture* Piece(const std::string& name, engine::GameObject* root, float z,
                             engine::Rect inset, const engine::Sprite& look, Color color) {
  engine::GameObject* go = Child(name, root, {0.0f, 0.0f, z});
  auto* piece = go->AddComponent<engine::ScreenTexture>();
  piece->SetPixelInset(inset);
  piece->SetLook(look);
  piece->SetColor(color);
  return piece;
}

engine::GameObject* BuildSpeechBubble() {
  engine::GameObject* root = engine::GameObject::Create("SpeechBubble");
  root->SetTag(tags::kSpeechBubble);
  auto* bubble = root->AddComponent<SpeechBubble>();
  bubble->spawnPoint = Child("SpawnPoint", root, Vector2::zero());

  const engine::Sprite plain = engine::Sprite::Rectangle(Vector2::one(), Color::white());
  bubble->white = Piece("White", root, kBodyZ, {0, 0, 0, 0}, plain, kBubbleWhite);
  // Edges and corners extend outward from the body: a negative size draws to the left or down.
  bubble->right = Piece("Right", root, kFrameZ, {0, 0, kEdge, 0}, plain, kBubbleFrame);
  bubble->left = Piece("Left", root, kFrameZ, {0, 0, -kEdge, 0}, plain, kBubbleFrame);
  bubble->bot = Piece("Bot", root, kFrameZ, {0, 0, 0, kEdge}, plain, kBubbleFrame);
  bubble->top = Piece("Top", root, kFrameZ, {0, 0, 0, -kEdge}, plain, kBubbleFrame);
  bubble->topRight = Piece("TopRight", root, kFrameZ, {0, 0, kEdge, kEdge}, plain, kBubbleFrame);
  bubble->botRight = Piece("BotRight", root, kFrameZ, {0, 0, kEdge, -kEdge}, plain, kBubbleFrame);
  bubble->botLeft = Piece("BotLeft", root, kFrameZ, {0, 0, -kEdge, -kEdge}, plain, kBubbleFrame);
  bubble->topLeft = Piece("TopLeft", root, kFrameZ, {0, 0, -kEdge, kEdge}, plain, kBubbleFrame);
  const engine::Sprite tailLook =
      engine::Sprite::Polygon(Vector2::one(), {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}},
                              Color::white())
          .WithOutline(kBubbleFrame, 2.0f);
  bubble->tail = Piece("Tail", root, kTailZ, {0, 0, kTailSize, kTailSize}, tailLook, kBubbleWhite);
  for (engine::ScreenTexture* piece :
       {bubble->white.get(), bubble->right.get(), bubble->left.get(), bubble->bot.get(),
        bubble->top.get(), bubble->topRight.get(), bubble->botRight.get(), bubble->botLeft.get(),
        bubble->topLeft.get(), bubble->tail.get()}) {
    bubble->guiTextures.emplace_back(piece);
  }

  auto* text = Child("Text", root, {0.0f, 0.0f, kTextZ})->AddComponent<engine::ScreenText>();
  text->SetAnchor(engine::TextAnchor::LowerLeft);
  text->SetColor(kBubbleText);
  text->SetFontSize(SpeechBubble::kFontSize);
  bubble->text = text;
  return root;
}

engine::GameObject* BuildExclamationMark() {
  engine::GameObject* root = engine::GameObject::Create("ExclamationMark");
  // Made ready by the conversation, then woken.
  root->SetActive(false);
  root->AddComponent<ExclamationMark>();
  Look(Child("Bar", root, {0.0f, 0.2f}),
       engine::Sprite::RoundedRectangle({0.12f, 0.3f}, 0.05f, kMarkGold)
           .WithOutline(kMarkShade, 0.02f)
           .WithPivot({0.5f, 0.0f})
           .Named("ExclamationBar"),
       kMarkOrder);
  Look(Child("Dot", root, {0.0f, 0.08f}),
       engine::Sprite::Ellipse({0.12f, 0.12f}, kMarkGold)
           .WithOutline(kMarkShade, 0.02f)
           .Named("ExclamationDot"),
       kMarkOrder);
  return root;
}

// The bars over the HUD and under the black fade; the subtitle over the bars (chosen).
constexpr float kBarsZ = 22.0f;
constexpr float kSubtitleZ = 22.5f;
constexpr int kSubtitleFontSize = 22;
// Subtitles wrap to this share of the screen's width (chosen).
constexpr float kSubtitleWidthFraction = 0.8f;

}  // namespace

void BuildCutsceneScreen(MyUI& ui, engine::GameObject* uiRoot) {
  engine::GameObject* go = Child("Cutscene", uiRoot, Vector2::zero());
  auto* cutscene = go->AddComponent<Cutscene>();
  cutscene->ui = &ui;
  cutscene->rigidbodyJumper = go->AddComponent<CutsceneRigidbodyJumper>();
  // Enabled only while the camera pans.
  cutscene->SetEnabled(false);
  ui.cutscene = cutscene;

  engine::GameObject* bars = Child("CutsceneBlackBars", uiRoot, Vector2::zero());
  const engine::Sprite black = engine::Sprite::Rectangle(Vector2::one(), Color::black());
  // Anchored at the top and bottom edges: the top bar's negative height hangs it downward.
  auto bar = [&](const char* name, float anchorY) {
    auto* piece = Child(name, bars, {0.0f, anchorY, kBarsZ})->AddComponent<engine::ScreenTexture>();
    piece->SetLook(black);
    piece->SetColor(Color::black());
    return piece;
  };
  cutscene->blackBarTop = bar("BlackBarTop", 1.0f);
  cutscene->blackBarBottom = bar("BlackBarBottom", 0.0f);
  auto* subtitle =
      Child("Dialogue", bars, {0.5f, 0.0f, kSubtitleZ})->AddComponent<engine::ScreenText>();
  subtitle->SetAnchor(engine::TextAnchor::UpperCenter);
  subtitle->SetAlignment(engine::TextAlignment::Center);
  subtitle->SetFontSize(kSubtitleFontSize);
  subtitle->SetWrapWidth(kSubtitleWidthFraction * engine::ScreenText::ScreenSize().x);
  subtitle->SetColor(Color::white());
  cutscene->dialogue = subtitle;
  bars->SetActive(false);
  ui.cutsceneBlackBars = bars;
}

TalkingPoint* MakeTalkingPoint(engine::GameObject* character, engine::Vector3 localPosition,
                               float voiceFrequency) {
  engine::GameObject* mouth = Child("TalkingPoint", character, localPosition);
  auto* talkingPoint = mouth->AddComponent<TalkingPoint>();
  talkingPoint->character = character;
  auto* voice = Child("VocalSource", mouth, Vector2::zero())->AddComponent<engine::AudioSource>();
  voice->SetPlayOnAwake(false);
  voice->SetClip(
      engine::AudioClip::Create("VocalSource", {.waveform = engine::AudioWaveform::Square,
                                                .frequency = voiceFrequency,
                                                .length = kBlipSeconds}));
  talkingPoint->vocalSource = voice;
  // Enabled only while a line with voice blips types.
  talkingPoint->SetEnabled(false);
  mouth->AddComponent<TalkingPointCharacterIsLookingAtTarget>()->talkingPoint = talkingPoint;
  mouth->GetComponent<TalkingPointCharacterIsLookingAtTarget>()->SetEnabled(false);
  return talkingPoint;
}

Conversation* MakeConversation(engine::GameObject* character, const std::string& dispatchName,
                               TalkingPoint* mouth, size_t lines, int vocalPlays) {
  engine::GameObject* talk = Child("Conversation " + dispatchName, character, Vector2::zero());
  talk->SetTag(tags::kConversation);
  talk->SetLayer(layers::kInteractive);
  auto* conversation = talk->AddComponent<Conversation>();
  conversation->sentences.resize(lines);
  for (ConversationSentence& sentence : conversation->sentences) {
    sentence.talkingPoint = mouth;
    sentence.vocalPlays = vocalPlays;
  }
  conversation->speechBubblePrefab = engine::Resources::Load(templates::kSpeechBubble);
  // Polls the talking hero's presses only while a talk runs.
  conversation->SetEnabled(false);
  return conversation;
}

void RegisterStoryTemplates(engine::Engine& engine) {
  engine::Resources& resources = engine.resources();
  resources.RegisterTemplate(templates::kSpeechBubble, BuildSpeechBubble);
  resources.RegisterTemplate(templates::kExclamationMark, BuildExclamationMark);
}

}  // namespace game
