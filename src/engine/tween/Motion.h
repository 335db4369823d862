#pragma once

#include "engine/tween/Ease.h"

#include <QColor>
#include <QObject>

#include <functional>

namespace Engine {

/// One value on its way to another. It only describes the move: Play or a Sequence runs it.
struct Motion {
    /// Writes the value for an eased progress.
    using Writer = std::function<void(double)>;

    /// Reads the starting value, at the moment the motion begins.
    std::function<Writer()> begin;
    double seconds = 0;
    Ease ease = DefaultEase;
    /// What is moved. A motion that begins later takes the same property of the same target over.
    const void* target = nullptr;
    QByteArray property;

    Motion Eased(Ease chosen) && {
        ease = chosen;
        return std::move(*this);
    }

    Motion Of(const void* movedTarget, QByteArray movedProperty) && {
        target = movedTarget;
        property = std::move(movedProperty);
        return std::move(*this);
    }
};

template <class T>
T Lerp(const T& from, const T& to, double progress) {
    return progress == 1 ? to : static_cast<T>(from + (to - from) * progress);
}

QColor Lerp(const QColor& from, const QColor& to, double progress);

/// Moves the value that `get` reads and `set` writes.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get&>>>
Motion Move(Get get, Set set, std::type_identity_t<T> to, double seconds) {
    const auto begin = [=]() -> Motion::Writer {
        return [set, to, from = T(get())](double progress) { set(Lerp(from, to, progress)); };
    };
    return {begin, seconds};
}

/// Moves a Qt property that is a number, a point or a colour. It stops writing when the object is gone.
Motion Move(QObject* target, const char* property, const QVariant& to, double seconds);

} // namespace Engine
