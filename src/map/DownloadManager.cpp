#include "map/DownloadManager.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "battle/PlayerManager.h"
#include "framework/Logger.h"
#include "framework/download/DownloadFile.h"
#include "framework/resources/GameUtility.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UINoticeTip.h"
#include "net/GameClient.h"
#include "platform/Engine.h"
#include "platform/core/Text.h"
#include "platform/storage/Prefs.h"
#include "ui/lobby/room/RoomInfo.h"

namespace skirmish {
namespace {

constexpr std::int64_t kMegabyte = 1'000'000;
/// Qt's own limit is below the 144 MB of a picture 6,000 pixels square.
constexpr int kLargestPictureMegabytes = 512;

// Both are made of the server's text, and share the store with the app's own keys.
std::string StampKey(const std::string& id) { return "mapStamp/" + id; }
std::string PartStampKey(const std::string& fileName) { return "mapPartStamp/" + fileName; }

bool IsPlainFileName(const std::string& name) {
    const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, isForbidden);
}

bool HasPicture(const std::string& fileName) { return QFile::exists(ToQt(DownloadManager::getFileSavePath(fileName))); }

void OfferRetry(const std::string& text) {
    UINoticeTip::Instance().ShowOneButtonTip("警告", text, "确定", &DownloadManager::ReDownloadMap);
}

void ShowProgress(std::int64_t received, std::int64_t total) {
    const std::int64_t unit = total < kMegabyte ? 1 : kMegabyte;
    const std::int64_t done = received / unit;
    const std::int64_t all = total / unit;
    UIManager::Instance().UpdateProgress(fmt::format("下载地图中: {0}M/{1}M", received / kMegabyte, total / kMegabyte),
                                         static_cast<float>(done) / static_cast<float>(all));
}

/// Runs off the main thread. A file that is no picture is deleted, so that it is fetched again.
QImage DecodePicture(const std::string& path) {
    auto bytes = GameUtility::SafeReadAllBytes(path);  // which logs a file that cannot be read
    if (!bytes) return {};
    QBuffer file(&*bytes);
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    QImage picture = reader.read();
    if (picture.isNull()) {
        Logger::LogError("the map picture {} cannot be decoded: {}", path, reader.errorString().toStdString());
        QFile::remove(ToQt(path));
    }
    // Without an alpha channel three bytes a pixel hold it all, a quarter less for as long as the map lasts. Each tile
    // is widened again as its texture is made.
    if (picture.format() == QImage::Format_RGB32) picture.convertTo(QImage::Format_RGB888);
    return picture;
}

}  // namespace

std::string DownloadManager::getFileSaveDir() { return Engine::Instance().DataDir() + "/map"; }

std::string DownloadManager::getFileSavePath(const std::string& fileName) {
    return IsPlainFileName(fileName) ? getFileSaveDir() + "/" + fileName : "";
}

bool DownloadManager::CheckNeedDownloadMap(const std::string& id, const std::string& fileName,
                                           const std::string& updateTime) {
    return !HasPicture(fileName) || Prefs::Instance().GetString(StampKey(id)) != updateTime;
}

void DownloadManager::DownLoadFile(const std::string& url, const std::string& id, const std::string& fileName,
                                   const std::string& updateAt) {
    StopDownload();
    curFileName = fileName;
    Logger::Log("download file: {} == {}", url, fileName);
    const auto path = getFileSavePath(fileName);
    if (path.empty()) return OnDownloadError("not a plain file name: " + fileName);

    // What is left of another version of the picture must not be resumed.
    auto& prefs = Prefs::Instance();
    if (prefs.GetString(PartStampKey(fileName)) != updateAt) DownloadFile::RemoveParts(path);
    prefs.SetString(PartStampKey(fileName), updateAt);

    Logger::Log("save map file to: " + path);
    Logger::WatchStartLog("downmap");
    downloadFile = std::make_shared<DownloadFile>(url);
    downloadFile->OnError = Bind(this, &DownloadManager::OnDownloadError);
    downloadFile->DownloadToFile(1, path, ShowProgress, Bind(this, [=, this, &prefs](const std::string& content) {
                                     StopDownload();
                                     Logger::WatchStopLog();
                                     Logger::Log("[{0}]下载完毕>>>{1}", "多线程下载至本地", content.size());
                                     prefs.SetString(StampKey(id), updateAt);
                                     prefs.Remove(PartStampKey(fileName));
                                     LoadMapRun();
                                 }));
}

void DownloadManager::LoadMapRun() {
    StopDownload();  // one for a room chosen earlier would lead into this room a second time
    Logger::Log("LoadMapRun :" + getFileSavePath(curFileName));
    if (!HasPicture(curFileName)) return OfferRetry("地图文件不存在,请重新下载");
    GameClient::Instance().BeginConnectRoomServer();
}

void DownloadManager::ReDownloadMap() { GameClient::Instance().HandleMapResource(); }

Task<> DownloadManager::ReadLocalMap() {
    const auto room = PlayerManager::Instance().curRoomInfo;
    if (!room) co_return;
    room->mapTex = {};
    QImageReader::setAllocationLimit(kLargestPictureMegabytes);

    // These live in the task, and so end in the right order when it is abandoned.
    const Completion<> decoded;
    QImage picture;
    Mailbox mainThread;
    WorkerThread worker;
    worker.Post([&, path = getFileSavePath(curFileName)] {
        picture = DecodePicture(path);
        mainThread.Post([&] { decoded.Resolve(); });
    });
    ++decodings;
    co_await decoded.GetTask();
    --decodings;
    room->mapTex = std::move(picture);
}

void DownloadManager::ClearCache() {
    StopDownload();
    GameUtility::SafeClearDir(getFileSaveDir());
}

void DownloadManager::StopDownload() {
    if (std::exchange(downloadFile, nullptr)) UIManager::Instance().HideProgress();
}

void DownloadManager::OnDownloadError(const std::string& reason) {
    StopDownload();
    Logger::Log("捕获异常 >>> " + reason);
    OfferRetry("下载异常，请重试");
}

}  // namespace skirmish
