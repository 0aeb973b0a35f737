#pragma once

#include <memory>

#include "engine/render/TextLayout.h"

namespace engine {

// Fonts made ready before the first text shows in them. Opening a font size and building its
// shaping data and glyph metrics takes about 2 M instructions; done while a text first shows,
// that lands in one frame, done for every size at start-up it slows the first frame. A request
// is served one size a frame, after the frame's drawing list is built, in the order asked.
class FontWarmup {
 public:
  // The layout that warmed the font, once its turn has come (empty until then); it keeps the
  // font open while the ticket is kept. A ticket let go before its turn cancels the request.
  using Ticket = std::shared_ptr<std::shared_ptr<const TextLayout>>;

  // Asks for the settings' font and size to be warmed. Empty when no engine is running.
  static Ticket Request(const TextSettings& settings);
};

}  // namespace engine
