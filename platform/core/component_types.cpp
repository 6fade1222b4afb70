/*
 * Holds one table for the whole program that numbers classes and records, for each concrete class,
 * its known cast offsets and the frame steps it leaves empty. A concrete id indexes both vectors,
 * so ConcreteIdOf has to register a class before its offsets or step bits are touched.
 */
#include "platform/core/component_types.h"

#include <typeindex>
#include <unordered_map>

namespace platform::component_types {
namespace {

// Facts about the program's classes, the same for every world; kept for the whole run.
struct Table {
  TypeId queries = 0;
  std::unordered_map<std::type_index, TypeId> concreteIds;
  std::vector<std::vector<std::ptrdiff_t>> offsets;  // [concrete][query]
  std::vector<std::uint8_t> emptySteps;              // [concrete]: a bit per Step
  std::uint64_t emptyMarks = 0;
};

Table& table() {
  static Table instance;
  return instance;
}

std::uint8_t Bit(Step step) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(step)); }

}  // namespace

TypeId NextQueryId() { return table().queries++; }

TypeId ConcreteIdOf(const std::type_info& type) {
  Table& t = table();
  auto [it, added] = t.concreteIds.try_emplace(std::type_index(type), static_cast<TypeId>(t.offsets.size()));
  if (added) {
    t.offsets.emplace_back();
    // Adding a row can move the outer vector's storage, so the pointer that the inline Offset
    // reads is refreshed here.
    detail::offsetRows = t.offsets.data();
    t.emptySteps.push_back(0);
  }
  return it->second;
}

std::ptrdiff_t& detail::GrowRow(TypeId concrete, TypeId query) {
  std::vector<std::ptrdiff_t>& row = table().offsets[concrete];
  // Rows grow only when asked: a row of 3 entries asked for query 5 becomes 6 long, with entries 3
  // to 5 at kUnknown.
  row.resize(query + 1, kUnknown);
  return row[query];
}

void MarkStepEmpty(TypeId concrete, Step step) {
  if (concrete == kNoTypeId || StepIsEmpty(concrete, step)) return;
  table().emptySteps[concrete] |= Bit(step);
  ++table().emptyMarks;
}
bool StepIsEmpty(TypeId concrete, Step step) {
  return concrete != kNoTypeId && (table().emptySteps[concrete] & Bit(step)) != 0;
}

std::uint64_t EmptyStepMarks() { return table().emptyMarks; }

}  // namespace platform::component_types
