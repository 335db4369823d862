#pragma once

#include "engine/scene/SceneObject.h"

#include <QQuickItem>

namespace Ui {

/// A scene object whose look is a QML template: for a class `Foo`, the file FooTemplate.qml, which receives the object
/// as `required property Foo self`. The template is made after the constructor and before OnCreated, is visible while
/// the object is enabled, and goes after OnDestroyed.
class Widget : public Engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the game")

public:
    using SceneObject::SceneObject;
    ~Widget() override;

    /// Chooses another template, by its file name without ".qml". Only before the object is created.
    void SetTemplate(const QString& name) { _template = name; }
    /// Without a place, a widget lies in its nearest parent widget, or else in the scene's layer.
    void PlaceUnder(QQuickItem& parent);

    bool HasItem() const { return _item != nullptr; }
    /// The template's root.
    QQuickItem& Item() const;
    /// The template's item with that objectName. Raises an error when there is none.
    QQuickItem& Child(const QString& name) const;

    /// Adds a child widget whose look lies in the template's item with that objectName.
    template <class T, class... Args>
    T& AddAt(const QString& name, Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        child->PlaceUnder(Child(name));
        return Attach(std::move(child));
    }

    /// The widget whose template `item` belongs to.
    static Widget* Containing(const QQuickItem* item);

private:
    void MakeLook() final;
    void ShowLook(bool shown) final;
    void DropLook() final;

    QQuickItem& DefaultPlace() const;

    QString _template;
    QPointer<QQuickItem> _place;
    std::unique_ptr<QQuickItem> _item;
};

} // namespace Ui
