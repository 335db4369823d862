/*
 * Names the reference variables for things in a scene and for contacts, and says how a contact is
 * read and shown. Several share one C++ value type and differ only in their name: Collider and
 * Collider2D both refer to an Engine::Collider, and the three contact variables all hold an
 * Engine::Contact. The name keeps them apart, since a key is accepted only when its variable's
 * type name matches the one asked for.
 */
#pragma once

#include "engine/world/Animator.h"
#include "engine/world/Collider.h"
#include "story/objects/Props.h"
#include "story/objects/SoundEmitter.h"
#include "story/variables/ReferenceVariables.h"

namespace Narrex {

/// Only a handler makes a contact.
template <>
struct FieldKind<Engine::Contact> {
    static QString Name() { return "what a contact handler has put in a variable"; }
    // Reached when a story file gives a contact as a literal. A pair whose "value" is a
    // {"variable": key} reference does not come here, because that form is handled before any
    // literal is read.
    static void Read(const Engine::Json&, Engine::Contact&, StoryReader&) {
        throw Engine::Error("a contact cannot be written out: name the variable that its handler fills");
    }
    // A contact without another object shows as empty text.
    static QString Show(const Engine::Contact& contact) { return contact.other ? contact.other->Name() : QString(); }
};

using AnimatorVariable = ReferenceVariable<SceneRef<Engine::Animator, "animator">, "Animator">;
using AudioSourceVariable = ReferenceVariable<SceneRef<SoundEmitter, "audio source">, "AudioSource">;
using CollectionVariable = ReferenceVariable<SceneRef<Collection, "collection">, "Collection">;
using ColliderVariable = ReferenceVariable<SceneRef<Engine::Collider, "collider">, "Collider">;
using Collider2DVariable = ReferenceVariable<SceneRef<Engine::Collider, "2D collider">, "Collider2D">;
using CollisionVariable = ReferenceVariable<Engine::Contact, "Collision">;
using Collision2DVariable = ReferenceVariable<Engine::Contact, "Collision2D">;
using ControllerHitVariable = ReferenceVariable<Engine::Contact, "ControllerHit">;
using MaterialVariable = ReferenceVariable<SceneRef<Material, "material">, "Material">;
using RigidBodyVariable = ReferenceVariable<SceneRef<Engine::RigidBody, "rigid body">, "RigidBody">;
using RigidBody2DVariable = ReferenceVariable<SceneRef<Engine::RigidBody, "2D rigid body">, "RigidBody2D">;

using AnimatorData = VariableData<AnimatorVariable>;
using AudioSourceData = VariableData<AudioSourceVariable>;
using CollectionData = VariableData<CollectionVariable>;
using ColliderData = VariableData<ColliderVariable>;
using Collider2DData = VariableData<Collider2DVariable>;
using CollisionData = VariableData<CollisionVariable>;
using Collision2DData = VariableData<Collision2DVariable>;
using ControllerHitData = VariableData<ControllerHitVariable>;
using MaterialData = VariableData<MaterialVariable>;
using RigidBodyData = VariableData<RigidBodyVariable>;
using RigidBody2DData = VariableData<RigidBody2DVariable>;

} // namespace Narrex
