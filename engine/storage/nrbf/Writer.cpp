#include "engine/storage/nrbf/Writer.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/storage/Utf8.h"
#include "engine/storage/nrbf/Array.h"
#include "engine/storage/nrbf/Object.h"
#include "engine/storage/nrbf/RecordType.h"

namespace engine::nrbf {
namespace {

// Null runs longer than this need the long form of the null-run record.
constexpr size_t kShortNullRunMax = 255;

// Names the member or element being written, for error messages; built only on failure.
struct Where {
  const ClassInfo* owner = nullptr;
  size_t member = 0;
  const MemberType* element = nullptr;
  size_t index = 0;
  const char* fixed = nullptr;

  std::string Text() const {
    if (fixed) return fixed;
    if (owner) return owner->name + "." + owner->members[member].name;
    return "array of " + element->Describe() + " [" + std::to_string(index) + "]";
  }
};

struct ClassKey {
  std::string_view library;
  std::string_view name;
  bool operator==(const ClassKey&) const = default;
};

// Class names differ; libraries are nearly always ours, not worth hashing.
struct ClassKeyHash {
  size_t operator()(const ClassKey& key) const { return std::hash<std::string_view>()(key.name); }
};

// Object and array ids by address: open addressing, as every object of a save passes here.
class IdMap {
 public:
  // `firstSize` a power of two.
  explicit IdMap(size_t firstSize) : slots_(firstSize), mask_(firstSize - 1) {}

  // The id stored for the key, or 0.
  int32_t Find(const void* key) const {
    for (size_t i = Hash(key);; i = (i + 1) & mask_) {
      if (slots_[i].key == key) return slots_[i].id;
      if (!slots_[i].key) return 0;
    }
  }

  void Insert(const void* key, int32_t id) {
    if (2 * (count_ + 1) > slots_.size()) Grow();
    Place(key, id);
    ++count_;
  }

 private:
  struct Slot {
    const void* key = nullptr;
    int32_t id = 0;
  };

  size_t Hash(const void* key) const {
    const uint64_t bits = reinterpret_cast<uintptr_t>(key) * 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(bits >> 32) & mask_;
  }

  void Place(const void* key, int32_t id) {
    size_t i = Hash(key);
    while (slots_[i].key) i = (i + 1) & mask_;
    slots_[i] = {key, id};
  }

  void Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    mask_ = slots_.size() - 1;
    for (const Slot& slot : old) {
      if (slot.key) Place(slot.key, slot.id);
    }
  }

  std::vector<Slot> slots_;
  size_t mask_;
  size_t count_ = 0;
};

// The stream's bytes: written through a pointer into room made ahead, as a save writes some
// twenty thousand small pieces.
class ByteBuffer {
 public:
  size_t size() const { return size_; }
  // Room for `count` more bytes, to be written at once.
  uint8_t* Append(size_t count) {
    if (count > capacity_ - size_) [[unlikely]]
      Grow(count);
    uint8_t* at = bytes_.get() + size_;
    size_ += count;
    return at;
  }
  uint8_t& operator[](size_t at) { return bytes_[at]; }
  std::vector<uint8_t> Take() const {
    return std::vector<uint8_t>(bytes_.get(), bytes_.get() + size_);
  }

 private:
  static constexpr size_t kFirstSize = 16384;  // chosen: most of our records are a few kilobytes

  [[gnu::noinline]] void Grow(size_t count) {
    const size_t capacity = std::max({kFirstSize, 2 * capacity_, size_ + count});
    // Room not yet written is left as it is: every byte of it is written before it is read.
    auto bigger = std::make_unique_for_overwrite<uint8_t[]>(capacity);
    if (size_) std::memcpy(bigger.get(), bytes_.get(), size_);
    bytes_ = std::move(bigger);
    capacity_ = capacity;
  }

  std::unique_ptr<uint8_t[]> bytes_;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

class StreamWriter {
 public:
  StorageResult<std::vector<uint8_t>> Run(const Value& root) {
    queue_.reserve(kFirstQueue);
    Record(RecordType::SerializedStreamHeader);
    const size_t rootIdAt = out_.size();
    Int32(0);
    Int32(kHeaderId);
    Int32(kMajorVersion);
    Int32(kMinorVersion);

    int32_t rootId = 0;
    if (const std::string* text = root.AsString()) {
      rootId = nextId_++;
      if (!String(*text, Where{.fixed = "the root string"})) return Failed();
      Record(RecordType::BinaryObjectString);
      Int32(rootId);
      Text(*text);
    } else if (root.kind() == Value::Kind::Object || root.kind() == Value::Kind::Array) {
      rootId = Reference(root);
      // Breadth-first: the queue only grows at the back while it is worked from the front.
      for (size_t nextIndex = 0; nextIndex < queue_.size() && error_.empty(); ++nextIndex) {
        const Queued next = queue_[nextIndex];
        if (next.value->AsObject()) {
          WriteObject(*next.value->AsObject(), next.id, 0);
        } else {
          WriteArray(*next.value->AsArray(), next.id);
        }
      }
    } else {
      error_ = "the root must be an object, an array or a string, not " + root.Describe();
    }
    if (!error_.empty()) return Failed();
    Record(RecordType::MessageEnd);
    Patch(rootIdAt, rootId);
    return out_.Take();
  }

 private:
  struct Queued {
    const Value* value;
    int32_t id;
  };
  // Chosen: a saved run queues some seven hundred objects and arrays.
  static constexpr size_t kFirstQueue = 1024;
  struct WrittenClass {
    int32_t metadataId;
    const ClassInfo* info;
  };

  StorageResult<std::vector<uint8_t>> Failed() {
    return StorageResult<std::vector<uint8_t>>::Failure(error_);
  }

  bool Fail(std::string reason) {
    if (error_.empty()) error_ = std::move(reason);
    return false;
  }

  // --- bytes

  void Record(RecordType type) { *out_.Append(1) = static_cast<uint8_t>(type); }
  void Byte(uint8_t b) { *out_.Append(1) = b; }
  // Little-endian, whatever the machine's order.
  void Raw(uint64_t bits, int size) { Put(out_.Append(static_cast<size_t>(size)), bits, size); }
  // Written with a constant size, these become single stores.
  static void Put(uint8_t* at, uint64_t bits, int size) {
    for (int i = 0; i < size; ++i) at[i] = static_cast<uint8_t>(bits >> (8 * i));
  }
  void Int32(int32_t v) { Put(out_.Append(4), static_cast<uint32_t>(v), 4); }
  // A record that starts with two ids (an object of a class already written, a reference).
  void RecordWithIds(RecordType type, int32_t first, int32_t second) {
    uint8_t* at = out_.Append(9);
    at[0] = static_cast<uint8_t>(type);
    Put(at + 1, static_cast<uint32_t>(first), 4);
    Put(at + 5, static_cast<uint32_t>(second), 4);
  }
  void RecordWithId(RecordType type, int32_t id) {
    uint8_t* at = out_.Append(5);
    at[0] = static_cast<uint8_t>(type);
    Put(at + 1, static_cast<uint32_t>(id), 4);
  }
  void Patch(size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i)
      out_[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
  }
  void Text(std::string_view text) {
    // The length travels in 7-bit groups, low group first.
    uint64_t length = text.size();
    do {
      uint8_t group = length & 0x7F;
      length >>= 7;
      if (length) group |= 0x80;
      *out_.Append(1) = group;
    } while (length);
    if (!text.empty()) std::memcpy(out_.Append(text.size()), text.data(), text.size());
  }

  bool String(const std::string& text, const Where& where) {
    if (text.size() > 0x7FFFFFFF) return Fail(where.Text() + ": string too long");
    if (!utf8::IsValid(text)) return Fail(where.Text() + ": string is not UTF-8");
    return true;
  }

  bool Primitive(const Value& value, PrimitiveType type, const Where& where) {
    if (value.kind() != Value::Kind::Primitive || value.primitiveType() != type) {
      return Fail(where.Text() + ": expected " + std::string(PrimitiveTypeName(type)) + ", found " +
                  value.Describe());
    }
    switch (type) {
      case PrimitiveType::Boolean:
        Byte(value.bits() != 0 ? 1 : 0);
        return true;
      // The sizes a save writes by the thousand, spelled out so that each is one store.
      case PrimitiveType::Int32:
      case PrimitiveType::UInt32:
      case PrimitiveType::Single:
        Put(out_.Append(4), value.bits(), 4);
        return true;
      case PrimitiveType::Int64:
      case PrimitiveType::UInt64:
      case PrimitiveType::Double:
        Put(out_.Append(8), value.bits(), 8);
        return true;
      case PrimitiveType::Char: {
        const char32_t code = static_cast<char32_t>(value.bits());
        if (value.bits() > 0xFFFF || !IsCharCode(code)) return Fail(where.Text() + ": not a Char");
        std::string encoded;
        utf8::Append(encoded, code);
        std::memcpy(out_.Append(encoded.size()), encoded.data(), encoded.size());
        return true;
      }
      case PrimitiveType::Decimal:
        if (!IsDecimalText(value.text())) {
          return Fail(where.Text() + ": not a decimal: " + value.text());
        }
        Text(value.text());
        return true;
      case PrimitiveType::DateTime: {
        const DateTime date = *value.As<DateTime>();
        if (date.ticks < 0 || date.ticks > DateTime::kMaxTicks) {
          return Fail(where.Text() + ": DateTime ticks out of range");
        }
        Raw(static_cast<uint64_t>(date.ticks) | (static_cast<uint64_t>(date.kind) << 62), 8);
        return true;
      }
      default:
        Raw(value.bits(), FixedSize(type));
        return true;
    }
  }

  // --- libraries and classes

  int32_t Library(const std::string& name) {
    if (const int32_t* known = FindLibrary(name)) return *known;
    const int32_t id = nextId_++;
    Record(RecordType::BinaryLibrary);
    Int32(id);
    Text(name);
    libraries_.emplace(name, id);
    return id;
  }

  // The id of a library written already, or null.
  const int32_t* FindLibrary(const std::string& name) {
    // Nearly every class of a stream is of one library: asked again, it is the last one.
    if (lastLibrary_ && lastLibrary_->first == name) return &lastLibrary_->second;
    const auto it = libraries_.find(name);
    if (it == libraries_.end()) return nullptr;
    lastLibrary_ = &*it;
    return &it->second;
  }

  // Library records go before the record that first names them.
  void LibrariesOf(const MemberType& type) {
    if (type.binaryType() == BinaryType::Class) Library(type.library());
  }

  void MemberTypeInfo(const MemberType& type) {
    switch (type.binaryType()) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray:
        Byte(static_cast<uint8_t>(type.primitiveType()));
        break;
      case BinaryType::SystemClass:
        Text(type.className());
        break;
      case BinaryType::Class:
        Text(type.className());
        Int32(*FindLibrary(type.library()));  // LibrariesOf wrote it
        break;
      default:
        break;
    }
  }

  bool CheckType(const MemberType& type, const Where& where) {
    const BinaryType binary = type.binaryType();
    if ((binary == BinaryType::Primitive || binary == BinaryType::PrimitiveArray) &&
        !IsValuePrimitive(type.primitiveType())) {
      return Fail(where.Text() + ": not a primitive type");
    }
    if ((binary == BinaryType::SystemClass || binary == BinaryType::Class) &&
        type.className().empty()) {
      return Fail(where.Text() + ": class type without a name");
    }
    if (binary == BinaryType::Class && type.library().empty()) {
      return Fail(where.Text() + ": class type without a library");
    }
    return true;
  }

  void WriteObject(const Object& object, int32_t id, int depth) {
    const ClassInfo& info = object.info();
    if (depth > kMaxNesting) {
      Fail("value types nest deeper than " + std::to_string(kMaxNesting));
      return;
    }
    if (object.values().size() != info.members.size()) {
      Fail("class " + info.name + " has " + std::to_string(info.members.size()) +
           " members but the object has " + std::to_string(object.values().size()) + " values");
      return;
    }
    // Objects of one class usually share one ClassInfo; others are compared by content.
    int32_t metadataId = classIds_.Find(&info);
    const ClassKey key{info.library, info.name};
    if (!metadataId) {
      if (const auto known = classes_.find(key); known != classes_.end()) {
        if (!(*known->second.info == info)) {
          Fail("class " + info.name + " is written with two different member lists");
          return;
        }
        metadataId = known->second.metadataId;
        classIds_.Insert(&info, metadataId);
      }
    }
    if (metadataId) {
      RecordWithIds(RecordType::ClassWithId, id, metadataId);
    } else {
      if (info.name.empty()) {
        Fail("a class without a name");
        return;
      }
      for (size_t i = 0; i < info.members.size(); ++i) {
        if (!CheckType(info.members[i].type, Where{.owner = &info, .member = i})) return;
      }
      const int32_t libraryId = info.IsSystem() ? 0 : Library(info.library);
      for (const MemberInfo& member : info.members) LibrariesOf(member.type);
      Record(info.IsSystem() ? RecordType::SystemClassWithMembersAndTypes
                             : RecordType::ClassWithMembersAndTypes);
      Int32(id);
      Text(info.name);
      Int32(static_cast<int32_t>(info.members.size()));
      for (const MemberInfo& member : info.members) Text(member.name);
      for (const MemberInfo& member : info.members)
        Byte(static_cast<uint8_t>(member.type.binaryType()));
      for (const MemberInfo& member : info.members) MemberTypeInfo(member.type);
      if (!info.IsSystem()) Int32(libraryId);
      classes_.emplace(key, WrittenClass{id, &info});
      classIds_.Insert(&info, id);
    }
    for (size_t i = 0; i < info.members.size() && error_.empty(); ++i) {
      const MemberInfo& member = info.members[i];
      WriteMember(member.type, object.values()[i], depth, Where{.owner = &info, .member = i});
    }
  }

  // A member, or an element of an array, of a declared type.
  void WriteMember(const MemberType& type, const Value& value, int depth, const Where& where) {
    switch (type.binaryType()) {
      case BinaryType::Primitive:
        Primitive(value, type.primitiveType(), where);
        return;
      case BinaryType::String:
        if (value.IsNull()) {
          Record(RecordType::ObjectNull);
        } else if (const std::string* text = value.AsString()) {
          InlineString(*text, where);
        } else {
          Mismatch(where, "String", value);
        }
        return;
      case BinaryType::Object:
        WriteAny(value, depth, where);
        return;
      case BinaryType::SystemClass:
      case BinaryType::Class:
        if (value.IsNull()) {
          Record(RecordType::ObjectNull);
        } else if (const Object* object = value.AsObject()) {
          WriteObjectValue(*object, value, depth);
        } else if (value.AsArray()) {
          MemberReference(value);
        } else {
          Mismatch(where, type.Describe(), value);
        }
        return;
      case BinaryType::ObjectArray:
      case BinaryType::StringArray:
      case BinaryType::PrimitiveArray: {
        const Array* array = value.AsArray();
        if (value.IsNull()) {
          Record(RecordType::ObjectNull);
        } else if (array && ElementsFit(type, array->elementType())) {
          MemberReference(value);
        } else {
          Mismatch(where, type.Describe(), value);
        }
        return;
      }
    }
  }

  static bool ElementsFit(const MemberType& arrayType, const MemberType& element) {
    switch (arrayType.binaryType()) {
      case BinaryType::ObjectArray:
        return element.binaryType() == BinaryType::Object;
      case BinaryType::StringArray:
        return element.binaryType() == BinaryType::String;
      default:
        return element.binaryType() == BinaryType::Primitive &&
               element.primitiveType() == arrayType.primitiveType();
    }
  }

  void Mismatch(const Where& where, const std::string& expected, const Value& found) {
    Fail(where.Text() + ": expected " + expected + ", found " + found.Describe());
  }

  // A value whose declared type is Object: it says its own type.
  void WriteAny(const Value& value, int depth, const Where& where) {
    switch (value.kind()) {
      case Value::Kind::Null:
        Record(RecordType::ObjectNull);
        return;
      case Value::Kind::Primitive:
        Record(RecordType::MemberPrimitiveTyped);
        Byte(static_cast<uint8_t>(value.primitiveType()));
        Primitive(value, value.primitiveType(), where);
        return;
      case Value::Kind::String:
        InlineString(*value.AsString(), where);
        return;
      case Value::Kind::Object:
        WriteObjectValue(*value.AsObject(), value, depth);
        return;
      case Value::Kind::Array:
        MemberReference(value);
        return;
    }
  }

  // A string already written once is referred back to, as the runtime does for a string it
  // has seen: a save repeats the same few names (item types, string IDs) many times over.
  void InlineString(const std::string& text, const Where& where) {
    if (const auto it = strings_.find(text); it != strings_.end()) {
      RecordWithId(RecordType::MemberReference, it->second);
      return;
    }
    if (!String(text, where)) return;
    const int32_t id = nextId_++;
    RecordWithId(RecordType::BinaryObjectString, id);
    Text(text);
    strings_.emplace(text, id);
  }

  void WriteObjectValue(const Object& object, const Value& value, int depth) {
    if (object.isValueType()) {
      // Value types have no identity; the runtime numbers them below zero.
      WriteObject(object, -(nextId_++), depth + 1);
    } else {
      MemberReference(value);
    }
  }

  void MemberReference(const Value& value) {
    RecordWithId(RecordType::MemberReference, Reference(value));
  }

  // The id of an object or array, queueing it to be written when it is new. Empty arrays of
  // one element type are one array, as in the runtime, where every empty list shares it.
  int32_t Reference(const Value& value) {
    const void* key = value.AsObject() ? static_cast<const void*>(value.AsObject())
                                       : static_cast<const void*>(value.AsArray());
    if (const int32_t known = ids_.Find(key)) return known;
    std::string emptyKey;
    if (const Array* array = value.AsArray(); array && array->elements().empty()) {
      const MemberType& element = array->elementType();
      emptyKey = std::to_string(static_cast<int>(element.binaryType())) + ":" +
                 std::to_string(static_cast<int>(element.primitiveType())) + ":" +
                 element.className() + '\0' + element.library();
      if (const auto it = emptyArrays_.find(emptyKey); it != emptyArrays_.end()) {
        ids_.Insert(key, it->second);
        return it->second;
      }
    }
    const int32_t id = nextId_++;
    ids_.Insert(key, id);
    if (!emptyKey.empty()) emptyArrays_.emplace(std::move(emptyKey), id);
    queue_.push_back({&value, id});
    return id;
  }

  // --- arrays

  void WriteArray(const Array& array, int32_t id) {
    const MemberType& element = array.elementType();
    const std::span<const Value> elements = array.elements();
    if (!CheckType(element, Where{.element = &element})) return;
    if (elements.size() > 0x7FFFFFFF) {
      Fail("array of " + element.Describe() + ": too long");
      return;
    }
    const int32_t length = static_cast<int32_t>(elements.size());
    switch (element.binaryType()) {
      case BinaryType::Primitive:
        Record(RecordType::ArraySinglePrimitive);
        Int32(id);
        Int32(length);
        Byte(static_cast<uint8_t>(element.primitiveType()));
        for (size_t i = 0; i < elements.size(); ++i) {
          if (!Primitive(elements[i], element.primitiveType(),
                         Where{.element = &element, .index = i})) {
            return;
          }
        }
        return;
      case BinaryType::String:
        Record(RecordType::ArraySingleString);
        break;
      case BinaryType::Object:
        Record(RecordType::ArraySingleObject);
        break;
      default:
        LibrariesOf(element);
        Record(RecordType::BinaryArray);
        Int32(id);
        Byte(static_cast<uint8_t>(element.IsArray() ? BinaryArrayType::Jagged
                                                    : BinaryArrayType::Single));
        Int32(1);  // rank
        Int32(length);
        Byte(static_cast<uint8_t>(element.binaryType()));
        MemberTypeInfo(element);
        WriteElements(element, elements);
        return;
    }
    Int32(id);
    Int32(length);
    WriteElements(element, elements);
  }

  void WriteElements(const MemberType& element, std::span<const Value> elements) {
    for (size_t i = 0; i < elements.size() && error_.empty();) {
      if (elements[i].IsNull()) {
        size_t run = 1;
        while (i + run < elements.size() && elements[i + run].IsNull()) ++run;
        if (run == 1) {
          Record(RecordType::ObjectNull);
        } else if (run <= kShortNullRunMax) {
          Record(RecordType::ObjectNullMultiple256);
          Byte(static_cast<uint8_t>(run));
        } else {
          Record(RecordType::ObjectNullMultiple);
          Int32(static_cast<int32_t>(run));
        }
        i += run;
        continue;
      }
      WriteMember(element, elements[i], 0, Where{.element = &element, .index = i});
      ++i;
    }
  }

  ByteBuffer out_;
  std::string error_;
  int32_t nextId_ = 1;
  std::vector<Queued> queue_;
  // Chosen: a saved run has some seven hundred objects and arrays, and about fifteen classes.
  IdMap ids_{1024};
  IdMap classIds_{64};
  std::unordered_map<std::string, int32_t> emptyArrays_;
  std::unordered_map<std::string, int32_t> libraries_;
  // An entry of libraries_, whose entries never move.
  const std::pair<const std::string, int32_t>* lastLibrary_ = nullptr;
  // Strings written so far, by text; the texts live in the value being written.
  std::unordered_map<std::string_view, int32_t> strings_;
  std::unordered_map<ClassKey, WrittenClass, ClassKeyHash> classes_;
};

}  // namespace

StorageResult<std::vector<uint8_t>> Writer::Write(const Value& root) {
  return StreamWriter().Run(root);
}

}  // namespace engine::nrbf
