#include "engine/render/TextLayouter.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "engine/render/FontLibrary.h"
#include "engine/render/RichText.h"

namespace engine {
namespace {

// The cache is dropped and refilled when it grows past this many layouts (chosen).
constexpr size_t kMaxCachedLayouts = 2048;
// A layout not asked for in this many frames is dropped, looked for every kSweepEvery frames
// (chosen: a text on screen is asked for every frame).
constexpr uint64_t kUnusedFrames = 600;
constexpr uint64_t kSweepEvery = 60;
// Font sizes outside this range are typos; clamped (chosen, as rich text does).
constexpr int kMinFontSize = 1;
constexpr int kMaxFontSize = 500;
constexpr uint32_t kInvalid = 0xFFFFFFFFu;

// A stretch of one line in one font and colour (or a quad), before it is placed.
struct Piece {
  FontKey font;
  std::optional<Color> color;
  std::string text;
  bool quad = false;
  float quadWidth = 0.0f;
  float quadHeight = 0.0f;
};
using Line = std::vector<Piece>;

struct Placed {
  float x;
  float width;
};

uint32_t NextCodepoint(std::string_view s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) {
    ++i;
    return c;
  }
  int extra = (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || i + extra >= s.size()) {
    ++i;
    return kInvalid;
  }
  uint32_t cp = c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char cc = static_cast<unsigned char>(s[i + k]);
    if ((cc & 0xC0) != 0x80) {
      ++i;
      return kInvalid;
    }
    cp = (cp << 6) | (cc & 0x3F);
  }
  i += extra + 1;
  return cp;
}

void Append(Line& line, const Piece& p) {
  if (!p.quad && !line.empty() && !line.back().quad && line.back().font == p.font &&
      line.back().color == p.color) {
    line.back().text += p.text;
    return;
  }
  line.push_back(p);
}

std::vector<Line> SplitLines(const std::vector<RichSpan>& spans, FontLibrary& fonts, int face) {
  std::vector<Line> lines(1);
  for (const RichSpan& span : spans) {
    Piece p;
    p.font = FontKey{face, span.style.size, span.style.bold, span.style.italic};
    p.color = span.style.color;
    if (span.quad) {
      p.quad = true;
      p.quadWidth = span.quadWidth;
      p.quadHeight = span.quadHeight;
      lines.back().push_back(p);
      continue;
    }
    size_t i = 0;
    while (i < span.text.size()) {
      size_t start = i;
      uint32_t cp = NextCodepoint(span.text, i);
      if (cp == '\n') {
        lines.emplace_back();
        continue;
      }
      if (cp == '\r' || cp == kInvalid) continue;
      // A character no font has gets no glyph and takes no room.
      int f = fonts.FaceForCodepoint(face, cp);
      if (f < 0) continue;
      p.font.face = f;
      p.text.assign(span.text, start, i - start);
      Append(lines.back(), p);
    }
  }
  return lines;
}

// Widths are measured per stretch of one font, so a colour change inside a word moves nothing.
float MeasureLine(const Line& line, FontLibrary& fonts, std::vector<Placed>* placed) {
  float x = 0.0f;
  size_t i = 0;
  std::string segment;
  while (i < line.size()) {
    if (line[i].quad) {
      if (placed) placed->push_back({x, line[i].quadWidth});
      x += line[i].quadWidth;
      ++i;
      continue;
    }
    const FontKey& font = line[i].font;
    segment.clear();
    int before = 0;
    size_t j = i;
    for (; j < line.size() && !line[j].quad && line[j].font == font; ++j) {
      segment += line[j].text;
      if (placed) {
        int after = fonts.Width(font, segment);
        placed->push_back({x + before, static_cast<float>(after - before)});
        before = after;
      }
    }
    x += placed ? before : fonts.Width(font, segment);
    i = j;
  }
  return x;
}

Line TrimTrailingSpaces(Line line) {
  while (!line.empty() && !line.back().quad) {
    std::string& t = line.back().text;
    while (!t.empty() && t.back() == ' ') t.pop_back();
    if (!t.empty()) break;
    line.pop_back();
  }
  return line;
}

// Chinese and Japanese run their words together, and Korean lines may break between
// syllables: a line can break before any of these characters.
bool BreaksBetweenCharacters(uint32_t cp) {
  return (cp >= 0x1100 && cp <= 0x11FF) ||  // Hangul jamo
         (cp >= 0x2E80 && cp <= 0x2FDF) ||  // CJK radicals
         (cp >= 0x3040 && cp <= 0x30FF) ||  // kana
         (cp >= 0x3130 && cp <= 0x318F) ||  // Hangul compatibility jamo
         (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) ||  // ideographs
         (cp >= 0xAC00 && cp <= 0xD7AF) ||                                    // Hangul syllables
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0x20000 && cp <= 0x2FA1F);
}

// Marks that stay with the character before them (closing brackets, commas, full stops, the
// long vowel and small kana), so a line never starts with one.
constexpr char32_t kStaysWithPrevious[] = {
    U'、', U'。', U'，', U'．', U'！', U'？', U'：', U'；', U'）', U'」', U'』',
    U'】', U'〉', U'》', U'ー', U'・', U'…',  U'ぁ', U'ぃ', U'ぅ', U'ぇ', U'ぉ',
    U'っ', U'ゃ', U'ゅ', U'ょ', U'ァ', U'ィ', U'ゥ', U'ェ', U'ォ', U'ッ', U'ャ',
    U'ュ', U'ョ', U'.',  U',',  U'!',  U'?',  U':',  U';',  U')',  U']',
};
// Opening brackets stay with the character after them.
constexpr char32_t kStaysWithNext[] = {U'（', U'「', U'『', U'【', U'〈', U'《', U'(', U'['};

template <size_t N>
bool OneOf(const char32_t (&marks)[N], uint32_t cp) {
  return std::find(std::begin(marks), std::end(marks), static_cast<char32_t>(cp)) !=
         std::end(marks);
}

// The line's characters one by one (a quad is one), for breaking a word that no line holds.
std::vector<Line> Characters(const Line& word) {
  std::vector<Line> out;
  for (const Piece& piece : word) {
    if (piece.quad) {
      out.push_back({piece});
      continue;
    }
    size_t i = 0;
    while (i < piece.text.size()) {
      size_t start = i;
      NextCodepoint(piece.text, i);
      Piece part = piece;
      part.text = piece.text.substr(start, i - start);
      out.push_back({std::move(part)});
    }
  }
  return out;
}

// Greedy wrapping at spaces and between Chinese, Japanese and Korean characters. A word
// wider than the whole width starts a line of its own and breaks where it reaches the edge,
// so long compound words stay inside their frame.
std::vector<Line> Wrap(const Line& line, float maxWidth, FontLibrary& fonts) {
  std::vector<Line> words(1);
  uint32_t previous = ' ';
  for (const Piece& piece : line) {
    if (piece.quad) {
      words.back().push_back(piece);
      previous = 0;
      continue;
    }
    size_t start = 0;
    size_t k = 0;
    while (k < piece.text.size()) {
      const size_t at = k;
      const uint32_t cp = NextCodepoint(piece.text, k);
      const bool breakBefore = previous != ' ' && !OneOf(kStaysWithNext, previous) &&
                               !OneOf(kStaysWithPrevious, cp) &&
                               (BreaksBetweenCharacters(cp) || BreaksBetweenCharacters(previous));
      if (breakBefore && at > start) {
        Piece part = piece;
        part.text = piece.text.substr(start, at - start);
        Append(words.back(), part);
        start = at;
      }
      if (breakBefore && !words.back().empty()) words.emplace_back();
      previous = cp;
      if (cp != ' ') continue;
      Piece part = piece;
      part.text = piece.text.substr(start, k - start);
      Append(words.back(), part);
      words.emplace_back();
      start = k;
    }
    if (start < piece.text.size()) {
      Piece part = piece;
      part.text = piece.text.substr(start);
      Append(words.back(), part);
    }
  }
  std::vector<Line> out;
  Line current;
  auto place = [&](const Line& word) {
    Line candidate = current;
    for (const Piece& p : word) Append(candidate, p);
    if (!current.empty() && MeasureLine(TrimTrailingSpaces(candidate), fonts, nullptr) > maxWidth) {
      out.push_back(TrimTrailingSpaces(std::move(current)));
      current = word;
    } else {
      current = std::move(candidate);
    }
  };
  for (const Line& word : words) {
    if (word.empty()) continue;
    if (MeasureLine(TrimTrailingSpaces(word), fonts, nullptr) <= maxWidth) {
      place(word);
      continue;
    }
    if (!current.empty()) out.push_back(TrimTrailingSpaces(std::move(current)));
    current.clear();
    for (const Line& character : Characters(word)) place(character);
  }
  out.push_back(TrimTrailingSpaces(std::move(current)));
  return out;
}

// Every font a layout is measured with, once each, held for the layout's life.
class FontsUsed {
 public:
  FontsUsed(FontLibrary& fonts, TextLayout& layout) : fonts_(fonts), layout_(layout) {}
  void Add(const FontKey& key) {
    if (std::find(keys_.begin(), keys_.end(), key) != keys_.end()) return;
    keys_.push_back(key);
    if (FontHold hold = fonts_.Hold(key)) layout_.fonts.push_back(std::move(hold));
  }

 private:
  FontLibrary& fonts_;
  TextLayout& layout_;
  std::vector<FontKey> keys_;
};

std::string CacheKey(std::string_view text, const TextSettings& s) {
  std::string key;
  key.reserve(text.size() + s.font.size() + 32);
  key += s.font;
  key += '\x1f';
  auto addBits = [&](const void* p, size_t n) { key.append(static_cast<const char*>(p), n); };
  addBits(&s.fontSize, sizeof s.fontSize);
  addBits(&s.lineSpacing, sizeof s.lineSpacing);
  addBits(&s.wrapWidth, sizeof s.wrapWidth);
  addBits(&s.markupScale, sizeof s.markupScale);
  key += s.richText ? 'r' : 'p';
  key += static_cast<char>('0' + static_cast<int>(s.alignment));
  key += text;
  return key;
}

}  // namespace

std::shared_ptr<const TextLayout> TextLayouter::Warm(const TextSettings& settings) {
  std::string glyphs;
  for (char c = ' '; c <= '~'; ++c) glyphs += c;
  TextSettings plain = settings;
  plain.richText = false;
  plain.wrapWidth = 0.0f;
  return Build(glyphs, plain);
}

std::shared_ptr<const TextLayout> TextLayouter::Layout(std::string_view text,
                                                       const TextSettings& settings) {
  std::string key = CacheKey(text, settings);
  if (auto it = cache_.find(key); it != cache_.end()) {
    it->second.lastUsed = frame_;
    return it->second.layout;
  }
  std::shared_ptr<const TextLayout> layout = Build(text, settings);
  if (cache_.size() >= kMaxCachedLayouts) cache_.clear();
  cache_.emplace(std::move(key), Cached{layout, frame_});
  return layout;
}

void TextLayouter::AdvanceFrame() {
  ++frame_;
  if (frame_ % kSweepEvery != 0) return;
  std::erase_if(cache_,
                [&](const auto& entry) { return frame_ - entry.second.lastUsed > kUnusedFrames; });
}

Vector2 TextLayouter::Measure(std::string_view text, const TextSettings& settings) {
  std::shared_ptr<const TextLayout> layout = Layout(text, settings);
  return {layout->width, layout->height};
}

std::shared_ptr<const TextLayout> TextLayouter::Build(std::string_view text,
                                                      const TextSettings& settings) {
  auto layout = std::make_shared<TextLayout>();
  if (text.empty()) return layout;
  int face = fonts_.FaceFor(settings.font);
  std::vector<RichSpan> spans;
  if (settings.richText) {
    spans = RichText::Parse(text, settings.fontSize, settings.markupScale);
  } else {
    RichSpan plain;
    plain.text = std::string(text);
    plain.style.size = std::clamp(settings.fontSize, kMinFontSize, kMaxFontSize);
    spans.push_back(std::move(plain));
  }
  std::vector<Line> lines = SplitLines(spans, fonts_, face);
  if (settings.wrapWidth > 0.0f) {
    std::vector<Line> wrapped;
    for (const Line& line : lines) {
      for (Line& l : Wrap(line, settings.wrapWidth, fonts_)) wrapped.push_back(std::move(l));
    }
    lines = std::move(wrapped);
  }

  const FontKey baseFont{face, std::clamp(settings.fontSize, kMinFontSize, kMaxFontSize), false,
                         false};
  FontsUsed used(fonts_, *layout);
  std::vector<float> lineWidths;
  std::vector<size_t> lineFirstRun;
  float top = 0.0f;
  float lastHeight = 0.0f;
  std::vector<Placed> placed;
  for (const Line& line : lines) {
    placed.clear();
    float width = MeasureLine(line, fonts_, &placed);
    int textAscent = 0;
    int textDescent = 0;
    float quadHeight = 0.0f;
    bool anyText = false;
    for (const Piece& p : line) {
      if (p.quad) {
        quadHeight = std::max(quadHeight, p.quadHeight);
        continue;
      }
      anyText = true;
      used.Add(p.font);
      // A character drawn by the CJK face sits on the line the wanted face makes: its own
      // taller ascent would push the line down and out of a row sized for the main font.
      FontKey metrics = p.font;
      metrics.face = face;
      used.Add(metrics);
      int ascent = fonts_.Ascent(metrics);
      textAscent = std::max(textAscent, ascent);
      textDescent = std::max(textDescent, fonts_.LineSkip(metrics) - ascent);
    }
    if (!anyText) {
      used.Add(baseFont);
      textAscent = fonts_.Ascent(baseFont);
      textDescent = fonts_.LineSkip(baseFont) - textAscent;
    }
    float ascent = std::max(static_cast<float>(textAscent), quadHeight);
    float height = ascent + static_cast<float>(textDescent);

    lineFirstRun.push_back(layout->runs.size());
    lineWidths.push_back(width);
    for (size_t k = 0; k < line.size(); ++k) {
      const Piece& p = line[k];
      TextRun run;
      run.font = p.font;
      run.color = p.color;
      run.quad = p.quad;
      run.text = p.text;
      run.x = placed[k].x;
      run.width = placed[k].width;
      if (p.quad) {
        run.height = p.quadHeight;
        run.y = top + ascent - p.quadHeight;
      } else {
        run.height = static_cast<float>(fonts_.LineSkip(p.font));
        run.y = top + ascent - static_cast<float>(fonts_.Ascent(p.font));
      }
      layout->runs.push_back(std::move(run));
    }
    lastHeight = height;
    top += height * settings.lineSpacing;
    layout->width = std::max(layout->width, width);
  }
  layout->lineCount = static_cast<int>(lines.size());
  layout->height = top - lastHeight * settings.lineSpacing + lastHeight;

  float align = static_cast<float>(static_cast<int>(settings.alignment)) * 0.5f;
  for (size_t l = 0; l < lineWidths.size(); ++l) {
    float offset = (layout->width - lineWidths[l]) * align;
    size_t end = l + 1 < lineFirstRun.size() ? lineFirstRun[l + 1] : layout->runs.size();
    for (size_t r = lineFirstRun[l]; r < end; ++r) layout->runs[r].x += offset;
  }
  return layout;
}

}  // namespace engine
