#pragma once

#include "engine/async/Event.h"
#include "engine/scene/SceneObject.h"

#include <QPointF>

namespace Ui {

enum class SwipeDirection { Up, Down, Left, Right };

struct SwipeData {
    /// Where the finger is now.
    QPointF StartPosition;
    /// Where it came from.
    QPointF EndPosition;
    SwipeDirection Direction;
};

/// Reports swipes anywhere in the window, whichever control lies under the finger.
class SwipeDetector : public Engine::SceneObject {
public:
    struct Settings {
        /// Otherwise a long drag is one swipe for each `minDistanceForSwipe` of its way.
        bool detectSwipeOnlyAfterRelease = false;
        double minDistanceForSwipe = 20;
    };
    /// For stepping through a list: one step a swipe, and none for a tap that slips.
    static constexpr Settings Paging{.detectSwipeOnlyAfterRelease = true, .minDistanceForSwipe = 40};

    explicit SwipeDetector(Settings settings) : _settings(settings) {}

    static Engine::Event<const SwipeData&>& OnSwipe();
    /// Calls `step` with true for a swipe to the right and with false for one to the left.
    static void OnSidewaysSwipe(Engine::Owner& owner, std::function<void(bool)> step);
    /// While it is false, no detector reports anything.
    static bool& SendSwipe();

private:
    void OnFrame() override;
    void DetectSwipe(QPointF position);

    Settings _settings;
    /// Where the way that is being measured began; none while no finger is down.
    std::optional<QPointF> _origin;
};

} // namespace Ui
