#pragma once
// Object: the identity shared by scene objects and components, and Ref<T>, the weak handle
// through which everything else refers to them. A Ref reads null as soon as its target is
// destroyed ("missing or destroyed" is simply `!ref`), even while the memory is still held.
#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace platform {

class Object {
 public:
  Object() : alive_(std::make_shared<char>(0)) {}
  // A copy is a new object: it never shares the identity of the original.
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() = default;

  bool IsAlive() const { return alive_ != nullptr; }
  std::weak_ptr<const void> AliveToken() const { return alive_; }

 protected:
  // Every Ref to this object reads null from here on.
  void MarkDestroyed() { alive_.reset(); }

 private:
  std::shared_ptr<char> alive_;
};

template <class T> class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) alive_ = target->AliveToken();
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return alive_.expired() ? nullptr : target_; }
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
  std::weak_ptr<const void> alive_;
};

}  // namespace platform
