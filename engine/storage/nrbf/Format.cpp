/*
 * Answers questions about primitive type codes and checks decimal text and char codes. One table
 * lists each primitive's code, name and wire size; a second, built from it at compile time, is
 * indexed by code and serves the lookups that start from a code. A code without an entry, such as
 * 4, Null or String, gives a null pointer from Find, which its callers turn into false, 0 or a
 * fallback name.
 */
#include "engine/storage/nrbf/Format.h"

#include <array>

namespace engine::nrbf {
namespace {

struct PrimitiveInfo {
  PrimitiveType type;
  std::string_view name;
  int size;
};

constexpr std::array<PrimitiveInfo, 15> kPrimitives = {{
    {PrimitiveType::Boolean, "Boolean", 1},
    {PrimitiveType::Byte, "Byte", 1},
    {PrimitiveType::Char, "Char", 0},
    {PrimitiveType::Decimal, "Decimal", 0},
    {PrimitiveType::Double, "Double", 8},
    {PrimitiveType::Int16, "Int16", 2},
    {PrimitiveType::Int32, "Int32", 4},
    {PrimitiveType::Int64, "Int64", 8},
    {PrimitiveType::SByte, "SByte", 1},
    {PrimitiveType::Single, "Single", 4},
    {PrimitiveType::TimeSpan, "TimeSpan", 8},
    {PrimitiveType::DateTime, "DateTime", 8},
    {PrimitiveType::UInt16, "UInt16", 2},
    {PrimitiveType::UInt32, "UInt32", 4},
    {PrimitiveType::UInt64, "UInt64", 8},
}};

// By code, for the lookups every primitive of a stream makes.
constexpr std::array<const PrimitiveInfo*, 19> kByCode = [] {
  // The 19 slots cover codes 0 to 18, the highest enumerator; slots that no entry fills stay null.
  std::array<const PrimitiveInfo*, 19> table{};
  for (const PrimitiveInfo& info : kPrimitives) table[static_cast<size_t>(info.type)] = &info;
  return table;
}();

const PrimitiveInfo* Find(PrimitiveType type) {
  const size_t code = static_cast<size_t>(type);
  // The enum's underlying byte can hold values up to 255, so the bound is checked before indexing.
  return code < kByCode.size() ? kByCode[code] : nullptr;
}

// The largest decimal, 2^96 - 1.
constexpr std::string_view kDecimalMax = "79228162514264337593543950335";
constexpr size_t kDecimalMaxScale = 28;

// True for empty text, so a caller that needs at least one digit must check for that itself.
bool AllDigits(std::string_view text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

bool IsDecimalText(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  const size_t point = text.find('.');
  // Without a point, find returns npos and substr takes the whole text.
  std::string_view whole = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (whole.empty() || !AllDigits(whole) || !AllDigits(fraction)) return false;
  // Rejects "5.", whose empty fraction passes the digit check above.
  if (point != std::string_view::npos && fraction.empty()) return false;
  if (fraction.size() > kDecimalMaxScale) return false;
  while (whole.size() > 1 && whole.front() == '0') whole.remove_prefix(1);
  // With leading zeros gone ("007" is now "7"), fewer digits means a smaller number. At the same
  // length of 29 digits, comparing as text below gives the numeric order.
  if (whole.size() != kDecimalMax.size()) return whole.size() < kDecimalMax.size();
  // At the limit itself any fraction would round past it.
  return whole < kDecimalMax ||
         (whole == kDecimalMax && fraction.find_first_not_of('0') == std::string_view::npos);
}

bool IsCharCode(char32_t code) {
  return code <= 0xFFFF && (code < 0xD800 || code > 0xDFFF);
}

bool IsValuePrimitive(PrimitiveType type) {
  return Find(type) != nullptr;
}

int FixedSize(PrimitiveType type) {
  const PrimitiveInfo* info = Find(type);
  return info ? info->size : 0;
}

std::string_view PrimitiveTypeName(PrimitiveType type) {
  if (const PrimitiveInfo* info = Find(type)) return info->name;
  if (type == PrimitiveType::Null) return "Null";
  if (type == PrimitiveType::String) return "String";
  return "?";
}

std::optional<PrimitiveType> PrimitiveTypeFromName(std::string_view name) {
  for (const PrimitiveInfo& info : kPrimitives) {
    if (info.name == name) return info.type;
  }
  return std::nullopt;
}

}  // namespace engine::nrbf
