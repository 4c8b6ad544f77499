#pragma once

#include <QByteArray>
#include <QImage>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/SceneObject.h"

class QQmlComponent;

namespace skirmish {

class Asset;

/// One resource bundle in memory: a binary Qt resource file whose entries are named by package path.
class Bundle : public std::enable_shared_from_this<Bundle> {
public:
    /// Nothing when the bytes are not a bundle.
    static std::shared_ptr<Bundle> Open(QByteArray bytes);
    /// The content hash that the manifest records for a bundle file.
    static std::string Hash(const QByteArray& bytes);
    static QString TemplateRootUrl();

    ~Bundle();
    Q_DISABLE_COPY_MOVE(Bundle)

    /// Nothing when the bundle does not hold it. The asset keeps the bundle's memory alive.
    std::shared_ptr<Asset> LoadAsset(const std::string& packagePath);

    /// Puts its templates where other templates can import them, until the bundle is freed.
    void Publish();
    /// Withdraws all published templates and drops what was compiled from them, so that swapped bundles load anew.
    static void ForgetTemplates();

private:
    explicit Bundle(QByteArray bytes);
    const uchar* Data() const;

    QByteArray bytes;
    QString root;
};

/// One entry of a bundle. It is decoded or compiled when it is first used as a picture or a template.
class Asset {
public:
    Asset(std::shared_ptr<Bundle> bundle, QString root, QString entry);
    ~Asset();
    Q_DISABLE_COPY_MOVE(Asset)

    QByteArray Bytes() const;
    std::string Text() const { return Bytes().toStdString(); }
    /// A null picture when it is none.
    QImage Picture() const { return QImage::fromData(Bytes()); }

    bool IsTemplate() const;
    /// A new copy of the template, named after its file unless it names itself. Throws when it does not compile.
    SceneObject Instantiate(const SceneObject& parent, bool active);

private:
    std::shared_ptr<Bundle> bundle;
    QString root;
    QString entry;
    std::unique_ptr<QQmlComponent> compiled;
};

}  // namespace skirmish
