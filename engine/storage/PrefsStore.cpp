/*
 * Keeps typed preferences in a map and turns them into, and back from, a text file closed by a
 * checksum. Format and Parse are a pair: what AppendQuoted escapes, LineParser::Quoted undoes, and
 * both sides hash the same bytes. Load fills the map through Parse and then runs Mend for the
 * ranges given so far, while a range given later mends its key at once. Trouble with the file ends
 * either in moving it aside or in Hold, after which Save writes nothing. Both leave a message for
 * TakeUntoldProblem.
 */
#include "engine/storage/PrefsStore.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/PersistentFiles.h"
#include "engine/storage/Utf8.h"

namespace engine {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";
// Each line starts with '#', so Parse skips it like a comment. The text of kEndPromise must stay
// part of this header: without it, a file that lost its end line would pass as one that never had
// any.
constexpr std::string_view kHeader =
    "# Ashcrondel preferences: one entry a line, its type (int, float or string), its key\n"
    "# and its value.\n"
    "# The last line is \"end\" and a checksum of everything above it.\n";
// The header line that says a file must end with its end line.
constexpr std::string_view kEndPromise = "# The last line is \"end\"";
// The space belongs to the word, so the checksum starts right after it. Entry lines start with
// their type, so none of them is taken for the end line.
constexpr std::string_view kEndWord = "end ";

// FNV-1a over the bytes: cheap, and any cut or changed byte changes it.
uint32_t Checksum(std::string_view text) {
  uint32_t hash = 2166136261u;
  for (const char c : text) {
    // The cast keeps a byte of 0x80 or more from being sign-extended where char is signed, which
    // would give the same file another checksum there.
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

// Fills the digits from the right and keeps the leading zeros, so 0x1A2B becomes "00001a2b". Parse
// takes a checksum of any other length for a cut one.
std::string Hex8(uint32_t value) {
  std::string out(8, '0');
  for (int i = 7; i >= 0; --i, value >>= 4) out[static_cast<size_t>(i)] = kHexDigits[value & 0xF];
  return out;
}

// Keeps an entry on one line whatever its text holds: a line break or a quote inside it would
// otherwise end the line or the string early when read back.
void AppendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (size_t pos = 0; pos < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[pos]);
    switch (c) {
      case '"':
        out += "\\\"";
        ++pos;
        // Inside the switch, continue goes on with the for loop, so an escaped character never
        // reaches the general case below.
        continue;
      case '\\':
        out += "\\\\";
        ++pos;
        continue;
      case '\n':
        out += "\\n";
        ++pos;
        continue;
      case '\r':
        out += "\\r";
        ++pos;
        continue;
      case '\t':
        out += "\\t";
        ++pos;
        continue;
      default:
        break;
    }
    // Readable text (including non-ASCII) stays as it is; control bytes and bytes that are
    // not UTF-8 are written as \xHH so that any byte string comes back unchanged.
    const size_t length = c >= 0x20 && c != 0x7F ? utf8::SequenceLengthAt(text, pos) : 0;
    // Only one byte is consumed here, so the text after a bad byte is examined afresh: the bytes
    // FF 41 come out as \xffA.
    if (length == 0) {
      out += "\\x";
      out += kHexDigits[c >> 4];
      out += kHexDigits[c & 0xF];
      ++pos;
    } else {
      out.append(text.substr(pos, length));
      pos += length;
    }
  }
  out += '"';
}

// Answers -1 for a character that is no hex digit. Capitals are taken too, though the writer uses
// small letters, since a person may type them.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads one line of the file. Each step consumes from `rest`; failure leaves a reason.
class LineParser {
 public:
  // The parser keeps only a view, so the line's text must outlive it and any word taken from it.
  explicit LineParser(std::string_view line) : rest_(line) {}

  // Stops in front of the space without consuming it, so a Space() step has to follow. A line that
  // starts with a space has an empty first word and fails.
  bool Word(std::string_view& out) {
    const size_t end = rest_.find(' ');
    out = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end);
    return !out.empty() || Fail("missing type");
  }

  // Asks for one space and accepts more, so columns lined up by hand still read.
  bool Space() {
    if (rest_.empty() || rest_.front() != ' ') return Fail("missing space");
    while (!rest_.empty() && rest_.front() == ' ') rest_.remove_prefix(1);
    return true;
  }

  // Appends to `out`, which the caller passes empty. A failure can leave part of the text in it.
  bool Quoted(std::string& out) {
    if (rest_.empty() || rest_.front() != '"') return Fail("missing opening quote");
    rest_.remove_prefix(1);
    while (!rest_.empty()) {
      const char c = rest_.front();
      rest_.remove_prefix(1);
      if (c == '"') return true;
      if (c != '\\') {
        out += c;
        continue;
      }
      // A backslash as the last character leaves the loop and is reported as a missing closing
      // quote.
      if (rest_.empty()) break;
      const char escaped = rest_.front();
      rest_.remove_prefix(1);
      switch (escaped) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'x': {
          // Both digits are looked up only when two characters remain, and -1 stands for either
          // missing or not hex. For example, \x1f gives 1 * 16 + 15 = 31.
          const int high = rest_.size() >= 2 ? HexValue(rest_[0]) : -1;
          const int low = rest_.size() >= 2 ? HexValue(rest_[1]) : -1;
          if (high < 0 || low < 0) return Fail("bad \\x escape");
          out += static_cast<char>(high * 16 + low);
          rest_.remove_prefix(2);
          break;
        }
        default:
          return Fail("unknown escape");
      }
    }
    return Fail("missing closing quote");
  }

  template <class T>
  bool Number(T& out) {
    const size_t end = rest_.find(' ');
    const std::string_view token = rest_.substr(0, end);
    const auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), out);
    // The whole token must be the number: for an int, "6x" and "6.5" stop early and 2147483648 is
    // out of range, so each of them fails instead of being stored as something else.
    if (token.empty() || ec != std::errc() || ptr != token.data() + token.size()) {
      return Fail("bad number");
    }
    rest_.remove_prefix(token.size());
    return true;
  }

  // Spaces after the value are forgiven; anything else there makes the line unreadable.
  bool End() {
    while (!rest_.empty() && (rest_.front() == ' ' || rest_.front() == '\r'))
      rest_.remove_prefix(1);
    return rest_.empty() || Fail("unexpected text after the value");
  }

  const char* reason() const { return reason_; }

 private:
  // Returns false so that a step can record its reason and fail in one expression. Only the
  // pointer is kept, so reasons must be string literals.
  bool Fail(const char* reason) {
    reason_ = reason;
    return false;
  }

  std::string_view rest_;
  const char* reason_ = "";
};

}  // namespace

// Only builds the path; the store stays empty until Load() or a setter fills it.
PrefsStore::PrefsStore(std::string folder) : path_(std::move(folder) + "/" + kFileName) {}

// The map is walked in key order, so equal entries give equal text.
std::string PrefsStore::Format(const std::map<std::string, Entry>& entries) {
  std::string out(kHeader);
  for (const auto& [key, entry] : entries) {
    if (const auto* i = std::get_if<int32_t>(&entry)) {
      out += "int ";
      AppendQuoted(out, key);
      out += ' ';
      out += std::to_string(*i);
    } else if (const auto* f = std::get_if<float>(&entry)) {
      out += "float ";
      AppendQuoted(out, key);
      out += ' ';
      char buffer[32];  // chosen: longer than any shortest float form
      // Without a precision, to_chars writes the shortest form that reads back as the same float,
      // whatever the locale: 0.25f becomes "0.25".
      const auto result = std::to_chars(buffer, buffer + sizeof buffer, *f);
      out.append(buffer, result.ptr);
    } else {
      out += "string ";
      AppendQuoted(out, key);
      out += ' ';
      AppendQuoted(out, std::get<std::string>(entry));
    }
    out += '\n';
  }
  // Taken before the end word is added, over the header and all entry lines with their line
  // breaks. Parse hashes exactly this stretch; if the two differed, every saved file would look
  // edited by hand.
  const uint32_t sum = Checksum(out);
  out += kEndWord;
  out += Hex8(sum);
  out += '\n';
  return out;
}

std::optional<std::map<std::string, PrefsStore::Entry>> PrefsStore::Parse(const std::string& text,
                                                                          std::string* error,
                                                                          bool* editedByHand) {
  std::map<std::string, Entry> entries;
  // Serves the failures that concern the file as a whole; those of a single line name its number
  // further down. `error` may be null.
  auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  if (editedByHand) *editedByHand = false;
  // The writer escapes every control byte, so a raw NUL (in a key or anywhere) is damage.
  if (text.find('\0') != std::string::npos) return fail("a NUL byte");
  // Every file the game writes starts with the whole header: less of it, or nothing at all,
  // is a file cut short before its promise of an end line.
  if (text.size() < kHeader.size() && std::string_view(kHeader).starts_with(text)) {
    return fail("the file is cut short");
  }
  // The end line, when there is one, closes the file; a file that promises one and has none,
  // or whose checksum is cut, was cut short. A whole end line whose checksum differs closes a
  // file a person has edited: its lines are read as they stand, since the checksum is there
  // to catch a cut, not a person.
  std::string_view body = text;
  {
    // Line breaks after the end line are passed over, so an editor that adds some does not hide
    // it.
    std::string_view rest = body;
    while (!rest.empty() && (rest.back() == '\n' || rest.back() == '\r')) rest.remove_suffix(1);
    const size_t lineStart =
        rest.find_last_of('\n') == std::string_view::npos ? 0 : rest.find_last_of('\n') + 1;
    const std::string_view last = rest.substr(lineStart);
    if (last.starts_with(kEndWord)) {
      // The cut keeps the line break in front of the end line, because Format hashed it as well.
      body = body.substr(0, lineStart);
      const std::string_view sum = last.substr(kEndWord.size());
      if (sum.size() != 8 ||
          sum.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) {
        return fail("the file is cut short");
      }
      // Hex8 writes small letters, so a checksum retyped in capitals also counts as edited. So
      // does a file whose line breaks were changed to \r\n; its lines still read, as the \r is
      // dropped below.
      if (sum != Hex8(Checksum(body)) && editedByHand) *editedByHand = true;
    } else if (text.find(kEndPromise) != std::string::npos) {
      return fail("the file is cut short");
    }
  }
  const std::string_view all = body;
  size_t lineNumber = 0;
  for (size_t start = 0; start < all.size();) {
    size_t end = all.find('\n', start);
    if (end == std::string_view::npos) end = all.size();
    std::string_view line(all.data() + start, end - start);
    // For a last line without a line break this passes the size by one, which ends the loop.
    start = end + 1;
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;

    LineParser parser(line);
    std::string_view type;
    std::string key;
    Entry entry;
    // The chain stops at the first step that fails, so the parser's reason is that of the real
    // cause and later steps cannot replace it.
    bool ok = parser.Word(type) && parser.Space() && parser.Quoted(key) && parser.Space();
    if (ok && type == "int") {
      int32_t value = 0;
      ok = parser.Number(value);
      entry = value;
    } else if (ok && type == "float") {
      float value = 0;
      ok = parser.Number(value);
      entry = value;
    } else if (ok && type == "string") {
      std::string value;
      ok = parser.Quoted(value);
      entry = std::move(value);
    } else if (ok) {
      if (error) *error = "line " + std::to_string(lineNumber) + ": unknown type";
      return std::nullopt;
    }
    // End() runs only when the value was read, which again keeps the first reason. One bad line
    // refuses the whole file, never just its entry.
    if (!ok || !parser.End()) {
      if (error) *error = "line " + std::to_string(lineNumber) + ": " + parser.reason();
      return std::nullopt;
    }
    // When a key appears twice, the later line wins, even with another type.
    entries[std::move(key)] = std::move(entry);
  }
  return entries;
}

// Tells apart four cases: nothing at the path, a file that parses, a file that cannot be read, and
// one that is damaged. Only the last goes on to the move at the end, with `reason` filled in.
void PrefsStore::Load() {
  entries_.clear();
  if (!Files::AnythingAt(path_)) return;
  StorageResult<std::string> text = Files::ReadAllText(path_);
  std::string reason;
  if (text) {
    bool edited = false;
    if (auto parsed = Parse(*text, &reason, &edited)) {
      if (edited) {
        Log("The preferences file " + path_ + " was edited by hand; it is read as it stands.");
      }
      // The entries are replaced only after the whole text has parsed. The ranges outlive the
      // clear above and are applied to the new values before anyone reads them.
      entries_ = std::move(*parsed);
      for (const auto& [key, range] : ranges_) Mend(key, range);
      return;
    }
  } else if (Files::Exists(path_)) {
    // Nothing was read, so nothing can be kept: the file itself must stay.
    Hold("Could not read the preferences (" + text.error() +
         "); starting with none, and the file is left as it is.");
    return;
  } else {
    reason = "not a file";
  }
  const StorageResult<std::string> moved = Files::MoveAsideAsDamaged(path_);
  if (!moved) {
    Hold("The preferences file " + path_ + " is damaged (" + reason +
         "); starting with no preferences, and it could not be moved aside (" + moved.error() +
         "), so it is left as it is.");
    return;
  }
  LogWarning("The preferences file " + path_ + " is damaged (" + reason +
             "); starting with no preferences, it is kept as " + *moved + ".");
  untold_ = "The preferences file was damaged; it is kept as " + *moved + ".";
}

// The range is remembered for later loads and applied now, so it works whether it is given before
// or after Load(). Doubles hold every int32_t and float exactly, so one Range type serves both.
void PrefsStore::ConstrainInt(const std::string& key, int32_t low, int32_t high) {
  const Range range{static_cast<double>(low), static_cast<double>(high), false};
  ranges_[key] = range;
  Mend(key, range);
}

void PrefsStore::ConstrainFloat(const std::string& key, float low, float high) {
  const Range range{static_cast<double>(low), static_cast<double>(high), true};
  ranges_[key] = range;
  Mend(key, range);
}

// Touches a value only when its type matches the range's; an entry of another type stays, and the
// getters answer the default for it. With a range of 0 to 10, a stored 15 becomes 10 and a stored
// -3 becomes 0.
void PrefsStore::Mend(const std::string& key, const Range& range) {
  const auto it = entries_.find(key);
  if (it == entries_.end()) return;
  auto warn = [&](const std::string& held, const std::string& now) {
    char low[32];  // chosen: longer than any shortest number form
    char high[32];
    const auto lowEnd = std::to_chars(low, low + sizeof low, range.low).ptr;
    const auto highEnd = std::to_chars(high, high + sizeof high, range.high).ptr;
    LogWarning("The preference \"" + key + "\" holds " + held + ", outside " +
               std::string(low, lowEnd) + " to " + std::string(high, highEnd) + "; " + now + ".");
  };
  if (const auto* i = std::get_if<int32_t>(&it->second); i && !range.isFloat) {
    if (*i >= range.low && *i <= range.high) return;
    const auto mended = static_cast<int32_t>(*i < range.low ? range.low : range.high);
    warn(std::to_string(*i), "it is set to " + std::to_string(mended));
    it->second = mended;
  } else if (const auto* f = std::get_if<float>(&it->second); f && range.isFloat) {
    if (*f >= range.low && *f <= range.high) return;
    char held[32];  // chosen: longer than any shortest float form
    const std::string text(held, std::to_chars(held, held + sizeof held, *f).ptr);
    // NaN fails both comparisons above and so arrives here. It has to be caught before the nearer
    // end is chosen, where it would turn into the high end. The erase invalidates `it` and `f`,
    // hence the return. Infinities go on and are clamped.
    if (std::isnan(*f)) {
      warn(text, "it is removed and reads as its default");
      entries_.erase(it);
      return;
    }
    const float mended = static_cast<float>(*f < range.low ? range.low : range.high);
    warn(text, "it is set to the nearer end");
    it->second = mended;
  }
}

// Nothing sets held_ back, so saving stays off for this store's life, even after another Load().
void PrefsStore::Hold(const std::string& why) {
  held_ = true;
  const std::string line = why + " The game goes on without saving preferences.";
  LogWarning(line);
  untold_ = line;
}

std::string PrefsStore::TakeUntoldProblem() {
  std::string news;
  // The swap empties the member, so each problem is handed out once.
  news.swap(untold_);
  return news;
}

// Writes the complete text each time, not just what changed.
bool PrefsStore::Save() const {
  // Told once, when the file was held or the folder found in use.
  if (held_ || leftAlone_) return false;
  const StorageResult<void> written = Files::WriteAllText(path_, Format(entries_));
  if (!written) LogWarning("Could not save the preferences: " + written.error());
  return written.ok();
}

void PrefsStore::SetInt(const std::string& key, int32_t value) {
  // Replaces whatever the key held, its type included: after SetInt over a string, GetString
  // answers its default.
  entries_[key] = value;
}
void PrefsStore::SetFloat(const std::string& key, float value) {
  entries_[key] = value;
}
void PrefsStore::SetString(const std::string& key, const std::string& value) {
  entries_[key] = value;
}

int32_t PrefsStore::GetInt(const std::string& key, int32_t defaultValue) const {
  const auto it = entries_.find(key);
  // get_if answers null for another type, so an absent key and a mismatched one end in the same
  // default; nothing is converted.
  const auto* value = it == entries_.end() ? nullptr : std::get_if<int32_t>(&it->second);
  return value ? *value : defaultValue;
}

float PrefsStore::GetFloat(const std::string& key, float defaultValue) const {
  const auto it = entries_.find(key);
  const auto* value = it == entries_.end() ? nullptr : std::get_if<float>(&it->second);
  return value ? *value : defaultValue;
}

std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) const {
  const auto it = entries_.find(key);
  const auto* value = it == entries_.end() ? nullptr : std::get_if<std::string>(&it->second);
  return value ? *value : defaultValue;
}

// True for an entry of any type, so GetInt may still answer its default for a key that exists.
bool PrefsStore::HasKey(const std::string& key) const {
  return entries_.count(key) > 0;
}
void PrefsStore::DeleteKey(const std::string& key) {
  entries_.erase(key);
}
// Empties memory only: the ranges stay, and the file keeps its entries until the next Save().
void PrefsStore::DeleteAll() {
  entries_.clear();
}

}  // namespace engine
