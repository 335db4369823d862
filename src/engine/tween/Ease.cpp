/*
 * Maps an easing and a progress to a Qt easing curve, and answers exactly 1 from the end onwards.
 */
#include "engine/tween/Ease.h"

#include <QEasingCurve>

namespace Engine {

double Evaluate(Ease ease, double progress) {
    if (ease == Ease::Linear || progress >= 1) {
        return std::min(progress, 1.0);
    }
    // Both enumerations list each family as In, Out, InOut.
    constexpr std::array families{QEasingCurve::InSine,  QEasingCurve::InQuad,  QEasingCurve::InCubic,
                                  QEasingCurve::InQuart, QEasingCurve::InQuint, QEasingCurve::InExpo,
                                  QEasingCurve::InCirc,  QEasingCurve::InBack,  QEasingCurve::InElastic,
                                  QEasingCurve::InBounce};
    // OutCubic is 8, so the index is 7: family 2 is InCubic, and one further is OutCubic. Qt's
    // families have a fourth member, which rules out a plain cast.
    const int index = static_cast<int>(ease) - 1;
    return QEasingCurve(static_cast<QEasingCurve::Type>(families.at(index / 3) + index % 3)).valueForProgress(progress);
}

} // namespace Engine
