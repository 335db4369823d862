#pragma once

#include "engine/content/Sprite.h"
#include "story/objects/ObjectSpec.h"

#include <map>

namespace Engine {
class SpriteRenderer;
}

namespace Narrex {

class BackgroundView;

/// A full-screen picture with the objects that belong to it, from which instances are made.
struct SceneryTemplate {
    QString name;
    Engine::Sprite sprite;
    ObjectList objects;

protected:
    void Describe(Fields& fields);
    /// Without a "sprite", the picture is the one of the template's name in `folder`.
    void Complete(StoryReader& reader, std::string_view kind, const QString& folder);
    void Build(Engine::SpriteRenderer& instance) const;
};

struct BackgroundTemplate : SceneryTemplate {
    QString variableKey;
    std::map<QString, Engine::Sprite> backgrounds;

    void Describe(Fields& fields);
    void OnRead(StoryReader& reader) { Complete(reader, "background", "art/backgrounds/"); }
    std::unique_ptr<BackgroundView> Instantiate() const;
};

struct CutSceneTemplate : SceneryTemplate {
    int index = 0;
    std::map<QString, Engine::Sprite> cutScenes;

    void Describe(Fields& fields);
    void OnRead(StoryReader& reader) { Complete(reader, "cut scene", "art/cutscenes/"); }
    std::unique_ptr<Engine::SpriteRenderer> Instantiate() const;
};

} // namespace Narrex
