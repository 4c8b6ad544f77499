#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/WorkerThread.h"

namespace skirmish {

/// Fetches one file over HTTP in one or more byte ranges, off the main thread.
///
/// Every callback runs on the main thread, never before the call that started the download has returned, and may
/// close or destroy the downloader. A download ends in exactly one of `onTrigger` and `OnError`, unless it is closed.
class DownloadFile {
public:
    using Progress = std::function<void(std::int64_t downloaded, std::int64_t total)>;
    using Done = std::function<void(const std::string& content)>;

    /// Both ends inclusive.
    struct Range {
        std::int64_t start = 0;
        std::int64_t end = -1;

        std::int64_t Size() const { return end - start + 1; }
        friend bool operator==(Range, Range) = default;
    };

    explicit DownloadFile(std::string url) : Url(std::move(url)) {}

    /// Each part is kept in a file beside the target, from which a later download with as many parts resumes.
    /// The target is replaced only by a whole file.
    void DownloadToFile(int partCount, std::string filePath, Progress onDownloading, Done onTrigger);
    void DownloadToMemory(int partCount, Progress onDownloading, Done onTrigger);
    /// Only asks the size. A failure goes to `OnError`.
    void GetFileSizeAsyn(std::function<void(std::int64_t size)> onTrigger);
    /// Stops without a report. Part files stay.
    void Close();
    bool IsDownloading() const { return worker.has_value(); }

    static std::vector<Range> SplitFileSize(std::int64_t size, int count);
    /// Forgets what earlier downloads to `filePath` have left.
    static void RemoveParts(const std::string& filePath);

    const std::string Url;
    std::function<void(const std::string& reason)> OnError;

private:
    /// With no parts it ends after the size query, which it reports as progress.
    void Start(int partCount, std::string filePath, Progress onDownloading, Done onTrigger);

    Progress onProgress;
    Done onDone;
    std::optional<Mailbox> mainThread;
    std::optional<WorkerThread> worker;  // last, so that it ends first
};

}  // namespace skirmish
