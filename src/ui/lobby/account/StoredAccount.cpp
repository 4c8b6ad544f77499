/*
 * Maps the remembered account and consent onto Prefs and the key store, under fixed keys that link
 * each write to its later read.
 */
#include "ui/lobby/account/StoredAccount.h"

#include "platform/core/Devices.h"
#include "platform/devices/keystore/KeyStore.h"
#include "platform/storage/Prefs.h"

namespace skirmish::StoredAccount {
namespace {

// Changing a key would orphan what devices have already stored under it.
constexpr auto kNameKey = "userName";
constexpr auto kPasswordKey = "userPass";
constexpr auto kConsentKey = "privacy";
constexpr auto kNoticeConsent = "agree";

}  // namespace

void Remember(const std::string& name, const std::string& password) {
    Prefs::Instance().SetString(kNameKey, name);
    Devices::Get<KeyStore>().Write(kPasswordKey, password);
}

std::string Name() { return Prefs::Instance().GetString(kNameKey); }

Task<std::string> Password() { return Devices::Get<KeyStore>().Read(kPasswordKey); }

bool HasConsented() {
    // The login screen stores a number, and the privacy notice a word.
    return Prefs::Instance().GetInt(kConsentKey) == 1 || Prefs::Instance().GetString(kConsentKey) == kNoticeConsent;
}

// The two writers share one key but differ in type, so each value has to match its own half of the
// test in HasConsented.
void RememberConsent() { Prefs::Instance().SetInt(kConsentKey, 1); }
void RememberNoticeConsent() { Prefs::Instance().SetString(kConsentKey, kNoticeConsent); }

}  // namespace skirmish::StoredAccount
