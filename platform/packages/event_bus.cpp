/*
 * Keeps one channel per name with its handlers and data slot. Subscribing and setting data create
 * the channel when the name is new; raising, counting and reading just look it up. While a raise
 * runs, its depth counter makes Unsubscribe mark entries without erasing them, and the outermost
 * raise erases the marked ones when it ends.
 */
#include "platform/packages/event_bus.h"

#include <algorithm>
#include <utility>

namespace platform {

EventBus::Channel& EventBus::ChannelFor(std::string_view name) {
  auto found = channels_.find(name);
  if (found != channels_.end()) return found->second;
  return channels_.emplace(std::string(name), Channel{}).first->second;
}

const EventBus::Channel* EventBus::FindChannel(std::string_view name) const {
  auto found = channels_.find(name);
  return found == channels_.end() ? nullptr : &found->second;
}

void EventBus::Subscribe(std::string_view name, Handler handler, std::string_view handlerId) {
  // Calling an empty std::function throws, so one is refused here and Raise can call what it finds
  // without a check.
  if (!handler) return;
  ChannelFor(name).subscriptions.push_back({std::move(handler), std::string(handlerId)});
}

void EventBus::Unsubscribe(std::string_view name, std::string_view handlerId) {
  auto found = channels_.find(name);
  if (found == channels_.end()) return;
  Channel& channel = found->second;
  for (Subscription& subscription : channel.subscriptions) {
    if (subscription.id == handlerId) subscription.removed = channel.hasRemoved = true;
  }
  if (channel.raiseDepth == 0) DropRemoved(channel);
}

void EventBus::DropRemoved(Channel& channel) {
  if (!channel.hasRemoved) return;
  std::erase_if(channel.subscriptions, [](const Subscription& s) { return s.removed; });
  channel.hasRemoved = false;
}

void EventBus::Raise(std::string_view name) {
  auto found = channels_.find(name);
  if (found == channels_.end()) return;
  Channel& channel = found->second;
  // Handlers appended from here on wait for the next raise.
  const std::size_t count = channel.subscriptions.size();
  ++channel.raiseDepth;
  // An index is used because push_back on a deque invalidates iterators, though not references to
  // its elements.
  for (std::size_t i = 0; i < count; ++i) {
    Subscription& subscription = channel.subscriptions[i];
    if (!subscription.removed) subscription.handler();
  }
  // When a handler raises the same name again, the depth goes 1, 2, 1, 0 and entries are erased at
  // 0, so the outer loop's indexes stay valid.
  if (--channel.raiseDepth == 0) DropRemoved(channel);
}

std::size_t EventBus::HandlerCount(std::string_view name) const {
  const Channel* channel = FindChannel(name);
  if (!channel) return 0;
  return static_cast<std::size_t>(std::count_if(channel->subscriptions.begin(), channel->subscriptions.end(),
                                                [](const Subscription& s) { return !s.removed; }));
}

void EventBus::SetData(std::string_view name, Value value) { ChannelFor(name).data = std::move(value); }

const Value& EventBus::Data(std::string_view name) const {
  // Handed out by reference, so it has to outlive the call.
  static const Value empty;
  const Channel* channel = FindChannel(name);
  return channel ? channel->data : empty;
}

}  // namespace platform
