/*
 * Measures the pointer's way from an origin once a frame and raises a swipe when it is long
 * enough. The event and the switch that mutes it are application state, shared by all detectors.
 */
#include "ui/utilities/SwipeDetector.h"

#include "engine/core/Runtime.h"
#include "ui/window/Input.h"

namespace Ui {
namespace {

struct Swipes {
    Engine::Event<const SwipeData&> event;
    bool send = true;
};

} // namespace

Engine::Event<const SwipeData&>& SwipeDetector::OnSwipe() {
    return Engine::AppState<Swipes>().event;
}

void SwipeDetector::OnSidewaysSwipe(Engine::Owner& owner, std::function<void(bool)> step) {
    OnSwipe().Subscribe(owner, [step = std::move(step)](const SwipeData& swipe) {
        if (swipe.Direction == SwipeDirection::Left || swipe.Direction == SwipeDirection::Right) {
            step(swipe.Direction == SwipeDirection::Right);
        }
    });
}

bool& SwipeDetector::SendSwipe() {
    return Engine::AppState<Swipes>().send;
}

void SwipeDetector::OnFrame() {
    const Input& input = Input::Current();
    if (input.PointerPressed()) {
        _origin = input.PointerPosition();
    }
    // In release mode this runs only in the frame that finds the pointer up, so the origin must be
    // cleared after it, not before.
    if (_origin && (!input.IsPointerDown() || !_settings.detectSwipeOnlyAfterRelease)) {
        DetectSwipe(input.PointerPosition());
    }
    if (!input.IsPointerDown()) {
        _origin.reset();
    }
}

void SwipeDetector::DetectSwipe(QPointF position) {
    const QPointF origin = *_origin;
    const QPointF way = position - origin;
    // The origin stays, so short moves add up: with a minimum of 20, 15 and then 10 to the right
    // make one swipe of 25.
    if (std::max(std::abs(way.x()), std::abs(way.y())) <= _settings.minDistanceForSwipe) {
        return;
    }
    using enum SwipeDirection;
    // An exact diagonal counts as sideways.
    const bool isVertical = std::abs(way.y()) > std::abs(way.x());
    // Moved on even while swipes are muted, so that way is not reported once they are let through
    // again.
    _origin = position;
    if (SendSwipe()) {
        OnSwipe().Raise({position, origin, isVertical ? (way.y() < 0 ? Up : Down) : (way.x() > 0 ? Right : Left)});
    }
}

} // namespace Ui
