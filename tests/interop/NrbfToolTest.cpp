// The ashcrondel-nrbf tool on its own: decode then encode gives back the stream, bad input
// gets one line and exit status 1.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/PersistentFiles.h"
#include "engine/storage/nrbf/Array.h"
#include "engine/storage/nrbf/ObjectBuilder.h"
#include "engine/storage/nrbf/Reader.h"
#include "engine/storage/nrbf/SystemTypes.h"
#include "engine/storage/nrbf/Writer.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/interop/Command.h"

namespace {

namespace nrbf = engine::nrbf;

// This suite needs the tool but not Mono, so it stands on ::testing::Test directly and is not
// skipped where Mono is absent. GoogleTest builds a new fixture object for each test, which gives
// each one its own folder_.
class NrbfToolTest : public ::testing::Test {
 protected:
  int Tool(const std::string& arguments, std::string* output = nullptr) {
    // The answer is the tool's exit status, or -1 if it did not exit normally. Its standard error
    // lands in `output` together with its standard output.
    return interop::RunCommand(std::string(ASHCRONDEL_NRBF_TOOL) + " " + arguments, output);
  }
  std::string File(const std::string& name) const { return folder_.File(name); }
  void WriteText(const std::string& name, const std::string& text) {
    ASSERT_TRUE(engine::Files::WriteAllText(File(name), text).ok());
  }

  engine::testing_storage::TempFolder folder_;
};

// Every kind of value the format has, including the awkward ones.
nrbf::Value Everything() {
  // Built once and added twice below, as "first" and "again", so that the stream holds two
  // references to one object and not two equal copies.
  const nrbf::Value shared =
      nrbf::ObjectBuilder("MonsterStats").Add("health", 1).Add("damage", 2).Build();
  // The integers sit at the ends of their ranges, and the lowest int64 is written as a subtraction
  // because its magnitude does not fit the literal. The floating-point values are those that text
  // handles badly: 1e-45f is the smallest positive float, -0.0 must keep its sign, 0.1 + 0.2 needs
  // 17 digits (0.30000000000000004), and NaN and infinity have no JSON number.
  return nrbf::ObjectBuilder("Everything")
      .Add("flag", true)
      .Add("octet", uint8_t{255})
      .Add("signedOctet", int8_t{-128})
      .Add("small", int16_t{-32768})
      .Add("smallUnsigned", uint16_t{65535})
      .Add("number", int32_t{-7})
      .Add("unsignedNumber", uint32_t{4294967295u})
      .Add("big", int64_t{-9223372036854775807LL - 1})
      .Add("bigUnsigned", uint64_t{18446744073709551615ULL})
      .Add("single", 0.18f)
      .Add("tiny", 1e-45f)
      .Add("negativeZero", -0.0)
      .Add("notANumber", std::numeric_limits<double>::quiet_NaN())
      .Add("infinite", -std::numeric_limits<float>::infinity())
      .Add("precise", 0.1 + 0.2)
      .Add("letter", char32_t{U'強'})
      .Add("money", nrbf::Decimal{"-79228162514264337593543950335"})
      .Add("span", nrbf::TimeSpan{-1})
      .Add("when", nrbf::DateTime{nrbf::DateTime::kMaxTicks, nrbf::DateTimeKind::LocalAmbiguousDst})
      .Add("text", "Zoë \"the bold\"\n")
      .Add("empty", "")
      .Add("nothing", std::optional<std::string>())
      .Add("kind", nrbf::MakeEnum("ChallengeType", 202))
      .Add("first", shared)
      .Add("again", shared)
      .Add("missing", nrbf::MemberType::Class("MonsterStats", std::string(nrbf::kGameLibrary)),
           nrbf::Value())
      .Add("boxed", nrbf::MemberType::Object(), nrbf::Value::Of(uint16_t{7}))
      .Add("rooms", std::vector<int32_t>{5, 10, 15, 20, 25})
      .Add("names", std::vector<std::string>{"a", "", "b"})
      .Add("objects",
           nrbf::Array::Make(nrbf::MemberType::Object(),
                             {nrbf::Value::Of(1.5), nrbf::Value(), nrbf::Value::Of("s")}))
      .Add("extras",
           nrbf::MakeEmptyDictionary(nrbf::MemberType::Primitive(nrbf::PrimitiveType::Int32),
                                     nrbf::MemberType::String()))
      .Build();
}

TEST_F(NrbfToolTest, DecodeThenEncodeGivesBackTheSameStream) {
  // The stream is made by our writer and kept in memory as the reference for the last comparison.
  const auto bytes = nrbf::Writer::Write(Everything());
  ASSERT_TRUE(bytes.ok()) << bytes.error();
  ASSERT_TRUE(engine::Files::WriteAllBytes(File("in.bin"), *bytes).ok());

  std::string output;
  // The decoded text goes to a file through the shell, which also tests that what the tool prints
  // can be fed back to it as it stands.
  ASSERT_EQ(Tool("decode " + File("in.bin") + " > " + File("in.json"), &output), 0) << output;
  ASSERT_EQ(Tool("encode " + File("in.json") + " " + File("out.bin"), &output), 0) << output;
  const auto again = engine::Files::ReadAllBytes(File("out.bin"));
  ASSERT_TRUE(again.ok());
  // Bytes are compared instead of decoded values. That also settles NaN, which is unequal to
  // itself as a number, and the sharing between "first" and "again".
  EXPECT_EQ(*again, *bytes);
}

TEST_F(NrbfToolTest, DecodeShowsClassesMembersAndValues) {
  const auto bytes = nrbf::Writer::Write(Everything());
  ASSERT_TRUE(engine::Files::WriteAllBytes(File("in.bin"), *bytes).ok());
  std::string json;
  ASSERT_EQ(Tool("decode " + File("in.bin"), &json), 0) << json;
  // Each fragment stands for one rule of the JSON: "ref" for the object met a second time,
  // "primitive" for the boxed UInt16, and null and "" kept apart. 0.18 has to appear with a
  // float's short digits, not widened to a double.
  for (const char* expected :
       {R"("class": "Everything")", R"("name": "rooms")", R"("kind": "LocalAmbiguousDst")",
        R"("text": "9999-12-31T23:59:59.9999999")", R"("value": 0.18)", R"("value": "NaN")",
        R"("ref": 1)", R"("primitive": "UInt16")", R"("value": null)", R"("value": "")"}) {
    EXPECT_NE(json.find(expected), std::string::npos) << expected;
  }
}

TEST_F(NrbfToolTest, EncodesHandWrittenJson) {
  // The JSON names no object id, so one is not needed for an object that nothing else refers to.
  WriteText(
      "stats.json",
      R"({"root": {"class": "MonsterStats", "library": "Ashcrondel, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null",
      "members": [{"name": "health", "type": "Int32", "value": 40},
                  {"name": "damage", "type": "Int32", "value": 9}]}})");
  std::string output;
  ASSERT_EQ(Tool("encode " + File("stats.json") + " " + File("stats.bin"), &output), 0) << output;
  const auto bytes = engine::Files::ReadAllBytes(File("stats.bin"));
  ASSERT_TRUE(bytes.ok());
  const auto root = nrbf::Reader::Read(*bytes);
  ASSERT_TRUE(root.ok()) << root.error();
  // The expected tree comes from ObjectBuilder, so the text and the code have to describe the same
  // record, down to member order.
  EXPECT_TRUE(*root ==
              nrbf::ObjectBuilder("MonsterStats").Add("health", 40).Add("damage", 9).Build());
}

TEST_F(NrbfToolTest, BadInputGetsOneLineAndStatusOne) {
  WriteText("garbage.bin", "not a stream at all");
  WriteText("broken.json", "{\"root\": ");
  // The JSON here is well formed and the fault lies in the type name, so the message has to point
  // at a place inside the document.
  WriteText("type.json",
            R"({"root": {"class": "C", "members": [{"name": "x", "type": "Int33", "value": 1}]}})");
  // 256 is one past the largest Byte, 255.
  WriteText(
      "range.json",
      R"({"root": {"class": "C", "members": [{"name": "x", "type": "Byte", "value": 256}]}})");
  // The value names its own primitive type, Int32, which contradicts the String that the member
  // declares.
  WriteText(
      "mismatch.json",
      R"({"root": {"class": "C", "members": [{"name": "x", "type": "String", "value": {"primitive": "Int32", "value": 1}}]}})");
  // The object has id 1 and its single member refers to id 1, so it contains itself.
  WriteText(
      "cycle.json",
      R"({"root": {"class": "C", "id": 1, "members": [{"name": "self", "type": "Object", "value": {"ref": 1}}]}})");
  WriteText("null.json", R"({"root": null})");
  // `reason` is a fragment that the message must contain, not the whole message.
  struct Case {
    std::string arguments;
    const char* reason;
  };
  const Case cases[] = {
      {"", "expected \"decode FILE\""},
      {"decode", "expected \"decode FILE\""},
      {"decode " + File("absent.bin"), "No such file or directory"},
      {"decode " + File("garbage.bin"), "not a stream"},
      {"encode " + File("broken.json") + " " + File("out.bin"), "parse error"},
      {"encode " + File("type.json") + " " + File("out.bin"),
       "root.members[0].type: unknown type \"Int33\""},
      {"encode " + File("range.json") + " " + File("out.bin"),
       "root.members[0].x: number out of range"},
      {"encode " + File("mismatch.json") + " " + File("out.bin"),
       "C.x: expected String, found Int32"},
      {"encode " + File("cycle.json") + " " + File("out.bin"), "a cycle"},
      {"encode " + File("null.json") + " " + File("out.bin"),
       "root: must be an object, an array or a string"},
  };
  for (const Case& c : cases) {
    // Names the arguments in a failure, since the checks below are the same lines for each case.
    SCOPED_TRACE(c.arguments);
    std::string output;
    EXPECT_EQ(Tool(c.arguments, &output), 1);
    EXPECT_NE(output.find(c.reason), std::string::npos) << output;
    // The first newline must be the last character, which means exactly one line. With no output
    // at all both sides would be npos and agree, so it is the check for the reason above that
    // rules out silence.
    EXPECT_EQ(output.find('\n'), output.size() - 1) << output;
  }
  // The encode cases share this output name, so one check at the end shows that none of them left
  // a file behind.
  EXPECT_FALSE(engine::Files::Exists(File("out.bin")));
}

TEST_F(NrbfToolTest, HelpDocumentsTheJsonShape) {
  std::string help;
  // Asking for help counts as success, unlike calling the tool with no arguments, which gives
  // status 1.
  ASSERT_EQ(Tool("--help", &help), 0);
  for (const char* word :
       {"decode FILE", "encode JSON_FILE OUT", "\"root\"", "\"members\"", "\"elementType\"",
        "\"ref\"", "\"valueType\"", "\"systemClass\"", "DateTime", "value__"}) {
    EXPECT_NE(help.find(word), std::string::npos) << word;
  }
}

}  // namespace
