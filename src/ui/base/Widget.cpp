/*
 * Ties a scene object to the QML item that shows it. MakeLook instantiates the template and stores
 * the widget in a property of the root item, which lets Containing climb back to it from an item
 * inside. The widget owns that root, so Item and Child raise an error before MakeLook and after
 * DropLook.
 */
#include "ui/base/Widget.h"

#include "ui/window/GameWindow.h"
#include "ui/window/Items.h"

namespace Ui {
namespace {

constexpr char WidgetProperty[] = "_widget";

} // namespace

Widget::~Widget() = default;

// Before the look exists this only records the place for MakeLook; afterwards it also moves the
// item.
void Widget::PlaceUnder(QQuickItem& parent) {
    _place = &parent;
    if (_item) {
        _item->setParentItem(&parent);
    }
}

QQuickItem& Widget::Item() const {
    if (!_item) {
        throw Engine::Error("{0} has no item before it is created or after it is destroyed.",
                            metaObject()->className());
    }
    return *_item;
}

QQuickItem& Widget::Child(const QString& name) const {
    if (QQuickItem* child = FindItem(Item(), name)) {
        return *child;
    }
    throw Engine::Error("The template {0} has no item named \"{1}\".", _template, name);
}

Widget* Widget::Containing(const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (auto* widget = item->property(WidgetProperty).value<Widget*>()) {
            return widget;
        }
    }
    return nullptr;
}

// For a class Ui::Foo the name becomes Foo and the template FooTemplate, unless they were set
// before.
void Widget::MakeLook() {
    const QString className = QString(metaObject()->className()).section("::", -1);
    if (Name().isEmpty()) {
        setObjectName(className);
    }
    if (_template.isEmpty()) {
        _template = className + "Template";
    }
    _item = GameWindow::Current().Instantiate(_template, _place ? *_place : DefaultPlace(), this);
    _item->setProperty(WidgetProperty, QVariant::fromValue(this));
    // A widget disabled before this point must start hidden, since ShowLook had no item to act on
    // then.
    if (!IsEnabled()) {
        ShowLook(false);
    }
}

void Widget::ShowLook(bool shown) {
    if (_item) {
        _item->setVisible(shown);
    }
}

void Widget::DropLook() {
    _item.reset();
}

QQuickItem& Widget::DefaultPlace() const {
    for (SceneObject* above = Parent(); above; above = above->Parent()) {
        if (const auto* widget = qobject_cast<Widget*>(above); widget && widget->_item) {
            return *widget->_item;
        }
    }
    return GameWindow::Current().LayerItem(Layer::Scene);
}

} // namespace Ui
