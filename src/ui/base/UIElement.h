#pragma once

#include "engine/async/Event.h"
#include "ui/base/Widget.h"

namespace Ui {

class UICanvas;

/// A window of the game: a screen, a pop-up, a modal dialog or an overlay.
class UIElement : public Ui::Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")

public:
    using Widget::Widget;

    virtual bool IsScreen() const { return false; }
    /// Clears both flags below and destroys the window. Closing again does nothing.
    Q_INVOKABLE void Close();

    // The two flags describe the window that was opened or closed last, not all that are open.

    /// Whether the story's autoplay control is hidden.
    static bool IsBlockingAutoClick();
    static void SetBlockingAutoClick(bool blocking);
    static Engine::Event<bool>& OnBlockingAutoClickChanged();

    /// Whether the idle tap reminder is held back.
    static bool IsBlockingUIOverley();
    static void SetBlockingUIOverley(bool blocking);

private:
    friend class UICanvas;

    QPointer<Engine::SceneObject> _uiCanvas;
};

} // namespace Ui
