#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine::nrbf {

// The library our record classes live in, and the runtime's own library, as the streams name
// them. Classes of the runtime's library are "system classes" and carry no library record.
inline constexpr std::string_view kGameLibrary =
    "Ashcrondel, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// The format's primitive type codes (4 is unused by the format). Null and String only occur
// as codes inside the format, never as the type of a primitive value.
enum class PrimitiveType : uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

// How a member's (or an array element's) type is described.
enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

// How deep objects may nest (a record in a list in a record ...). Our deepest record, a
// saved run, nests about a dozen levels; the limit is chosen with room to spare and keeps a
// hostile stream from exhausting the stack.
inline constexpr int kMaxNesting = 64;

// True for the codes a primitive value can have (Boolean..UInt64 without 4).
bool IsValuePrimitive(PrimitiveType type);
// Size on the wire of a fixed-size primitive; 0 for Char and Decimal, whose size varies.
int FixedSize(PrimitiveType type);
// "Int32", "DateTime", ...; the runtime's type name is "System." + this.
std::string_view PrimitiveTypeName(PrimitiveType type);
std::optional<PrimitiveType> PrimitiveTypeFromName(std::string_view name);

// The invariant text the runtime can read back as a decimal: an optional minus sign, up to 29
// integer digits within the decimal's range, and up to 28 fraction digits after a point.
bool IsDecimalText(std::string_view text);
// A Char is one UTF-16 code unit that is not a surrogate.
bool IsCharCode(char32_t code);

}  // namespace engine::nrbf
