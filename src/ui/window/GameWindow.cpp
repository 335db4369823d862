/*
 * Owns the window, the QML engine and the layers that templates are placed in. The root item is
 * scaled so that everything below it works in virtual units, whatever the window's size.
 * Instantiate finds a template by name, creates it in two stages and hands it to the caller.
 */
#include "ui/window/GameWindow.h"

#include "engine/core/Runtime.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Viewport.h"
#include "ui/window/IconProvider.h"
#include "ui/window/Input.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace Ui {

/// The QML engine and the files it can make, by name.
class GameWindow::Templates : public QQmlEngine {
public:
    Templates() {
        addImportPath("qrc:/qt/qml");
        // The engine takes ownership of the provider.
        addImageProvider("icon", new IconProvider);
        // Warnings go to the game's log through the handler below instead.
        setOutputWarningsToStandardError(false);
        connect(this, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
            for (const QQmlError& warning : warnings) {
                Engine::Log::Error("[QML] {0}", warning.toString());
            }
        });
        for (QDirIterator file(":/qt/qml/Quillmere", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
             file.hasNext();) {
            const QFileInfo found = file.nextFileInfo();
            // Keyed by file name without folder, so names must be unique across subfolders: the
            // later of two would replace the earlier. The path begins with ":", hence "qrc" makes
            // it a URL.
            _urls.insert(found.baseName(), QUrl("qrc" + found.filePath()));
        }
    }

    /// A name that ends in ".qml" is the path of a file outside the program.
    QUrl UrlOf(const QString& name) const {
        if (name.endsWith(".qml")) {
            return QUrl::fromLocalFile(QFileInfo(name).absoluteFilePath());
        }
        if (!_urls.contains(name)) {
            throw Engine::Error("There is no template {0}.qml: add it beside its class.", name);
        }
        return _urls.value(name);
    }

private:
    QHash<QString, QUrl> _urls;
};

GameWindow::GameWindow()
    : _templates(std::make_unique<Templates>()),
      _window(std::make_unique<QQuickWindow>()),
      _root(new QQuickItem(_window->contentItem())) {
    // Scaling about the default centre would shift the content away from the window's corner.
    _root->setTransformOrigin(QQuickItem::TopLeft);
    for (QQuickItem*& layer : _layers) {
        // Siblings are drawn in the order they are made, so a later layer lies over an earlier
        // one.
        layer = new QQuickItem(_root);
    }

    _window->setTitle("Quillmere");
    _window->setColor(Qt::black);
    _window->setMinimumSize((Engine::VirtualSize / 2).toSize());
    _window->resize(Engine::VirtualSize.toSize());
    _window->installEventFilter(&Input::Current());
    // Lets the window drive asynchronous creation between frames; without a controller it would
    // not advance.
    _templates->setIncubationController(_window->incubationController());
    QObject::connect(_window.get(), &QWindow::widthChanged, _root, [this] { FitLayout(); });
    QObject::connect(_window.get(), &QWindow::heightChanged, _root, [this] { FitLayout(); });
    // The resize above came before the connections, so the first layout is done by hand.
    FitLayout();

    Engine::Localization::OnTextsChanged().Subscribe(_owner, [this] { _templates->retranslate(); });
}

// Defined here because Templates is a complete type only in this file, which deleting it requires.
GameWindow::~GameWindow() = default;

GameWindow& GameWindow::Current() {
    return Engine::AppState<GameWindow>();
}

void GameWindow::FitLayout() {
    const double scale = Engine::LayoutScale(_window->size());
    _root->setScale(scale);
    // A window 1920 wide at scale 1.5 gives a root 1280 wide, which fills it once scaled.
    _root->setSize(QSizeF(_window->size()) / scale);
    for (QQuickItem* layer : _layers) {
        layer->setSize(_root->size());
    }
}

std::unique_ptr<QQuickItem> GameWindow::Instantiate(const QString& templateName, QQuickItem& parent, QObject* self) {
    QQmlComponent component(_templates.get(), _templates->UrlOf(templateName));
    // These files load synchronously, so a component that is not ready has failed. Creation is
    // begun but not completed, which leaves room to set the parent and `self` before bindings are
    // evaluated and Component.onCompleted runs.
    std::unique_ptr<QObject> made(component.isReady() ? component.beginCreate(_templates->rootContext()) : nullptr);
    auto* item = qobject_cast<QQuickItem*>(made.get());
    if (item) {
        item->setParentItem(&parent);
        // A template that declares no `self` is made without it.
        if (self && item->metaObject()->indexOfProperty("self") >= 0) {
            // Keeps QML's garbage collector from deleting an object that belongs to C++.
            QQmlEngine::setObjectOwnership(self, QQmlEngine::CppOwnership);
            component.setInitialProperties(item, {{"self", QVariant::fromValue(self)}});
        }
    }
    // Whatever was begun must be completed, even if it turns out to be no item.
    if (made) {
        component.completeCreate();
    }
    // Also catches errors that arise during completion; `made` then deletes the object as the
    // exception leaves.
    if (!item || component.isError()) {
        throw Engine::Error("The template {0} makes no item: {1}", templateName, component.errorString().trimmed());
    }
    // The parent item is only the visual parent, so the caller's pointer decides how long the item
    // lives.
    return std::unique_ptr<QQuickItem>(static_cast<QQuickItem*>(made.release()));
}

} // namespace Ui
