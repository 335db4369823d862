/*
 * Blends colours and builds motions for Qt properties. The type of the destination decides how
 * values are blended, with plain numbers as the fallback.
 */
#include "engine/tween/Motion.h"

#include <QPointF>
#include <QPointer>
#include <QVariant>

namespace Engine {
namespace {

QVariant LerpVariant(const QVariant& from, const QVariant& to, double progress) {
    switch (to.typeId()) {
    case QMetaType::QColor:
        return Lerp(from.value<QColor>(), to.value<QColor>(), progress);
    case QMetaType::QPointF:
        return Lerp(from.toPointF(), to.toPointF(), progress);
    default:
        return Lerp(from.toDouble(), to.toDouble(), progress);
    }
}

} // namespace

QColor Lerp(const QColor& from, const QColor& to, double progress) {
    const auto channel = [&](float (QColor::*read)() const) {
        // Back and Elastic curves leave the range from 0 to 1 on their way, which a colour channel
        // must not.
        return std::clamp(Lerp((from.*read)(), (to.*read)(), progress), 0.0f, 1.0f);
    };
    return QColor::fromRgbF(channel(&QColor::redF), channel(&QColor::greenF), channel(&QColor::blueF),
                            channel(&QColor::alphaF));
}

Motion Move(QObject* target, const char* property, const QVariant& to, double seconds) {
    const auto begin = [object = QPointer(target), name = QByteArray(property), to]() -> Motion::Writer {
        // The starting value is read when the motion begins, not when it is described. If the
        // object is gone by then, `to` merely fills the place and nothing is written.
        return [=, from = object ? object->property(name) : to](double progress) {
            if (object) {
                object->setProperty(name, LerpVariant(from, to, progress));
            }
        };
    };
    return Motion{begin, seconds}.Of(target, property);
}

} // namespace Engine
