/*
 * Stands in for the host with switches that a test sets beforehand, and turns each call into one
 * line of text that the test can compare afterwards.
 */
#pragma once

#include <stdexcept>

#include "platform/devices/host/HostActivity.h"

namespace skirmish {

/// A host that remembers its calls. Answer for it with `Send`.
class FakeHostActivity : public HostActivity {
public:
    bool IsPresent() override { return present; }
    void KeepScreenOn() override { screenKeptOn = true; }
    void SetOrientation(Orientation) override {}
    void ClearWebCache() override {}
    Task<bool> RequestPermission(Permission) override { co_return allows; }

    void Call(const std::string& method, const Arguments& arguments, Target) override {
        // Thrown before anything is recorded, so a failed call leaves no entry in `calls`.
        if (!present) throw std::runtime_error("there is no host");
        std::string list;
        // The separator goes in front of an argument once there is text, so "a" and "b" give "a,
        // b".
        for (const auto& argument : arguments) list += (list.empty() ? "" : ", ") + argument;
        calls.push_back(method + "(" + list + ")");
    }

    bool present = true;
    bool allows = true;
    bool screenKeptOn = false;
    /// Such as "DownloadGame(http://host/a.apk, a.apk)".
    std::vector<std::string> calls;
};

}  // namespace skirmish
