/*
 * Keeps a download's parts as numbered files beside the target, so that a later run can go on from
 * them, and replaces the target once the content is joined. Prepare comes first, then Open for
 * each part, then Commit.
 */
#include "framework/download/PartFiles.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>
#include <stdexcept>

namespace skirmish {
namespace {

[[noreturn]] void Refuse(const QFileDevice& file) {
    throw std::runtime_error((file.fileName() + ": " + file.errorString()).toStdString());
}

}  // namespace

void PartFiles::Prepare(int partCount) const {
    QDir().mkpath(target.path());
    // Another count means other byte ranges: after a run in 3 parts, a run in 4 could not use what
    // is there.
    if (Existing().size() != partCount) RemoveAll();
}

std::unique_ptr<QFile> PartFiles::Open(int index) const {
    auto file = std::make_unique<QFile>(target.filePath() + QString::number(index) + ".temp");
    if (!file->open(QIODevice::ReadWrite | QIODevice::Unbuffered) || !file->seek(file->size())) Refuse(*file);
    return file;
}

void PartFiles::Commit(const std::string& content) const {
    QSaveFile file(target.filePath());
    if (!file.open(QIODevice::WriteOnly)) Refuse(file);
    file.write(content.data(), std::ssize(content));
    // A failed write also makes the commit fail, which leaves the old target and the parts in
    // place.
    if (!file.commit()) Refuse(file);
    RemoveAll();
}

void PartFiles::RemoveAll() const {
    for (const auto& name : Existing()) target.dir().remove(name);
}

QStringList PartFiles::Existing() const {
    const QRegularExpression partName(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(target.fileName()) + R"(\d+\.temp)"));
    return target.dir().entryList(QDir::Files | QDir::Hidden).filter(partName);
}

}  // namespace skirmish
