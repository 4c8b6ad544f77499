#pragma once

#include <string>

#include "platform/core/Task.h"

/// What the device remembers of its player between runs.
namespace skirmish::StoredAccount {

/// The name goes to the stored settings, and the password only to the key store.
void Remember(const std::string& name, const std::string& password);
std::string Name();
/// Empty on a device without a key store.
Task<std::string> Password();

bool HasConsented();
void RememberConsent();
/// The same consent, in the form that the privacy notice stores.
void RememberNoticeConsent();

}  // namespace skirmish::StoredAccount
