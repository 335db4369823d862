/*
 * Builds the table that ties each "type" name for sounds, colliders, bodies, materials,
 * collections and string tables to a blank description. PropSpec joins a class's Settings to the
 * DescribeSettings overload that binds keys to its fields, and Make then builds an object from
 * what was read. A new kind of this sort needs a Settings struct, an overload and a row in the
 * table.
 */
#include "engine/world/Collider.h"
#include "story/objects/KindSpecs.h"
#include "story/objects/Localization.h"
#include "story/objects/Props.h"
#include "story/objects/SoundEmitter.h"

namespace Narrex {
namespace {

using Engine::Collider;
using Engine::RigidBody;

void DescribeSettings(Fields& fields, SoundEmitter::Settings& sound) {
    fields.Optional("clip", sound.clip);
    fields.Optional("volume", sound.volume);
    fields.Optional("pitch", sound.pitch);
    fields.Optional("loop", sound.loop);
    fields.Optional("mute", sound.mute);
    fields.Optional("playWhenEnabled", sound.playWhenEnabled);
}

void DescribeSettings(Fields& fields, Collider::Settings& collider) {
    fields.Optional("size", collider.size);
    fields.Optional("offset", collider.offset);
    fields.Optional("isTrigger", collider.isTrigger,
                    "Its contacts start the Trigger handlers, not the Collision ones.");
    fields.Optional("enabled", collider.enabled);
}

void DescribeSettings(Fields& fields, RigidBody::Settings& body) {
    fields.Optional("mass", body.mass);
    fields.Optional("velocity", body.velocity, "What the contacts of the colliders below it report. It moves nothing.");
    fields.Optional("angularVelocity", body.angularVelocity);
    fields.Optional("isKinematic", body.isKinematic);
}

void DescribeSettings(Fields& fields, Material::Settings& material) {
    fields.Optional("floats", material.floats);
}

void DescribeSettings(Fields& fields, Collection::Settings& collection) {
    fields.Optional("items", collection.items);
}

void DescribeSettings(Fields& fields, Localization::Settings& table) {
    fields.Required("activeLanguage", table.activeLanguage, "Until SetLanguage chooses another.");
    fields.Required("texts", table.texts, "What the marker {$key} becomes: by key, and then by language.");
}

/// For a class that is made from its `settings`, and from `Arguments`.
template <class Object, Engine::Detail::Id Kind, auto... Arguments>
struct PropSpec : SpecOf<Kind> {
    // Make only reads these, so one description can make any number of objects.
    Object::Settings settings;

    void Describe(Fields& fields) override {
        ObjectSpec::Describe(fields);
        // The type of `settings` picks the overload; a class that has none does not compile.
        DescribeSettings(fields, settings);
    }

    std::unique_ptr<Engine::WorldObject> Make() const override {
        return std::make_unique<Object>(settings, Arguments...);
    }

    // Starts from what `source` holds now, not from what was read. An emitter listed with volume 1
    // and since faded to 0.3 gives a copy that starts at 0.3. The cast is unchecked, so `source`
    // must be of the class `Object`.
    std::unique_ptr<Engine::WorldObject> MakeLike(const Engine::WorldObject& source) const override {
        return std::make_unique<Object>(static_cast<const Object&>(source).settings, Arguments...);
    }
};

} // namespace

// The value after the name goes to the constructor behind the settings. "CharacterController" and
// "Particles" are therefore colliders with the same keys as "Collider", told apart by their
// Collider::Kind. The two rigid bodies are built alike and differ only in the name given to
// SpecOf.
ObjectKindTable PropKinds() {
    using enum Collider::Kind;
    return {
        {"AudioSource", Blank<PropSpec<SoundEmitter, "audio source">>},
        {"Collider", Blank<PropSpec<Collider, "collider", Box>>},
        {"Collider2D", Blank<PropSpec<Collider, "2D collider", Flat>>},
        {"CharacterController", Blank<PropSpec<Collider, "collider", Character>>},
        {"Particles", Blank<PropSpec<Collider, "collider", Particles>>},
        {"RigidBody", Blank<PropSpec<RigidBody, "rigid body">>},
        {"RigidBody2D", Blank<PropSpec<RigidBody, "2D rigid body">>},
        {"Material", Blank<PropSpec<Material, "material">>},
        {"Collection", Blank<PropSpec<Collection, "collection">>},
        {"Localization", Blank<PropSpec<Localization, "string table">>},
    };
}

} // namespace Narrex
