#pragma once
// Object: the identity shared by scene objects and components, and Ref<T>, the weak handle
// through which everything else refers to them. A Ref reads null as soon as its target is
// destroyed ("missing or destroyed" is simply `!ref`), even while the memory is still held.
//
// Every object holds a slot in one table of generations; destroying it moves the slot's
// generation on, and a Ref keeps the slot and the generation it saw. So reading a Ref looks at
// one number in a compact table, not at the target or a block of its own.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>

#include "platform/core/object_memory.h"

namespace platform {

namespace object_slots {
// The table outlives every object: it is never freed, and it needs no construction.
struct Table {
  std::uint32_t* generations = nullptr;
  std::uint32_t* free = nullptr;  // slots given back, to hand out again
  std::size_t size = 0, capacity = 0, freeCount = 0;
};
inline constinit Table table{};

std::uint32_t Take();
// The slot's generation moves on (every Ref to its object reads null) and it is free again.
void Release(std::uint32_t slot);
inline std::uint32_t Generation(std::uint32_t slot) { return table.generations[slot]; }
}  // namespace object_slots

class Object {
 public:
  Object() : slot_(object_slots::Take()) {}
  // The memory comes from and goes back to the store of object memory (object_memory.h).
  static void* operator new(std::size_t size) { return object_memory::Take(size); }
  static void operator delete(void* block, std::size_t size) { object_memory::Give(block, size); }
  static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
  // The size goes unused: clang declares the sized global form only under -fsized-deallocation.
  static void operator delete(void* block, std::size_t, std::align_val_t align) {
    ::operator delete(block, align);
  }
  // A copy is a new object: it never shares the identity of the original.
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() {
    if (alive_) object_slots::Release(slot_);
  }

  bool IsAlive() const { return alive_; }

 protected:
  // Every Ref to this object reads null from here on.
  void MarkDestroyed() {
    if (!alive_) return;
    alive_ = false;
    object_slots::Release(slot_);
  }

 private:
  template <class T> friend class Ref;
  std::uint32_t slot_;
  bool alive_ = true;
};

template <class T> class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target && target->IsAlive()) {
      target_ = target;
      slot_ = target->Object::slot_;
      generation_ = object_slots::Generation(slot_);
    }
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return target_ && object_slots::Generation(slot_) == generation_ ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    T* target = get();
    assert(target && "Ref used after its target was destroyed");
    return target;
  }
  T& operator*() const { return *operator->(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
  void reset() { *this = Ref(); }

 private:
  T* target_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace platform
