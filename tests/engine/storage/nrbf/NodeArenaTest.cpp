#include "engine/storage/nrbf/NodeArena.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/nrbf/ClassInfo.h"
#include "engine/storage/nrbf/Object.h"
#include "engine/storage/nrbf/SystemTypes.h"
#include "engine/storage/nrbf/Writer.h"

namespace engine::nrbf {
namespace {

const MemberType kInt32 = MemberType::Primitive(PrimitiveType::Int32);

// A record with a text too long to sit inside its string, and a list of such records.
const std::shared_ptr<const ClassInfo>& StatsClass() {
  static const auto info =
      MakeClass("MonsterStats", {{"health", kInt32}, {"name", MemberType::String()}});
  return info;
}

Value Stats(int32_t health) {
  return Object::Make(StatsClass(), {Value::Of(health), Value::Of("a name past fifteen letters")});
}

Value StatsList(int count, const Value& shared) {
  std::vector<Value> items;
  for (int i = 0; i < count; ++i) items.push_back(i % 3 ? Stats(i) : shared);
  return MakeList(MemberType::Class("MonsterStats", std::string(kGameLibrary)), std::move(items));
}

// Values made in a scope come from its arena: they must live on after it as any value does,
// shared with values of the heap and of other scopes, whichever of them goes first.
TEST(NodeArenaTest, ValuesMadeInAScopeLiveOnAfterItAndMixWithOthers) {
  const Value fromHeap = Stats(40);
  const std::vector<uint8_t> expected = Writer::Write(StatsList(200, fromHeap)).value();

  Value kept;
  Value fromInner;
  {
    // Far too small for what is made in it: the arena grows by blocks.
    const NodeArena::Scope scope(64);
    {
      const NodeArena::Scope inner(64);
      fromInner = Stats(40);
    }
    // The list of the arena holds a record of the heap.
    kept = StatsList(200, fromHeap);
  }
  {
    // A record of a scope that ended before the one around it.
    EXPECT_EQ(fromInner, fromHeap);
  }
  EXPECT_EQ(Writer::Write(kept).value(), expected);

  // The arena's nodes go in any order: first the list, then what it shared.
  const Value heapHolder = MakeList(MemberType::Class("MonsterStats", std::string(kGameLibrary)),
                                    {kept.AsObject()->values()[0].AsArray()->elements()[1]});
  kept = Value();
  ASSERT_EQ(ListItems(heapHolder).value().size(), 1u);
  EXPECT_EQ(ListItems(heapHolder).value()[0], Stats(1));
}

}  // namespace
}  // namespace engine::nrbf
