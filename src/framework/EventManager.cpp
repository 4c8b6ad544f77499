/*
 * Keeps a list of handlers for each pair of group and event, and calls them in turn when that pair
 * fires. Nothing tells the bus that a receiver has died; its handlers are dropped when their list
 * is next used. Handlers are held by shared pointers, so a running delivery keeps its own alive
 * even if one of them unsubscribes.
 */
#include "framework/EventManager.h"

#include <algorithm>

#include "framework/Logger.h"

namespace skirmish {
namespace {

std::string Key(std::string_view event, std::string_view group) { return std::string(group).append("_").append(event); }

}  // namespace

// Dead handlers go first, so that they cannot impose their parameters on a newcomer. Comparing
// with the front one is enough, as each handler passed this check when it was added.
void EventManager::Prepare(Handlers& handlers, const Handler& newcomer, std::string_view event) {
    std::erase_if(handlers, [](const auto& handler) { return !handler->receiver; });
    if (!handlers.empty() && handlers.front()->signature != newcomer.signature) {
        throw std::invalid_argument(fmt::format("the handlers of {} take other parameters", event));
    }
}

void EventManager::Add(std::string_view event, std::string_view group, Handler handler) {
    auto& handlers = subscribes[Key(event, group)];
    Prepare(handlers, handler, event);
    handlers.push_back(std::make_shared<Handler>(std::move(handler)));
}

void EventManager::Remove(std::string_view event, std::string_view group, const Handler& handler) {
    const auto entry = subscribes.find(Key(event, group));
    if (entry == subscribes.end()) return;
    auto& handlers = entry->second;
    Prepare(handlers, handler, event);
    // Searches from the back to find the latest duplicate. A reverse iterator's base is one place
    // further on, hence std::next before base to erase the element found.
    const auto last = std::find_if(handlers.rbegin(), handlers.rend(), [&](const auto& other) {
        return other->receiver == handler.receiver && other->identity == handler.identity;
    });
    if (last != handlers.rend()) handlers.erase(std::next(last).base());
}

void EventManager::UnsubscribeAll(Owner* receiver) {
    for (auto& [key, handlers] : subscribes) {
        std::erase_if(handlers, [&](const auto& handler) { return handler->receiver.Get() == receiver; });
    }
}

void EventManager::Deliver(std::string_view event, std::string_view group, Payload payload) {
    const auto entry = subscribes.find(Key(event, group));
    if (entry == subscribes.end()) {
        Logger::LogError("fire msg,no receiver: {0}, {1} ", event, group);
        return;
    }
    std::erase_if(entry->second, [](const auto& handler) { return !handler->receiver; });
    const Handlers handlers = entry->second;  // what the handlers change is for later fires
    // The entry is invalid from here on; the loop uses only the copy.
    if (handlers.empty()) subscribes.erase(entry);
    try {
        for (const auto& handler : handlers) {
            // Checked again because an earlier handler in this delivery may have destroyed the
            // receiver.
            if (handler->receiver) handler->call(payload);
        }
    } catch (const std::exception& failure) {
        Logger::LogError("{0} {1} {2} {3}", event, group, failure.what(), typeid(failure).name());
    } catch (...) {
        Logger::LogError("Event Fire ({0},{1}) exception:{2}\n{3}", event, group, "unknown", "");
    }
}

std::size_t EventManager::SubscriptionCount() const {
    std::size_t count = 0;
    for (const auto& [key, handlers] : subscribes) {
        // Counts live receivers only, since dead ones may still be in the lists.
        count += std::ranges::count_if(handlers, [](const auto& handler) { return bool(handler->receiver); });
    }
    return count;
}

}  // namespace skirmish
