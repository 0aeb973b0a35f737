/*
 * Turns a marked-up string into styled runs in three passes: Tokenize cuts it into text and tags,
 * Match pairs the closing tags with opening ones, and Parse walks the tokens with a stack of
 * styles. Tokens hold views into the caller's string, which must stay alive during the parse,
 * while the spans returned own their text. No error is reported: a tag that can't be read or
 * paired comes out as the characters written.
 */
#include "engine/render/RichText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Sizes outside this range are typos; clamp them (chosen).
constexpr int kMinSize = 1;
constexpr int kMaxSize = 500;

enum class TokenKind { Text, Open, Close, Quad };

struct Token {
  TokenKind kind = TokenKind::Text;
  std::string_view source;  // the characters as written
  // Points at a string literal, since the lowered copy that ReadTag compares is gone when it
  // returns.
  std::string_view name;    // tag name
  std::optional<Color> color;
  int size = 0;
  RichSpan quad;
  // While false, Parse prints the source as it stands; plain text tokens stay false and are
  // printed the same way.
  bool matched = false;
};

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    return v.substr(1, v.size() - 2);
  }
  return v;
}

// The number must fill the whole value: "12px" stops at the p and gives none, and so do an empty
// value and "inf".
std::optional<float> ParseFloat(std::string_view v) {
  v = Unquote(v);
  float out = 0.0f;
  auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  if (ec != std::errc() || ptr != v.data() + v.size() || !std::isfinite(out)) return std::nullopt;
  return out;
}

std::optional<Color> ParseColor(std::string_view v) {
  v = Unquote(v);
  if (!v.empty() && v.front() == '#') return Color::FromHex(v);
  return Color::FromName(Lower(v));
}

// Rounds before clamping, so 12.5 becomes 13, and 0.4 rounds to 0 and is lifted to 1.
int ClampSize(float size) {
  return std::clamp(static_cast<int>(std::lround(size)), kMinSize, kMaxSize);
}

// The inside of <quad .../>: space-separated key=value pairs.
std::optional<RichSpan> ParseQuad(std::string_view body) {
  RichSpan q;
  q.quad = true;
  float width = 1.0f;
  std::optional<float> size;
  size_t i = 0;
  while (i < body.size()) {
    while (i < body.size() && body[i] == ' ') ++i;
    if (i >= body.size()) break;
    size_t end = body.find(' ', i);
    if (end == std::string_view::npos) end = body.size();
    std::string_view pair = body.substr(i, end - i);
    i = end;
    // Pairs are cut at spaces even inside quotes, so name="a b" leaves a second piece without '='
    // and the whole quad is refused.
    size_t eq = pair.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    std::string key = Lower(pair.substr(0, eq));
    std::string_view value = pair.substr(eq + 1);
    if (key == "size") {
      size = ParseFloat(value);
      if (!size || *size <= 0.0f) return std::nullopt;
    } else if (key == "width") {
      std::optional<float> w = ParseFloat(value);
      if (!w || *w < 0.0f) return std::nullopt;
      width = *w;
    } else if (key == "color") {
      q.style.color = ParseColor(value);
      if (!q.style.color) return std::nullopt;
    } else if (key == "name") {
      q.quadName = std::string(Unquote(value));
    }
    // Other attributes (material, x, y, height) pick parts of an atlas we don't have.
  }
  // Zero marks a missing size, which Parse fills from the surrounding text; a written size is
  // above zero, so the two can't be confused.
  q.quadHeight = size.value_or(0.0f);
  q.quadWidth = width;  // a ratio until the base size is known
  return q;
}

// Reads the tag that starts at text[at] == '<'; none when it is not markup.
std::optional<Token> ReadTag(std::string_view text, size_t at) {
  size_t close = text.find('>', at + 1);
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view inner = text.substr(at + 1, close - at - 1);
  // With "a < b <b>", the first '<' would reach to the final '>'; refusing an inner '<' lets the
  // scan go on and find the real tag.
  if (inner.empty() || inner.find('<') != std::string_view::npos) return std::nullopt;
  Token t;
  t.source = text.substr(at, close - at + 1);
  if (inner.front() == '/') {
    std::string name = Lower(inner.substr(1));
    if (name != "b" && name != "i" && name != "color" && name != "size") return std::nullopt;
    t.kind = TokenKind::Close;
    t.name = name == "b" ? "b" : name == "i" ? "i" : name == "color" ? "color" : "size";
    return t;
  }
  std::string lower = Lower(inner);
  // The character after "quad" is checked so that a longer word such as "quadrant" isn't taken for
  // a quad.
  if (lower.rfind("quad", 0) == 0 && (lower.size() == 4 || lower[4] == ' ' || lower[4] == '/')) {
    std::string_view body = inner.substr(4);
    if (!body.empty() && body.back() == '/') body.remove_suffix(1);
    std::optional<RichSpan> q = ParseQuad(body);
    if (!q) return std::nullopt;
    t.kind = TokenKind::Quad;
    t.quad = std::move(*q);
    return t;
  }
  if (lower == "b" || lower == "i") {
    t.kind = TokenKind::Open;
    t.name = lower == "b" ? "b" : "i";
    return t;
  }
  size_t eq = inner.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  std::string name = Lower(inner.substr(0, eq));
  std::string_view value = inner.substr(eq + 1);
  if (name == "color") {
    t.color = ParseColor(value);
    if (!t.color) return std::nullopt;
    t.kind = TokenKind::Open;
    t.name = "color";
    return t;
  }
  if (name == "size") {
    std::optional<float> size = ParseFloat(value);
    if (!size || *size <= 0.0f) return std::nullopt;
    t.size = ClampSize(*size);
    t.kind = TokenKind::Open;
    t.name = "size";
    return t;
  }
  return std::nullopt;
}

std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  size_t textStart = 0;
  size_t i = 0;
  // Emits the text waiting since the last tag; nothing is emitted between two adjacent tags.
  auto flushText = [&](size_t end) {
    if (end > textStart) {
      Token t;
      t.source = text.substr(textStart, end - textStart);
      tokens.push_back(t);
    }
  };
  while (i < text.size()) {
    if (text[i] == '<') {
      if (std::optional<Token> tag = ReadTag(text, i)) {
        flushText(i);
        i += tag->source.size();
        textStart = i;
        tokens.push_back(std::move(*tag));
        continue;
      }
    }
    // A '<' that starts no tag is passed over like any other character and stays in the waiting
    // text.
    ++i;
  }
  flushText(text.size());
  return tokens;
}

// Pairs opening and closing tags like a stack; what does not pair stays text.
void Match(std::vector<Token>& tokens) {
  std::vector<size_t> open;
  for (size_t i = 0; i < tokens.size(); ++i) {
    Token& t = tokens[i];
    if (t.kind == TokenKind::Quad) t.matched = true;
    if (t.kind == TokenKind::Open) open.push_back(i);
    // Only the innermost open tag can be closed, so one left open blocks those outside it. In
    // "<b><i>x</b></i>" the </b> meets i and stays text, </i> then pairs, and <b> is left as text
    // too.
    if (t.kind == TokenKind::Close && !open.empty() && tokens[open.back()].name == t.name) {
      tokens[open.back()].matched = true;
      t.matched = true;
      open.pop_back();
    }
  }
}

void Append(std::vector<RichSpan>& spans, std::string_view text, const RichStyle& style) {
  if (text.empty()) return;
  // Joins equal neighbours, so a tag shown as text doesn't split the run around it. A quad is
  // never extended, even when its style is equal.
  if (!spans.empty() && !spans.back().quad && spans.back().style == style) {
    spans.back().text += text;
    return;
  }
  RichSpan s;
  s.text = std::string(text);
  s.style = style;
  spans.push_back(std::move(s));
}

}  // namespace

std::vector<RichSpan> RichText::Parse(std::string_view text, int baseSize, float markupScale) {
  std::vector<Token> tokens = Tokenize(text);
  Match(tokens);
  std::vector<RichSpan> spans;
  RichStyle base;
  base.size = std::clamp(baseSize, kMinSize, kMaxSize);
  // The base style stays at the bottom: Match pairs tags in nesting order, so each matched close
  // pops the style its own opening pushed, and back() always has something to read.
  std::vector<RichStyle> stack{base};
  for (const Token& t : tokens) {
    if (!t.matched) {
      Append(spans, t.source, stack.back());
      continue;
    }
    switch (t.kind) {
      case TokenKind::Open: {
        RichStyle s = stack.back();
        if (t.name == "b") s.bold = true;
        if (t.name == "i") s.italic = true;
        if (t.name == "color") s.color = t.color;
        if (t.name == "size") {
          // The written size was clamped when read and is clamped again after scaling: 400 at
          // scale 2 gives 800, then 500.
          s.size =
              markupScale == 1.0f ? t.size : ClampSize(static_cast<float>(t.size) * markupScale);
        }
        stack.push_back(s);
        break;
      }
      case TokenKind::Close:
        stack.pop_back();
        break;
      case TokenKind::Quad: {
        RichSpan q = t.quad;
        const RichStyle& current = stack.back();
        if (q.quadHeight <= 0.0f) {
          // Not multiplied by markupScale, as the current size is either the base size or a markup
          // size already scaled.
          q.quadHeight = static_cast<float>(current.size);
        } else {
          q.quadHeight *= markupScale;
        }
        // Turns the ratio into pixels, so it must follow the height: size 20 and width 1.5 at
        // scale 2 give a height of 40 and a width of 60.
        q.quadWidth *= q.quadHeight;
        // Kept aside because the next line overwrites the whole style; the quad's own colour wins
        // over the surrounding one.
        std::optional<Color> own = q.style.color;
        q.style = current;
        if (own) q.style.color = own;
        spans.push_back(std::move(q));
        break;
      }
      case TokenKind::Text:
        break;
    }
  }
  return spans;
}

std::string RichText::StripMarkup(std::string_view text) {
  std::string out;
  // Quads have no text and add nothing, while unpaired tags remain, as they are shown. The base
  // size doesn't affect the words.
  for (const RichSpan& s : Parse(text, kMinSize)) out += s.text;
  return out;
}

}  // namespace engine
