/*
 * Gathers what can fade below a root, makes one motion for each sprite, picture and particle
 * system, and joins them into a single sequence that plays on the root. Each motion changes its
 * own target's alpha or opacity, so overlapping things show through one another during the fade.
 */
#include "ui/utilities/FadeUtility.h"

#include "engine/world/SpriteRenderer.h"
#include "ui/utilities/UIParticleSystem.h"

namespace Ui::FadeUtility {
namespace {

/// The pictures of the widget's own template.
void CollectPictures(const Widget& widget, QQuickItem& item, std::vector<QQuickItem*>& pictures) {
    if (item.inherits("QQuickImageBase")) {
        pictures.push_back(&item);
    }
    for (QQuickItem* child : item.childItems()) {
        // A nested widget is skipped, since FadeTo finds it by itself; otherwise its pictures
        // would be joined twice.
        if (Widget::Containing(child) == &widget) {
            CollectPictures(widget, *child, pictures);
        }
    }
}

// The guarded pointer lets a sprite be destroyed in mid-fade: reading then gives 0 and writing
// does nothing.
Engine::Motion FadeOf(QPointer<Engine::SpriteRenderer> sprite, float alpha, double duration) {
    const auto get = [sprite] { return sprite ? sprite->color.alphaF() : 0.0F; };
    const auto set = [sprite](float value) {
        if (sprite) {
            sprite->color.setAlphaF(value);
        }
    };
    return Engine::Move(get, set, alpha, duration);
}

} // namespace

Engine::Tween FadeTo(double targetAlpha, Engine::SceneObject& root, double duration, Engine::Action onComplete) {
    const auto alpha = static_cast<float>(targetAlpha);
    Engine::Sequence fades;
    const auto join = [&](Engine::Motion fade) { fades.Join(std::move(fade).Eased(Engine::Ease::InOutSine)); };

    for (Engine::SpriteRenderer* sprite : root.FindAll<Engine::SpriteRenderer>()) {
        join(FadeOf(sprite, alpha, duration));
    }
    std::vector<QQuickItem*> pictures;
    for (const Widget* widget : root.FindAll<Widget>()) {
        // A widget without an item has no pictures to gather.
        if (widget->HasItem()) {
            CollectPictures(*widget, widget->Item(), pictures);
        }
    }
    for (QQuickItem* picture : pictures) {
        join(Engine::Move(picture, "opacity", targetAlpha, duration));
    }
    for (UIParticleSystem* particles : root.FindAll<UIParticleSystem>()) {
        // Only the alpha differs from the present colour, so the hue stays put. Sparks of varied
        // colours are left out.
        if (QColor color = particles->StartColor; particles->ColorVariation == 0) {
            color.setAlphaF(alpha);
            join(Engine::Move(particles, "startColor", color, duration));
        }
    }
    return fades.Play(root).OnComplete(std::move(onComplete));
}

} // namespace Ui::FadeUtility
