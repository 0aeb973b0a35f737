/*
 * Converts colours between float components, bytes, hex text and names, and blends and compares
 * them. Names go through their hex form and hex goes through bytes, so both give components in
 * steps of 1/255. The byte accessors clamp and round, and ToHex is built on them.
 */
#include "engine/math/Color.h"

#include <cmath>
#include <cstdio>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // -1 is outside the digit range, so FromHex can test for it.
  return -1;
}

// Clamping first keeps the cast in range; 0.5 becomes 127.5 and rounds to 128.
uint8_t ToByte(float v) {
  return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
}

}  // namespace

Color Color::FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

std::optional<Color> Color::FromHex(std::string_view hex) {
  if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Six digits leave the last byte at 255, which is opaque. "#ff8000" gives 255, 128, 0, 255.
  uint8_t bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < hex.size(); i += 2) {
    int hi = HexDigit(hex[i]);
    int lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::optional<Color> Color::FromName(std::string_view name) {
  struct Named {
    const char* name;
    const char* hex;
  };
  static constexpr Named kNames[] = {
      {"aqua", "00ffff"},    {"black", "000000"},    {"blue", "0000ff"},      {"brown", "a52a2a"},
      {"cyan", "00ffff"},    {"darkblue", "0000a0"}, {"fuchsia", "ff00ff"},   {"green", "008000"},
      {"grey", "808080"},    {"gray", "808080"},     {"lightblue", "add8e6"}, {"lime", "00ff00"},
      {"magenta", "ff00ff"}, {"maroon", "800000"},   {"navy", "000080"},      {"olive", "808000"},
      {"orange", "ffa500"},  {"purple", "800080"},   {"red", "ff0000"},       {"silver", "c0c0c0"},
      {"teal", "008080"},    {"white", "ffffff"},    {"yellow", "ffff00"},
  };
  // Case matters, and these values differ from the constants in the header: "green" here is
  // 008000, while green() has a full green component.
  for (const Named& n : kNames) {
    if (name == n.name) return FromHex(n.hex);
  }
  return std::nullopt;
}

Color Color::Lerp(Color a, Color b, float t) {
  // Outside 0..1 the result stays at a or b.
  t = Mathf::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

std::string Color::ToHex() const {
  // Six digits and the terminator need seven bytes. Alpha is left out.
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02x%02x%02x", r8(), g8(), b8());
  return buf;
}

uint8_t Color::r8() const {
  return ToByte(r);
}
uint8_t Color::g8() const {
  return ToByte(g);
}
uint8_t Color::b8() const {
  return ToByte(b);
}
uint8_t Color::a8() const {
  return ToByte(a);
}

// Components may differ by just under 0.0001, far less than one byte step of about 0.0039.
bool Color::operator==(const Color& o) const {
  return std::fabs(r - o.r) < 1e-4f && std::fabs(g - o.g) < 1e-4f && std::fabs(b - o.b) < 1e-4f &&
         std::fabs(a - o.a) < 1e-4f;
}

}  // namespace engine
