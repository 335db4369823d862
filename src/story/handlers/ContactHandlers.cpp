/*
 * Starts blocks when colliders touch. One template covers the six handlers, which differ in the
 * kind of collider they listen to, whether triggers count, and the type of variable that takes the
 * result. On the first frame a handler subscribes to the matching colliders of its target; each
 * contact is then filtered by phase, trigger and tag, stored, and passed on as a start of the
 * block.
 */
#include "engine/core/Lists.h"
#include "story/engine/Flowchart.h"
#include "story/format/StockFormat.h"
#include "story/format/StoryFormat.h"
#include "story/handlers/SceneHandlers.h"
#include "story/variables/ObjectVariables.h"

namespace Narrex {
namespace {

using Engine::Collider;
using Engine::Contact;
using Engine::ContactPhase;

/// Which overlaps a handler is for.
enum class Touch { Solid, Trigger, Any };

/// Listens to the target's colliders of one kind, and puts what they met in a variable of type `V`.
template <class V, Collider::Kind Kind, Touch Wanted>
class ContactHandler final : public MomentHandler<ContactPhase> {
    void Describe(Fields& fields) override {
        fields.Required("target", _target, "A collider, or an object with colliders below it.");
        MomentHandler::Describe(fields);
        fields.Optional("tagFilter", _tagFilter, "The tags of the colliders that count; without any, all do.");
        fields.Optional("variable", _variable, "Takes what was met.");
    }

    void OnFirstFrame() override {
        // The colliders are collected once, so one that is added below the target later is not
        // heard. Without a target the list is empty and the handler stays silent.
        Engine::SceneObject* target = _target.Get();
        for (Collider* collider : target ? target->FindAll<Collider>() : std::vector<Collider*>()) {
            if (collider->kind == Kind) {
                collider->OnContact.Subscribe(GetFlowchart(), std::bind_front(&ContactHandler::OnContact, this));
            }
        }
    }

    void OnContact(ContactPhase phase, const Contact& contact) {
        // One trigger among the two is enough to make the overlap a trigger overlap.
        const bool isTrigger = contact.collider->settings.isTrigger || contact.other->settings.isTrigger;
        // Tests for the kind of overlap that is not wanted. Two solid colliders give
        // Touch::Trigger here, which turns away the trigger handlers and lets the solid ones go
        // on. Touch::Any equals neither result, so it lets both kinds through.
        if (!FiresOn(phase) || Wanted == (isTrigger ? Touch::Solid : Touch::Trigger) ||
            (!_tagFilter.empty() && !Engine::Contains(_tagFilter, contact.other->tag))) {
            return;
        }
        // Set before the block starts, so that its commands find the new value. The variable
        // changes even when ExecuteBlock then returns false, for example because the block is
        // still running.
        if (_variable) {
            // Chosen at compile time, because a variable type takes either the whole contact or
            // just the collider that was met, and the other call need not compile for it.
            if constexpr (OneOf<typename V::ValueType, Contact>) {
                _variable->SetValue(contact);
            } else {
                _variable->SetValue(contact.other.data());
            }
        }
        ExecuteBlock();
    }

    ObjectRef _target;
    std::vector<QString> _tagFilter;
    // Stays null when the file names no variable.
    V* _variable = nullptr;
};

using Collision = ContactHandler<CollisionVariable, Collider::Kind::Box, Touch::Solid>;
using Collision2D = ContactHandler<Collision2DVariable, Collider::Kind::Flat, Touch::Solid>;
using Trigger = ContactHandler<ColliderVariable, Collider::Kind::Box, Touch::Trigger>;
using Trigger2D = ContactHandler<Collider2DVariable, Collider::Kind::Flat, Touch::Trigger>;
using CharacterControllerCollide = ContactHandler<ControllerHitVariable, Collider::Kind::Character, Touch::Solid>;
using Particle = ContactHandler<SceneObjectVariable, Collider::Kind::Particles, Touch::Any>;

} // namespace

// These names are what an episode writes as the "type" of a block's handler. A name that is in the
// table already raises an error.
void AddContactHandlers(StoryFormat& format) {
    format.AddHandler<Collision>("Collision", "When two colliders overlap, and neither is a trigger.");
    format.AddHandler<Collision2D>("Collision2D", "When two 2D colliders overlap, and neither is a trigger.");
    format.AddHandler<Trigger>("Trigger", "When two colliders overlap, and one is a trigger.");
    format.AddHandler<Trigger2D>("Trigger2D", "When two 2D colliders overlap, and one is a trigger.");
    format.AddHandler<CharacterControllerCollide>(
        "CharacterControllerCollide", "When a character controller overlaps a collider that is no trigger.");
    format.AddHandler<Particle>("Particle", "When a cloud of particles overlaps a collider.");
}

} // namespace Narrex
