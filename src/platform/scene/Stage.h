#pragma once

#include <QImage>
#include <QQmlEngine>
#include <QQuickWindow>
#include <functional>

#include "platform/scene/SceneObject.h"

namespace skirmish {

enum class Orientation { Landscape, Portrait };

/// The window and the top of the scene.
///
/// The canvas is at least 1920 x 1080 units and grows on one axis to fill the window. From back to front it holds
/// the current scene's layer, the world, and whatever persists across scenes, the interface among it.
class Stage {
public:
    using PictureSource = std::function<QImage(const std::string& packagePath)>;

    explicit Stage(QSize windowSize);
    ~Stage();
    Q_DISABLE_COPY_MOVE(Stage)

    static Stage& Instance();

    QQuickWindow& Window() { return window; }
    QQmlEngine& Qml() { return qml; }

    SceneObject Canvas() const { return canvas; }
    /// The parent of the current scene's backdrop.
    SceneObject SceneLayer() const { return sceneLayer; }
    /// The parent of all map objects, in metres. The camera moves and scales it.
    SceneObject World() const { return world; }

    void SetOrientation(Orientation orientation);
    Orientation CurrentOrientation() const { return orientation; }

    /// Says where the pictures that templates name by package path come from.
    void SetPictureSource(PictureSource source) { pictureSource = std::move(source); }
    QImage LoadPicture(const std::string& packagePath) const;

    /// Covers the window with a message. It needs no assets, so it works when they are what failed.
    void ShowFatalError(std::string_view message);

private:
    void FitCanvas();

    QQmlEngine qml;
    QQuickWindow window;
    SceneObject canvas;
    SceneObject sceneLayer;
    SceneObject world;
    Orientation orientation = Orientation::Landscape;
    PictureSource pictureSource;
};

}  // namespace skirmish
