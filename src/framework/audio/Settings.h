#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/audio/AudioNames.h"

namespace skirmish {

struct AudioConfigInfo {
    AudioNames name = AudioNames::None;
    std::string path;  ///< the package path of its clip
};

/// The settings asset, stored as JSON: {"audios": [{"name": "kill", "path": "Audio/kill.wav"}]}.
struct Settings {
    /// Nothing, with a log line, when the asset is missing. Throws when it is malformed.
    static std::shared_ptr<const Settings> Load(const std::string& filePath);

    std::vector<AudioConfigInfo> audios;
};

}  // namespace skirmish
