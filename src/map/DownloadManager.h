#pragma once

#include <memory>
#include <string>

#include "framework/MonoSingleton.h"

namespace skirmish {

class DownloadFile;

/// The cache of venue pictures: one file each in the data folder, and a stored stamp for each map resource.
class DownloadManager : public MonoSingleton<DownloadManager> {
public:
    static std::string getFileSaveDir();
    /// Empty when `fileName` is not a plain file name.
    static std::string getFileSavePath(const std::string& fileName);

    static bool CheckNeedDownloadMap(const std::string& id, const std::string& fileName, const std::string& updateTime);
    /// Fetches the picture, in place of any download that is running, and goes on with LoadMapRun.
    void DownLoadFile(const std::string& url, const std::string& id, const std::string& fileName,
                      const std::string& updateAt);
    /// Goes on into the room when the picture is there, and offers a retry when it is not.
    void LoadMapRun();
    static void ReDownloadMap();

    /// Decodes the picture off the main thread into the current room's `mapTex`, which is null when there is none.
    Task<> ReadLocalMap();

    void ClearCache();

    /// Whether a download or a decoding is still to report.
    bool IsBusy() const { return downloadFile || decodings > 0; }

    /// The picture of the current room.
    std::string curFileName;

private:
    void StopDownload();
    void OnDownloadError(const std::string& reason);

    std::shared_ptr<DownloadFile> downloadFile;
    int decodings = 0;
};

}  // namespace skirmish
