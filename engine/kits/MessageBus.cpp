/*
 * Queues messages under a lock and hands them out once per event phase on the thread that runs the
 * hook. Each delivery takes the whole queue first, then looks up every target by name at that
 * moment, so an object made after the post can still receive.
 */
#include "engine/kits/MessageBus.h"

#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {
MessageBus* gBus = nullptr;
std::mutex gBusMutex;
}  // namespace

MessageBus::MessageBus(Runtime& runtime) : runtime_(runtime), previous_(gBus) {
  gBus = this;
  hook_ = runtime_.addHook(Phase::Events, [this] { deliver(); });
}

MessageBus::~MessageBus() {
  runtime_.removeHook(hook_);
  gBus = previous_;
}

MessageBus& MessageBus::current() { return *gBus; }
MessageBus* MessageBus::currentOrNull() { return gBus; }

void MessageBus::post(std::string target, std::string method, std::string argument) {
  std::lock_guard lock(gBusMutex);
  queue_.push_back({std::move(target), std::move(method), std::move(argument)});
}

size_t MessageBus::queued() const {
  std::lock_guard lock(gBusMutex);
  return queue_.size();
}

void MessageBus::deliver() {
  std::vector<Message> batch;
  {
    // Only the swap holds the lock. A handler may therefore post without blocking on the mutex,
    // and its message waits for the next delivery.
    std::lock_guard lock(gBusMutex);
    batch.swap(queue_);
  }
  for (auto& m : batch) {
    // A handler may destroy the object at once; stop before touching it again.
    Ref<GameObject> go(GameObject::findByName(m.target));
    bool handled = false;
    // The size is read anew at each step because a handler may change the component list. Every
    // component gets the message, even after one has handled it.
    for (size_t i = 0; go && i < go->components().size(); ++i)
      handled |= go->components()[i]->receiveMessage(m.method, m.argument);
    if (!handled)
      Log::warning("message " + m.method + " for '" + m.target + "' found no receiver");
  }
}

}  // namespace engine
