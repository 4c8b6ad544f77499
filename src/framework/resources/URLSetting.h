#pragma once

#include <string>

#include "framework/Consts.h"

namespace skirmish {

/// The addresses of the update service. The updater fills them in; they are not stored.
struct URLSetting {
    static std::string START_UP_URL() { return "https://" + Consts::updateHost + "/startup"; }

    static inline std::string SERVER_RESOURCE_URL;  ///< the base of the server's bundle files
    static inline std::string APP_DOWNLOAD_URL;
    static inline std::string NOTICE_URL;
};

}  // namespace skirmish
