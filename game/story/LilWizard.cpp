/*
 * Rewrites one conversation as either small talk or a gamepad set-up script. Each of the two Prep
 * methods resets it and adds its sentences in the order they are spoken, so the one called last
 * decides what he says. The set-up script is put together at run time from an introduction, a
 * prompt for each button and some closing lines.
 */
#include "game/story/LilWizard.h"

#include <cctype>
#include <string>

#include "game/input/ControllerSetup.h"
#include "game/story/SaveControllerButtons.h"

#include "game/story/Conversation.h"
#include "game/story/ConversationLines.h"

namespace game {

void LilWizard::PrepForSmallTalk() {
  if (!conversation) return;
  conversation->controllerSetup = nullptr;
  // An ending left over from the set-up script must not follow the small talk.
  conversation->ending = nullptr;
  ResetConversation();
  // The game's own English.
  conversation_lines::SayEnglish(*conversation, talkingPoint.get(),
                                 {{"Do you have a gamepad?", 4},
                                  {"If so, I can help you set it up.", 5},
                                  {"Choose a gamepad type and let's get started!", 7}});
  conversation->isImportant = false;
  conversation->CheckForImportance();
}

void LilWizard::PrepForControllerSetup(ControllerSetup* controllerSetup) {
  if (!conversation) return;
  conversation->controllerSetup = nullptr;
  // Null when there is no controllerSetup or it lacks the component; the script then has no ending
  // attached.
  conversation->ending =
      controllerSetup ? controllerSetup->GetComponent<SaveControllerButtons>() : nullptr;
  ResetConversation();
  // The game's own English.
  conversation_lines::SayEnglish(
      *conversation, talkingPoint.get(),
      {{"Let's set up your gamepad!", 4},
       {"I'll prompt you to press each button in a moment.", 6},
       {"If you ever want to exit, press Escape.", 5},
       {"Or if a button isn't responding, press Spacebar to skip.", 6},
       {"Oh, and if your thumbstick, triggers, or D-Pad aren't working...", 7},
       {"...you'll need to set them up on the pre-game launcher's Input tab.", 7},
       {"Anyway.  Ready?  Let's begin...", 3}});
  // Without a controllerSetup the introduction runs straight into the closing lines.
  if (controllerSetup) {
    for (const ControllerSetupButton& button : controllerSetup->buttons) {
      std::string name = button.displayName;
      // The cast to unsigned char is needed because toupper is undefined for negative char values.
      for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      // Compared after upper-casing, so the case of the display name doesn't matter: "Left"
      // becomes "Please press D-PAD LEFT." and "Start" becomes "Please press START."
      if (name == "UP" || name == "DOWN" || name == "LEFT" || name == "RIGHT") {
        name = "D-PAD " + name;
      }
      conversation->sentences.push_back(CreateSentence(3, "Please press " + name + "."));
    }
  }
  conversation_lines::SayEnglish(
      *conversation, talkingPoint.get(),
      {{"...  Okay, my work here is done.", 5},
       {"For more help with gamepads, visit ashcrondel.example/gamepads.", 6},
       {"Good luck out there!", 3}});
  conversation->isImportant = false;
}

void LilWizard::ResetConversation() {
  if (conversation) conversation_lines::Reset(*conversation);
}

// Ties the words to the talking point he has at the time of the call, so that must be set before
// the scripts are prepared.
ConversationSentence LilWizard::CreateSentence(int vocalPlays, const std::string& words) const {
  return conversation_lines::Sentence(talkingPoint.get(), vocalPlays, words);
}

}  // namespace game
