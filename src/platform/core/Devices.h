#pragma once

#include <map>
#include <memory>
#include <typeindex>

namespace skirmish {

/// The devices of the run: one object for each device interface, made on first use.
///
/// An interface names its real implementation with `static std::unique_ptr<Interface> CreateDefault()`.
/// Tests install a fake before the first use.
class Devices {
public:
    template <class Interface>
    static Interface& Get() {
        auto& device = all[typeid(Interface)];
        if (!device) device = std::shared_ptr<Interface>(Interface::CreateDefault());
        return *static_cast<Interface*>(device.get());
    }

    template <class Interface, class Implementation, class... Arguments>
    static Implementation& Install(Arguments&&... arguments) {
        const auto device = std::make_shared<Implementation>(std::forward<Arguments>(arguments)...);
        all[typeid(Interface)] = std::shared_ptr<Interface>(device);
        return *device;
    }

    /// Drops the device, so that the next Get makes the real one.
    template <class Interface>
    static void Remove() {
        all.erase(typeid(Interface));
    }

    static void RemoveAll() { all.clear(); }

private:
    static inline std::map<std::type_index, std::shared_ptr<void>> all;
};

}  // namespace skirmish
