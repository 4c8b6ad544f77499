#pragma once

#include <string>

#include "framework/Consts.h"

namespace skirmish {

/// The addresses of the update service. The updater fills them in; they are not stored.
struct URLSetting {
    /// The configured update host as a base address, with https unless the setting names its scheme.
    static std::string UpdateBase() {
        const std::string& host = Consts::updateHost;
        return (host.find("://") == std::string::npos ? "https://" : "") + host + (host.ends_with('/') ? "" : "/");
    }
    static std::string START_UP_URL() { return UpdateBase() + "startup"; }

    static inline std::string SERVER_RESOURCE_URL;  ///< the base of the server's bundle files
    static inline std::string APP_DOWNLOAD_URL;
    static inline std::string NOTICE_URL;
    static inline std::string LOGIN_URL;
    static inline std::string REPORT_ERROR_URL;
    static inline std::string SERVER_LIST_URL;
};

}  // namespace skirmish
