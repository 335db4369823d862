#pragma once

#include "story/journal/SceneStateController.h"

namespace Narrex {

class Background;
class StoryDB;

/// Carries out the changes of background and music that the journal applies and reverts.
class SceneEffects : public ISceneEffects {
public:
    SceneEffects(StoryDB& storyDB, Background& background) : _storyDB(storyDB), _background(background) {}

    void SetBackground(const QString& backgroundId) override;
    void SetMusic(const QString& musicId) override;

private:
    StoryDB& _storyDB;
    Background& _background;
};

} // namespace Narrex
