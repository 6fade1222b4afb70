#pragma once
// ObjectPool<T>: a generic pool of reusable objects (T is usually a handle or pointer) driven by
// four callbacks.
//
//   Get():      takes the idle object released last (last in, first out), or makes one with
//               `create` when none is idle; then calls `onGet` and returns it.
//   Release(x): ignored when x is already idle (it is kept once). Otherwise calls `onRelease`,
//               then keeps x idle if fewer than `maxSize` are idle, else calls `onDestroy` on it.
//   Clear():    calls `onDestroy` on every idle object and forgets them.
//
// A pool without `create`, or with `maxSize` below 1, is a setup error: it is logged, Get()
// then returns T{} and `maxSize` counts as 1. The destructor calls no callbacks, so a pool may
// outlive what its callbacks touch; call Clear() first to hand idle objects back.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"

namespace platform {

template <class T> class ObjectPool {
 public:
  using Create = std::function<T()>;
  using Action = std::function<void(const T&)>;

  explicit ObjectPool(Create create, Action onGet = {}, Action onRelease = {}, Action onDestroy = {},
                      int defaultCapacity = 10, int maxSize = 10000)
      : create_(std::move(create)),
        onGet_(std::move(onGet)),
        onRelease_(std::move(onRelease)),
        onDestroy_(std::move(onDestroy)),
        maxSize_(maxSize) {
    if (!create_) Log::Error("object pool: made without a create callback; Get() gives empty objects");
    if (maxSize_ < 1) {
      Log::Error("object pool: maximum idle count " + std::to_string(maxSize) + " is below 1; using 1");
      maxSize_ = 1;
    }
    idle_.reserve(static_cast<std::size_t>(std::clamp(defaultCapacity, 0, maxSize_)));
  }
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  T Get() {
    T item{};
    if (!idle_.empty()) {
      item = std::move(idle_.back());
      idle_.pop_back();
    } else if (create_) {
      item = create_();
      ++countAll_;
    } else {
      return item;
    }
    if (onGet_) onGet_(item);
    return item;
  }

  void Release(const T& item) {
    if (std::find(idle_.begin(), idle_.end(), item) != idle_.end()) return;
    if (onRelease_) onRelease_(item);
    if (static_cast<int>(idle_.size()) < maxSize_) {
      idle_.push_back(item);
    } else {
      --countAll_;
      if (onDestroy_) onDestroy_(item);
    }
  }

  void Clear() {
    std::vector<T> idle = std::move(idle_);
    idle_.clear();
    countAll_ -= static_cast<int>(idle.size());
    if (onDestroy_) {
      for (const T& item : idle) onDestroy_(item);
    }
  }

  // Objects made by the pool and not destroyed by it, idle or out.
  int CountAll() const { return countAll_; }
  int CountActive() const { return std::max(0, countAll_ - CountInactive()); }
  int CountInactive() const { return static_cast<int>(idle_.size()); }
  int MaxSize() const { return maxSize_; }
  // Room for `count` idle objects (at most MaxSize()), so releasing that many never allocates.
  void Reserve(int count) { idle_.reserve(static_cast<std::size_t>(std::clamp(count, 0, maxSize_))); }

 private:
  Create create_;
  Action onGet_;
  Action onRelease_;
  Action onDestroy_;
  int maxSize_;
  int countAll_ = 0;
  std::vector<T> idle_;
};

}  // namespace platform
