/*
 * Holds the writer to two measures: the exact bytes the runtime produced for a sample record, and
 * a round trip through Reader that must give back an equal tree. Trees are built with
 * ObjectBuilder, Array::Make and the system type helpers, passed to Writer::Write, and the
 * resulting bytes are compared, searched or read again. Sharing, null runs and members declared
 * Object each get their own round trip, since the stream has a special form for them. Trees whose
 * values contradict their declared types must come back as an error that says what was wrong.
 */
#include "engine/storage/nrbf/Writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/nrbf/Array.h"
#include "engine/storage/nrbf/Object.h"
#include "engine/storage/nrbf/ObjectBuilder.h"
#include "engine/storage/nrbf/Reader.h"
#include "engine/storage/nrbf/SystemTypes.h"

namespace engine::nrbf {
namespace {

// Turns pairs of hex digits into bytes, one string at a time. A pair cannot run over from one
// entry to the next: a lone digit at the end of an entry ends the loop and is dropped, so each
// entry needs an even number of digits.
std::vector<uint8_t> FromHex(const std::vector<const char*>& lines) {
  std::vector<uint8_t> bytes;
  for (const char* line : lines) {
    for (const char* p = line; p[0] && p[1]; p += 2)
      bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(p, 2), nullptr, 16)));
  }
  return bytes;
}

// Recorded from Mono's BinaryFormatter serializing this record (C#):
//   [Serializable] class Sample { int version = 1; string name = "Ash"; string none;
//     ChallengeType challengeType = AxeChallenge (202); List<int> rooms (5, 10, .. 25 added);
//     List<int> empty, empty2; MonsterStats archerStats, ogreStats (40, 9); }
const std::vector<uint8_t>& RuntimeSampleBytes() {
  // Decoded once, on the first call, and kept for the life of the process, so the returned
  // reference stays valid. Neighbouring literals without a comma between them join into one entry;
  // the commas may fall anywhere between whole bytes without changing the result.
  static const std::vector<uint8_t> bytes = FromHex({
      "0001000000ffffffff01000000000000000c020000004141736863726f6e64656c2c2056657273696f6e3d312e30"
      "2e30",
      "2e302c2043756c747572653d6e65757472616c2c205075626c69634b6579546f6b656e3d6e756c6c050100000006"
      "5361",
      "6d706c65090000000776657273696f6e046e616d65046e6f6e650d6368616c6c656e67655479706505726f6f6d73"
      "0565",
      "6d70747906656d707479320b6172636865725374617473096f6772655374617473000101040303030404080d4368"
      "616c",
      "6c656e676554797065020000007e53797374656d2e436f6c6c656374696f6e732e47656e657269632e4c69737460"
      "315b",
      "5b53797374656d2e496e7433322c206d73636f726c69622c2056657273696f6e3d342e302e302e302c2043756c74"
      "7572",
      "653d6e65757472616c2c205075626c69634b6579546f6b656e3d623737613563353631393334653038395d5d7e53"
      "7973",
      "74656d2e436f6c6c656374696f6e732e47656e657269632e4c69737460315b5b53797374656d2e496e7433322c20"
      "6d73",
      "636f726c69622c2056657273696f6e3d342e302e302e302c2043756c747572653d6e65757472616c2c205075626c"
      "6963",
      "4b6579546f6b656e3d623737613563353631393334653038395d5d7e53797374656d2e436f6c6c656374696f6e73"
      "2e47",
      "656e657269632e4c69737460315b5b53797374656d2e496e7433322c206d73636f726c69622c2056657273696f6e"
      "3d34",
      "2e302e302e302c2043756c747572653d6e65757472616c2c205075626c69634b6579546f6b656e3d623737613563"
      "3536",
      "31393334653038395d5d0c4d6f6e737465725374617473020000000c4d6f6e737465725374617473020000000200"
      "0000",
      "010000000603000000034173680a05fcffffff0d4368616c6c656e676554797065010000000776616c75655f5f00"
      "0802",
      "000000ca0000000905000000090600000009070000000908000000090900000004050000007e53797374656d2e43"
      "6f6c",
      "6c656374696f6e732e47656e657269632e4c69737460315b5b53797374656d2e496e7433322c206d73636f726c69"
      "622c",
      "2056657273696f6e3d342e302e302e302c2043756c747572653d6e65757472616c2c205075626c69634b6579546f"
      "6b65",
      "6e3d623737613563353631393334653038395d5d03000000065f6974656d73055f73697a65085f76657273696f6e"
      "0700",
      "00080808090a0000000500000005000000010600000005000000090b000000000000000000000001070000000500"
      "0000",
      "090b000000000000000000000005080000000c4d6f6e73746572537461747302000000066865616c74680664616d"
      "6167",
      "650000080802000000000000000000000001090000000800000028000000090000000f0a00000008000000080500"
      "0000",
      "0a0000000f00000014000000190000000000000000000000000000000f0b00000000000000080b",
  });
  return bytes;
}

// Each call builds a new object, so two calls with the same numbers still give two separate
// objects. Tests that need sharing keep one result and add it twice.
Value Stats(int32_t health, int32_t damage) {
  return ObjectBuilder("MonsterStats").Add("health", health).Add("damage", damage).Build();
}

// The same record built the way a game schema builds it.
Value Sample() {
  // The order of the Add calls is the order of the members in the stream, so moving a line breaks
  // the byte comparison. The empty optional gives a null that is still declared as a string.
  return ObjectBuilder("Sample")
      .Add("version", 1)
      .Add("name", "Ash")
      .Add("none", std::optional<std::string>())
      .Add("challengeType", MakeEnum("ChallengeType", 202))
      .Add("rooms", std::vector<int32_t>{5, 10, 15, 20, 25})
      .Add("empty", std::vector<int32_t>{})
      .Add("empty2", std::vector<int32_t>{})
      .Add("archerStats", Stats(0, 0))
      .Add("ogreStats", Stats(40, 9))
      .Build();
}

// Header, library before first use, ids in the runtime's order, the enum inside its owner
// with a negative id, ClassWithId for the second list and the second stats, objects
// breadth-first, one shared empty array: byte for byte what the runtime writes.
TEST(WriterTest, WritesTheBytesTheRuntimeWrites) {
  const auto bytes = Writer::Write(Sample());
  ASSERT_TRUE(bytes.ok()) << bytes.error();
  // The whole vectors are compared, so a different object id, member order or record kind fails
  // here even when the result would read back as the same tree.
  EXPECT_EQ(*bytes, RuntimeSampleBytes());
}

TEST(WriterTest, ReadingTheRuntimesBytesGivesTheSchemasTree) {
  // Starts from the recorded bytes and not from the writer's output, so a mistake that reader and
  // writer share cannot cancel itself out.
  const auto root = Reader::Read(RuntimeSampleBytes());
  ASSERT_TRUE(root.ok()) << root.error();
  EXPECT_TRUE(*root == Sample());
}

TEST(WriterTest, AnObjectReachedTwiceIsWrittenOnceAndReadBackShared) {
  const Value stats = Stats(1, 2);
  // Both members get the same Value and so refer to one object, not to two equal ones.
  const Value root = ObjectBuilder("Pair").Add("first", stats).Add("second", stats).Build();
  const auto bytes = Writer::Write(root);
  ASSERT_TRUE(bytes.ok()) << bytes.error();
  const auto read = Reader::Read(*bytes);
  ASSERT_TRUE(read.ok()) << read.error();
  const Object& pair = *read->AsObject();
  // Compares addresses: two separate objects with equal contents would fail here.
  EXPECT_EQ(pair.values()[0].AsObject(), pair.values()[1].AsObject());
  EXPECT_TRUE(*read == root);
}

TEST(WriterTest, ARepeatedStringIsWrittenOnceAndReadBackEverywhere) {
  // The same text in members, in an array of strings and in an array of objects.
  const std::string name = "Weapon_Katana_10";
  const Value root =
      ObjectBuilder("Names")
          .Add("first", name)
          .Add("second", name)
          .Add("listed", Array::Make(MemberType::String(),
                                     {Value::Of(name), Value::Of("other"), Value::Of(name)}))
          .Add("any", Array::Make(MemberType::Object(), {Value::Of(name)}))
          .Build();
  const auto bytes = Writer::Write(root);
  ASSERT_TRUE(bytes.ok()) << bytes.error();
  const std::string text(bytes->begin(), bytes->end());
  // The first and the last occurrence are at the same position only if there is no second one.
  // Both searches would also agree if the text were absent, but the comparison after reading back
  // rules that out.
  EXPECT_EQ(text.find(name), text.rfind(name)) << "the text is in the stream once";
  const auto read = Reader::Read(*bytes);
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_TRUE(*read == root);
}

TEST(WriterTest, NullRunsOfEveryLengthRoundTrip) {
  // 255 is the largest count one byte can hold and 256 the first that needs more, so the two lie
  // on either side of that limit; 300 is well past it.
  for (size_t run : {1, 2, 255, 256, 300}) {
    SCOPED_TRACE(run);
    // Resizing fills the gap with default Values, which are null. A run of 300 gives 302 elements:
    // the first string, 300 nulls and the last string. The strings at both ends show whether the
    // run was counted exactly, since one null too many or too few would shift the last one. At
    // even one byte for each null, 300 of them would overrun the limit checked below.
    std::vector<Value> elements{Value::Of("first")};
    elements.resize(1 + run);
    elements.push_back(Value::Of("last"));
    const Value root = Array::Make(MemberType::String(), elements);
    const auto bytes = Writer::Write(root);
    ASSERT_TRUE(bytes.ok()) << bytes.error();
    // A run costs at most one record of five bytes, whatever its length.
    EXPECT_LT(bytes->size(), 60u);
    const auto read = Reader::Read(*bytes);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_TRUE(*read == root);
  }
}

TEST(WriterTest, ValuesThatDoNotFitTheirTypeAreRefusedWithTheMembersName) {
  struct Case {
    const char* name;
    Value root;
    const char* reason;
  };
  // Declares the member's type apart from its value, so the two can disagree. Building such a
  // record succeeds; the mismatch is reported only when it is written.
  auto one = [](MemberType type, Value value) {
    return ObjectBuilder("Record").Add("field", std::move(type), std::move(value)).Build();
  };
  // Types must match exactly: an Int16 of 5 is not widened to Int32. The other values sit just
  // outside what their type allows: the byte 0xFF never occurs in UTF-8, a decimal takes no comma,
  // kMaxTicks + 1 is one tick too far, and 0xD800 is half of a surrogate pair. In the last case
  // MonsterStats has two members in one object and one in the other, which cannot work when a
  // later object refers back to the layout written for the first.
  const Case cases[] = {
      {"string in an int", one(MemberType::Primitive(PrimitiveType::Int32), Value::Of("5")),
       "Record.field: expected Int32, found String"},
      {"int16 in an int", one(MemberType::Primitive(PrimitiveType::Int32), Value::Of(int16_t{5})),
       "Record.field: expected Int32, found Int16"},
      {"null in an int", one(MemberType::Primitive(PrimitiveType::Int32), Value()),
       "expected Int32, found null"},
      {"object in a string", one(MemberType::String(), Stats(1, 1)),
       "expected String, found object of MonsterStats"},
      {"string in a record", one(MemberType::Class("MonsterStats", "Lib"), Value::Of("x")),
       "expected class MonsterStats"},
      {"strings in an int array",
       one(MemberType::PrimitiveArray(PrimitiveType::Int32), Array::Make(MemberType::String(), {})),
       "expected Int32[]"},
      {"null in an int array",
       ObjectBuilder("R")
           .Add("a", Array::Make(MemberType::Primitive(PrimitiveType::Int32), {Value()}))
           .Build(),
       "expected Int32, found null"},
      {"not UTF-8", one(MemberType::String(), Value::Of("\xff")),
       "Record.field: string is not UTF-8"},
      {"bad decimal", one(MemberType::Primitive(PrimitiveType::Decimal), Value::Of(Decimal{"1,5"})),
       "not a decimal"},
      {"date past the end of time",
       one(MemberType::Primitive(PrimitiveType::DateTime),
           Value::Of(DateTime{DateTime::kMaxTicks + 1})),
       "DateTime ticks out of range"},
      {"surrogate char",
       one(MemberType::Primitive(PrimitiveType::Char), Value::Of(char32_t{0xD800})), "not a Char"},
      {"a number as the root", Value::Of(5), "the root must be an object, an array or a string"},
      {"null as the root", Value(), "the root must be"},
      {"two layouts of one class",
       ObjectBuilder("Pair")
           .Add("a", Stats(1, 1))
           .Add("b", ObjectBuilder("MonsterStats").Add("health", 1).Build())
           .Build(),
       "class MonsterStats is written with two different member lists"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto bytes = Writer::Write(c.root);
    ASSERT_FALSE(bytes.ok());
    // The reason is searched for inside the message, so an entry may give only the part that
    // matters to it.
    EXPECT_NE(bytes.error().find(c.reason), std::string::npos) << bytes.error();
  }
}

TEST(WriterTest, AStringRootIsAStreamOfOneString) {
  // A string may stand as the root by itself, whereas a number or null is refused, as the table
  // above shows.
  const auto bytes = Writer::Write(Value::Of("just text"));
  ASSERT_TRUE(bytes.ok());
  const auto read = Reader::Read(*bytes);
  ASSERT_TRUE(read.ok()) << read.error();
  // Stops the test before the pointer is dereferenced if the root came back as something else.
  ASSERT_NE(read->AsString(), nullptr);
  EXPECT_EQ(*read->AsString(), "just text");
}

// Members declared Object carry their own type: a boxed primitive, a string, a record.
TEST(WriterTest, ObjectMembersKeepTheTypeOfWhatTheyHold) {
  // The mixed array puts a double, a uint64_t and a null side by side, so the type has to travel
  // with each element and not with the array. The same Object declaration covers a number, a
  // string, a null and a record among the members.
  const Value root =
      ObjectBuilder("Boxes")
          .Add("number", MemberType::Object(), Value::Of(7))
          .Add("text", MemberType::Object(), Value::Of(""))
          .Add("nothing", MemberType::Object(), Value())
          .Add("record", MemberType::Object(), Stats(3, 4))
          .Add("mixed",
               Array::Make(MemberType::Object(), {Value::Of(2.5), Value::Of(uint64_t{9}), Value()}))
          .Build();
  const auto bytes = Writer::Write(root);
  ASSERT_TRUE(bytes.ok()) << bytes.error();
  const auto read = Reader::Read(*bytes);
  ASSERT_TRUE(read.ok()) << read.error();
  EXPECT_TRUE(*read == root);
}

}  // namespace
}  // namespace engine::nrbf
