/*
 * Serves files and templates out of resource bundles held in memory. Open checks the bytes and
 * registers them with Qt under a root of their own, through which an Asset reads its entry. The
 * first Instantiate of an asset also publishes its bundle under the shared template root and
 * compiles the template from there, so that imports between bundles resolve. Qt refers to the
 * bytes without copying them, so registrations must end before the bytes are freed.
 */
#include "platform/storage/Bundle.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QResource>
#include <QtEndian>
#include <set>

#include "platform/core/Text.h"
#include "platform/scene/Stage.h"

namespace skirmish {
namespace {

constexpr auto kTemplateRoot = "/assets";

// Bundles now registered under the shared root. The plain pointers stay valid because a bundle
// removes itself when destroyed.
std::set<const Bundle*> published;

/// Qt trusts the header of a resource in memory, so its three offsets are checked here. The packer writes the entry
/// tree last, which makes this catch a file that was cut short.
bool HasSoundHeader(const QByteArray& bytes) {
    constexpr qsizetype kHeaderSize = 20;
    if (bytes.size() < kHeaderSize || !bytes.startsWith("qres")) return false;
    // The offsets are big-endian 32-bit numbers at bytes 8, 12 and 16, and each must point inside
    // the data.
    for (qsizetype at = 8; at < kHeaderSize; at += 4) {
        if (qFromBigEndian<quint32>(bytes.constData() + at) >= bytes.size()) return false;
    }
    return true;
}

}  // namespace

Bundle::Bundle(QByteArray bytes) : bytes(std::move(bytes)) {
    static quint64 lastNumber = 0;
    // A fresh number for each bundle keeps equal entry names in two open bundles apart.
    root = QStringLiteral("/bundles/%1").arg(++lastNumber);
}

Bundle::~Bundle() {
    // Both registrations are withdrawn here, since `bytes` is freed right after this body.
    if (published.erase(this)) QResource::unregisterResource(Data(), kTemplateRoot);
    QResource::unregisterResource(Data(), root);
}

std::shared_ptr<Bundle> Bundle::Open(QByteArray bytes) {
    if (!HasSoundHeader(bytes)) return nullptr;
    // The constructor is private, which rules out make_shared. LoadAsset needs the shared owner
    // for shared_from_this.
    std::shared_ptr<Bundle> bundle(new Bundle(std::move(bytes)));
    return QResource::registerResource(bundle->Data(), bundle->root) ? bundle : nullptr;
}

std::string Bundle::Hash(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

QString Bundle::TemplateRootUrl() { return QStringLiteral("qrc:") + kTemplateRoot; }

std::shared_ptr<Asset> Bundle::LoadAsset(const std::string& packagePath) {
    // A template keeps its QML file name inside the bundle, so that templates can use each other as types.
    QString entry = '/' + ToQt(packagePath);
    // Only the last extension is replaced: "ui/Login.prefab" becomes "/ui/Login.qml".
    if (entry.endsWith(".prefab")) entry = entry.section('.', 0, -2) + ".qml";
    if (!QFileInfo(':' + root + entry).isFile()) return nullptr;
    return std::make_shared<Asset>(shared_from_this(), root, entry);
}

void Bundle::Publish() {
    if (published.insert(this).second) QResource::registerResource(Data(), kTemplateRoot);
}

void Bundle::ForgetTemplates() {
    // Emptying the set first lets a later Publish register again and keeps the destructor from
    // withdrawing twice. The bundles' own roots stay registered, so assets can still be read.
    for (const Bundle* bundle : std::exchange(published, {}))
        QResource::unregisterResource(bundle->Data(), kTemplateRoot);
    Stage::Instance().Qml().clearComponentCache();
    Stage::Instance().Window().releaseResources();  // the pictures that nothing shows
}

const uchar* Bundle::Data() const { return reinterpret_cast<const uchar*>(bytes.constData()); }

Asset::Asset(std::shared_ptr<Bundle> bundle, QString root, QString entry)
    : bundle(std::move(bundle)), root(std::move(root)), entry(std::move(entry)) {}

Asset::~Asset() = default;

QByteArray Asset::Bytes() const {
    QFile file(':' + root + entry);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Asset::IsTemplate() const { return entry.endsWith(".qml"); }

// Compiles on the first call and reuses the result afterwards. A failed compilation is kept too,
// so later calls throw again.
SceneObject Asset::Instantiate(const SceneObject& parent, bool active) {
    if (!parent) throw std::runtime_error("the parent of " + entry.toStdString() + " is gone");
    auto& qml = Stage::Instance().Qml();
    if (!compiled) {
        // Must come before the compilation, whose URL lies under the shared root.
        bundle->Publish();
        compiled = std::make_unique<QQmlComponent>(&qml, QUrl(Bundle::TemplateRootUrl() + entry));
    }
    auto* item = compiled->isReady() ? qobject_cast<QQuickItem*>(compiled->beginCreate(qml.rootContext())) : nullptr;
    if (!item) throw std::runtime_error(("cannot use " + entry + ": " + compiled->errorString()).toStdString());

    const SceneObject object(item);
    // Visibility and parent are set between beginCreate and completeCreate, so the template's
    // completion handlers already find the copy in its place.
    object.SetActive(active);
    object.SetParent(parent);
    compiled->completeCreate();
    // Without a name, path lookups would pass through the copy instead of finding it.
    if (item->objectName().isEmpty()) item->setObjectName(QFileInfo(entry).baseName());
    return object;
}

}  // namespace skirmish
