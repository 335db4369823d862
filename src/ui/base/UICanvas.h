#pragma once

#include "ui/base/UIElement.h"

namespace Ui {

/// Holds every window, and closes the current screen and the registered elements when the scene changes.
class UICanvas : public Engine::SceneObject {
public:
    UICanvas() : SceneObject("UICanvas") {}

    QQuickItem& Container() const;
    /// Puts a window into the container without registering it.
    void Place(UIElement& element);

    UIElement* CurrentScreen() const { return _currentScreen; }
    void SwitchScreen(UIElement& element);
    void RemoveScreen(const UIElement& element);

    void AddElement(UIElement& element);
    void RemoveUIElement(const UIElement& element);

    void Clear();

private:
    void OnCreated() override;

    QPointer<UIElement> _currentScreen;
    QList<QPointer<UIElement>> _uiElements;
};

} // namespace Ui
