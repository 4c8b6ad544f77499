/*
 * Reads the sound list from a JSON asset into settings that callers share read-only.
 */
#include "framework/audio/Settings.h"

#include "framework/Utils.h"
#include "platform/storage/Bundle.h"

namespace skirmish {

std::shared_ptr<const Settings> Settings::Load(const std::string& filePath) {
    const auto asset = Utils::LoadRawAsset(filePath);
    if (!asset) return nullptr;
    const Json stored = Json::parse(asset->Text());
    Settings settings;
    for (const auto& entry : stored.at("audios")) {
        const auto name = ParseAudioName(Utils::ToText(entry.at("name")));
        // One unknown name rejects the whole list, and the message quotes the entry.
        if (!name) throw std::runtime_error(filePath + " lists an unknown sound: " + JsonText(entry));
        // Stored order is kept, which decides the winner when AudioManager meets a duplicate.
        settings.audios.push_back({*name, Utils::ToText(entry.at("path"))});
    }
    return std::make_shared<Settings>(std::move(settings));
}

}  // namespace skirmish
