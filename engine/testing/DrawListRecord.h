#pragma once

#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine::testing {

// Every value of a draw list as text, one line an item after a line for the list itself, each
// number written with all its bits: two lists whose records are equal are the same to the last
// bit (texts by the layout they show, as the backends draw them).
std::vector<std::string> RecordDrawList(const DrawList& list);
// Where two records first differ, told as the line number and both lines; empty when equal.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b);

}  // namespace engine::testing
