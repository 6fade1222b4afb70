#pragma once
// Scratch lists that keep their storage between uses, for steps that may run inside themselves
// (destroying a tree can destroy another from OnDestroy): each nested use takes the next list.
//
//   auto tree = treeScratch_.Take();   // an empty list, valid until `tree` goes out of scope
//   tree->push_back(&root);
#include <cstddef>
#include <deque>
#include <vector>

namespace platform {

template <class T> class ScratchStack {
 public:
  class Lease {
   public:
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    ~Lease() { --stack_->depth_; }
    std::vector<T>& operator*() const { return *list_; }
    std::vector<T>* operator->() const { return list_; }

   private:
    friend class ScratchStack;
    Lease(ScratchStack& stack, std::vector<T>& list) : stack_(&stack), list_(&list) {}
    ScratchStack* stack_;
    std::vector<T>* list_;
  };

  Lease Take() {
    if (depth_ == lists_.size()) lists_.emplace_back();
    std::vector<T>& list = lists_[depth_++];
    list.clear();
    return Lease(*this, list);
  }

 private:
  std::deque<std::vector<T>> lists_;  // a deque: lists stay put as more are added
  std::size_t depth_ = 0;
};

}  // namespace platform
