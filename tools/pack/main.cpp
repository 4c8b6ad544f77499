// Packs assets/ into resource bundles: skirmish-pack RCC ASSETS_DIR WORK_DIR OUT_DIR
//
// Each folder becomes one bundle. An SVG is rasterised, at its own width and height, to a ".png" path; a QML file gets
// a ".prefab" path. A bundle depends on the folders that its templates import. Beside the bundles go the path map and
// the manifest, each in a bundle of its own. WORK_DIR remembers what has not changed.

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

namespace {

using Entries = std::map<QString, QString>;  // name inside the bundle -> file on disk

// Ends the run: main catches the exception, prints its text and returns 1.
[[noreturn]] void Fail(const QString& reason) { throw std::runtime_error(reason.toStdString()); }

QByteArray Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) Fail("cannot read " + path);
    return file.readAll();
}

// Creates missing folders first. QSaveFile replaces the target only on commit, so a failed write
// leaves no half-written file, which matters because Stage takes a file's existence as proof of
// its content.
void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit()) Fail("cannot write " + path);
}

QString Hash(const QByteArray& bytes) { return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex(); }

// "ui/Main Menu" becomes "ui/mainmenu.assetbundle". Folders that differ only in case or spaces
// therefore share one bundle.
QString BundleName(QString path) { return path.remove(' ').replace('.', '_').toLower() + ".assetbundle"; }

// Works in two phases: Add collects entries, dependencies and path map lines for every file, and
// only then does Run pack the bundles.
class Packer {
public:
    explicit Packer(const QStringList& arguments)
        : rcc(arguments[1]), assets(arguments[2]), work(arguments[3]), out(arguments[4]) {}

    void Run() {
        for (QDirIterator files(assets.path(), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            Add(assets.relativeFilePath(files.next()));
        }
        // The directory iterator promises no order, so sorting keeps the map, and with it the
        // bundle's hash, the same for the same files.
        pathMap.sort();
        // Added after the loop, so the map does not list itself, yet its bundle still gets a size
        // and a manifest record like the others.
        bundles[BundleName("AssetsMap.bytes")]["AssetsMap.bytes"] = Stage(pathMap.join('\n').toUtf8() + '\n');

        nlohmann::ordered_json manifest;
        QString sizes;
        for (const auto& [name, entries] : bundles) {
            auto& record = manifest[name.toStdString()];
            const QByteArray bytes = Pack(name, entries);
            // Sizes are in KiB, rounded up: 1024 bytes give 1 and 1025 give 2.
            sizes += QStringLiteral("%1,%2\n").arg(name).arg((bytes.size() + 1023) / 1024);
            record["hash"] = Hash(bytes).toStdString();
            // Set explicitly, so that a bundle without imports gets an empty array and not null.
            record["dependencies"] = nlohmann::json::array();
            for (const auto& dependency : dependencies[name])
                record["dependencies"].push_back(dependency.toStdString());
        }
        // With this list the folder can be served to the updater as it is.
        Write(out.filePath("assetbundls_size.bytes"), sizes.toUtf8());
        // Packed last because it holds the hashes of all the other bundles. It appears neither in
        // the size list nor in itself.
        Pack("AssetBundles", {{"AssetBundleManifest", Stage(QByteArray::fromStdString(manifest.dump(1)))}});
    }

private:
    void Add(const QString& path) {
        // A file directly in the assets folder has the path ".", which makes its bundle
        // "_.assetbundle".
        const QString bundle = BundleName(QFileInfo(path).path());
        const QString stem = path.section('.', 0, -2);
        QString packagePath = path;
        if (path.endsWith(".svg")) {
            packagePath = stem + ".png";
            bundles[bundle][packagePath] = Rasterise(assets.filePath(path));
        } else {
            bundles[bundle][path] = assets.filePath(path);
        }
        // Only the path map uses the ".prefab" name; inside the bundle the file keeps its ".qml"
        // name.
        if (path.endsWith(".qml")) {
            packagePath = stem + ".prefab";
            NoteImports(bundle, path);
        }
        pathMap << bundle + ',' + packagePath;
    }

    void NoteImports(const QString& bundle, const QString& path) {
        // Group 1 is a quoted folder and group 2 a dotted module name. The multiline option lets ^
        // match at every line, not just at the start of the file.
        static const QRegularExpression imports(R"re(^import (?:"(.+)"|([\w.]+)))re",
                                                QRegularExpression::MultilineOption);
        for (const auto& line : imports.globalMatch(QString::fromUtf8(Read(assets.filePath(path))))) {
            // In "ui/login/A.qml", both "../common" in quotes and the module ui.common lead to
            // "ui/common".
            const QString folder = line.hasCaptured(1)
                                       ? QDir::cleanPath(QFileInfo(path).path() + '/' + line.captured(1))
                                       : line.captured(2).replace('.', '/');
            // Modules that are no folder in the assets, such as QtQuick, are passed over, and so
            // is the bundle's own folder.
            if (assets.exists(folder) && BundleName(folder) != bundle) dependencies[bundle].insert(BundleName(folder));
        }
    }

    // The file is named by the hash of its content, so an existing one is already right and is not
    // written again.
    QString Stage(const QByteArray& bytes) const {
        QString path = work.filePath(Hash(bytes));
        if (!QFile::exists(path)) Write(path, bytes);
        return path;
    }

    QString Rasterise(const QString& svgPath) const {
        const QByteArray svg = Read(svgPath);
        // Named by the hash of the source, so an edited SVG gets a new picture and an unchanged
        // one is drawn once.
        QString pngPath = work.filePath(Hash(svg) + ".png");
        if (QFile::exists(pngPath)) return pngPath;
        QSvgRenderer renderer(svg);
        if (!renderer.isValid()) Fail("not an SVG picture: " + svgPath);
        QImage picture(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        renderer.render(&painter);
        // Painting must end before the image is saved.
        painter.end();
        if (!picture.save(pngPath)) Fail("cannot write " + pngPath);
        return pngPath;
    }

    QByteArray Pack(const QString& name, const Entries& entries) const {
        QString list = "<RCC><qresource>\n";
        for (const auto& [entry, file] : entries) {
            // The comment with the file's hash is what makes the cache work: a file edited in
            // place keeps its path, but the list text changes, and with it the list's name and
            // that of the packed file. The arg call with several strings replaces them in one
            // pass, so a "%2" within a name stays as it is.
            list += QStringLiteral("<file alias=\"%1\">%2</file><!-- %3 -->\n")
                        .arg(entry, file.toHtmlEscaped(), Hash(Read(file)));
        }
        const QString listFile = Stage((list + "</qresource></RCC>\n").toUtf8());
        const QString packed = listFile + ".rcc";
        // Format 1 holds no time stamps, so the same content gives the same hash.
        const QStringList arguments = {"--binary", "--no-compress", "--format-version", "1", listFile, "-o", packed};
        if (!QFile::exists(packed) && QProcess::execute(rcc, arguments) != 0) Fail("cannot pack " + name);
        QByteArray bytes = Read(packed);
        // An unchanged bundle is not rewritten and keeps its modification time.
        if (!out.exists(name) || Read(out.filePath(name)) != bytes) Write(out.filePath(name), bytes);
        return bytes;
    }

    QString rcc;
    QDir assets;
    QDir work;
    QDir out;
    // Sorted by name, which also fixes the order of the size list and the manifest.
    std::map<QString, Entries> bundles;
    std::map<QString, std::set<QString>> dependencies;
    QStringList pathMap;
};

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    try {
        // Packer reads arguments 1 to 4 without checking, so the count is settled here.
        if (argc != 5) Fail("usage: skirmish-pack RCC ASSETS_DIR WORK_DIR OUT_DIR");
        // Rasterise saves straight into this folder and, unlike Write, does not create it.
        QDir().mkpath(argv[3]);
        Packer(QCoreApplication::arguments()).Run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "skirmish-pack: %s\n", failure.what());
        return 1;
    }
}
