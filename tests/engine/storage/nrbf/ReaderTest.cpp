/*
 * Feeds byte streams to Reader and checks the value or the error that comes back. Most streams are
 * put together by hand with StreamBytes, whose chained calls append in order, so a chain of calls
 * reads as the layout of the stream. A table pairs broken streams with a part of the expected
 * error, and the tests after it read valid streams with references, null runs, boxed values and
 * untyped classes. The last two tests take a larger record from Writer and cut it short or change
 * its bytes one at a time.
 */
#include "engine/storage/nrbf/Reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/storage/nrbf/Array.h"
#include "engine/storage/nrbf/Object.h"
#include "engine/storage/nrbf/ObjectBuilder.h"
#include "engine/storage/nrbf/SystemTypes.h"
#include "engine/storage/nrbf/Writer.h"
#include "tests/engine/storage/nrbf/StreamBytes.h"

namespace engine::nrbf {
namespace {

using testing_nrbf::StreamBytes;

StorageResult<Value> ReadBytes(const StreamBytes& stream) {
  return Reader::Read(stream.bytes());
}

// A chain of objects, each referring to the next, `length` deep.
StreamBytes ReferenceChain(int length) {
  StreamBytes s;
  s.Header().Library();
  // For length 3 this writes 1 referring to 2, 2 referring to 3, then record 3 itself. The records
  // lie side by side and each reference points forward, so the depth appears only once references
  // are resolved.
  for (int id = 1; id < length; ++id) s.RefRecord(id, id + 1);
  return s.IntRecord(length, 0).End();
}

// Records written inside their owners (value types), `length` deep.
StreamBytes InlineChain(int length) {
  StreamBytes s;
  s.Header().Library();
  // Member type 4 is followed by the member's class name and library id, and then comes the
  // library id of the record itself. The next record written is therefore the value of "r", so the
  // nesting is in the bytes and the reader goes deeper while it parses.
  for (int id = 1; id < length; ++id) s.OneMemberClass(id, "C", "r", 4).Str("C").I32(2).I32(2);
  return s.IntRecord(length, 0).End();
}

// Each object refers twice to the next: small in the stream, 2^length as a tree.
StreamBytes Diamonds(int length) {
  StreamBytes s;
  s.Header().Library();
  // Length 3 stores three objects but unfolds to 1 + 2 + 4 = 7. At 40 that is about 10^12, so the
  // size has to be limited by the unfolded tree and not by the length of the stream.
  for (int id = 1; id < length; ++id) {
    s.U8(5).I32(id).Str("D").I32(2).Str("a").Str("b").U8(4).U8(4);
    // Class and library for "a", the same for "b", the record's own library id, then two
    // references to the same next object.
    s.Str("D").I32(2).Str("D").I32(2).I32(2).U8(9).I32(id + 1).U8(9).I32(id + 1);
  }
  return s.IntRecord(length, 0).End();
}

struct Malformed {
  const char* name;
  // A function, so each stream is built only when its case runs.
  std::function<StreamBytes()> stream;
  // Has to occur somewhere in the error text; it need not be the whole of it.
  const char* reason;
};

// Every way a damaged or hostile stream can go wrong answers an error with its reason.
TEST(ReaderTest, MalformedStreamsAnswerAnErrorWithAReason) {
  // Many streams stop without an end record because the reader must refuse them before getting
  // that far. Where the end record is present, the fault lies in the content or shows only when
  // references are resolved.
  const Malformed cases[] = {
      {"empty input", [] { return StreamBytes(); }, "stream ends inside a record"},
      {"no header", [] { return StreamBytes().IntRecord(1, 0); }, "no header record"},
      {"other version", [] { return StreamBytes().U8(0).I32(1).I32(-1).I32(2).I32(0); },
       "unsupported version 2.0"},
      {"no end record", [] { return StreamBytes().Header().Library().IntRecord(1, 5); },
       "stream ends before its end record"},
      {"truncated member",
       [] {
         // The member is an Int32, which needs four bytes, and only two follow.
         return StreamBytes()
             .Header()
             .Library()
             .OneMemberClass(1, "C", "v", 0)
             .U8(8)
             .I32(2)
             .Raw({1, 2});
       },
       "stream ends inside a record"},
      {"unknown record type", [] { return StreamBytes().Header().U8(99); },
       "unknown record type 99"},
      {"remoting call record", [] { return StreamBytes().Header().U8(21); },
       "unknown record type 21"},
      {"reference between objects", [] { return StreamBytes().Header().U8(9).I32(1).End(); },
       "record type 9 between objects"},
      {"root missing", [] { return StreamBytes().Header(5).Library().IntRecord(1, 0).End(); },
       "root object 5 is missing"},
      {"reference to a missing id",
       [] { return StreamBytes().Header().Library().RefRecord(1, 7).End(); },
       "reference to missing object 7"},
      {"cycle",
       [] { return StreamBytes().Header().Library().RefRecord(1, 3).RefRecord(3, 1).End(); },
       "reference cycle"},
      {"object referring to itself",
       [] { return StreamBytes().Header().Library().RefRecord(1, 1).End(); }, "reference cycle"},
      {"id used twice",
       [] { return StreamBytes().Header().Library().IntRecord(1, 0).IntRecord(1, 0).End(); },
       "object id 1 defined twice"},
      {"unknown library", [] { return StreamBytes().Header().IntRecord(1, 0).End(); },
       "unknown library id 2"},
      {"library id used twice", [] { return StreamBytes().Header().Library().Library().End(); },
       "library id 2 defined twice"},
      {"short record of an unknown class",
       [] { return StreamBytes().Header().U8(1).I32(1).I32(9).End(); },
       "ClassWithId names unknown class 9"},
      {"negative member count", [] { return StreamBytes().Header().U8(5).I32(1).Str("C").I32(-1); },
       "negative member count"},
      {"member count past the end",
       [] { return StreamBytes().Header().U8(5).I32(1).Str("C").I32(0x7fffffff); },
       "stream ends inside a record"},
      {"string length out of range",
       [] {
         // A length is stored seven bits to a byte, lowest first. Four bytes of 0xff give 28 one
         // bits and 0x0f adds four more, making 0xffffffff, which is more than an Int32 can hold.
         return StreamBytes().Header().U8(6).I32(1).Raw({0xff, 0xff, 0xff, 0xff, 0x0f});
       },
       "string length out of range"},
      {"string past the end",
       [] {
         // The length byte promises 16 bytes and only two follow.
         return StreamBytes().Header().U8(6).I32(1).Raw({0x10, 'a', 'b'});
       },
       "stream ends inside a record"},
      {"string not UTF-8", [] { return StreamBytes().Header().U8(6).I32(1).Str("\xc3\x28").End(); },
       "string is not UTF-8"},
      {"unknown member type",
       [] { return StreamBytes().Header().Library().OneMemberClass(1, "C", "v", 9); },
       "unknown member type 9"},
      {"unused primitive code",
       [] { return StreamBytes().Header().Library().OneMemberClass(1, "C", "v", 0).U8(4); },
       "unknown primitive type 4"},
      {"String as a primitive",
       [] { return StreamBytes().Header().Library().OneMemberClass(1, "C", "v", 0).U8(18); },
       "unknown primitive type 18"},
      {"object in a string member",
       [] {
         // Member type 1 is a string, but a whole object record stands in its place.
         return StreamBytes()
             .Header()
             .Library()
             .OneMemberClass(1, "C", "s", 1)
             .I32(2)
             .IntRecord(3, 0)
             .End();
       },
       "an object where a string or an array belongs"},
      {"string in a record member",
       [] {
         return StreamBytes()
             .Header()
             .Library()
             .OneMemberClass(1, "C", "r", 4)
             .Str("C")
             .I32(2)
             .I32(2)
             .U8(6)
             .I32(3)
             .Str("x")
             .End();
       },
       "a string where an object belongs"},
      {"record member referring to a string",
       [] { return StreamBytes().Header().Library().RefRecord(1, 3).U8(6).I32(3).Str("x").End(); },
       "does not fit the type of its member"},
      {"Int32[] member referring to a String[]",
       [] {
         // The member is declared as an array of Int32 and refers to object 3, which comes later
         // as an array of strings. The mismatch can be seen only once the target is known, and it
         // counts even though that array is empty.
         return StreamBytes()
             .Header()
             .Library()
             .OneMemberClass(1, "C", "a", 7)
             .U8(8)
             .I32(2)
             .U8(9)
             .I32(3)
             .U8(17)
             .I32(3)
             .I32(0)
             .End();
       },
       "does not fit the type of its member"},
      {"typed primitive in a string member",
       [] {
         // The first 8 is the record type and the second the primitive type, so this is an Int32
         // of 5 where a string is declared.
         return StreamBytes()
             .Header()
             .Library()
             .OneMemberClass(1, "C", "s", 1)
             .I32(2)
             .U8(8)
             .U8(8)
             .I32(5)
             .End();
       },
       "a typed primitive where an object belongs"},
      {"null run in a member",
       [] {
         // A run of two nulls makes sense among array elements, but a member takes exactly one
         // value.
         return StreamBytes()
             .Header()
             .Library()
             .OneMemberClass(1, "C", "s", 1)
             .I32(2)
             .U8(13)
             .U8(2)
             .End();
       },
       "null run outside an array"},
      {"null run past the array",
       [] { return StreamBytes().Header().U8(16).I32(1).I32(2).U8(13).U8(3).End(); },
       "null run longer than its array"},
      {"empty null run",
       [] { return StreamBytes().Header().U8(16).I32(1).I32(2).U8(14).I32(0).End(); },
       "empty null run"},
      {"negative array length", [] { return StreamBytes().Header().U8(16).I32(1).I32(-1); },
       "negative array length"},
      {"primitive array past the end",
       [] { return StreamBytes().Header().U8(15).I32(1).I32(1000).U8(8).I32(1); },
       "stream ends inside a record"},
      {"array too long to hold",
       [] {
         // The null run matches the array's length, so the stream is consistent in itself. A few
         // bytes would ask for over two billion elements, and only a limit on the count stops
         // that.
         return StreamBytes().Header().U8(16).I32(1).I32(0x7fffffff).U8(14).I32(0x7fffffff).End();
       },
       "too many members and elements"},
      {"rectangular array",
       [] { return StreamBytes().Header().U8(7).I32(1).U8(2).I32(2).I32(2).I32(2).U8(0).U8(8); },
       "unsupported array shape 2"},
      {"two-dimensional single array",
       [] { return StreamBytes().Header().U8(7).I32(1).U8(0).I32(2); }, "unsupported array rank 2"},
      {"bytes after the end",
       [] { return StreamBytes().Header().U8(6).I32(1).Str("x").End().U8(0); },
       "bytes after the end record"},
      {"date past the end of time",
       [] {
         // The top two bits hold the kind, and the other 62 are the tick count. With all of those
         // set it is about 4.6 * 10^18, past the last tick of the year 9999, about 3.2 * 10^18.
         return StreamBytes()
             .Header()
             .Library()
             .OneMemberClass(1, "C", "d", 0)
             .U8(13)
             .I32(2)
             .I64(0x3fffffffffffffff)
             .End();
       },
       "DateTime out of range"},
      {"broken Char",
       [] {
         // A Char is stored as UTF-8, and 0x80 is a continuation byte that cannot begin a
         // character.
         return StreamBytes()
             .Header()
             .Library()
             .OneMemberClass(1, "C", "c", 0)
             .U8(3)
             .I32(2)
             .U8(0x80)
             .End();
       },
       "bad Char"},
      {"Decimal that is no number",
       [] {
         // A Decimal is stored as text, and the form with an exponent is not accepted.
         return StreamBytes()
             .Header()
             .Library()
             .OneMemberClass(1, "C", "m", 0)
             .U8(5)
             .I32(2)
             .Str("1e5")
             .End();
       },
       "bad Decimal"},
      {"references nested too deep", [] { return ReferenceChain(100); }, "nest deeper than 64"},
      {"value types nested too deep", [] { return InlineChain(100); }, "nest deeper than 64"},
      {"shared objects that expand past the limit", [] { return Diamonds(40); },
       "object tree too large"},
  };
  for (const Malformed& c : cases) {
    SCOPED_TRACE(c.name);
    const auto result = ReadBytes(c.stream());
    // ASSERT ends the whole test, so the cases after a stream that was wrongly accepted do not
    // run. It is needed because the next line reads the error.
    ASSERT_FALSE(result.ok());
    EXPECT_NE(result.error().find(c.reason), std::string::npos) << result.error();
  }
}

// The limits above are not hit by streams of the same shapes at a sane size.
TEST(ReaderTest, ChainsAndSharingWithinTheLimitsRead) {
  // The limit on nesting is 64, so 60 lies just under it, while the table uses 100 to go over.
  EXPECT_TRUE(ReadBytes(ReferenceChain(60)).ok());
  EXPECT_TRUE(ReadBytes(InlineChain(60)).ok());
  // Unfolds to 2^20 - 1 objects, about a million, which must still be accepted.
  EXPECT_TRUE(ReadBytes(Diamonds(20)).ok());
}

TEST(ReaderTest, ResolvesReferencesForwardAndBackward) {
  StreamBytes s;
  // An array of objects with id 1 and room for three elements, which the next three records fill
  // in order.
  s.Header().Library().U8(16).I32(1).I32(3);
  s.IntRecord(5, 42);  // element 0: a record written in place
  s.U8(9).I32(5);      // element 1: back to it
  s.U8(9).I32(6);      // element 2: forward to one written later
  s.IntRecord(6, 7).End();
  const auto root = ReadBytes(s);
  ASSERT_TRUE(root.ok()) << root.error();
  const auto& elements = root->AsArray()->elements();
  ASSERT_EQ(elements.size(), 3u);
  // Compares the pointers: a reference must lead to the same object, not to an equal copy.
  EXPECT_EQ(elements[0].AsObject(), elements[1].AsObject());
  EXPECT_EQ(elements[0].AsObject()->Find("v")->As<int32_t>(), 42);
  EXPECT_EQ(elements[2].AsObject()->Find("v")->As<int32_t>(), 7);
}

TEST(ReaderTest, ExpandsNullRuns) {
  StreamBytes s;
  s.Header().U8(16).I32(1).I32(300);
  // One null, a run of two with a one-byte count, the string, then a run of 296 with a four-byte
  // count. 1 + 2 + 1 + 296 = 300 fills the array exactly and puts the string at index 3.
  s.U8(10).U8(13).U8(2).U8(6).I32(2).Str("s").U8(14).I32(296).End();
  const auto root = ReadBytes(s);
  ASSERT_TRUE(root.ok()) << root.error();
  const auto& elements = root->AsArray()->elements();
  ASSERT_EQ(elements.size(), 300u);
  for (size_t i = 0; i < elements.size(); ++i) {
    if (i == 3) {
      EXPECT_EQ(*elements[i].AsString(), "s");
    } else {
      EXPECT_TRUE(elements[i].IsNull()) << i;
    }
  }
}

// The runtime boxes an enum held in an object member: a short record between objects whose
// class was first written inside another object, under a negative id.
TEST(ReaderTest, ReadsABoxedValueWhoseClassWasWrittenInline) {
  // Holder has two members: "kind" has member type 4, a named class, and "boxed" has type 2, which
  // takes any object. Only the first needs extra type data, its class name and library id; the
  // last number is Holder's own library id.
  StreamBytes s;
  s.Header()
      .Library()
      .U8(5)
      .I32(1)
      .Str("Holder")
      .I32(2)
      .Str("kind")
      .Str("boxed")
      .U8(4)
      .U8(2)
      .Str("Kind")
      .I32(2)
      .I32(2);
  // Defines the class Kind under id -3 with one Int32 member, then gives its library id and the
  // value 202.
  s.U8(5).I32(-3).Str("Kind").I32(1).Str("value__").U8(0).U8(8).I32(2).I32(202);  // inline enum
  s.U8(9).I32(4);                                                                 // boxed one
  // Object 4 borrows the layout of -3, so only its value 101 follows. The reader must therefore
  // remember classes that were first defined inside another object.
  s.U8(1).I32(4).I32(-3).I32(101).End();
  const auto root = ReadBytes(s);
  ASSERT_TRUE(root.ok()) << root.error();
  const Object& holder = *root->AsObject();
  EXPECT_EQ(EnumValue(*holder.Find("kind")), 202);
  // The enum written in place counts as a value type, while the one reached through a reference
  // does not, though both share a class.
  EXPECT_TRUE(holder.Find("kind")->AsObject()->isValueType());
  EXPECT_EQ(EnumValue(*holder.Find("boxed")), 101);
  EXPECT_FALSE(holder.Find("boxed")->AsObject()->isValueType());
}

// Classes written without member types: every member says its own type.
TEST(ReaderTest, ReadsClassesWithoutMemberTypes) {
  StreamBytes s;
  // After the three member names comes the library id directly, with no type bytes between them.
  s.Header().Library().U8(3).I32(1).Str("Loose").I32(3).Str("n").Str("s").Str("o").I32(2);
  // A typed Int32 of 5, a string record with id 3 and a null. Each value starts with its own
  // record type, which is all the reader has to tell them apart.
  s.U8(8).U8(8).I32(5).U8(6).I32(3).Str("text").U8(10).End();
  const auto root = ReadBytes(s);
  ASSERT_TRUE(root.ok()) << root.error();
  const Object& loose = *root->AsObject();
  EXPECT_EQ(loose.library(), "Lib");
  EXPECT_EQ(loose.Find("n")->As<int32_t>(), 5);
  EXPECT_EQ(*loose.Find("s")->AsString(), "text");
  EXPECT_TRUE(loose.Find("o")->IsNull());
}

// A record with nested objects, lists of records, enums, a date, a null string and an empty one,
// so that cuts and changed bytes fall on many kinds of data.
Value GameShapedRecord() {
  auto stats = [](int h) {
    return ObjectBuilder("MonsterStats").Add("health", h).Add("damage", h / 2).Build();
  };
  std::vector<Value> items;
  for (int i = 0; i < 5; ++i) {
    items.push_back(
        ObjectBuilder("SavedWeapon")
            .Add("weaponType",
                 i == 2 ? std::optional<std::string>() : std::optional<std::string>("Axe"))
            .Add("rarity", i)
            .Add("attributes",
                 MakeList(MemberType::Class("EquipmentAttribute", std::string(kGameLibrary)),
                          {ObjectBuilder("EquipmentAttribute")
                               .Add("attributeType", MakeEnum("EquipmentAttributeType", 501))
                               .Add("amount", i)
                               .Build()}))
            .Build());
  }
  return ObjectBuilder("SavedGame")
      .Add("savedGameVersion", 1)
      .Add("timeElapsed", 12.5f)
      .Add("dateTime", DateTime{638456175301234567, DateTimeKind::Local})
      .Add("roomSequencesCompleted", std::vector<std::string>{"HydraRoomSequence", ""})
      .Add("roomNumbersToLevelUpEnemyStats", std::vector<int32_t>{5, 10})
      .Add("archerStats", stats(10))
      .Add("ogreStats", stats(40))
      .Add("savedWeapons",
           MakeList(MemberType::Class("SavedWeapon", std::string(kGameLibrary)), items))
      .Build();
}

TEST(ReaderTest, EveryTruncationOfARealStreamAnswersAnError) {
  const auto bytes = Writer::Write(GameShapedRecord());
  ASSERT_TRUE(bytes.ok()) << bytes.error();
  // The whole stream has to read first; otherwise the failures below would prove nothing about the
  // cuts.
  ASSERT_TRUE(Reader::Read(*bytes).ok());
  // Runs from the empty input up to the stream without its last byte.
  for (size_t length = 0; length < bytes->size(); ++length) {
    // A copy of exactly this length, so the bytes that were cut off are not in the buffer.
    const std::vector<uint8_t> prefix(bytes->begin(), bytes->begin() + static_cast<long>(length));
    EXPECT_FALSE(Reader::Read(prefix).ok()) << length;
  }
}

// Damage anywhere in a real stream is survived: the reader answers, one way or the other.
TEST(ReaderTest, EveryDamagedByteOfARealStreamIsSurvived) {
  const auto bytes = Writer::Write(GameShapedRecord());
  ASSERT_TRUE(bytes.ok()) << bytes.error();
  size_t refused = 0;
  for (size_t at = 0; at < bytes->size(); ++at) {
    for (uint8_t replacement : {uint8_t{0x00}, uint8_t{0x7f}, uint8_t{0xff}}) {
      std::vector<uint8_t> damaged = *bytes;
      // The byte already has this value, so the stream would be undamaged.
      if (damaged[at] == replacement) continue;
      damaged[at] = replacement;
      const auto result = Reader::Read(damaged);
      // Success is allowed too: a changed byte inside a number, for example, still gives a valid
      // stream with another value.
      if (!result.ok()) {
        ++refused;
        EXPECT_FALSE(result.error().empty());
      }
    }
  }
  // Each byte is tried with up to three replacements, so this asks for more than one refusal per
  // byte on average. A reader that accepted nearly anything would fail here.
  EXPECT_GT(refused, bytes->size());
}

}  // namespace
}  // namespace engine::nrbf
