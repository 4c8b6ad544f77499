#pragma once

#include <map>

#include "platform/devices/keystore/KeyStore.h"

namespace skirmish {

/// A key store over a map that someone else keeps, so that it outlasts a restart.
class FakeKeyStore : public KeyStore {
public:
    using Secrets = std::map<std::string, std::string>;

    explicit FakeKeyStore(Secrets& secrets) : secrets(secrets) {}

    Task<std::string> Read(const std::string& key) override {
        return Answer(secrets.contains(key) ? secrets[key] : "");
    }
    void Write(const std::string& key, const std::string& secret) override { secrets[key] = secret; }

private:
    /// A real store never answers at once.
    static Task<std::string> Answer(std::string secret) {
        co_await Delay(0);
        co_return secret;
    }

    Secrets& secrets;
};

}  // namespace skirmish
