/*
 * Each switch flips the state, turns the arrow if there is one, announces the change and then
 * starts the panel's move, so listeners hear of it before the panel has arrived.
 */
#include "ui/utilities/SwitchUIObject.h"

#include "engine/core/Runtime.h"

namespace Ui {
namespace {

struct Switches {
    Engine::Event<bool> event;
};

} // namespace

Engine::Event<bool>& SwitchUIObject::SwitchObject() {
    return Engine::AppState<Switches>().event;
}

void SwitchUIObject::Switch() {
    // Otherwise the old and the new move would both write the panel's x and y.
    moveTween.Kill();
    _isDown = !_isDown;
    if (_pushRect) {
        _turnTween.Kill();
        // Counts from the last target, not the present angle. An arrow bound from 0 to 180 and
        // switched back at 90 returns to 0, not to -90.
        _targetAngle = _targetAngle.value_or(_pushRect->rotation()) + (_isDown ? _rotationAngle : -_rotationAngle);
        _turnTween = Engine::Play(
            _owner, Engine::Move(_pushRect, "rotation", *_targetAngle, _duration).Eased(Engine::Ease::InOutQuad));
    }
    Q_EMIT switched();
    SwitchObject().Raise(_isDown);
    moveTween = MovePanel(_isDown ? HideH : ShowH);
}

Engine::Tween SwitchUIObject::MovePanel(QPointF target) {
    return Engine::Sequence()
        .Append(Engine::Move(UIObject, "x", target.x(), timeToMove).Eased(posTweenType))
        .Join(Engine::Move(UIObject, "y", target.y(), timeToMove).Eased(posTweenType))
        .Play(_owner);
}

} // namespace Ui
