#pragma once

#include <memory>
#include <string>

#include "platform/core/Task.h"

namespace skirmish {

/// The device's protected store for secrets. On a device without one, nothing is kept.
class KeyStore {
public:
    static std::unique_ptr<KeyStore> CreateDefault();

    virtual ~KeyStore() = default;

    /// Empty when there is no such secret.
    virtual Task<std::string> Read(const std::string& key) = 0;
    virtual void Write(const std::string& key, const std::string& secret) = 0;
};

}  // namespace skirmish
