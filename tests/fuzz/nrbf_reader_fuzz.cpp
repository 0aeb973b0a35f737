// libFuzzer target for the save-format reader: no input may crash it, hang it or leak, and
// whatever it accepts must write back and read again to the same tree.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "engine/storage/nrbf/Reader.h"
#include "engine/storage/nrbf/Writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace engine::nrbf;
  const auto root = Reader::Read(std::span<const uint8_t>(data, size));
  if (!root.ok()) return 0;
  // The writer may refuse what no writer of ours would make (a class without a name, two
  // layouts under one class name); what it writes must read back the same.
  const auto bytes = Writer::Write(*root);
  if (!bytes.ok()) return 0;
  const auto again = Reader::Read(*bytes);
  if (!again.ok() || !(*again == *root)) std::abort();
  return 0;
}
