#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Owner.h"

namespace skirmish {

/// A list of callbacks that one object offers to others. Each ends with its receiver, and a failing one is logged.
template <class... Parameters>
class Multicast {
public:
    /// The handler is a member function of the receiver or a lambda.
    template <class Receiver, class Handler>
    void Add(Receiver* receiver, Handler handler) {
        std::erase_if(entries, [](const auto& entry) { return !entry->receiver; });
        entries.push_back(std::make_shared<Entry>(Entry{receiver, Bind(receiver, std::move(handler))}));
    }

    /// Removes all of the receiver's handlers.
    void Remove(const Owner* receiver) {
        for (const auto& entry : entries) {
            if (entry->receiver.Get() == receiver) entry->receiver = nullptr;
        }
    }

    bool IsEmpty() const {
        return std::ranges::none_of(entries, [](const auto& entry) { return bool(entry->receiver); });
    }

    void operator()(Parameters... values) const {
        // A copy, because a handler may add to the list.
        for (const auto& entry : std::vector(entries)) {
            if (entry->receiver) entry->call(values...);
        }
    }

private:
    struct Entry {
        Weak<Owner> receiver;
        std::function<void(Parameters...)> call;
    };

    std::vector<std::shared_ptr<Entry>> entries;
};

}  // namespace skirmish
