/*
 * Keeps track of the current screen and the other open elements, places them in the window layer
 * and closes them all when the active scene changes.
 */
#include "ui/base/UICanvas.h"

#include "engine/scene/SceneManager.h"
#include "ui/window/GameWindow.h"

namespace Ui {

void UICanvas::OnCreated() {
    Engine::SceneManager::Current().OnActiveSceneChanged.Subscribe(*this, [this] { Clear(); });
}

QQuickItem& UICanvas::Container() const {
    return GameWindow::Current().LayerItem(Layer::Windows);
}

void UICanvas::Place(UIElement& element) {
    element._uiCanvas = this;
    element.PlaceUnder(Container());
}

void UICanvas::SwitchScreen(UIElement& element) {
    // Switching to the screen that is already current must not close it.
    if (_currentScreen && _currentScreen != &element) {
        _currentScreen->Close();
    }
    _currentScreen = &element;
}

void UICanvas::RemoveScreen(const UIElement& element) {
    // A screen that has been replaced must not clear its successor.
    if (_currentScreen == &element) {
        _currentScreen = nullptr;
    }
}

void UICanvas::AddElement(UIElement& element) {
    _uiElements.append(&element);
}

void UICanvas::RemoveUIElement(const UIElement& element) {
    if (!_uiElements.removeOne(&element)) {
        Engine::Log::Warning("UIElement not found: {0}", element.Name());
    }
}

void UICanvas::Clear() {
    if (_currentScreen) {
        _currentScreen->Close();
    }
    // Loops over a copy, since closing an element may change the list, and checks each pointer
    // because an earlier Close() may have destroyed it.
    for (const QPointer<UIElement>& element : QList(_uiElements)) {
        if (element) {
            element->Close();
        }
    }
    _uiElements.clear();
}

} // namespace Ui
