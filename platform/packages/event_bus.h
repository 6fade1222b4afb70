#pragma once
// EventBus: string-named events with one data slot per name.
//
// Subscribe appends a handler (no duplicate check); Raise runs the name's handlers at once, in
// subscription order, on the caller's thread. A handler subscribed while its name is being raised
// runs from the next raise on; raising from inside a handler is safe. A name nobody subscribed to
// raises nothing. SetData replaces the name's single data slot; the typed readers give a fallback
// (false, 0, 0.0f, "", zero vector) when the slot is empty or holds another type.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/packages/value.h"

namespace platform {

class EventBus {
 public:
  using Handler = std::function<void()>;

  // `handlerId` is kept with the handler for Unsubscribe; the game passes "".
  void Subscribe(std::string_view name, Handler handler, std::string_view handlerId = {});
  // Removes every handler of `name` subscribed with `handlerId`; they stop running at once, also
  // inside a raise in progress.
  void Unsubscribe(std::string_view name, std::string_view handlerId);
  void Raise(std::string_view name);
  std::size_t HandlerCount(std::string_view name) const;

  void SetData(std::string_view name, Value value);
  const Value& Data(std::string_view name) const;
  bool GetDataBool(std::string_view name) const { return ValueOr(Data(name), false); }
  int32_t GetDataInt(std::string_view name) const { return ValueOr<int32_t>(Data(name), 0); }
  float GetDataFloat(std::string_view name) const { return ValueOr(Data(name), 0.0f); }
  std::string GetDataString(std::string_view name) const { return ValueOr<std::string>(Data(name), {}); }
  glm::vec2 GetDataVector2(std::string_view name) const { return ValueOr(Data(name), glm::vec2(0.0f)); }

 private:
  struct Subscription {
    Handler handler;
    std::string id;
    // Set by Unsubscribe; the entry itself goes once no raise of its name is running, so a
    // handler that unsubscribes itself is never destroyed while it runs.
    bool removed = false;
  };
  struct Channel {
    // A deque keeps each handler in place while later subscriptions are appended mid-raise.
    std::deque<Subscription> subscriptions;
    Value data;
    int raiseDepth = 0;
    bool hasRemoved = false;
  };
  // Lets lookups take a string_view without building a std::string.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };

  Channel& ChannelFor(std::string_view name);
  const Channel* FindChannel(std::string_view name) const;
  static void DropRemoved(Channel& channel);

  // Unordered-map nodes stay put when other names are added, so a raise may hold a Channel&.
  std::unordered_map<std::string, Channel, NameHash, std::equal_to<>> channels_;
};

}  // namespace platform
