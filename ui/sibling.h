#pragma once
// FindSibling: a component on the same scene object, kept once found. A missing one is looked up
// again at the next call, so a widget works once its sibling has been added.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace clackworks {

template <class T> T* FindSibling(platform::Ref<T>& cache, const platform::Component& self) {
  if (!cache) cache = self.GetComponent<T>();
  return cache.get();
}

}  // namespace clackworks
