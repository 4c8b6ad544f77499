#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "framework/EventValue.h"
#include "framework/Singleton.h"

namespace skirmish {

/// The groups that more than one subsystem uses.
namespace Group {
inline constexpr auto UI = "UI";
inline constexpr auto Net = "Net";
inline constexpr auto Bluetooth = "Bluetooth";
inline constexpr auto DeviceInfo = "DeviceInfo";
}  // namespace Group

/// The event bus. Handlers run at once, in subscription order, on the main thread.
///
/// A fire never fails its caller: a failing handler is logged and ends that delivery. A subscription ends with its
/// receiver. Subscribing twice delivers twice.
class EventManager : public Singleton<EventManager> {
public:
    /// Throws when the handlers of this event take other parameters.
    template <class Receiver, class Class, class Result, class... Parameters>
    void Subscribe(std::string_view event, std::string_view group, Receiver* receiver,
                   Result (Class::*method)(Parameters...)) {
        const auto call = [receiver, method](auto&&... values) { (receiver->*method)(values...); };
        Add(event, group, {receiver, Identity(method), Signature<Parameters...>(), Adapt<Parameters...>(call)});
    }

    /// The same for a lambda, which only UnsubscribeAll or the end of `receiver` removes.
    template <class Lambda>
        requires std::is_class_v<Lambda>
    void Subscribe(std::string_view event, std::string_view group, Owner* receiver, Lambda lambda) {
        [&]<class Result, class... Parameters>(std::function<Result(Parameters...)> call) {
            Add(event, group, {receiver, {}, Signature<Parameters...>(), Adapt<Parameters...>(std::move(call))});
        }(std::function(std::move(lambda)));
    }

    /// Removes the latest such subscription, if there is one.
    template <class Class, class Result, class... Parameters>
    void Unsubscribe(std::string_view event, std::string_view group, Owner* receiver,
                     Result (Class::*method)(Parameters...)) {
        Remove(event, group, {receiver, Identity(method), Signature<Parameters...>(), {}});
    }

    void UnsubscribeAll(Owner* receiver);

    /// See EventValue for which values fit which parameters.
    template <class... Values>
    void Fire(std::string_view event, std::string_view group, const Values&... values) {
        Deliver(event, group, std::array<EventValue, sizeof...(Values)>{EventValue(values)...});
    }

    std::size_t SubscriptionCount() const;

private:
    using Payload = std::span<const EventValue>;

    struct Handler {
        Weak<Owner> receiver;
        std::string identity;
        std::type_index signature;
        std::function<void(Payload)> call;
    };
    using Handlers = std::vector<std::shared_ptr<Handler>>;

    template <class Method>
    static std::string Identity(Method method) {
        return {reinterpret_cast<const char*>(&method), sizeof method};
    }

    template <class... Parameters>
    static std::type_index Signature() {
        return typeid(void(std::conditional_t<std::is_enum_v<Parameters>, int, std::decay_t<Parameters>>...));
    }

    template <class... Parameters, class Call>
    static std::function<void(Payload)> Adapt(Call call) {
        return [call = std::move(call)](Payload payload) {
            if (payload.size() != sizeof...(Parameters)) EventValue::Mismatch();
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                call(payload[I].template As<std::decay_t<Parameters>>()...);
            }(std::index_sequence_for<Parameters...>());
        };
    }

    void Add(std::string_view event, std::string_view group, Handler handler);
    void Remove(std::string_view event, std::string_view group, const Handler& handler);
    void Deliver(std::string_view event, std::string_view group, Payload payload);
    static void Prepare(Handlers& handlers, const Handler& newcomer, std::string_view event);

    std::unordered_map<std::string, Handlers> subscribes;
};

}  // namespace skirmish
