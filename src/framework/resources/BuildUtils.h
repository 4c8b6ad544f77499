#pragma once

#include <string>

namespace skirmish {

/// The names of the packaged raw files, and the rule for comparing versions.
struct BuildUtils {
    static constexpr auto AppVersionFileName = "app_version.bytes";
    static constexpr auto ChannelNameFileName = "channel_name.bytes";
    static constexpr auto ResVersionFileName = "res_version.bytes";
    static constexpr auto NoticeVersionFileName = "notice_version.bytes";
    static constexpr auto AssetBundlesSizeFileName = "assetbundls_size.bytes";
    static constexpr auto UpdateNoticeFileName = "update_notice.bytes";

    /// Whether the target is newer, by major.minor.patch. What cannot be read is never newer or older.
    static bool CheckIsNewVersion(const std::string& sourceVersion, const std::string& targetVersion);
};

}  // namespace skirmish
