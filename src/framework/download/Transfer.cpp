/*
 * Carries one download from the size query to the joined content, driven by network signals. The
 * size from a HEAD request is split into ranges, each part requests the bytes its store still
 * lacks and appends them as they arrive, and the last part to finish triggers the join. These
 * steps go through Run, which turns an exception into a failure report and makes later signals do
 * nothing. The size of a part's store serves as both its resume offset and its share of the
 * progress.
 */
#include "framework/download/Transfer.h"

#include <fmt/format.h>

#include <QBuffer>
#include <QNetworkReply>

#include "platform/core/Text.h"
#include "platform/core/WebAddress.h"
#include "platform/core/WebRequest.h"

namespace skirmish {
namespace {

constexpr int kStallTimeoutMs = 30'000;
constexpr std::int64_t kReadSize = 8192;
constexpr int kWhole = 200;
constexpr int kPartial = 206;
constexpr auto kSizeCheckFailed = "文件大小校验不通过";

void CheckSucceeded(const QNetworkReply& reply) {
    if (reply.error() != QNetworkReply::NoError) throw std::runtime_error(reply.errorString().toStdString());
}

int StatusOf(const QNetworkReply& reply) { return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

/// A part in memory is never resumed, so only a file can hold anything to discard.
void Discard(QIODevice& store) {
    if (auto* file = qobject_cast<QFile*>(&store)) file->resize(0);
}

}  // namespace

Transfer::Transfer(QObject* parent, const std::string& address, const std::string& filePath, int partCount,
                   Reports reports)
    : QObject(parent), url(ToQt(address)), partCount(partCount), reports(std::move(reports)) {
    if (!filePath.empty()) files.emplace(filePath);
    // Going through Run turns a bad address into a failure report instead of an exception from the
    // constructor.
    Run([this] { QuerySize(); });
}

void Transfer::Run(const std::function<void()>& step) {
    if (ended) return;
    try {
        step();
    } catch (const std::exception& failure) {
        // Other parts may still be receiving; their signals keep coming, and this flag makes Run
        // ignore them.
        ended = true;
        reports.failed(failure.what());
    }
}

QNetworkRequest Transfer::Request() const {
    QNetworkRequest request = WebRequest(url);
    // Aborts a request on which no bytes move for 30 seconds, not one that merely takes long in
    // all.
    request.setTransferTimeout(kStallTimeoutMs);
    request.setRawHeader("Accept-Encoding", "identity");  // sizes and ranges must count the file's own bytes
    return request;
}

void Transfer::QuerySize() {
    if (!IsWebAddress(url)) throw std::invalid_argument("not an HTTP address");
    QNetworkReply* const reply = network.head(Request());
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        Run([&] {
            CheckSucceeded(*reply);
            const auto length = ParseNumber<std::int64_t>(reply->rawHeader("Content-Length").toStdString());
            if (!length || *length < 0) throw std::runtime_error("the server gave no content length");
            if (partCount > 0) return StartParts(*length);
            reports.progress(0, *length);
            reports.done({});
        });
    });
}

void Transfer::StartParts(std::int64_t fileSize) {
    size = fileSize;
    if (files) files->Prepare(partCount);
    for (const auto& range : DownloadFile::SplitFileSize(size, partCount)) {
        parts.push_back({range, OpenStore(static_cast<int>(parts.size())), nullptr});
    }
    // Fetching waits until all parts are in the vector, because its signal handlers hold
    // references to them and a later push_back could move them.
    for (Part& part : parts) {
        // A store longer than its range cannot be resumed. With 120 bytes held for a range of 100,
        // Missing is -20; after the discard it is 100 and the part is fetched from its start.
        if (part.Missing() < 0) Discard(*part.store);
        if (part.Missing() > 0) Fetch(part);
    }
    // If the parts are already whole, or the file is empty, no request is made, so no reply would
    // ever trigger the join.
    JoinIfComplete();
}

std::unique_ptr<QIODevice> Transfer::OpenStore(int index) const {
    if (files) return files->Open(index);
    auto buffer = std::make_unique<QBuffer>();
    buffer->open(QIODevice::ReadWrite);
    return buffer;
}

void Transfer::Fetch(Part& part) {
    QNetworkRequest request = Request();
    // Asks only for the rest: a part for 100-199 that holds 40 bytes requests 140-199.
    const auto range = fmt::format("bytes={}-{}", part.range.start + part.store->size(), part.range.end);
    request.setRawHeader("Range", QByteArray::fromStdString(range));
    part.network = std::make_unique<QNetworkAccessManager>();
    part.reply = part.network->get(request);
    ++unfinished;
    connect(part.reply, &QNetworkReply::readyRead, this, [this, &part] { Run([&] { Receive(part); }); });
    connect(part.reply, &QNetworkReply::finished, this, [this, &part] { Run([&] { Finish(part); }); });
}

void Transfer::Accept(Part& part) {
    const int status = StatusOf(*part.reply);
    if (status == kPartial) {
        const auto asked = fmt::format("bytes {}-{}/", part.range.start + part.store->size(), part.range.end);
        const auto given = part.reply->rawHeader("Content-Range").toStdString();
        // The server may give the total as an asterisk when it does not state it; the range itself
        // must still match.
        part.accepted = given == asked + std::to_string(size) || given == asked + "*";
    } else if (status == kWhole) {
        // The server ignores ranges. That will do for a part that is the whole file, from its start.
        part.accepted = part.range.Size() == size;
        // A full reply begins at byte 0, so bytes kept from an earlier run would otherwise appear
        // twice.
        Discard(*part.store);
    } else {
        throw std::runtime_error(fmt::format("the server answered with status {}", status));
    }
    if (!part.accepted) throw std::runtime_error(kSizeCheckFailed);
}

void Transfer::Receive(Part& part) {
    while (part.reply->bytesAvailable() > 0) {
        // Has to precede the first write, because Accept works out the expected range from the
        // store's size, which still equals the request's offset only then.
        if (!part.accepted) Accept(part);
        const QByteArray bytes = part.reply->read(kReadSize);
        if (bytes.size() > part.Missing()) {
            // Emptied so that a later run does not resume from a part that failed the check.
            Discard(*part.store);
            throw std::runtime_error(kSizeCheckFailed);
        }
        if (part.store->write(bytes) != bytes.size()) throw std::runtime_error(part.store->errorString().toStdString());
        reports.progress(Present(), size);
    }
}

void Transfer::Finish(Part& part) {
    // Bytes that arrived before a broken connection are stored before the error is raised, so a
    // later run can resume after them.
    Receive(part);
    CheckSucceeded(*part.reply);
    if (part.Missing() != 0) throw std::runtime_error(kSizeCheckFailed);
    --unfinished;
    JoinIfComplete();
}

void Transfer::JoinIfComplete() {
    if (unfinished > 0) return;
    std::string content;
    // The parts are joined in range order, whatever order they finished in. The whole content is
    // held in memory here, even when it goes to a file.
    for (const Part& part : parts) {
        part.store->seek(0);
        const QByteArray bytes = part.store->readAll();
        content.append(bytes.constData(), bytes.size());
        part.store->close();
    }
    if (std::ssize(content) != size) throw std::runtime_error(kSizeCheckFailed);
    if (files) files->Commit(content);
    ended = true;
    reports.done(std::move(content));
}

// Counts resumed bytes too, so a download with 40 of 100 bytes on disk goes on from 40, not from
// 0.
std::int64_t Transfer::Present() const {
    std::int64_t count = 0;
    for (const Part& part : parts) count += part.store->size();
    return count;
}

}  // namespace skirmish
