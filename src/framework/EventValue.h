#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/core/Owner.h"

namespace skirmish {

/// One value of an event's payload, borrowed for the length of the fire.
///
/// It fits a parameter of its own type. Beyond that an enumeration fits an int, any text fits a std::string, and a
/// pointer to an Owner fits a pointer to any class that the object is of.
class EventValue {
public:
    template <class T>
    explicit EventValue(const T& value) : type(&typeid(T)), address(&value) {
        if constexpr (std::is_enum_v<T>) {
            number = static_cast<int>(value);
        } else if constexpr (kIsOwnerPointer<T>) {
            owner = const_cast<Owner*>(static_cast<const Owner*>(value));
        } else if constexpr (std::is_same_v<std::decay_t<const T>, const char*> ||
                             std::is_same_v<T, std::string_view>) {
            text = value;
        }
    }

    /// Throws when the value does not fit.
    template <class T>
    decltype(auto) As() const {
        if constexpr (kIsOwnerPointer<T>) {
            const T object = owner ? dynamic_cast<T>(*owner) : nullptr;
            if (!owner || (*owner && !object)) Mismatch();
            return T(object);
        } else {
            const void* found = *type == typeid(T) ? address : nullptr;
            if (std::is_same_v<T, int> && number) found = &*number;
            if (std::is_same_v<T, std::string> && text) found = &*text;
            if (!found) Mismatch();
            return *static_cast<const T*>(found);
        }
    }

    [[noreturn]] static void Mismatch() { throw std::invalid_argument("the payload does not fit the handler"); }

private:
    template <class T>
    static constexpr bool kIsOwnerPointer = std::is_pointer_v<T> && std::is_convertible_v<T, const Owner*>;

    const std::type_info* type;
    const void* address;
    std::optional<int> number;
    std::optional<std::string> text;
    std::optional<Owner*> owner;
};

}  // namespace skirmish
