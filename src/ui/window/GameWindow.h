#pragma once

#include "engine/async/Owner.h"

#include <QString>

#include <array>
#include <memory>

class QObject;
class QQuickItem;
class QQuickWindow;

namespace Ui {

/// From the back to the front. Each fills the virtual layout.
enum class Layer { World, Scene, Windows, Fade };

/// The game's one window, made on first use. It scales the virtual layout and makes items from templates.
class GameWindow {
public:
    GameWindow();
    ~GameWindow();

    static GameWindow& Current();

    QQuickWindow& Window() const { return *_window; }
    /// The parent of the layers; its coordinates are virtual pixels.
    QQuickItem& Root() const { return *_root; }
    QQuickItem& LayerItem(Layer layer) const { return *_layers[static_cast<std::size_t>(layer)]; }

    /// Makes the QML file of that name, whichever folder it is in. A template that has a property `self` gets `self`.
    std::unique_ptr<QQuickItem> Instantiate(const QString& templateName, QQuickItem& parent, QObject* self = nullptr);

private:
    class Templates;

    void FitLayout();

    std::unique_ptr<Templates> _templates;
    std::unique_ptr<QQuickWindow> _window;
    QQuickItem* _root;
    std::array<QQuickItem*, 4> _layers;
    Engine::Owner _owner;
};

} // namespace Ui
