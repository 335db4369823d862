#include "ui/utilities/FadeUtility.h"

#include "ui/utilities/UIParticleSystem.h"

namespace Ui::FadeUtility {
namespace {

void JoinFades(Engine::Sequence& fades, QQuickItem& item, double alpha, double duration) {
    const auto join = [&](QObject* target, const char* property, const QVariant& to) {
        fades.Join(Engine::Move(target, property, to, duration).Eased(Engine::Ease::InOutSine));
    };
    if (auto* particles = qobject_cast<UIParticleSystem*>(Widget::Containing(&item))) {
        if (QColor color = particles->StartColor; particles->ColorVariation == 0) {
            color.setAlphaF(static_cast<float>(alpha));
            join(particles, "startColor", color);
        }
        return;
    }
    if (item.inherits("QQuickImageBase")) {
        join(&item, "opacity", alpha);
    }
    for (QQuickItem* child : item.childItems()) {
        JoinFades(fades, *child, alpha, duration);
    }
}

} // namespace

Engine::Tween FadeTo(Engine::Owner& owner, double targetAlpha, QQuickItem& root, double duration,
                     Engine::Action onComplete) {
    Engine::Sequence fades;
    JoinFades(fades, root, targetAlpha, duration);
    if (onComplete) {
        fades.AppendCallback(std::move(onComplete));
    }
    return fades.Play(owner);
}

} // namespace Ui::FadeUtility
