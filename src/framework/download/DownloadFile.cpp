/*
 * Runs one download at a time on a worker thread and brings its reports back to the main thread.
 * Start gives a Transfer three reports; each posts to the mailbox, and the posted step calls the
 * stored callback. The public methods differ in the part count and path they pass: no parts asks
 * only for the size, and an empty path keeps the content in memory.
 */
#include "framework/download/DownloadFile.h"

#include "framework/download/PartFiles.h"
#include "framework/download/Transfer.h"

namespace skirmish {

void DownloadFile::Start(int partCount, std::string filePath, Progress onDownloading, Done onTrigger) {
    Close();
    onProgress = std::move(onDownloading);
    onDone = std::move(onTrigger);
    // The worker gets a plain pointer to the mailbox. It stays valid because Close ends the worker
    // before it resets the mailbox.
    Mailbox* const mailbox = &mainThread.emplace();

    // Each callback is copied before it is called, since it may destroy this object.
    Transfer::Reports reports;
    reports.progress = [this, mailbox](std::int64_t downloaded, std::int64_t total) {
        mailbox->Post([=, this] {
            if (const auto callback = onProgress) callback(downloaded, total);
        });
    };
    // The slot refers to the member itself, so an OnError assigned after the start is still the
    // one called.
    const auto endWith = [this, mailbox](const Done& slot) {
        return [this, mailbox, &slot](std::string text) {
            mailbox->Post([this, &slot, text = std::move(text)] {
                // Closing first means IsDownloading is already false in the callback, which can
                // start the next download itself.
                Close();
                if (const auto callback = slot) callback(text);
            });
        };
    };
    reports.done = endWith(onDone);
    reports.failed = endWith(OnError);

    QObject* const context = worker.emplace().Context();
    worker->Post([=, url = Url] { new Transfer(context, url, filePath, partCount, reports); });
}

void DownloadFile::DownloadToFile(int partCount, std::string filePath, Progress onDownloading, Done onTrigger) {
    // At least one part, since zero would turn the download into a size query.
    Start(std::max(partCount, 1), std::move(filePath), std::move(onDownloading), std::move(onTrigger));
}

void DownloadFile::GetFileSizeAsyn(std::function<void(std::int64_t)> onTrigger) {
    Start(0, {}, [onTrigger = std::move(onTrigger)](std::int64_t, std::int64_t total) { onTrigger(total); }, {});
}

void DownloadFile::DownloadToMemory(int partCount, Progress onDownloading, Done onTrigger) {
    DownloadToFile(partCount, {}, std::move(onDownloading), std::move(onTrigger));
}

void DownloadFile::Close() {
    worker.reset();
    mainThread.reset();
}

// 10 bytes in 3 parts start at 0, 3 and 6, giving 0-2, 3-5 and 6-9. With fewer bytes than parts
// some ranges are empty: 1 byte in 2 parts gives 0 to -1 and 0 to 0.
std::vector<DownloadFile::Range> DownloadFile::SplitFileSize(std::int64_t size, int count) {
    // size * part / count, without the overflow: the size is the server's word.
    const auto startOf = [=](std::int64_t part) { return size / count * part + size % count * part / count; };
    std::vector<Range> ranges;
    ranges.reserve(count);
    for (int part = 0; part < count; ++part) ranges.push_back({startOf(part), startOf(part + 1) - 1});
    return ranges;
}

void DownloadFile::RemoveParts(const std::string& filePath) { PartFiles(filePath).RemoveAll(); }

}  // namespace skirmish
