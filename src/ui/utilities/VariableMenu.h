#pragma once

#include "engine/content/Sprite.h"
#include "ui/base/UIComponent.h"

namespace Ui {

/// A row with an icon and a text, which goes when it is switched off.
class VariableMenu : public Ui::UIComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Added by the screen that lists it")
    Q_PROPERTY(QString text MEMBER _text CONSTANT)
    Q_PROPERTY(QUrl icon MEMBER _icon CONSTANT)

public:
    VariableMenu(QString text, const Engine::Sprite& icon) : _text(std::move(text)), _icon(icon.Url()) {}

private:
    void OnDisabled() override { Destroy(); }

    QString _text;
    QUrl _icon;
};

} // namespace Ui
