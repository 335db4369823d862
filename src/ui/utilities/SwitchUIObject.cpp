#include "ui/utilities/SwitchUIObject.h"

#include "engine/core/Runtime.h"

namespace Ui {
namespace {

constexpr auto Easing = Engine::Ease::InOutQuad;

struct Switches {
    Engine::Event<bool> event;
};

} // namespace

Engine::Event<bool>& SwitchUIObject::SwitchObject() {
    return Engine::AppState<Switches>().event;
}

void SwitchUIObject::Switch() {
    _isDown = !_isDown;
    if (_pushRect) {
        _turnTween.Kill();
        _targetAngle = _targetAngle.value_or(_pushRect->rotation()) + (_isDown ? RotationAngle : -RotationAngle);
        _turnTween =
            Engine::Play(_owner, Engine::Move(_pushRect, "rotation", *_targetAngle, TurnSeconds).Eased(Easing));
    }
    Q_EMIT switched();
    SwitchObject().Raise(_isDown);
    MovePanel(_isDown ? _hideH : _showH);
}

void SwitchUIObject::MovePanel(QPointF target) {
    _moveTween.Kill();
    _moveTween = Engine::Sequence()
                     .Append(Engine::Move(_panel, "x", target.x(), _timeToMove).Eased(Easing))
                     .Join(Engine::Move(_panel, "y", target.y(), _timeToMove).Eased(Easing))
                     .Play(_owner);
}

} // namespace Ui
