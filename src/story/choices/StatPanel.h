#pragma once

#include "ui/factories/ComponentFactory.h"

namespace Narrex {

/// Shows the reader's values of the stats that a menu asks for.
class StatPanel : public Ui::UIComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    Q_PROPERTY(QString text MEMBER _text NOTIFY textChanged)
    Q_PROPERTY(QVariantMap sprites MEMBER _sprites CONSTANT)

public:
    using Factory = Ui::ComponentFactory<QString, QVariantMap, StatPanel>;

    StatPanel(QString text, QVariantMap sprites) : _text(std::move(text)), _sprites(std::move(sprites)) {}

    void AddStat(const QString& text) { setProperty("text", QString(_text + ' ' + text)); }

Q_SIGNALS:
    void textChanged();

private:
    QString _text;
    QVariantMap _sprites;
};

} // namespace Narrex
