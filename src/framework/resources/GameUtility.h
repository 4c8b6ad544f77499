#pragma once

#include <QByteArray>
#include <optional>
#include <string>
#include <vector>

namespace skirmish {

/// File helpers. The safe ones never throw: they log a failure and give false or nothing. The others throw.
class GameUtility {
public:
    using Paths = std::vector<std::string>;

    // A missing file gives nothing, without a log line.
    static std::optional<std::string> SafeReadAllText(const std::string& inFile);
    static std::optional<QByteArray> SafeReadAllBytes(const std::string& inFile);
    static std::optional<std::vector<std::string>> SafeReadAllLines(const std::string& inFile);

    // These create the folder, and replace the file whole or not at all.
    static bool SafeWriteAllText(const std::string& outFile, const std::string& text);
    static bool SafeWriteAllBytes(const std::string& outFile, const QByteArray& outBytes);
    static bool SafeWriteAllLines(const std::string& outFile, const std::vector<std::string>& outLines);

    // A missing source counts as done, except for a copy.
    static bool SafeDeleteFile(const std::string& filePath);
    static bool SafeRenameFile(const std::string& sourceFileName, const std::string& destFileName);
    static bool SafeCopyFile(const std::string& fromFile, const std::string& toFile);
    static bool SafeDeleteDir(const std::string& folderPath);
    /// Leaves the folder existing and empty.
    static bool SafeClearDir(const std::string& folderPath);

    static void DeleteDirectory(const std::string& dirPath);
    static void CheckFileAndCreateDirWhenNeeded(const std::string& filePath);
    static void CheckDirAndCreateWhenNeeded(const std::string& folderPath);

    // Searches at every depth, sorted. Extensions are in lower case, with their dot; a pattern is such as "*.png".
    static Paths GetSpecifyFilesInFolder(const std::string& path, const Paths& extensions, bool exclude);
    static Paths GetSpecifyFilesInFolder(const std::string& path, const std::string& pattern);
    static Paths GetAllFilesInFolder(const std::string& path) { return GetSpecifyFilesInFolder(path, "*"); }
    static Paths GetAllDirsInFolder(const std::string& path);

    static std::string GetFileExtension(const std::string& path);
    static std::string FormatToSysFilePath(std::string path);
    /// "Assets" and the rest of a path in the packaged data folder; nothing for any other path.
    static std::optional<std::string> FullPathToAssetPath(std::string fullPath);
};

}  // namespace skirmish
