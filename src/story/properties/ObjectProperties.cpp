/*
 * Lists by name the properties of world objects and contacts that a story can use, and adds each
 * list to the format together with its type of variable. An entry names a member or method, or has
 * small functions that read and, for some, write the value. Settings are reached by reference, so
 * a write lands in the object itself and shows up wherever the object uses them. Flat kinds share
 * their classes with the solid ones and differ in showing only x and y.
 */
#include "engine/scene/SceneManager.h"
#include "story/format/StockFormat.h"
#include "story/objects/ObjectSpec.h"
#include "story/properties/PropertyCommand.h"
#include "story/variables/ObjectVariables.h"

namespace Narrex {
namespace {

using Engine::Animator;
using Engine::Collider;
using Engine::Contact;
using Engine::RigidBody;
using Engine::SceneObject;
using Engine::WorldObject;

// `Object` cannot be deduced from a pointer to a member of its nested Settings, so callers must
// name it; T follows from the member.
template <class Object, class T>
Property<Object> Setting(const char* name, T Object::Settings::* member) {
    // The return type has to be spelled out, or the lambda would return a copy and a write would
    // miss the object.
    return {name, [member](Object& object) -> T& { return object.settings.*member; }};
}

/// The x and y of a vector, for the flat kinds.
template <class Object>
Property<Object> FlatSetting(const char* name, QVector3D Object::Settings::* member) {
    // Reading drops z, and writing sets it to 0: (2, 3) written over (1, 1, 5) leaves (2, 3, 0).
    return {name, [member](Object& object) { return (object.settings.*member).toVector2D(); },
            [member](Object& object, QVector2D value) { object.settings.*member = QVector3D(value); }};
}

// Climbs until there is no WorldParent. An object without one is its own root.
WorldObject& RootOf(WorldObject& object) {
    return object.WorldParent() ? RootOf(*object.WorldParent()) : object;
}

// Counts from the root, so every object of a tree gives the same number.
int HierarchyCount(WorldObject& object) {
    return static_cast<int>(RootOf(object).FindAll<WorldObject>().size());
}

// Children may include scene objects that are not world objects. These have no place in the world
// and are left out.
int ChildCount(WorldObject& object) {
    const auto hasPlace = [](SceneObject* child) { return dynamic_cast<WorldObject*>(child) != nullptr; };
    return static_cast<int>(std::ranges::count_if(object.Children(), hasPlace));
}

// Multiplies the scales axis by axis from the root down: a child of (1, 3, 0.5) under a parent of
// (2, 2, 2) gives (2, 6, 1). Rotations between the levels are not considered, so the result is
// only approximate for a turned child of an unevenly scaled parent.
QVector3D WorldScale(WorldObject& object) {
    return object.WorldParent() ? WorldScale(*object.WorldParent()) * object.localScale : object.localScale;
}

void SetParent(WorldObject& object, SceneObject* parent) {
    // Must come before the move, so that an error leaves the object where it was.
    RequireStoryMade(object);
    // No parent means the root of the active scene, so the object always stays part of a scene.
    object.SetParent(parent ? *parent : Engine::SceneManager::Current().Active()->Root());
}

/// Where one of the object's own axes points in the world.
Property<WorldObject> Direction(const char* name, QVector3D axis) {
    // Writing replaces the whole rotation with the shortest turn from `axis` to the new direction,
    // and any earlier roll about it is lost. Setting Up to (1, 0, 0) turns the object by 90
    // degrees, after which Right reads (0, -1, 0).
    return {name, [axis](WorldObject& object) { return object.Rotation() * axis; },
            [axis](WorldObject& object, QVector3D to) { object.SetRotation(QQuaternion::rotationTo(axis, to)); }};
}

// The Euler angles are in degrees and are worked out from the quaternion at each read, so they may
// differ from what was written: 370 about y reads back as about 10. Names that begin with Local
// use the object's own fields, relative to its parent, while Position, Rotation and EulerAngles
// are those in the world.
const Properties<WorldObject> OfTransform{
    {"ChildCount", ChildCount},
    {"EulerAngles", [](WorldObject& object) { return object.Rotation().toEulerAngles(); },
     [](WorldObject& object, QVector3D angles) { object.SetRotation(QQuaternion::fromEulerAngles(angles)); }},
    Direction("Forward", {0, 0, 1}),
    {"HasChanged", &WorldObject::HasChanged, &WorldObject::SetHasChanged},
    // A tree takes just the room that it needs.
    {"HierarchyCapacity", HierarchyCount},
    {"HierarchyCount", HierarchyCount},
    {"LocalEulerAngles", [](WorldObject& object) { return object.localRotation.toEulerAngles(); },
     [](WorldObject& object, QVector3D angles) { object.localRotation = QQuaternion::fromEulerAngles(angles); }},
    {"LocalPosition", &WorldObject::localPosition},
    {"LocalScale", &WorldObject::localScale},
    {"LossyScale", WorldScale},
    {"Parent", [](WorldObject& object) -> SceneObject* { return object.WorldParent(); }, SetParent},
    {"Position", &WorldObject::Position, &WorldObject::SetPosition},
    Direction("Right", {1, 0, 0}),
    {"Root", [](WorldObject& object) { return &RootOf(object); }},
    Direction("Up", {0, 1, 0}),
    {"Rotation", &WorldObject::Rotation, &WorldObject::SetRotation},
    {"LocalRotation", &WorldObject::localRotation},
    {"WorldToLocalMatrix", [](WorldObject& object) { return object.LocalToWorld().inverted(); }},
    {"LocalToWorldMatrix", &WorldObject::LocalToWorld},
};

// Transform gives back the object itself, since place and object are one class here. Active can be
// set, while ActiveInHierarchy only reports IsEnabled.
const Properties<WorldObject> OfSceneObject{
    {"Name", &WorldObject::Name},
    {"Tag", &WorldObject::tag},
    {"Active", &WorldObject::IsActiveSelf, &WorldObject::SetActive},
    {"ActiveInHierarchy", &WorldObject::IsEnabled},
    {"Transform", [](WorldObject& object) { return &object; }},
};

// State reads the name of a state, and writing it plays the state of that name.
const Properties<Animator> OfAnimator{
    {"Speed", &Animator::Speed},
    {"State", &Animator::StateName, [](Animator& animator, const QString& state) { animator.Play(state); }},
    {"NormalisedTime", &Animator::NormalisedTime},
    {"LayerCount", &Animator::LayerCount},
};

// Volume is the emitter's own, before the player's volume and Mute are applied. A fade moves the
// same field, so a value written during one does not last.
const Properties<SoundEmitter> OfAudioSource{
    Setting<SoundEmitter>("Volume", &SoundEmitter::Settings::volume),
    Setting<SoundEmitter>("Pitch", &SoundEmitter::Settings::pitch),
    Setting<SoundEmitter>("Loop", &SoundEmitter::Settings::loop),
    Setting<SoundEmitter>("Mute", &SoundEmitter::Settings::mute),
    {"IsPlaying", &SoundEmitter::IsPlaying},
    {"Time", &SoundEmitter::Time},
};

const Properties<Collection> OfCollection{
    {"Name", &Collection::Name},
    {"Count", [](Collection& list) { return static_cast<int>(list.settings.items.size()); }},
    {"IsEmpty", [](Collection& list) { return list.settings.items.empty(); }},
};

const Properties<Material> OfMaterial{
    {"Name", &Material::Name},
    {"FloatCount", [](Material& material) { return static_cast<int>(material.settings.floats.size()); }},
};

const Properties<Collider> OfCollider{
    Setting<Collider>("Enabled", &Collider::Settings::enabled),
    Setting<Collider>("IsTrigger", &Collider::Settings::isTrigger),
    Setting<Collider>("Size", &Collider::Settings::size),
    Setting<Collider>("Offset", &Collider::Settings::offset),
    {"Centre", [](Collider& collider) { return collider.WorldBounds().Centre(); }},
    {"Body", &Collider::Body},
};

// The same class as above, seen flat. Centre is computed from the bounds in the world, whereas
// Size and Offset are the stored settings.
const Properties<Collider> OfCollider2D{
    Setting<Collider>("Enabled", &Collider::Settings::enabled),
    Setting<Collider>("IsTrigger", &Collider::Settings::isTrigger),
    FlatSetting<Collider>("Size", &Collider::Settings::size),
    FlatSetting<Collider>("Offset", &Collider::Settings::offset),
    {"Centre", [](Collider& collider) { return collider.WorldBounds().Centre().toVector2D(); }},
    {"Body", &Collider::Body},
};

const Properties<RigidBody> OfRigidBody{
    Setting<RigidBody>("Mass", &RigidBody::Settings::mass),
    Setting<RigidBody>("IsKinematic", &RigidBody::Settings::isKinematic),
    Setting<RigidBody>("Velocity", &RigidBody::Settings::velocity),
    Setting<RigidBody>("AngularVelocity", &RigidBody::Settings::angularVelocity),
    {"Position", &RigidBody::Position, &RigidBody::SetPosition},
};

// A flat body turns about z alone, so AngularVelocity is a reference to that one component.
// Position keeps the depth: a body at z 4 that is set to (1, 2) ends up at (1, 2, 4).
const Properties<RigidBody> OfRigidBody2D{
    Setting<RigidBody>("Mass", &RigidBody::Settings::mass),
    Setting<RigidBody>("IsKinematic", &RigidBody::Settings::isKinematic),
    FlatSetting<RigidBody>("Velocity", &RigidBody::Settings::velocity),
    {"AngularVelocity", [](RigidBody& body) -> float& { return body.settings.angularVelocity[2]; }},
    {"Position", [](RigidBody& body) { return body.Position().toVector2D(); },
     [](RigidBody& body, QVector2D place) { body.SetPosition(QVector3D(place, body.Position().z())); }},
};

// `Vector` decides how the points and directions are shown; QVector2D drops their z. The other
// collider may be null, so it is tested before it is asked for its body.
template <class Vector>
Properties<Contact> ContactProperties() {
    return {
        {"Collider", [](Contact& contact) { return contact.collider.data(); }},
        {"OtherCollider", [](Contact& contact) { return contact.other.data(); }},
        {"OtherBody", [](Contact& contact) { return contact.other ? contact.other->Body() : nullptr; }},
        {"Point", [](Contact& contact) { return Vector(contact.point); }},
        {"Normal", [](Contact& contact) { return Vector(contact.normal); }},
        {"RelativeVelocity", [](Contact& contact) { return Vector(contact.relativeVelocity); }},
    };
}

// AddProperty takes a list as a template argument, which calls for a named object that lasts as
// long as the program, not the result of a call.
const auto OfContact = ContactProperties<QVector3D>();
const auto OfContact2D = ContactProperties<QVector2D>();

} // namespace

// The type of variable decides which list applies, which keeps the flat and solid views of one
// class apart. Controller hits use the same list as collisions in space.
void AddObjectProperties(StoryFormat& format) {
    AddProperty<TransformVariable, OfTransform>(format, "TransformProperty");
    AddProperty<SceneObjectVariable, OfSceneObject>(format, "SceneObjectProperty");
    AddProperty<AnimatorVariable, OfAnimator>(format, "AnimatorProperty");
    AddProperty<AudioSourceVariable, OfAudioSource>(format, "AudioSourceProperty");
    AddProperty<CollectionVariable, OfCollection>(format, "CollectionProperty");
    AddProperty<MaterialVariable, OfMaterial>(format, "MaterialProperty");
    AddProperty<ColliderVariable, OfCollider>(format, "ColliderProperty");
    AddProperty<Collider2DVariable, OfCollider2D>(format, "Collider2DProperty");
    AddProperty<RigidBodyVariable, OfRigidBody>(format, "RigidBodyProperty");
    AddProperty<RigidBody2DVariable, OfRigidBody2D>(format, "RigidBody2DProperty");
    AddProperty<CollisionVariable, OfContact>(format, "CollisionProperty");
    AddProperty<Collision2DVariable, OfContact2D>(format, "Collision2DProperty");
    AddProperty<ControllerHitVariable, OfContact>(format, "ControllerHitProperty");
}

} // namespace Narrex
