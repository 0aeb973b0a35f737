/*
 * Turns the bytes of a serialized stream into a tree of values, in one pass and a closing step.
 * The pass reads record after record into a list of entries, checks lengths, counts and types as
 * it goes, and puts references aside as links, since a target may come later in the stream. The
 * closing step groups the links by owner, walks from the root to refuse cycles and oversized
 * trees, and then fills the waiting slots. Entry indices tie the entries, the id table and the
 * links together, and the first failure ends the read with its message.
 */
#include "engine/storage/nrbf/Reader.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/storage/Utf8.h"
#include "engine/storage/nrbf/Array.h"
#include "engine/storage/nrbf/NodeArena.h"
#include "engine/storage/nrbf/Object.h"
#include "engine/storage/nrbf/RecordType.h"

namespace engine::nrbf {
namespace {

static_assert(std::endian::native == std::endian::little, "streams are read by copying words");

// A stream's objects take about twice its bytes in memory; the first block is sized for that,
// up to this (chosen) size, and later blocks grow from it.
constexpr size_t kFirstArenaBlock = size_t{1} << 20;

// What a value position accepts, from its declared type.
struct Expect {
  enum class Kind : uint8_t { Any, String, ClassOrArray, ObjectArray, StringArray, PrimitiveArray };
  Kind kind = Kind::Any;
  PrimitiveType primitive = PrimitiveType::Null;

  // Primitive has no case because Class and ArrayRecord read such values directly, with no record
  // around them. The default serves members declared Object, which take anything.
  static Expect For(const MemberType& type) {
    switch (type.binaryType()) {
      case BinaryType::String:
        return {Kind::String};
      case BinaryType::SystemClass:
      case BinaryType::Class:
        return {Kind::ClassOrArray};
      case BinaryType::ObjectArray:
        return {Kind::ObjectArray};
      case BinaryType::StringArray:
        return {Kind::StringArray};
      case BinaryType::PrimitiveArray:
        return {Kind::PrimitiveArray, type.primitiveType()};
      default:
        return {Kind::Any};
    }
  }

  bool Accepts(const Array& array) const {
    const MemberType& element = array.elementType();
    switch (kind) {
      // A member declared with a class type may also hold an array, whose element type is not
      // compared here.
      case Kind::Any:
      case Kind::ClassOrArray:
        return true;
      case Kind::ObjectArray:
        return element.binaryType() == BinaryType::Object;
      case Kind::StringArray:
        return element.binaryType() == BinaryType::String;
      case Kind::PrimitiveArray:
        return element.binaryType() == BinaryType::Primitive &&
               element.primitiveType() == primitive;
      default:
        return false;
    }
  }
};

// One object, array or string of the stream.
struct Entry {
  enum class Kind : uint8_t { Object, Array, String };
  Kind kind = Kind::Object;
  // For the walk from the root: 0 not seen, 1 on the current path, 2 done.
  uint8_t state = 0;
  // Used in the cycle message, and by LinkInline to name a child.
  int32_t id = 0;
  // The object, array or string.
  nrbf::Value value;
  // The members or elements the entry holds itself, 0 for a string. expandedSlots is the total
  // Walk finds for the entry together with what hangs below it.
  uint64_t slots = 0;
  uint64_t expandedSlots = 0;
  // This entry's outgoing links, a range of the reader's edge list.
  uint32_t firstEdge = 0;
  uint32_t edgeCount = 0;
};

// A value pointing at another entry: a reference, waiting for the end of the stream where
// every id is known (slot set), or a record written inside its owner (slot null).
struct Link {
  // Points into the owner's own storage, not into the entry list, and must stay valid until
  // Resolve writes through it.
  Value* slot;
  int32_t target;
  uint32_t owner;
  Expect expect;
};

// Object ids to entries. The runtime numbers its records from 1 up and its value types from
// -1 down, so ids within the stream's size go to flat tables; others, which only a strange
// stream has, to a map.
class IdTable {
 public:
  explicit IdTable(size_t denseLimit) : denseLimit_(denseLimit) {}

  // False when the id is taken.
  bool Insert(int32_t id, uint32_t index) {
    // Widened before the sign is changed, because the lowest id has no positive counterpart in 32
    // bits: -2147483648 becomes 2147483648 here.
    const uint64_t magnitude = id < 0 ? -static_cast<int64_t>(id) : id;
    if (magnitude < denseLimit_) {
      std::vector<uint32_t>& table = id < 0 ? negative_ : positive_;
      // Grows to at least double, so that ids arriving in rising order do not cause a resize each.
      // A table of 10 asked for id 12 grows to max(13, 20) = 20 places, the new ones zero.
      if (table.size() <= magnitude)
        table.resize(std::max<size_t>(magnitude + 1, table.size() * 2), 0);
      // Zero marks a free place, so indices are stored one higher: entry 0 is kept as 1, and Find
      // takes the one off again.
      if (table[magnitude] != 0) return false;
      table[magnitude] = index + 1;
      return true;
    }
    return sparse_.emplace(id, index).second;
  }

  // The entry's index, or kNone.
  uint32_t Find(int32_t id) const {
    const uint64_t magnitude = id < 0 ? -static_cast<int64_t>(id) : id;
    // The same split as in Insert, so an id is looked for just where Insert would have put it.
    if (magnitude < denseLimit_) {
      const std::vector<uint32_t>& table = id < 0 ? negative_ : positive_;
      return magnitude < table.size() && table[magnitude] != 0 ? table[magnitude] - 1 : kNone;
    }
    const auto it = sparse_.find(id);
    return it == sparse_.end() ? kNone : it->second;
  }

  static constexpr uint32_t kNone = UINT32_MAX;

 private:
  size_t denseLimit_;
  std::vector<uint32_t> positive_;
  std::vector<uint32_t> negative_;
  std::unordered_map<int32_t, uint32_t> sparse_;
};

class StreamReader {
 public:
  // Reserves for the record counts a stream of this size usually has (chosen from our saves:
  // a record every 25 bytes or so).
  explicit StreamReader(std::span<const uint8_t> in)
      : in_(in),
        byId_(in.size() + 64),
        arena_(NodeArena::Create(std::min<size_t>(2 * in.size(), kFirstArenaBlock))) {
    entries_.reserve(in.size() / 24);
    links_.reserve(in.size() / 16);
  }
  // The objects made keep the arena alive as long as they live.
  ~StreamReader() {
    // The entries hold values that live in the arena, so they must go before the reader gives up
    // its own hold. Left to the member destructors, they would be dropped after the release.
    entries_.clear();
    arena_->Release();
  }
  // A copy would release the same arena a second time.
  StreamReader(const StreamReader&) = delete;
  StreamReader& operator=(const StreamReader&) = delete;

  StorageResult<Value> Run() {
    Value root;
    // Resolve needs the complete entry and link lists, so it runs only after the whole stream has
    // been read.
    if (!ReadStream() || !Resolve(root)) return StorageResult<Value>::Failure(error_);
    return root;
  }

 private:
  bool Fail(std::string reason) {
    // Keeps the first reason, which is the one closest to the cause, and returns false so that
    // callers can write `return Fail(...)`. The position is the start of the current top-level
    // record, even when the trouble is in a record nested inside it.
    if (error_.empty()) error_ = std::move(reason) + " (at byte " + std::to_string(recordAt_) + ")";
    return false;
  }

  // --- bytes

  bool Need(uint64_t count) {
    // The count is compared with what remains instead of being added to pos_, so a huge count
    // cannot overflow the sum. The subtraction relies on pos_ staying within the input, which
    // callers ensure by asking here before they advance.
    return in_.size() - pos_ >= count || Fail("stream ends inside a record");
  }
  bool U8(uint8_t& out) {
    if (!Need(1)) return false;
    out = in_[pos_++];
    return true;
  }
  // Reads `size` bytes, at most the 8 that `out` can hold, into its low end. The rest stays zero,
  // and the caller narrows the result to the type it wants.
  bool Raw(int size, uint64_t& out) {
    if (!Need(static_cast<uint64_t>(size))) return false;
    out = 0;
    // The stream is little-endian, as are the machines we run on. The sizes a stream holds by
    // the thousand are spelled out, so that each copy is one load.
    const uint8_t* at = in_.data() + pos_;
    switch (size) {
      case 4:
        std::memcpy(&out, at, 4);
        break;
      case 8:
        std::memcpy(&out, at, 8);
        break;
      default:
        std::memcpy(&out, at, static_cast<size_t>(size));
        break;
    }
    pos_ += static_cast<size_t>(size);
    return true;
  }
  bool I32(int32_t& out) {
    uint64_t raw;
    if (!Raw(4, raw)) return false;
    out = static_cast<int32_t>(static_cast<uint32_t>(raw));
    return true;
  }
  bool Count(int32_t& out, const char* what) {
    if (!I32(out)) return false;
    return out >= 0 || Fail(std::string("negative ") + what);
  }
  bool Text(std::string_view& out) {
    uint32_t length = 0;
    // The length comes in groups of seven bits, lowest first, with the high bit of a byte
    // announcing another. The bytes 0x85 0x01 give 5 + (1 << 7) = 133.
    for (int group = 0;; ++group) {
      uint8_t b;
      if (!U8(b)) return false;
      // The fifth byte starts at bit 28, so three bits are left before the length would pass
      // 0x7FFFFFFF. The test also refuses a continuation bit, which ends the loop after five bytes
      // at the latest.
      if (group == 4 && b > 0x07) return Fail("string length out of range");
      length |= static_cast<uint32_t>(b & 0x7F) << (7 * group);
      if (!(b & 0x80)) break;
    }
    if (!Need(length)) return false;
    out = std::string_view(reinterpret_cast<const char*>(in_.data() + pos_), length);
    pos_ += length;
    return utf8::IsValid(out) || Fail("string is not UTF-8");
  }
  bool Slots(uint64_t count) {
    // One budget for the whole stream. Callers charge it before they allocate, so a claimed count
    // is refused before memory is spent on it.
    slots_ += count;
    return slots_ <= Reader::kMaxSlots || Fail("too many members and elements");
  }

  bool PrimitiveCode(PrimitiveType& out) {
    uint8_t code;
    if (!U8(code)) return false;
    out = static_cast<PrimitiveType>(code);
    return IsValuePrimitive(out) || Fail("unknown primitive type " + std::to_string(code));
  }

  bool Primitive(PrimitiveType type, Value& out) {
    switch (type) {
      case PrimitiveType::Char: {
        // A Char travels as the UTF-8 of one code unit: one to three bytes.
        if (!Need(1)) return false;
        // Decode is shown up to three bytes, or fewer at the end of the stream, and reports how
        // many it used. For a two-byte character pos_ moves on by 2, and the third byte is left
        // for the next value.
        const size_t have = std::min<size_t>(3, in_.size() - pos_);
        const std::string_view bytes(reinterpret_cast<const char*>(in_.data() + pos_), have);
        size_t used = 0;
        char32_t code;
        if (!utf8::Decode(bytes, used, code) || !IsCharCode(code)) return Fail("bad Char");
        pos_ += used;
        out = Value::Of(code);
        return true;
      }
      case PrimitiveType::Decimal: {
        std::string_view text;
        if (!Text(text)) return false;
        if (!IsDecimalText(text)) return Fail("bad Decimal");
        out = Value::Of(Decimal{std::string(text)});
        return true;
      }
      default:
        break;
    }
    uint64_t raw;
    if (!Raw(FixedSize(type), raw)) return false;
    switch (type) {
      case PrimitiveType::Boolean:
        out = Value::Of(raw != 0);
        break;
      case PrimitiveType::Byte:
        out = Value::Of(static_cast<uint8_t>(raw));
        break;
      case PrimitiveType::SByte:
        out = Value::Of(static_cast<int8_t>(raw));
        break;
      // Narrowing to the exact width brings the sign back: the bytes FE FF arrive as 0xFFFE and
      // become -2.
      case PrimitiveType::Int16:
        out = Value::Of(static_cast<int16_t>(raw));
        break;
      case PrimitiveType::UInt16:
        out = Value::Of(static_cast<uint16_t>(raw));
        break;
      case PrimitiveType::Int32:
        out = Value::Of(static_cast<int32_t>(raw));
        break;
      case PrimitiveType::UInt32:
        out = Value::Of(static_cast<uint32_t>(raw));
        break;
      case PrimitiveType::Int64:
        out = Value::Of(static_cast<int64_t>(raw));
        break;
      case PrimitiveType::UInt64:
        out = Value::Of(raw);
        break;
      case PrimitiveType::Single: {
        // The bits are copied into the float, as a cast would convert the number instead of
        // reinterpreting it.
        const uint32_t bits = static_cast<uint32_t>(raw);
        float f;
        std::memcpy(&f, &bits, sizeof f);
        out = Value::Of(f);
        break;
      }
      case PrimitiveType::Double: {
        double d;
        std::memcpy(&d, &raw, sizeof d);
        out = Value::Of(d);
        break;
      }
      case PrimitiveType::TimeSpan:
        out = Value::Of(TimeSpan{static_cast<int64_t>(raw)});
        break;
      case PrimitiveType::DateTime: {
        // The low 62 bits are the ticks and the top two the kind: 0x4000000000000000 is tick 0
        // with kind 1, Utc. The mask leaves no negative ticks, so the upper limit is the one bound
        // to check.
        const DateTime date{static_cast<int64_t>(raw & ((uint64_t{1} << 62) - 1)),
                            static_cast<DateTimeKind>(raw >> 62)};
        if (date.ticks > DateTime::kMaxTicks) return Fail("DateTime out of range");
        out = Value::Of(date);
        break;
      }
      default:
        return Fail("unknown primitive type");
    }
    return true;
  }

  // --- records

  bool ReadStream() {
    uint8_t type;
    if (!U8(type)) return false;
    if (type != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
      return Fail("not a stream: no header record");
    }
    // headerId is read just to step over its four bytes; rootId_ is kept until Resolve, when the
    // object it names has been read.
    int32_t headerId, major, minor;
    if (!I32(rootId_) || !I32(headerId) || !I32(major) || !I32(minor)) return false;
    if (major != kMajorVersion || minor != kMinorVersion) {
      return Fail("unsupported version " + std::to_string(major) + "." + std::to_string(minor));
    }
    for (;;) {
      // Errors from here on name the start of this record.
      recordAt_ = pos_;
      if (pos_ == in_.size()) return Fail("stream ends before its end record");
      if (!U8(type)) return false;
      size_t ignored;
      switch (static_cast<RecordType>(type)) {
        case RecordType::MessageEnd:
          // The end record itself is fine, so a complaint about extra bytes should point at the
          // first of them.
          recordAt_ = pos_;
          return pos_ == in_.size() || Fail("bytes after the end record");
        case RecordType::BinaryLibrary:
          if (!Library()) return false;
          break;
        case RecordType::BinaryObjectString:
          if (!String(ignored)) return false;
          break;
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
          // At the top level nothing owns the object, so it is not marked as an inline value and
          // no link is made. It enters the result only if the root leads to it by reference, or if
          // it is the root.
          if (!Class(static_cast<RecordType>(type), 0, false, ignored)) return false;
          break;
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString:
          if (!ArrayRecord(static_cast<RecordType>(type), 0, ignored)) return false;
          break;
        default:
          return UnexpectedRecord(type, "between objects");
      }
    }
  }

  bool UnexpectedRecord(uint8_t type, const char* where) {
    // Separates codes beyond the last known record type from known records that stand in the wrong
    // place, so the message says which of the two it was.
    if (type > static_cast<uint8_t>(RecordType::ArraySingleString)) {
      return Fail("unknown record type " + std::to_string(type));
    }
    return Fail("record type " + std::to_string(type) + " " + where);
  }

  bool Library() {
    int32_t id;
    std::string_view name;
    if (!I32(id) || !Text(name)) return false;
    // The name is copied out of the input, and a second definition of an id is refused rather than
    // allowed to replace the first.
    if (!libraries_.emplace(id, std::string(name)).second) {
      return Fail("library id " + std::to_string(id) + " defined twice");
    }
    return true;
  }

  bool LibraryName(std::string& out) {
    int32_t id;
    if (!I32(id)) return false;
    const auto it = libraries_.find(id);
    // A library must be defined before the class or type that names it, as ids are looked up at
    // once and not put aside like object references.
    if (it == libraries_.end()) return Fail("unknown library id " + std::to_string(id));
    out = it->second;
    return true;
  }

  // A new entry for the id, or nullptr when the id is taken. The pointer lasts until the
  // next entry is made.
  Entry* Register(int32_t id, Entry::Kind kind, size_t& index) {
    // The index is the position the entry is about to take, so it must be read before the entry is
    // appended.
    index = entries_.size();
    if (!byId_.Insert(id, static_cast<uint32_t>(index))) {
      Fail("object id " + std::to_string(id) + " defined twice");
      return nullptr;
    }
    Entry& entry = entries_.emplace_back();
    entry.kind = kind;
    entry.id = id;
    return &entry;
  }

  bool String(size_t& index) {
    int32_t id;
    std::string_view text;
    if (!I32(id) || !Text(text)) return false;
    Entry* entry = Register(id, Entry::Kind::String, index);
    if (entry) entry->value = nrbf::Value::OfText(text, arena_);
    return entry != nullptr;
  }

  bool MemberTypes(std::vector<MemberInfo>& members) {
    // One check covers the type codes of all the members, so the loop below can index the input
    // directly.
    if (!Need(members.size())) return false;
    for (MemberInfo& member : members) {
      const uint8_t code = in_[pos_++];
      if (code > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
        return Fail("unknown member type " + std::to_string(code));
      }
      member.type = Placeholder(static_cast<BinaryType>(code));
    }
    // The type codes come first as a block, and the details follow in a second block in the same
    // order. Members of types Primitive, String, Primitive take three codes and then two primitive
    // codes, since String has no details.
    for (MemberInfo& member : members) {
      if (!TypeInfo(member.type.binaryType(), member.type)) return false;
    }
    return true;
  }

  // Holds the type code between the two passes of MemberTypes, with empty details where TypeInfo
  // will fill them in. For types without details it is already the final type.
  static MemberType Placeholder(BinaryType binary) {
    switch (binary) {
      case BinaryType::Primitive:
        return MemberType::Primitive(PrimitiveType::Null);
      case BinaryType::String:
        return MemberType::String();
      case BinaryType::SystemClass:
        return MemberType::SystemClass("");
      case BinaryType::Class:
        return MemberType::Class("", "");
      case BinaryType::ObjectArray:
        return MemberType::ObjectArray();
      case BinaryType::StringArray:
        return MemberType::StringArray();
      case BinaryType::PrimitiveArray:
        return MemberType::PrimitiveArray(PrimitiveType::Null);
      default:
        return MemberType::Object();
    }
  }

  // Reads the additional information that completes a binary type.
  bool TypeInfo(BinaryType binary, MemberType& out) {
    switch (binary) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: {
        PrimitiveType primitive;
        if (!PrimitiveCode(primitive)) return false;
        out = binary == BinaryType::Primitive ? MemberType::Primitive(primitive)
                                              : MemberType::PrimitiveArray(primitive);
        return true;
      }
      case BinaryType::SystemClass: {
        std::string_view name;
        if (!Text(name)) return false;
        out = MemberType::SystemClass(std::string(name));
        return true;
      }
      case BinaryType::Class: {
        std::string_view name;
        std::string library;
        if (!Text(name) || !LibraryName(library)) return false;
        out = MemberType::Class(std::string(name), std::move(library));
        return true;
      }
      default:
        out = Placeholder(binary);
        return true;
    }
  }

  bool Class(RecordType type, int depth, bool inlineValue, size_t& index) {
    // Reading recurses through ReadValue, so this limit also bounds the use of the call stack.
    // Walk checks the depth again later, when references count as well.
    if (depth > kMaxNesting) return Fail("objects nest deeper than " + std::to_string(kMaxNesting));
    int32_t id;
    if (!I32(id)) return false;
    // A short record shares the class of the record it names; a full one makes its own.
    const ClassInfo* shared = nullptr;
    const bool typed = type == RecordType::ClassWithMembersAndTypes ||
                       type == RecordType::SystemClassWithMembersAndTypes;
    if (type == RecordType::ClassWithId) {
      int32_t metadataId;
      if (!I32(metadataId)) return false;
      const uint32_t known = byId_.Find(metadataId);
      if (known == IdTable::kNone || entries_[known].kind != Entry::Kind::Object) {
        return Fail("ClassWithId names unknown class " + std::to_string(metadataId));
      }
      // The class is found through any earlier object, including one that was itself a short
      // record. It belongs to the arena, so the pointer stays good when the entry list grows.
      shared = &entries_[known].value.AsObject()->info();
    } else {
      auto fresh = std::make_shared<ClassInfo>();
      std::string_view name;
      int32_t count;
      if (!Text(name) || !Count(count, "member count")) return false;
      // Every member name takes at least one byte.
      if (!Need(static_cast<uint64_t>(count)) || !Slots(static_cast<uint64_t>(count))) return false;
      fresh->name = std::string(name);
      // The count has been checked against the remaining bytes and the slot budget by now, so a
      // short stream cannot ask for a huge list.
      fresh->members.resize(static_cast<size_t>(count));
      for (MemberInfo& member : fresh->members) {
        std::string_view memberName;
        if (!Text(memberName)) return false;
        member.name = std::string(memberName);
      }
      if (typed && !MemberTypes(fresh->members)) return false;
      if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
        if (!LibraryName(fresh->library)) return false;
      }
      // The pointer is taken before the move. Keep then holds the class, as Object::Make requires
      // for objects placed in an arena.
      shared = fresh.get();
      arena_->Keep(std::move(fresh));
    }
    const ClassInfo& info = *shared;
    const size_t members = info.members.size();
    // A full record has paid for its members above, before its list was made; a short one learns
    // their number from the shared class and pays here.
    if (type == RecordType::ClassWithId && !Slots(members)) return false;
    // Registered before its members are read, so that a record nested inside it can already name
    // it as the source of its class.
    Entry* entry = Register(id, Entry::Kind::Object, index);
    if (!entry) return false;
    entry->value = Object::Make(info, members, inlineValue, *arena_);
    entry->slots = members;
    // Reading members can add entries and move the list in memory, which leaves `entry` dangling.
    // From here on the code uses the object itself and the index.
    Object* object = entry->value.MutableObject();
    const size_t self = index;
    for (size_t i = 0; i < members; ++i) {
      const MemberType& member = info.members[i].type;
      nrbf::Value& slot = object->values()[i];
      // The null last argument makes ReadValue refuse runs of nulls, which are meant for array
      // elements.
      const bool ok = member.binaryType() == BinaryType::Primitive
                          ? Primitive(member.primitiveType(), slot)
                          : ReadValue(Expect::For(member), slot, self, depth, nullptr);
      if (!ok) return false;
    }
    return true;
  }

  bool ArrayRecord(RecordType type, int depth, size_t& index) {
    if (depth > kMaxNesting) return Fail("objects nest deeper than " + std::to_string(kMaxNesting));
    int32_t id, length;
    MemberType element;
    if (!I32(id)) return false;
    if (type == RecordType::BinaryArray) {
      uint8_t shape, binary;
      int32_t rank;
      if (!U8(shape) || !I32(rank)) return false;
      // Accepts the two shapes that carry no lower bounds, and rank 1 alone, so a single length is
      // all that follows.
      if (shape != static_cast<uint8_t>(BinaryArrayType::Single) &&
          shape != static_cast<uint8_t>(BinaryArrayType::Jagged)) {
        return Fail("unsupported array shape " + std::to_string(shape));
      }
      if (rank != 1) return Fail("unsupported array rank " + std::to_string(rank));
      if (!Count(length, "array length") || !U8(binary)) return false;
      if (binary > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
        return Fail("unknown element type " + std::to_string(binary));
      }
      if (!TypeInfo(static_cast<BinaryType>(binary), element)) return false;
    } else {
      if (!Count(length, "array length")) return false;
      if (type == RecordType::ArraySinglePrimitive) {
        PrimitiveType primitive;
        if (!PrimitiveCode(primitive)) return false;
        element = MemberType::Primitive(primitive);
      } else {
        element =
            type == RecordType::ArraySingleString ? MemberType::String() : MemberType::Object();
      }
    }
    const bool primitive = element.binaryType() == BinaryType::Primitive;
    if (primitive) {
      // Each element takes at least its fixed size (a byte for Char and Decimal).
      const int size = std::max(1, FixedSize(element.primitiveType()));
      // Both factors come from 32-bit values, so the product cannot overflow 64 bits. 1000 Int32
      // elements need 4000 bytes to be present before anything is allocated.
      if (!Need(static_cast<uint64_t>(length) * static_cast<uint64_t>(size))) return false;
    }
    // For other elements a run of nulls lets a few bytes stand for a great many, so the input's
    // size says nothing about the length. The slot budget is what limits the allocation.
    if (!Slots(static_cast<uint64_t>(length))) return false;
    Entry* entry = Register(id, Entry::Kind::Array, index);
    if (!entry) return false;
    entry->value = Array::Make(element, static_cast<size_t>(length), arena_);
    entry->slots = static_cast<uint64_t>(length);
    Array* array = entry->value.MutableArray();
    const size_t self = index;
    const std::span<Value> elements = array->elements();
    if (primitive) {
      for (Value& slot : elements) {
        if (!Primitive(element.primitiveType(), slot)) return false;
      }
      return true;
    }
    const Expect expect = Expect::For(element);
    // A run of 0 means ReadValue filled one element. With length 5, one object and a run of 3, i
    // goes 0, 1, 4, and one more value is expected. Elements under a run stay as Array::Make left
    // them.
    for (size_t i = 0; i < elements.size();) {
      size_t run = 0;
      if (!ReadValue(expect, elements[i], self, depth, &run)) return false;
      if (run > elements.size() - i) return Fail("null run longer than its array");
      i += run ? run : 1;
    }
    return true;
  }

  // Reads the record that gives a member or element its value. nullRun, for array elements
  // only, receives the length of a run of nulls.
  bool ReadValue(Expect expect, nrbf::Value& slot, size_t owner, int depth, size_t* nullRun) {
    // A library definition may stand before the record that holds the value, so the loop goes
    // round until a value turns up.
    for (;;) {
      uint8_t type;
      if (!U8(type)) return false;
      switch (static_cast<RecordType>(type)) {
        case RecordType::BinaryLibrary:
          if (!Library()) return false;
          continue;
        case RecordType::ObjectNull:
          slot = nrbf::Value();
          return true;
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
          if (!nullRun) return Fail("null run outside an array");
          int32_t count;
          if (type == static_cast<uint8_t>(RecordType::ObjectNullMultiple)) {
            if (!I32(count)) return false;
          } else {
            uint8_t small;
            if (!U8(small)) return false;
            count = small;
          }
          // Zero has to be refused because ArrayRecord takes it to mean that one ordinary value
          // was read.
          if (count < 1) return Fail("empty null run");
          *nullRun = static_cast<size_t>(count);
          return true;
        }
        case RecordType::MemberReference: {
          int32_t target;
          if (!I32(target)) return false;
          // The target may not have been read yet, so the slot, the owner and the accepted type
          // are noted for Resolve. The slot keeps its present value until then.
          links_.push_back({&slot, target, static_cast<uint32_t>(owner), expect});
          return true;
        }
        case RecordType::BinaryObjectString: {
          if (expect.kind != Expect::Kind::String && expect.kind != Expect::Kind::Any) {
            return Fail("a string where an object belongs");
          }
          size_t index;
          if (!String(index)) return false;
          // No link is made for a string written in place: it has no children, and the owner's
          // slot count covers it already.
          slot = entries_[index].value;
          return true;
        }
        case RecordType::MemberPrimitiveTyped: {
          // Only a member or element declared Object can hold a primitive that brings its own type
          // code.
          if (expect.kind != Expect::Kind::Any)
            return Fail("a typed primitive where an object belongs");
          PrimitiveType primitive;
          return PrimitiveCode(primitive) && Primitive(primitive, slot);
        }
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes: {
          if (expect.kind != Expect::Kind::Any && expect.kind != Expect::Kind::ClassOrArray) {
            return Fail("an object where a string or an array belongs");
          }
          size_t index;
          if (!Class(static_cast<RecordType>(type), depth + 1, true, index)) return false;
          slot = entries_[index].value;
          return LinkInline(owner, index);
        }
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: {
          if (expect.kind == Expect::Kind::String) return Fail("an array where a string belongs");
          size_t index;
          if (!ArrayRecord(static_cast<RecordType>(type), depth + 1, index)) return false;
          // The element type is known once the array's record has been read, so the check comes
          // after it; ReadValue then fails as a whole.
          if (!expect.Accepts(*entries_[index].value.AsArray())) {
            return Fail("an array of the wrong element type");
          }
          slot = entries_[index].value;
          return LinkInline(owner, index);
        }
        default:
          return UnexpectedRecord(type, "where a value belongs");
      }
    }
  }

  // Records a record written inside its owner as one of the owner's edges.
  bool LinkInline(size_t owner, size_t child) {
    // With a null slot there is nothing to fill later, but Walk still sees the child and counts
    // its depth and size. The child is registered by now, so its id can be found, and the default
    // Expect goes unused.
    links_.push_back({nullptr, entries_[child].id, static_cast<uint32_t>(owner), Expect{}});
    return true;
  }

  // --- references

  bool Resolve(nrbf::Value& root) {
    // Errors found from here on belong to no single record and are reported at the end of the
    // stream.
    recordAt_ = in_.size();
    const uint32_t rootIndex = byId_.Find(rootId_);
    if (rootIndex == IdTable::kNone)
      return Fail("root object " + std::to_string(rootId_) + " is missing");
    // Group the links by owner (a counting sort), with their targets as entry indices.
    targets_.resize(links_.size());
    // Links owned by entries 0, 2, 0 give counts 2, 0, 1 and so first edges 0, 2, 2. The counts
    // are then set back to zero and serve as fill positions, ending at their old values.
    for (const Link& link : links_) ++entries_[link.owner].edgeCount;
    uint32_t next = 0;
    for (Entry& entry : entries_) {
      entry.firstEdge = next;
      next += entry.edgeCount;
      entry.edgeCount = 0;
    }
    for (const Link& link : links_) {
      const uint32_t target = byId_.Find(link.target);
      // Checked for each link, including those of objects the root does not lead to.
      if (target == IdTable::kNone)
        return Fail("reference to missing object " + std::to_string(link.target));
      Entry& owner = entries_[link.owner];
      targets_[owner.firstEdge + owner.edgeCount++] = target;
    }
    // Must come before the slots are filled: it refuses cycles while the values do not yet point
    // at each other, and it marks the entries whose links are worth filling.
    if (!Walk(rootIndex, 0)) return false;
    for (const Link& link : links_) {
      if (!link.slot || entries_[link.owner].state != 2) continue;  // inline, or not reachable
      const Entry& target = entries_[byId_.Find(link.target)];
      if (!Fits(link.expect, target)) {
        return Fail("object " + std::to_string(link.target) +
                    " does not fit the type of its member");
      }
      *link.slot = target.value;
    }
    root = entries_[rootIndex].value;
    return true;
  }

  static bool Fits(const Expect& expect, const Entry& target) {
    // Applies to references the same rules that ReadValue applies to records written in place.
    switch (target.kind) {
      case Entry::Kind::String:
        return expect.kind == Expect::Kind::String || expect.kind == Expect::Kind::Any;
      case Entry::Kind::Object:
        return expect.kind == Expect::Kind::Any || expect.kind == Expect::Kind::ClassOrArray;
      case Entry::Kind::Array:
        return expect.kind != Expect::Kind::String && expect.Accepts(*target.value.AsArray());
    }
    return false;
  }

  // Depth-first from the root: finds cycles, bounds the depth, and counts the slots of the
  // tree as the game will walk it.
  bool Walk(size_t index, int depth) {
    Entry& entry = entries_[index];
    if (entry.state == 1) return Fail("reference cycle through object " + std::to_string(entry.id));
    // A shared entry is walked once, but its total is added for each link to it. An array of 3
    // primitives counts 1 + 3 = 4; an object with two members that both refer to it counts 1 + 2 +
    // 4 + 4 = 11.
    if (entry.state == 2) return true;
    if (depth > kMaxNesting) return Fail("objects nest deeper than " + std::to_string(kMaxNesting));
    entry.state = 1;
    uint64_t total = 1 + entry.slots;
    for (uint32_t e = entry.firstEdge; e < entry.firstEdge + entry.edgeCount; ++e) {
      const uint32_t child = targets_[e];
      if (!Walk(child, depth + 1)) return false;
      total += entries_[child].expandedSlots;
      // Checked after each child, since a few levels of sharing can multiply the total far beyond
      // the stream's own size.
      if (total > Reader::kMaxExpandedSlots) return Fail("object tree too large");
    }
    // Set only after the children are done, so that meeting state 1 again means the path has come
    // back to itself.
    entry.state = 2;
    entry.expandedSlots = total;
    return true;
  }

  std::span<const uint8_t> in_;
  size_t pos_ = 0;
  size_t recordAt_ = 0;
  std::string error_;
  int32_t rootId_ = 0;
  uint64_t slots_ = 0;
  std::unordered_map<int32_t, std::string> libraries_;
  std::vector<Entry> entries_;
  IdTable byId_;
  std::vector<Link> links_;
  // Link targets as entry indices, grouped by owner (each entry's firstEdge, edgeCount).
  std::vector<uint32_t> targets_;
  NodeArena* arena_;
};

}  // namespace

StorageResult<Value> Reader::Read(std::span<const uint8_t> bytes) {
  // The reader is a temporary and goes away with this statement; the returned value keeps the
  // arena alive on its own.
  return StreamReader(bytes).Run();
}

}  // namespace engine::nrbf
