/*
 * Reads, writes, copies and searches files, using Qt for content and std::filesystem for the tree.
 * Work that can throw runs as a lambda inside Safely, which turns an exception into a log line and
 * false. The read methods share Read, the write methods share Write, and the folder searches share
 * Search with a filter of their own. DeleteDirectory, the two Check methods and the searches are
 * not wrapped, so their exceptions reach the caller unless a safe method encloses them.
 */
#include "framework/resources/GameUtility.h"

#include <QDir>
#include <QSaveFile>
#include <QStringDecoder>
#include <filesystem>

#include "framework/Logger.h"
#include "platform/Engine.h"
#include "platform/core/Text.h"

namespace skirmish {
namespace {

namespace fs = std::filesystem;

/// Runs `steps`. A failure is logged with `failureText`, which takes the paths and then the reason.
template <class Steps, class... Path>
bool Safely(Steps steps, std::string_view failureText, const Path&... paths) {
    try {
        steps();
        return true;
    } catch (const std::exception& failure) {
        // The reason is the last argument, so its placeholder number equals the count of values
        // before it. Read passes operation and path, which makes the reason {2}; SafeDeleteFile
        // passes just a path, which makes it {1}.
        Logger::LogError(failureText, paths..., failure.what());
        return false;
    }
}

bool IsFile(const std::string& path) { return QFileInfo(ToQt(path)).isFile(); }
bool IsFolder(const std::string& path) { return QFileInfo(ToQt(path)).isDir(); }

void ClearAttributes(const std::string& path) {
    std::error_code ignored;  // if it matters, the operation that follows reports it
    if (IsFile(path))
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ignored);
}

// An existing but empty file gives an engaged, empty array, so callers can tell it from a missing
// or unreadable one, which gives nullopt.
std::optional<QByteArray> Read(std::string_view operation, const std::string& path) {
    std::optional<QByteArray> content;
    if (!IsFile(path)) return content;
    const auto read = [&] {
        ClearAttributes(path);
        QFile file(ToQt(path));
        const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // One test covers both a failed open and a failed read. It has to come before content is
        // set, or a partly read file would be returned as a success.
        if (file.error() != QFile::NoError) throw std::runtime_error(file.errorString().toStdString());
        content = bytes;
    };
    Safely(read, "{0} failed! path = {1} with err = {2}", operation, path);
    return content;
}

std::optional<QString> ReadText(std::string_view operation, const std::string& path) {
    const auto bytes = Read(operation, path);
    if (!bytes) return std::nullopt;
    // A byte order mark at the start selects the encoding. Without one the bytes are taken as
    // UTF-8.
    return QStringDecoder(QStringConverter::encodingForData(*bytes).value_or(QStringConverter::Utf8))(*bytes);
}

bool Write(std::string_view operation, const std::string& path, const QByteArray& bytes) {
    const auto write = [&] {
        GameUtility::CheckFileAndCreateDirWhenNeeded(path);
        // Adds write permission to an existing target, since a read-only one could make the save
        // fail.
        ClearAttributes(path);
        // QSaveFile writes to a temporary file and puts it in place of the target at commit. If a
        // step before that fails, the old content stays.
        QSaveFile file(ToQt(path));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit()) {
            throw std::runtime_error(file.errorString().toStdString());
        }
    };
    // An empty path gives false without a log line, because Safely is not reached.
    return !path.empty() && Safely(write, "{0} failed! path = {1} with err = {2}", operation, path);
}

template <class Filter>
GameUtility::Paths Search(const std::string& folder, Filter wanted) {
    GameUtility::Paths found;
    if (folder.empty()) return found;
    // Throws when the folder does not exist or cannot be read; only an empty name gives an empty
    // result.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (wanted(entry)) found.push_back(entry.path().string());
    }
    // Directory iteration has no specified order, so sorting is what makes the result repeatable.
    std::ranges::sort(found);
    return found;
}

}  // namespace

std::optional<std::string> GameUtility::SafeReadAllText(const std::string& inFile) {
    const auto text = ReadText("SafeReadAllText", inFile);
    return text ? std::optional(text->toStdString()) : std::nullopt;
}

std::optional<QByteArray> GameUtility::SafeReadAllBytes(const std::string& inFile) {
    return Read("SafeReadAllBytes", inFile);
}

std::optional<std::vector<std::string>> GameUtility::SafeReadAllLines(const std::string& inFile) {
    auto text = ReadText("SafeReadAllLines", inFile);
    if (!text) return std::nullopt;
    // The pair "\r\n" must be replaced first, or it would turn into two line ends. For example,
    // "a\r\nb\rc" becomes "a\nb\nc".
    auto lines = Split(text->replace("\r\n", "\n").replace('\r', '\n').toStdString(), '\n');
    // A final line end closes the last line and does not start another. Just one empty entry is
    // dropped, so "a\n\n" still gives "a" and an empty line.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

bool GameUtility::SafeWriteAllText(const std::string& outFile, const std::string& text) {
    return Write("SafeWriteAllText", outFile, QByteArray::fromStdString(text));
}

bool GameUtility::SafeWriteAllBytes(const std::string& outFile, const QByteArray& outBytes) {
    return Write("SafeWriteAllBytes", outFile, outBytes);
}

bool GameUtility::SafeWriteAllLines(const std::string& outFile, const std::vector<std::string>& outLines) {
    QByteArray bytes;
    // Each line gets a "\n", the last one too, which SafeReadAllLines takes off again. An empty
    // list writes an empty file.
    for (const auto& line : outLines) bytes += QByteArray::fromStdString(line + '\n');
    return Write("SafeWriteAllLines", outFile, bytes);
}

bool GameUtility::SafeDeleteFile(const std::string& filePath) {
    // IsFile is also false for a folder, so a folder at this path is left alone and the result is
    // true.
    return !IsFile(filePath) ||
           Safely([&] { fs::remove(filePath); }, "SafeDeleteFile failed! path = {0} with err: {1}", filePath);
}

bool GameUtility::SafeRenameFile(const std::string& sourceFileName, const std::string& destFileName) {
    // A missing source is reported as done, but an empty source name is a failure. Neither is
    // logged.
    if (!IsFile(sourceFileName)) return !sourceFileName.empty();
    // Replaces an existing target file. Unlike a copy, it does not create the target folder, so a
    // missing one ends as a logged failure.
    return Safely([&] { fs::rename(sourceFileName, destFileName); }, "SafeRenameFile failed! path = {0} with err: {1}",
                  sourceFileName);
}

bool GameUtility::SafeCopyFile(const std::string& fromFile, const std::string& toFile) {
    const auto copy = [&] {
        CheckFileAndCreateDirWhenNeeded(toFile);
        ClearAttributes(toFile);
        fs::copy_file(fromFile, toFile, fs::copy_options::overwrite_existing);
    };
    // A missing source gives false without a log line and leaves the target untouched.
    return IsFile(fromFile) &&
           Safely(copy, "SafeCopyFile failed! formFile = {0}, toFile = {1}, with err = {2}", fromFile, toFile);
}

bool GameUtility::SafeDeleteDir(const std::string& folderPath) {
    return !IsFolder(folderPath) ||
           Safely([&] { DeleteDirectory(folderPath); }, "SafeDeleteDir failed! path = {0} with err: {1}", folderPath);
}

bool GameUtility::SafeClearDir(const std::string& folderPath) {
    const auto clear = [&] {
        // DeleteDirectory throws for a missing folder, so the test lets a first call simply create
        // it.
        if (IsFolder(folderPath)) DeleteDirectory(folderPath);
        CheckDirAndCreateWhenNeeded(folderPath);
    };
    return Safely(clear, "SafeClearDir failed! path = {0} with err = {1}", folderPath);
}

void GameUtility::DeleteDirectory(const std::string& dirPath) {
    if (!IsFolder(dirPath)) throw std::runtime_error("there is no folder " + dirPath);
    fs::remove_all(dirPath);
}

void GameUtility::CheckFileAndCreateDirWhenNeeded(const std::string& filePath) {
    // A bare file name such as "a.txt" has an empty parent path, which the next method skips.
    CheckDirAndCreateWhenNeeded(fs::path(filePath).parent_path().string());
}

void GameUtility::CheckDirAndCreateWhenNeeded(const std::string& folderPath) {
    if (!folderPath.empty()) fs::create_directories(folderPath);
}

GameUtility::Paths GameUtility::GetSpecifyFilesInFolder(const std::string& path, const Paths& extensions,
                                                        bool exclude) {
    return Search(path, [&](const fs::directory_entry& entry) {
        // GetFileExtension lowers the case, so "A.PNG" matches a listed ".png", while a listed
        // ".PNG" would match nothing.
        const bool listed = std::ranges::count(extensions, GetFileExtension(entry.path().string())) > 0;
        // With ".png" listed and exclude false, "a.png" is kept (true != false) and "b.txt" is
        // dropped. With exclude true it is the other way round. An empty list keeps every regular
        // file, whatever exclude says.
        return entry.is_regular_file() && (extensions.empty() || listed != exclude);
    });
}

GameUtility::Paths GameUtility::GetSpecifyFilesInFolder(const std::string& path, const std::string& pattern) {
    return Search(path, [&](const fs::directory_entry& entry) {
        // The pattern is matched against the file name without its folders, and ignores case.
        return entry.is_regular_file() && QDir::match(ToQt(pattern), ToQt(entry.path().filename().string()));
    });
}

GameUtility::Paths GameUtility::GetAllDirsInFolder(const std::string& path) {
    return Search(path, [](const fs::directory_entry& entry) { return entry.is_directory(); });
}

std::string GameUtility::GetFileExtension(const std::string& path) {
    // Only the last suffix counts, dot included: "Pack.tar.GZ" gives ".gz". A name without a
    // suffix gives an empty string.
    return ToQt(fs::path(path).extension().string()).toLower().toStdString();
}

std::string GameUtility::FormatToSysFilePath(std::string path) {
    std::ranges::replace(path, '/', '\\');
    return path;
}

std::optional<std::string> GameUtility::FullPathToAssetPath(std::string fullPath) {
    std::ranges::replace(fullPath, '\\', '/');
    const std::string& folder = Engine::Instance().PackageDir();
    // The prefix test is case-sensitive and compares text, so the path has to be spelled as
    // PackageDir spells it, apart from backslashes.
    if (!fullPath.starts_with(folder)) return std::nullopt;
    return "Assets" + fullPath.substr(folder.size());
}

}  // namespace skirmish
