#pragma once
// Component types by number. Every class gets a small integer id the first time it is asked
// about; a component remembers the id of its own (most derived) class. Whether a component of
// class K is also a T (and where its T part sits) is worked out once per pair with dynamic_cast
// and then read from a table, so looking components up by type costs an index, not a cast.
//
// The table also learns which classes leave a frame step (Update, LateUpdate) empty: the base
// steps report it the first time they run, and the world stops calling them for that class.
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace platform {

class Component;

using TypeId = std::uint32_t;
inline constexpr TypeId kNoTypeId = UINT32_MAX;

namespace component_types {

TypeId NextQueryId();
// The id of a component's own class, learned from its dynamic type.
TypeId ConcreteIdOf(const std::type_info& type);
// The same for a class known where the component is made, looked up once.
template <class K> TypeId ConcreteIdOf() {
  static const TypeId id = ConcreteIdOf(typeid(K));
  return id;
}

// What the table knows about "a component of concrete class K is a T".
inline constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN;
inline constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN + 1;
namespace detail {
// Each concrete class's row of offsets, by query id (rows of every concrete id handed out).
inline constinit std::vector<std::ptrdiff_t>* offsetRows = nullptr;
std::ptrdiff_t& GrowRow(TypeId concrete, TypeId query);
}  // namespace detail

// The byte offset from the Component part to the T part, kNotA, or kUnknown. Read on every
// typed lookup, so the common case is inline.
inline std::ptrdiff_t& Offset(TypeId concrete, TypeId query) {
  std::vector<std::ptrdiff_t>& row = detail::offsetRows[concrete];
  return query < row.size() ? row[query] : detail::GrowRow(concrete, query);
}

enum class Step : std::uint8_t { Update, LateUpdate };
void MarkStepEmpty(TypeId concrete, Step step);
bool StepIsEmpty(TypeId concrete, Step step);
// How many (class, step) pairs have been marked empty so far.
std::uint64_t EmptyStepMarks();

}  // namespace component_types

// The id of T as a type asked about (any class: a component class or a handler interface).
template <class T> TypeId QueryIdOf() {
  static const TypeId id = component_types::NextQueryId();
  return id;
}

}  // namespace platform
