/*
 * Runs an opacity tween on an item and, when a fade ends at 0, switches its target off through a
 * callback. A fade to another value switches nothing on, so the caller must show a hidden target.
 */
#include "ui/base/UIEffects.h"

namespace Ui::UIEffects {
namespace {

Engine::Tween Fade(Engine::Owner& owner, QQuickItem& item, double alpha, double seconds, Engine::Action switchOff) {
    const Engine::Tween fade = Engine::Play(owner, Engine::Move(&item, "opacity", alpha, seconds));
    if (alpha != 0) {
        return fade;
    }
    // The callbacks hold their target by reference, so the weak pointer also keeps switchOff from
    // running once the item is gone.
    return fade.OnComplete([item = QPointer(&item), switchOff = std::move(switchOff)] {
        // A later fade may have taken the opacity over.
        if (item && item->opacity() == 0) {
            switchOff();
        }
    });
}

} // namespace

Engine::Tween SetAlpha(Widget& group, double alpha, double seconds) {
    return Fade(group, group.Item(), alpha, seconds, [&group] { group.SetActive(false); });
}

Engine::Tween SetAlpha(Engine::Owner& owner, QQuickItem& group, double alpha, double seconds) {
    return Fade(owner, group, alpha, seconds, [&group] { group.setVisible(false); });
}

} // namespace Ui::UIEffects
