/*
 * Hands out slots of the generation table, reusing the last one released before extending the
 * table.
 */
#include "platform/core/object.h"

#include <algorithm>

namespace platform::object_slots {
namespace {

// Grows an array made with new[], keeping its values.
std::uint32_t* Grow(std::uint32_t* values, std::size_t size, std::size_t capacity) {
  auto* grown = new std::uint32_t[capacity];
  std::copy(values, values + size, grown);
  delete[] values;
  return grown;
}

}  // namespace

std::uint32_t Take() {
  if (table.freeCount > 0) return table.free[--table.freeCount];
  if (table.size == table.capacity) {
    const std::size_t capacity = std::max<std::size_t>(1024, table.capacity * 2);
    // Both arrays get the same capacity, so Release can push unchecked even when every slot is
    // free.
    table.generations = Grow(table.generations, table.size, capacity);
    table.free = Grow(table.free, table.freeCount, capacity);
    table.capacity = capacity;
  }
  table.generations[table.size] = 0;
  return static_cast<std::uint32_t>(table.size++);
}

void Release(std::uint32_t slot) {
  // Take leaves a reused slot's count alone: a Ref that saw 0 stays null while the next holder
  // runs at 1.
  ++table.generations[slot];
  table.free[table.freeCount++] = slot;
}

}  // namespace platform::object_slots
