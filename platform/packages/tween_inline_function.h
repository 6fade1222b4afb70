#pragma once
// InlineFunction<R(Args...), Bytes>: a move-only callable kept inside the object itself, never
// on the heap. A callable larger than Bytes (or over-aligned, or with a throwing move) is a
// compile error, so storing one can never allocate. Empty when default-made, made from nullptr
// or from a null function pointer; calling an empty one is a bug (asserted).
#include <cassert>
#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace platform {

template <class Signature, std::size_t Bytes> class InlineFunction;

// A callable that an InlineFunction `Self` of result R and arguments Args can be made from: any
// callable of that signature other than another `Self`.
template <class F, class Self, class R, class... Args>
concept InlineFunctionTarget =
    !std::is_same_v<std::remove_cvref_t<F>, Self> && std::is_invocable_r_v<R, std::decay_t<F>&, Args...>;

template <class R, class... Args, std::size_t Bytes> class InlineFunction<R(Args...), Bytes> {
 public:
  static constexpr std::size_t kCapacity = Bytes;

  InlineFunction() noexcept = default;
  InlineFunction(std::nullptr_t) noexcept {}

  template <InlineFunctionTarget<InlineFunction, R, Args...> F>
  InlineFunction(F&& f) {  // implicit, like std::function
    using Fn = std::decay_t<F>;
    static_assert(sizeof(Fn) <= Bytes,
                  "callable too large for InlineFunction: capture less (a pointer, an index)");
    static_assert(alignof(Fn) <= alignof(std::max_align_t), "over-aligned callable");
    static_assert(std::is_nothrow_move_constructible_v<Fn>, "callable must be nothrow-movable");
    if constexpr (std::is_pointer_v<Fn> || std::is_member_pointer_v<Fn>) {
      if (f == nullptr) return;
    }
    ::new (static_cast<void*>(storage_)) Fn(std::forward<F>(f));
    ops_ = &kOps<Fn>;
  }

  InlineFunction(InlineFunction&& other) noexcept { MoveFrom(other); }
  InlineFunction& operator=(InlineFunction&& other) noexcept {
    if (this != &other) {
      reset();
      MoveFrom(other);
    }
    return *this;
  }
  InlineFunction(const InlineFunction&) = delete;
  InlineFunction& operator=(const InlineFunction&) = delete;
  ~InlineFunction() { reset(); }

  void reset() noexcept {
    if (ops_) {
      const Ops* ops = ops_;
      ops_ = nullptr;
      ops->destroy(storage_);
    }
  }
  explicit operator bool() const noexcept { return ops_ != nullptr; }

  R operator()(Args... args) {
    assert(ops_ && "empty InlineFunction called");
    return ops_->invoke(storage_, std::forward<Args>(args)...);
  }

 private:
  // The arguments pass as the signature gives them (a float or a pointer in a register), not as
  // references to them.
  struct Ops {
    R (*invoke)(void*, Args...);
    void (*move)(void* from, void* to) noexcept;  // move-constructs at `to`, destroys `from`
    void (*destroy)(void*) noexcept;
  };

  template <class Fn>
  static constexpr Ops kOps = {
      [](void* self, Args... args) -> R {
        return std::invoke(*static_cast<Fn*>(self), std::forward<Args>(args)...);
      },
      [](void* from, void* to) noexcept {
        ::new (to) Fn(std::move(*static_cast<Fn*>(from)));
        static_cast<Fn*>(from)->~Fn();
      },
      [](void* self) noexcept { static_cast<Fn*>(self)->~Fn(); },
  };

  void MoveFrom(InlineFunction& other) noexcept {
    if (other.ops_) {
      other.ops_->move(other.storage_, storage_);
      ops_ = other.ops_;
      other.ops_ = nullptr;
    }
  }

  alignas(std::max_align_t) unsigned char storage_[Bytes];
  const Ops* ops_ = nullptr;
};

}  // namespace platform
