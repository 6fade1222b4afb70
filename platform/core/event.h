#pragma once
// Event<Args...>: an authored event. The content adds listeners when it wires a scene; raising
// calls them in the order they were added. An event without listeners does nothing. Listeners
// added while the event is being raised run from the next raise on.
#include <functional>
#include <vector>

namespace platform {

template <class... Args> class Event {
 public:
  using Listener = std::function<void(Args...)>;

  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t ListenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    const std::vector<Listener> snapshot = listeners_;  // listeners may add listeners
    for (const Listener& listener : snapshot) listener(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace platform
