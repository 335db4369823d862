#pragma once

#include "engine/world/WorldObject.h"
#include "story/format/Fields.h"

#include <QPointF>

namespace Narrex {

struct ObjectSpec;

/// Objects as a story's files list them. Each names its kind in "type"; the kinds are in ObjectKinds.cpp.
struct ObjectList {
    std::vector<std::shared_ptr<const ObjectSpec>> specs;

    void InstantiateInto(Engine::SceneObject& parent) const;
};

template <>
struct FieldKind<ObjectList> {
    static QString Name();
    static void Read(const Engine::Json& json, ObjectList& list, StoryReader& reader);
};

/// The description of a world object, from which any number can be made. A kind adds its fields and makes its class.
struct ObjectSpec : std::enable_shared_from_this<ObjectSpec> {
    virtual ~ObjectSpec() = default;

    QString name;
    QString tag;
    bool active = true;
    QPointF position;
    double rotation = 0;
    QPointF scale{1, 1};
    ObjectList children;

    virtual void Describe(Fields& fields);
    /// Lets references of the kind "object", and of the object's own kind, find it as `path`.
    virtual void Declare(StoryReader& reader, const QString& path) const;

    std::unique_ptr<Engine::WorldObject> Instantiate() const;
    /// An object like `source` is now, with copies of its children.
    static std::unique_ptr<Engine::WorldObject> Copy(const Engine::WorldObject& source);

protected:
    virtual std::unique_ptr<Engine::WorldObject> Make() const { return std::make_unique<Engine::WorldObject>(); }
    /// For a kind whose settings commands can change. `source` was made by this description.
    virtual std::unique_ptr<Engine::WorldObject> MakeLike(const Engine::WorldObject& /*source*/) const {
        return Make();
    }
};

/// Raises an error unless a story's files or commands made the object. The game keeps references to its own objects,
/// so a story may not destroy those or move them elsewhere.
void RequireStoryMade(const Engine::SceneObject& object);

/// The "objects" sections: those of every scene of a story, and those of one episode.
struct StoryObjects : ObjectList {};
struct EpisodeObjects : ObjectList {};

template <>
struct FieldKind<StoryObjects> : FieldKind<ObjectList> {};
template <>
struct FieldKind<EpisodeObjects> : FieldKind<ObjectList> {};

} // namespace Narrex
