/*
 * Checks, decodes and encodes UTF-8. SequenceLengthAt holds the rules for a well-formed sequence,
 * and both IsValid and Decode rely on it, so a change there changes what each accepts. Append goes
 * the other way and checks nothing.
 */
#include "engine/storage/Utf8.h"

#include <cstdint>
#include <cstring>

namespace engine::utf8 {

size_t SequenceLengthAt(std::string_view text, size_t pos) {
  if (pos >= text.size()) return 0;
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[pos + i]); };
  const uint8_t lead = byte(0);
  if (lead < 0x80) return 1;
  size_t length = 0;
  uint8_t low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
  } else {
    return 0;
  }
  // Comes before any later byte is read: E2 82 at the end of the text needs three bytes, has two,
  // and answers 0.
  if (text.size() - pos < length) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (size_t i = 2; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
  }
  return length;
}

bool IsValid(std::string_view text) {
  for (size_t pos = 0; pos < text.size();) {
    // ASCII runs are the common case; skip them eight bytes at a time.
    if (text.size() - pos >= 8) {
      uint64_t word;
      // memcpy reads the word at any alignment. The mask tests the top bit of each byte, so byte
      // order does not matter.
      std::memcpy(&word, text.data() + pos, sizeof word);
      if ((word & 0x8080808080808080ull) == 0) {
        pos += 8;
        continue;
      }
    }
    if (static_cast<uint8_t>(text[pos]) < 0x80) {
      ++pos;
      continue;
    }
    const size_t length = SequenceLengthAt(text, pos);
    if (length == 0) return false;
    pos += length;
  }
  return true;
}

bool Decode(std::string_view text, size_t& pos, char32_t& out) {
  const size_t length = SequenceLengthAt(text, pos);
  if (length == 0) return false;
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[pos + i]); };
  // Indexed by length, it strips the lead's marker bits: C3 A9 gives 0x03, then 0x03 << 6 | 0x29 =
  // 0xE9.
  static constexpr uint8_t kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t code = byte(0) & kLeadMask[length];
  for (size_t i = 1; i < length; ++i) code = (code << 6) | (byte(i) & 0x3F);
  out = code;
  pos += length;
  return true;
}

void Append(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    // Six bits go into each following byte and the rest into the lead: U+20AC becomes E2 82 AC.
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace engine::utf8
