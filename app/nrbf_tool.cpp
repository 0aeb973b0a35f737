// ashcrondel-nrbf: shows a save file as JSON and writes one back from JSON, so a person can
// look into a save, mend it, or build one for a test.

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/storage/PersistentFiles.h"
#include "engine/storage/Utf8.h"
#include "engine/storage/nrbf/Array.h"
#include "engine/storage/nrbf/Object.h"
#include "engine/storage/nrbf/Reader.h"
#include "engine/storage/nrbf/SystemTypes.h"
#include "engine/storage/nrbf/Writer.h"

namespace {

using Json = nlohmann::ordered_json;
using namespace engine::nrbf;

// Decoder and Encoder both follow this format, so a change to a key or a type name has to be made
// here and in both of them. Decoding goes from bytes through Reader to a Value tree and then to
// JSON; encoding goes from JSON to a Value tree and through Writer to bytes.
constexpr const char* kHelp =
    R"(usage: ashcrondel-nrbf decode FILE           print the stream in FILE as JSON
       ashcrondel-nrbf encode JSON_FILE OUT    write the stream that JSON_FILE describes to OUT
       ashcrondel-nrbf --help

The JSON is lossless: encoding what decode printed gives a stream that reads back to the same
classes, libraries, member types and values.

  { "root": VALUE }

OBJECT   {"class": NAME, "library": LIBRARY, "valueType": true, "id": N,
          "members": [{"name": NAME, "type": TYPE, "value": VALUE}, ...]}
         "library" is left out for classes of the runtime's own library (mscorlib);
         "valueType" (enums, structs: written inside their owner) only when true;
         "id" only on an object or array that is referenced again later.
ARRAY    {"elementType": TYPE, "id": N, "elements": [VALUE, ...]}
REF      {"ref": N}: the object or array given "id": N earlier in the document.
TYPE     "Boolean" "Byte" "SByte" "Char" "Decimal" "Double" "Single" "Int16" "Int32" "Int64"
         "UInt16" "UInt32" "UInt64" "DateTime" "TimeSpan": a primitive;
         "String"; "Object"; "Object[]"; "String[]"; a primitive name + "[]";
         {"systemClass": NAME}; {"class": NAME, "library": LIBRARY}.
VALUE    What the declared type (a member's TYPE, an array's elementType) calls for:
         a primitive type: Boolean true/false; integers and Single/Double a number (Single
           and Double also "NaN", "Infinity", "-Infinity"); Char a one-character string;
           Decimal a string ("12.50"); TimeSpan {"ticks": N};
           DateTime {"ticks": N, "kind": "Unspecified"|"Utc"|"Local"|"LocalAmbiguousDst"}
           (decode adds "text", a readable form that encode ignores);
         "String": a string or null (null and "" differ);
         anything else: null, a string, OBJECT, ARRAY, REF, or a typed primitive
           {"primitive": TYPE, "value": VALUE} (only where the declared type is "Object").
Enums are objects of the enum's class with one member "value__".
)";

// Deep enough for anything the reader accepts, with the JSON wrappers around each level.
constexpr int kMaxJsonNesting = 4 * kMaxNesting;

// Indexed by the numeric value of DateTimeKind in both directions: decoding casts the kind to an
// index, encoding casts the matching index back. The order must therefore follow the enum, and the
// encoder's loop counts on four entries.
constexpr const char* kKindNames[] = {"Unspecified", "Utc", "Local", "LocalAmbiguousDst"};

// --- decode

// 0001-01-01 + ticks as "yyyy-mm-ddThh:mm:ss.fffffff", for people reading the JSON.
std::string DateText(int64_t ticks) {
  // Whole days and the ticks within the last day are split here, because the calendar sums below
  // work on days alone.
  const int64_t days = ticks / (DateTime::kTicksPerSecond * 86400);
  const int64_t rest = ticks % (DateTime::kTicksPerSecond * 86400);
  // Civil date from days since 0001-01-01 (proleptic Gregorian).
  int64_t z = days + 306;  // shift so that years start on 1 March of year 0
  // The Gregorian calendar repeats every 400 years, which is 146097 days; doe is the day within
  // that span, from 0 to 146096.
  const int64_t era = z / 146097;
  const int64_t doe = z - era * 146097;
  // Takes out the leap days so that dividing by 365 gives the year within the span, 0 to 399. On
  // the last day, 146096, the sum is 146096 - 100 + 4 - 1 = 145999, which gives 399; without the
  // last term it would give 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Counted from March, each run of five months has 153 days, so this linear formula finds the
  // month with 0 for March and 11 for February. Leap day falls at the end of the shifted year and
  // needs no special case.
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t day = doy - (153 * mp + 2) / 5 + 1;
  const int64_t month = mp < 10 ? mp + 3 : mp - 9;
  // January and February close a year that began in March, so they belong to the next calendar
  // year. For 0 ticks, z is 306, yoe 0, doy 306 and mp 10, which comes out as day 1, month 1, year
  // 1.
  const int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  const int64_t seconds = rest / DateTime::kTicksPerSecond;
  char text[64];
  std::snprintf(text, sizeof text, "%04lld-%02lld-%02lldT%02lld:%02lld:%02lld.%07lld",
                static_cast<long long>(year), static_cast<long long>(month),
                static_cast<long long>(day), static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60),
                static_cast<long long>(rest % DateTime::kTicksPerSecond));
  return text;
}

// Class types need their names, and a library where it is not the system's, so they become
// objects; the rest is a plain string. TypeFromJson reads these forms back, so the text from
// Describe has to be among the names it knows.
Json TypeJson(const MemberType& type) {
  switch (type.binaryType()) {
    case BinaryType::SystemClass:
      return Json{{"systemClass", type.className()}};
    case BinaryType::Class:
      return Json{{"class", type.className()}, {"library", type.library()}};
    default:
      return type.Describe();
  }
}

// JSON has no number for NaN or the infinities, so these become strings, which Floating turns
// back. A Single is shortened where possible: 0.1f is written as 0.1 and not as
// 0.10000000149011612, its exact value as a double.
Json FloatJson(double value, bool single) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (single) {
    // The shortest text that reads back as this float, when it survives the trip through a
    // double; the exact double otherwise.
    const float f = static_cast<float>(value);
    // to_chars writes no terminating zero, so the end pointer it returns is what bounds the text
    // for from_chars.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, f).ptr;
    double shortest = 0;
    std::from_chars(text, end, shortest);
    // Zero and negative zero compare equal, so the sign bit is compared as well to keep -0 from
    // turning into 0.
    if (static_cast<float>(shortest) == f && std::signbit(shortest) == std::signbit(f)) {
      return shortest;
    }
  }
  return value;
}

// The switch on the stored primitive type picks the matching As, which is why the results are
// dereferenced without a check. A new primitive type needs a case here and in PrimitiveFromJson;
// until then it comes out as null.
Json PrimitiveJson(const Value& value) {
  switch (value.primitiveType()) {
    case PrimitiveType::Boolean:
      return *value.As<bool>();
    case PrimitiveType::Byte:
      return *value.As<uint8_t>();
    case PrimitiveType::SByte:
      return *value.As<int8_t>();
    case PrimitiveType::Int16:
      return *value.As<int16_t>();
    case PrimitiveType::UInt16:
      return *value.As<uint16_t>();
    case PrimitiveType::Int32:
      return *value.As<int32_t>();
    case PrimitiveType::UInt32:
      return *value.As<uint32_t>();
    case PrimitiveType::Int64:
      return *value.As<int64_t>();
    case PrimitiveType::UInt64:
      return *value.As<uint64_t>();
    case PrimitiveType::Single:
      return FloatJson(*value.As<float>(), true);
    case PrimitiveType::Double:
      return FloatJson(*value.As<double>(), false);
    case PrimitiveType::Char: {
      std::string text;
      engine::utf8::Append(text, *value.As<char32_t>());
      return text;
    }
    // Decimals stay text, because a JSON number would pass through a double and lose digits or
    // trailing zeros, as in "12.50".
    case PrimitiveType::Decimal:
      return value.text();
    case PrimitiveType::TimeSpan:
      return Json{{"ticks", value.As<TimeSpan>()->ticks}};
    case PrimitiveType::DateTime: {
      const DateTime date = *value.As<DateTime>();
      return Json{{"ticks", date.ticks},
                  {"kind", kKindNames[static_cast<int>(date.kind)]},
                  {"text", DateText(date.ticks)}};
    }
    default:
      return nullptr;
  }
}

// Works in two passes over the same tree: Count finds what is shared, then ValueJson builds the
// JSON with ids and refs. The tables are keyed by address, so the tree must stay alive and
// unchanged during Run, and each root needs a fresh Decoder.
class Decoder {
 public:
  Json Run(const Value& root) {
    // Counting has to be finished first: an id is printed where an object first appears, before
    // its later references have been met.
    Count(root);
    return Json{{"root", ValueJson(root, MemberType::Object())}};
  }

 private:
  // The address stands for the object, so two separate objects with equal contents stay separate.
  // Values that are neither object nor array have no identity and get no id.
  static const void* Identity(const Value& value) {
    if (const Object* object = value.AsObject()) return object;
    return value.AsArray();
  }

  // How often each object and array is reached; those reached twice get an id.
  void Count(const Value& value) {
    const void* identity = Identity(value);
    // A second arrival raises the count but does not go inside again. If A holds B twice, B counts
    // 2 while the things held by B count 1, and a tree that leads back to itself still comes to an
    // end.
    if (!identity || ++seen_[identity] > 1) return;
    if (const Object* object = value.AsObject()) {
      for (const Value& member : object->values()) Count(member);
    } else {
      for (const Value& element : value.AsArray()->elements()) Count(element);
    }
  }

  // The declared type is that of the slot holding the value: a member's type, an array's element
  // type, or Object for the root. It decides whether a primitive can be written bare.
  Json ValueJson(const Value& value, const MemberType& declared) {
    switch (value.kind()) {
      case Value::Kind::Null:
        return nullptr;
      case Value::Kind::String:
        return *value.AsString();
      case Value::Kind::Primitive:
        // A slot declared as a primitive already names the type. In an Object slot the type would
        // be lost, so an Int32 of 5 is written there as {"primitive": "Int32", "value": 5}.
        if (declared.binaryType() == BinaryType::Primitive) return PrimitiveJson(value);
        return Json{{"primitive", TypeJson(MemberType::Primitive(value.primitiveType()))},
                    {"value", PrimitiveJson(value)}};
      default:
        break;
    }
    const void* identity = Identity(value);
    Json out = Json::object();
    // The first visit finds no id yet and falls through to write the object in full; later visits
    // find one and write just the ref.
    if (seen_[identity] > 1) {
      if (const auto it = ids_.find(identity); it != ids_.end()) return Json{{"ref", it->second}};
    }
    if (const Object* object = value.AsObject()) {
      out["class"] = object->className();
      if (!object->info().IsSystem()) out["library"] = object->library();
      if (object->isValueType()) out["valueType"] = true;
      // The id is assigned before the members are walked, so ids rise in document order and a
      // member that leads back here becomes a ref instead of endless recursion.
      Identify(identity, out);
      Json members = Json::array();
      const auto& infos = object->info().members;
      // Member descriptions and values are parallel lists, paired by index; the loop stops at the
      // shorter one.
      for (size_t i = 0; i < infos.size() && i < object->values().size(); ++i) {
        members.push_back({{"name", infos[i].name},
                           {"type", TypeJson(infos[i].type)},
                           {"value", ValueJson(object->values()[i], infos[i].type)}});
      }
      out["members"] = std::move(members);
    } else {
      const Array& array = *value.AsArray();
      out["elementType"] = TypeJson(array.elementType());
      Identify(identity, out);
      Json elements = Json::array();
      for (const Value& element : array.elements()) {
        // Elements share the array's declared type, so an Int32 array lists bare numbers while an
        // Object array wraps its primitives.
        elements.push_back(ValueJson(element, array.elementType()));
      }
      out["elements"] = std::move(elements);
    }
    return out;
  }

  // Things reached once get no id, which keeps the JSON free of numbers that nothing refers to.
  // Ids start at 1, and the next one is taken from the table's size before the new entry is added.
  void Identify(const void* identity, Json& out) {
    if (seen_[identity] < 2) return;
    const int id = static_cast<int>(ids_.size()) + 1;
    ids_[identity] = id;
    out["id"] = id;
  }

  // Filled by Count and only read afterwards: how many times each address was reached.
  std::unordered_map<const void*, int> seen_;
  // The ids given out so far; being in this table means the object has already been started in the
  // output.
  std::unordered_map<const void*, int> ids_;
};

// --- encode

// Thrown inside the encoder only, caught in main: the JSON's path and what is wrong there.
struct BadJson {
  // Already starts with the path inside the JSON; Encode puts the file name in front.
  std::string reason;
};

// Being noreturn, it can end a function that returns a value, as several readers below do. An
// empty path is shown as "root".
[[noreturn]] void Bad(const std::string& path, const std::string& reason) {
  throw BadJson{(path.empty() ? "root" : path) + ": " + reason};
}

// Returns a reference into the document, not a copy, so the document has to outlive its use.
// Checking first gives an error with the path in it, which the JSON library's own exception would
// lack.
const Json& Field(const Json& json, const char* name, const std::string& path) {
  if (!json.is_object() || !json.contains(name)) Bad(path, std::string("missing \"") + name + "\"");
  return json.at(name);
}

std::string Text(const Json& json, const std::string& path) {
  if (!json.is_string()) Bad(path, "expected a string");
  return json.get<std::string>();
}

// Reads back what TypeJson writes. Strings name the built-in types, and the two object forms are
// told apart by their key, with "systemClass" tested first.
MemberType TypeFromJson(const Json& json, const std::string& path) {
  if (json.is_string()) {
    const std::string name = json.get<std::string>();
    if (name == "String") return MemberType::String();
    if (name == "Object") return MemberType::Object();
    // These two array types have kinds of their own, so they are matched whole before the general
    // "[]" rule is tried.
    if (name == "Object[]") return MemberType::ObjectArray();
    if (name == "String[]") return MemberType::StringArray();
    const bool array = name.ends_with("[]");
    // For "Int32[]" the suffix is cut off, Int32 is looked up, and the flag then turns it into a
    // primitive array.
    const auto primitive = PrimitiveTypeFromName(array ? name.substr(0, name.size() - 2) : name);
    if (!primitive) Bad(path, "unknown type \"" + name + "\"");
    return array ? MemberType::PrimitiveArray(*primitive) : MemberType::Primitive(*primitive);
  }
  if (json.is_object() && json.contains("systemClass")) {
    return MemberType::SystemClass(Text(json.at("systemClass"), path + ".systemClass"));
  }
  if (json.is_object() && json.contains("class")) {
    // A library is required here, unlike on an object, where leaving it out marks a system class;
    // a system type is written with "systemClass" instead.
    return MemberType::Class(Text(json.at("class"), path + ".class"),
                             Text(Field(json, "library", path), path + ".library"));
  }
  Bad(path, "not a type");
}

// Refuses values that do not fit T instead of letting the cast cut them: 300 for a Byte is above
// 255 and fails. A number written with a fraction, even 5.0, is not an integer to the JSON library
// and is refused too.
template <class T>
Value Integer(const Json& json, const std::string& path) {
  // The parser stores non-negative integers as unsigned, and is_number_integer is true for those
  // as well, so this test must come first; otherwise large UInt64 values would be read as signed.
  if (json.is_number_unsigned()) {
    const uint64_t v = json.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) Bad(path, "number out of range");
    return Value::Of(static_cast<T>(v));
  }
  if (json.is_number_integer()) {
    const int64_t v = json.get<int64_t>();
    // The upper bound is compared as unsigned because the maximum of UInt64 does not fit in
    // int64_t. The v > 0 guard keeps negatives out of that comparison, where -1 would become a
    // huge number and be refused even for an Int32.
    if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
        (v > 0 &&
         static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max()))) {
      Bad(path, "number out of range");
    }
    return Value::Of(static_cast<T>(v));
  }
  Bad(path, "expected an integer");
}

// Whole numbers are accepted as well as fractions. The three words must match exactly, as
// FloatJson writes them.
double Floating(const Json& json, const std::string& path) {
  if (json.is_number()) return json.get<double>();
  if (json == "NaN") return std::nan("");
  if (json == "Infinity") return INFINITY;
  if (json == "-Infinity") return -INFINITY;
  Bad(path, "expected a number");
}

int64_t Ticks(const Json& json, const std::string& path) {
  const Json& ticks = Field(json, "ticks", path);
  if (!ticks.is_number_integer()) Bad(path + ".ticks", "expected an integer");
  // An unsigned value above the int64_t maximum would wrap to a negative one when read below.
  // Negative ticks pass, since a TimeSpan may have them; DateTime checks its own range.
  if (ticks.is_number_unsigned() && ticks.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)) {
    Bad(path + ".ticks", "number out of range");
  }
  return ticks.get<int64_t>();
}

Value PrimitiveFromJson(PrimitiveType type, const Json& json, const std::string& path) {
  switch (type) {
    case PrimitiveType::Boolean:
      if (!json.is_boolean()) Bad(path, "expected true or false");
      return Value::Of(json.get<bool>());
    case PrimitiveType::Byte:
      return Integer<uint8_t>(json, path);
    case PrimitiveType::SByte:
      return Integer<int8_t>(json, path);
    case PrimitiveType::Int16:
      return Integer<int16_t>(json, path);
    case PrimitiveType::UInt16:
      return Integer<uint16_t>(json, path);
    case PrimitiveType::Int32:
      return Integer<int32_t>(json, path);
    case PrimitiveType::UInt32:
      return Integer<uint32_t>(json, path);
    case PrimitiveType::Int64:
      return Integer<int64_t>(json, path);
    case PrimitiveType::UInt64:
      return Integer<uint64_t>(json, path);
    case PrimitiveType::Single: {
      const double d = Floating(json, path);
      if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) {
        Bad(path, "number out of range");
      }
      return Value::Of(static_cast<float>(d));
    }
    case PrimitiveType::Double:
      return Value::Of(Floating(json, path));
    case PrimitiveType::Char: {
      const std::string text = Text(json, path);
      size_t pos = 0;
      char32_t code = 0;
      // Decode moves pos past one character, so the text must end there: "ab" stops at 1 of 2 and
      // is refused, while a single character of two bytes ends at 2 of 2 and passes. IsCharCode
      // then has the last word on the code.
      if (!engine::utf8::Decode(text, pos, code) || pos != text.size() || !IsCharCode(code)) {
        Bad(path, "expected one character");
      }
      return Value::Of(code);
    }
    case PrimitiveType::Decimal: {
      const std::string text = Text(json, path);
      // The text is checked but kept as it is, so the digits never pass through floating point.
      if (!IsDecimalText(text)) Bad(path, "not a decimal");
      return Value::Of(Decimal{text});
    }
    case PrimitiveType::TimeSpan:
      return Value::Of(TimeSpan{Ticks(json, path)});
    case PrimitiveType::DateTime: {
      const int64_t ticks = Ticks(json, path);
      if (ticks < 0 || ticks > DateTime::kMaxTicks) Bad(path + ".ticks", "out of range");
      const std::string kind = Text(Field(json, "kind", path), path + ".kind");
      // The position of the name is the enum value: "Utc" matches at k = 1 and gives the kind
      // numbered 1.
      for (int k = 0; k < 4; ++k) {
        if (kind == kKindNames[k]) return Value::Of(DateTime{ticks, static_cast<DateTimeKind>(k)});
      }
      Bad(path + ".kind", "unknown kind \"" + kind + "\"");
    }
    default:
      Bad(path, "not a primitive type");
  }
}

// Builds the tree depth first, each value read according to the type its slot declares. The path
// grows along the way for error messages, as in "root.members[0].name". Ids belong to one
// document, so each document needs a fresh Encoder.
class Encoder {
 public:
  Value Run(const Json& document) {
    const Value root = ValueFromJson(Field(document, "root", ""), MemberType::Object(), "root", 0);
    // Null and wrapped primitives are good values inside the document but are refused as the root.
    if (root.kind() == Value::Kind::Primitive || root.IsNull()) {
      Bad("root", "must be an object, an array or a string");
    }
    return root;
  }

 private:
  Value ValueFromJson(const Json& json, const MemberType& declared, const std::string& path,
                      int depth) {
    // Depth rises by one per object or array, so this bounds the recursion on deeply nested input.
    if (depth > kMaxJsonNesting) Bad(path, "nested too deeply");
    // This has to come before the checks on the JSON's own shape: a Char is written as a string
    // and would otherwise be taken for a String value.
    if (declared.binaryType() == BinaryType::Primitive) {
      return PrimitiveFromJson(declared.primitiveType(), json, path);
    }
    // Null and the empty string take different branches, which keeps them distinct in the stream.
    if (json.is_null()) return Value();
    if (json.is_string()) return Value::Of(json.get<std::string>());
    if (!json.is_object()) Bad(path, "expected null, a string or an object");
    if (json.contains("primitive")) {
      const MemberType type = TypeFromJson(json.at("primitive"), path + ".primitive");
      if (type.binaryType() != BinaryType::Primitive)
        Bad(path + ".primitive", "not a primitive type");
      return PrimitiveFromJson(type.primitiveType(), Field(json, "value", path), path + ".value");
    }
    if (json.contains("ref")) {
      const Json& ref = json.at("ref");
      if (!ref.is_number_integer()) Bad(path, "ref is not an integer");
      // An object still being read is not in ids_ yet, so without this test a cycle would be
      // reported as an unknown id.
      if (open_.count(ref.get<int64_t>())) Bad(path, "ref to an enclosing object (a cycle)");
      const auto it = ids_.find(ref.get<int64_t>());
      if (it == ids_.end()) Bad(path, "ref to no earlier id");
      return it->second;
    }
    if (json.contains("class")) return ObjectFromJson(json, path, depth);
    if (json.contains("elementType")) return ArrayFromJson(json, path, depth);
    Bad(path, "not a value");
  }

  Value ObjectFromJson(const Json& json, const std::string& path, int depth) {
    auto info = std::make_shared<ClassInfo>();
    info->name = Text(json.at("class"), path + ".class");
    if (json.contains("library")) info->library = Text(json.at("library"), path + ".library");
    // Only the JSON value true counts; a missing key, false or the string "true" gives an ordinary
    // object.
    const bool valueType = json.contains("valueType") && json.at("valueType") == true;
    const Json& members = Field(json, "members", path);
    if (!members.is_array()) Bad(path + ".members", "expected a list");
    std::vector<Value> values(members.size());
    // Open and Close bracket the reading of the members: while they are read the id counts as
    // enclosing, and after Close later parts of the document can refer to it.
    const std::optional<int64_t> id = Open(json, path);
    for (size_t i = 0; i < members.size(); ++i) {
      const std::string at = path + ".members[" + std::to_string(i) + "]";
      const Json& member = members[i];
      // The type is read ahead of the value, because ValueFromJson needs it to choose how to read
      // the JSON.
      MemberInfo memberInfo{Text(Field(member, "name", at), at + ".name"),
                            TypeFromJson(Field(member, "type", at), at + ".type")};
      values[i] = ValueFromJson(Field(member, "value", at), memberInfo.type,
                                at + "." + memberInfo.name, depth + 1);
      // Moved only now, since the call above still uses the type and the name.
      info->members.push_back(std::move(memberInfo));
    }
    return Close(id, Object::Make(std::move(info), std::move(values), valueType));
  }

  Value ArrayFromJson(const Json& json, const std::string& path, int depth) {
    const MemberType element = TypeFromJson(json.at("elementType"), path + ".elementType");
    const Json& elements = Field(json, "elements", path);
    if (!elements.is_array()) Bad(path + ".elements", "expected a list");
    // Opened before the elements are read, as for objects, so an element that refers to its own
    // array is refused.
    const std::optional<int64_t> id = Open(json, path);
    std::vector<Value> values(elements.size());
    for (size_t i = 0; i < elements.size(); ++i) {
      values[i] =
          ValueFromJson(elements[i], element, path + "[" + std::to_string(i) + "]", depth + 1);
    }
    return Close(id, Array::Make(element, std::move(values)));
  }

  // Notes an object's id before its contents are read, so that a ref inside it is caught as
  // a cycle; the object itself is known by its id once it is complete.
  std::optional<int64_t> Open(const Json& json, const std::string& path) {
    if (!json.contains("id")) return std::nullopt;
    const Json& id = json.at("id");
    // An id may be in neither table: a repeat is refused whether the first holder is finished or
    // still encloses this one. The insert both tests for an open id and records it.
    if (!id.is_number_integer() || ids_.count(id.get<int64_t>()) ||
        !open_.insert(id.get<int64_t>()).second) {
      Bad(path + ".id", "not a new integer id");
    }
    return id.get<int64_t>();
  }

  // Moves the id from the open set to the finished table; a value without an id passes straight
  // through.
  Value Close(std::optional<int64_t> id, Value value) {
    if (id) {
      open_.erase(*id);
      ids_.emplace(*id, value);
    }
    return value;
  }

  // Finished objects and arrays by id, which is where a ref gets its value.
  std::map<int64_t, Value> ids_;
  // Ids of the objects and arrays now being read, from the outermost to the current one.
  std::unordered_set<int64_t> open_;
};

// Returns the exit status, so callers can report and leave in one statement.
int Fail(const std::string& message) {
  std::fprintf(stderr, "ashcrondel-nrbf: %s\n", message.c_str());
  return 1;
}

int Decode(const std::string& file) {
  const auto bytes = engine::Files::ReadAllBytes(file);
  if (!bytes) return Fail(bytes.error());
  const auto root = Reader::Read(*bytes);
  if (!root) return Fail(file + ": " + root.error());
  // Nothing goes to standard output before the whole stream has been read, so a broken file leaves
  // no partial JSON there.
  std::printf("%s\n", Decoder().Run(*root).dump(2).c_str());
  return 0;
}

// The output file is written last, after parsing, encoding and serializing have all succeeded, so
// bad JSON leaves an existing file as it was.
int Encode(const std::string& jsonFile, const std::string& out) {
  const auto text = engine::Files::ReadAllText(jsonFile);
  if (!text) return Fail(text.error());
  Value root;
  try {
    // The parsed document is a temporary that lives until the end of this statement, which is long
    // enough for the references Run takes into it.
    root = Encoder().Run(Json::parse(*text));
  } catch (const BadJson& bad) {
    // BadJson does not derive from std::exception, so it needs its own handler; the one below
    // takes the JSON library's errors, such as a syntax error.
    return Fail(jsonFile + ": " + bad.reason);
  } catch (const std::exception& error) {
    return Fail(jsonFile + ": " + error.what());
  }
  const auto bytes = Writer::Write(root);
  if (!bytes) return Fail(jsonFile + ": " + bytes.error());
  const auto written = engine::Files::WriteAllBytes(out, *bytes);
  if (!written) return Fail(written.error());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Help is recognized only as the sole argument; any other mix that fits no command ends in the
  // error at the bottom with status 1.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (args.size() == 2 && args[0] == "decode") return Decode(args[1]);
  if (args.size() == 3 && args[0] == "encode") return Encode(args[1], args[2]);
  return Fail("expected \"decode FILE\" or \"encode JSON_FILE OUT\" (see --help)");
}
