#pragma once

#include "engine/scene/SceneObject.h"

namespace Narrex {

class Block;
class Command;
class Flowchart;
class ISceneDoors;
class StoryDB;

/// Tells the reader that the episode was stopped because its content is at fault, names the place for whoever mends
/// it, and leads back to the library: the story cannot go on from where it stopped.
class ContentErrorNotice : public Engine::SceneObject {
public:
    /// Without doors the reader is told, and left where they are.
    ContentErrorNotice(Flowchart& flowchart, ISceneDoors* doors, const StoryDB& storyDB);

    /// The place as the reader is shown it, in their language.
    static QString Place(const Flowchart& flowchart, const Block& block, const Command* command);

private:
    void OnCreated() override;
    void Tell(const Block& block, const Command* command);

    Flowchart& _flowchart;
    ISceneDoors* _doors;
    const StoryDB& _storyDB;
};

} // namespace Narrex
