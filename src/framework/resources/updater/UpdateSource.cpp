/*
 * Finds out which versions the update service offers and where its files lie, then fetches those
 * files. Discover either reads the version files of an internal server or queries the start-up
 * service, and both ways write the shared addresses in URLSetting as well as appVersion and
 * resVersion. Download builds on SERVER_RESOURCE_URL, so Discover has to finish first for a new
 * address to count. DownloadOrReport adds the notice to the player, and SizeOf repeats it until
 * the size list arrives.
 */
#include "framework/resources/updater/UpdateSource.h"

#include <QFile>
#include <QHostAddress>
#include <QRegularExpression>

#include "framework/Logger.h"
#include "framework/Utils.h"
#include "framework/channel/ChannelManager.h"
#include "framework/resources/AssetBundleUtility.h"
#include "framework/resources/BuildUtils.h"
#include "framework/resources/GameUtility.h"
#include "framework/resources/URLSetting.h"
#include "framework/resources/updater/DataUtils.h"
#include "framework/resources/updater/SimpleHttp.h"
#include "framework/ui/UINoticeTip.h"

namespace skirmish {
namespace {

constexpr double kQueryPause = 3;
constexpr auto kNotTrusted = "updates come only over https";

/// A version becomes part of a file name.
void TakeVersion(std::string& version, std::string_view offered) {
    // Groups of word characters joined by single dots or hyphens: "1.0.12" and "2.1-beta" pass,
    // while "../x", "1..2" and an empty text do not. A refused text leaves the old version in
    // place.
    static const QRegularExpression plain(R"(\A\w+([.-]\w+)*\z)");
    if (plain.match(ToQt(Trim(offered))).hasMatch()) {
        version = Trim(offered);
    } else {
        Logger::LogError("not a version: {0}", offered);
    }
}

// Turns the handler of SimpleHttp into a task to await. A refused address and a time-out both come
// back as replies with an error, so the caller has one kind of failure to check.
Task<HttpReply> Post(const std::string& url, const std::string& query) {
    const Completion<HttpReply> answer;
    if (!UpdateSource::IsTrusted(url)) {
        answer.Resolve(HttpReply{{}, kNotTrusted});
    } else {
        SimpleHttp::HttpPost(url, {}, DataUtils::StringToBytes(query), [answer](const HttpReply* reply) {
            answer.Resolve(reply ? *reply : HttpReply{{}, "www null"});
        });
    }
    return answer.GetTask();
}

// Reads lines of the form name,size. The lines "a,12" and "b,x" give 12 for a and 0 for b, a line
// without a comma is logged and skipped, and a name listed twice keeps its last size.
std::map<std::string, int> ParseSizes(const QByteArray& list) {
    std::map<std::string, int> sizes;
    // Carriage returns are removed first, or one would cling to the last field of each line in a
    // list with Windows line ends.
    for (const auto& line : Split(list.trimmed().replace('\r', "").toStdString(), '\n')) {
        const auto fields = Split(line, ',');
        if (fields.size() < 2) {
            Logger::LogError(line.empty() ? "line empty!" : "line split err : " + line);
            continue;
        }
        const auto size = ParseNumber<int>(fields[1]);
        if (!size) Logger::LogError("size TryParse err : " + line);
        sizes[fields[0]] = size.value_or(0);
    }
    return sizes;
}

}  // namespace

// Accepts https to any host, but plain http only to localhost or a loopback IP address. A host
// name that is no IP address gives a null QHostAddress, which is not loopback.
bool UpdateSource::IsTrusted(const std::string& url) {
    const QUrl address(ToQt(url));
    const bool local = address.host() == "localhost" || QHostAddress(address.host()).isLoopback();
    return address.scheme() == "https" || (address.scheme() == "http" && local);
}

Task<> UpdateSource::Discover(bool internal) { return internal ? ReadInternalServer() : QueryStartUp(); }

AssetBundleManager::Request UpdateSource::Download(const std::string& fileName) {
    const std::string url = URLSetting::SERVER_RESOURCE_URL + fileName;
    if (IsTrusted(url)) return AssetBundleManager::Instance().DownloadAssetFileAsync(fileName);
    // A refused address yields a request that has already failed, so callers wait on it and read
    // `error` as they do for a real download.
    auto refused = std::make_shared<ResourceWebRequester>(fileName, url, ResourceWebRequester::Source::Web, true);
    refused->Fail(kNotTrusted);
    return refused;
}

// The strings are taken by value because the coroutine still uses them after its first wait, when
// the caller's own may be gone.
Task<std::optional<QByteArray>> UpdateSource::DownloadOrReport(std::string fileName, std::string label) {
    const auto request = Download(fileName);
    co_await request->Wait();
    if (request->error.empty()) co_return request->bytes;
    co_await Report(label, fileName, request->url, request->error);
    co_return std::nullopt;
}

Task<> UpdateSource::Report(std::string label, std::string fileName, std::string url, std::string error) {
    UINoticeTip::Instance().ShowOneButtonTip("网络错误", "检测更新失败，请确认网络已经连接！", "重试");
    // This wait also paces the retries in SizeOf, which asks again as soon as the report returns.
    co_await UINoticeTip::Instance().WaitForResponse();
    Logger::LogError("{0} :  {1}\n from url : {2}\n err : {3}", label, fileName, url, error);
}

Task<int> UpdateSource::SizeOf(Manifest::Names bundles) {
    std::optional<QByteArray> list;
    while (!list) list = co_await DownloadOrReport(BuildUtils::AssetBundlesSizeFileName, "Download assetbundls_size");
    auto sizes = ParseSizes(*list);
    // Summed in 64 bits and clamped at the end, so a total above 2147483647 is returned as that
    // maximum instead of wrapping.
    qint64 total = 0;
    for (const auto& name : bundles) {
        if (!sizes.contains(name)) Logger::LogError("no assetbundle size info : " + name);
        // For a name missing from the list the index operator inserts 0, so it adds nothing to the
        // sum.
        total += sizes[name];
    }
    co_return static_cast<int>(std::clamp<qint64>(total, 0, std::numeric_limits<int>::max()));
}

// Without an address, or after a failed download, this returns quietly and leaves the notice file
// untouched.
Task<> UpdateSource::SaveNotice() {
    if (URLSetting::NOTICE_URL.empty()) co_return;
    const auto request = AssetBundleManager::Instance().DownloadWebResourceAsync(URLSetting::NOTICE_URL + CacheStamp());
    co_await request->Wait();
    if (!request->error.empty()) co_return;
    GameUtility::SafeWriteAllBytes(AssetBundleUtility::GetPersistentDataPath(BuildUtils::UpdateNoticeFileName),
                                   request->bytes);
}

Task<> UpdateSource::ReadInternalServer() {
    // An internal build names its server in the package; any other takes the configured one.
    QFile packaged(
        ToQt(AssetBundleUtility::GetStreamingAssetsFilePath(AssetBundleConfig::AssetBundleServerUrlFileName)));
    // The text is trimmed because a trailing newline would end up inside each address built from
    // it. No slash is added below, so the prefix has to end in one.
    const std::string prefix =
        packaged.open(QIODevice::ReadOnly) ? DataUtils::BytesToString(packaged.readAll()) : URLSetting::UpdateBase();
    const auto& channel = ChannelManager::Instance();
    if (!channel.IsGooglePlay()) URLSetting::APP_DOWNLOAD_URL = prefix + channel.GetProductName() + ".apk";
    // Has to be set before the two downloads below, since Download reads it.
    URLSetting::SERVER_RESOURCE_URL = prefix + "AssetBundles/";

    // A failed download gives nothing and keeps the old version, and the second file is still
    // tried.
    if (const auto text = co_await DownloadOrReport(BuildUtils::AppVersionFileName, "Download"))
        TakeVersion(appVersion, text->toStdString());
    if (const auto text = co_await DownloadOrReport(BuildUtils::ResVersionFileName, "Download"))
        TakeVersion(resVersion, text->toStdString());
}

// Asks without a limit on tries until the answer is a JSON object, pausing after each failure. The
// query text is built once and is the same for each try.
Task<> UpdateSource::QueryStartUp() {
    const auto& channel = ChannelManager::Instance();
    const auto query = fmt::format("package={0}&app_version={1}&res_version={2}&notice_version={3}",
                                   channel.channelName, channel.appVersion, resVersion, channel.noticeVersion);
    for (;;) {
        const HttpReply answer = co_await Post(URLSetting::START_UP_URL(), query);
        // With exceptions turned off, broken text parses to a discarded value, which is not an
        // object and so leads to another try.
        const Json reply = Json::parse(DataUtils::BytesToString(answer.bytes), nullptr, false);
        if (answer.error.empty() && reply.is_object()) co_return TakeStartUpReply(reply);
        const char* emptiness = answer.bytes.isEmpty() ? "bytes length 0" : "Deserialize url list null!";
        Logger::LogError("Get url list for args {0} with err : {1}", query,
                         answer.error.empty() ? emptiness : answer.error);
        co_await Delay(kQueryPause);
    }
}

void UpdateSource::TakeStartUpReply(const Json& reply) {
    const auto text = [&](const char* key) { return Utils::ToText(reply.value(key, Json())); };
    const auto take = [&](const char* key, std::string& address) {
        if (!text(key).empty()) address = text(key);
    };
    take("serverlist", URLSetting::SERVER_LIST_URL);
    take("verifying", URLSetting::LOGIN_URL);
    take("logserver", URLSetting::REPORT_ERROR_URL);
    take("notice_url", URLSetting::NOTICE_URL);
    take("app", URLSetting::APP_DOWNLOAD_URL);
    // An app address in the reply takes precedence: the resource address beside it is then ignored
    // and the earlier one stays.
    if (text("app").empty()) take("res", URLSetting::SERVER_RESOURCE_URL);

    if (!text("app_version").empty()) TakeVersion(appVersion, text("app_version"));
    if (!text("res_version").empty()) TakeVersion(resVersion, text("res_version"));
    if (const auto notice = text("notice_version"); !notice.empty()) {
        // Kept in memory, where QueryStartUp reads it for its notice_version field, and written to
        // a file as well.
        ChannelManager::Instance().noticeVersion = notice;
        GameUtility::SafeWriteAllText(AssetBundleUtility::GetPersistentDataPath(BuildUtils::NoticeVersionFileName),
                                      notice);
    }
}

}  // namespace skirmish
