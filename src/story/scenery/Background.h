#pragma once

#include "engine/async/Event.h"
#include "engine/world/SpriteRenderer.h"
#include "story/camera/View.h"

namespace Narrex {

class CutSceneView;
struct BackgroundTemplate;
struct CutSceneTemplate;

/// A background on screen. The views among its children, named as the scene's, say where the camera stands before it.
class BackgroundView : public Engine::SpriteRenderer {};

/// Holds the scene's one background, and the four views that the rest of the game refers to.
class Background : public Engine::WorldObject {
public:
    Background();

    /// The active scene's, if it has one.
    static Background* Instance();

    /// A new background moves these to its own views; for those it lacks, to its middle. START stays unless it has one.
    View& AUTHOR;
    View& GG;
    View& NPC;
    View& START;

    BackgroundView* ActiveBackgroundView() const { return _active; }
    /// Replaces what is shown, at once, and records the template's name in the episode.
    void SetBackground(const BackgroundTemplate& background);
    void ApplyBackground(const BackgroundTemplate& background) { SetBackground(background); }
    /// Shows the cut scene, and runs `onComplete` when it has gone.
    CutSceneView& SetCutScene(const CutSceneTemplate& cutScene, Engine::Action onComplete);

private:
    QPointer<BackgroundView> _active;
};

} // namespace Narrex
