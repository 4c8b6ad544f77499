#pragma once

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <memory>
#include <string>

namespace skirmish {

/// The files beside a download's target that hold its parts: "abc.png0.temp" and so on. Failures throw.
class PartFiles {
public:
    explicit PartFiles(const std::string& targetPath) : target(QString::fromStdString(targetPath)) {}

    /// Makes the folder, and drops the parts of a download that was split in another way.
    void Prepare(int partCount) const;
    /// The part, made if need be, open at its end.
    std::unique_ptr<QFile> Open(int index) const;
    /// Replaces the target in one step, and drops the parts.
    void Commit(const std::string& content) const;
    void RemoveAll() const;

private:
    QStringList Existing() const;

    QFileInfo target;
};

}  // namespace skirmish
