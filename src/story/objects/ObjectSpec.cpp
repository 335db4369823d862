/*
 * Reads scene objects from JSON, builds them and makes copies of them. Reading picks a description
 * by its type, fills it and declares its names; building makes the object, places it and goes on
 * to its children. A built object carries its description along in a dynamic property. Copy uses
 * that to make the same kind again, and RequireStoryMade uses it to tell the story's objects from
 * the game's own.
 */
#include "story/objects/ObjectSpec.h"

#include "story/format/FieldKinds.h"
#include "story/objects/ObjectKinds.h"

#include <QVariant>

namespace Narrex {

using SharedSpec = std::shared_ptr<const ObjectSpec>;

/// The property in which an object keeps the description that it was made from.
constexpr char SpecProperty[] = "_spec";

template <>
struct FieldKind<SharedSpec> {
    static QString Name() { return "an object"; }
    static void Read(const Engine::Json& json, SharedSpec& result, StoryReader& reader) {
        // The type may be left out: an entry with a "sprite" is then a Sprite, and anything else a
        // plain Object.
        const QString type = Engine::TextOf(json, "type", json.contains("sprite") ? "Sprite" : "Object");
        const auto make = ObjectKinds().value(type);
        // QMap::value gives a null pointer for a name that the table lacks.
        if (!make) {
            throw Engine::Error("there is no type \"{0}\": use one of {1}", type, ObjectKinds().keys().join(", "));
        }
        const std::shared_ptr<ObjectSpec> spec = make();
        // Children are read within this call through ObjectList, so they have already declared
        // their own names when the parent declares its name below.
        reader.ReadObject(json, [&](Fields& fields) { spec->Describe(fields); }, std::array{std::string_view("type")});
        spec->Declare(reader, spec->name);
        // A "lamp" inside a "room" is declared as "lamp" and "room.lamp". Paths cover direct
        // children only: a "bulb" in that lamp is "bulb" and "lamp.bulb", but not
        // "room.lamp.bulb".
        for (const SharedSpec& child : spec->children.specs) {
            child->Declare(reader, spec->name + '.' + child->name);
        }
        result = spec;
    }
};

QString FieldKind<ObjectList>::Name() {
    return "a list of scene objects, each with a \"type\" of " + ObjectKinds().keys().join(", ");
}

void FieldKind<ObjectList>::Read(const Engine::Json& json, ObjectList& list, StoryReader& reader) {
    FieldKind<std::vector<SharedSpec>>::Read(json, list.specs, reader);
    // The loops over specs follow each pointer without a test, so null entries have to go first.
    std::erase(list.specs, nullptr);
}

void ObjectList::InstantiateInto(Engine::SceneObject& parent) const {
    for (const SharedSpec& spec : specs) {
        parent.Attach(spec->Instantiate());
    }
}

void ObjectSpec::Describe(Fields& fields) {
    fields.Optional("name", name, "What commands call it.");
    fields.Optional("tag", tag);
    fields.Optional("active", active);
    fields.Optional("position", position, "From its parent. A full-screen picture is 5 high, and y runs up.");
    fields.Optional("rotation", rotation, "In degrees, against the clock.");
    fields.Optional("scale", scale);
    fields.Optional("children", children);
}

// SpecOf calls this before adding its own kind, so such an object can be named either way.
void ObjectSpec::Declare(StoryReader& reader, const QString& path) const {
    reader.Declare("object", path);
}

std::unique_ptr<Engine::WorldObject> ObjectSpec::Instantiate() const {
    std::unique_ptr<Engine::WorldObject> object = Make();
    // For a description that no shared_ptr owns, lock() gives null where shared_from_this() would
    // throw.
    object->setProperty(SpecProperty, QVariant::fromValue(weak_from_this().lock()));
    object->setObjectName(name);
    object->SetActive(active);
    object->tag = tag;
    object->localPosition = QVector3D(position);
    object->localRotation = QQuaternion::fromEulerAngles(0, 0, static_cast<float>(rotation));
    object->localScale = QVector3D(QVector2D(scale), 1);
    children.InstantiateInto(*object);
    return object;
}

std::unique_ptr<Engine::WorldObject> ObjectSpec::Copy(const Engine::WorldObject& source) {
    const auto spec = source.property(SpecProperty).value<SharedSpec>();
    // An object that carries no description is copied as a plain one.
    std::unique_ptr<Engine::WorldObject> copy = spec ? spec->MakeLike(source) : ObjectSpec().Make();
    // A property that holds a null pointer is still valid, so a copy passes RequireStoryMade even
    // if its source did not.
    copy->setProperty(SpecProperty, QVariant::fromValue(spec));
    copy->setObjectName(source.Name() + " (copy)");
    copy->SetActive(source.IsActiveSelf());
    copy->tag = source.tag;
    // Placement comes from the source as it stands now, not from the description, so later moves
    // are kept.
    copy->localPosition = source.localPosition;
    copy->localRotation = source.localRotation;
    copy->localScale = source.localScale;
    // Goes through the live children and not the description's list, so objects attached since are
    // copied too. A destroyed child can still be in the tree and is left out.
    for (const Engine::SceneObject* child : source.Children()) {
        if (const auto* placed = dynamic_cast<const Engine::WorldObject*>(child); placed && !placed->IsDestroyed()) {
            copy->Attach(Copy(*placed));
        }
    }
    return copy;
}

void RequireStoryMade(const Engine::SceneObject& object) {
    if (!object.property(SpecProperty).isValid()) {
        throw Engine::Error("\"{0}\" belongs to the game, so it stays where it is", object.Name());
    }
}

} // namespace Narrex
