/*
 * Finds overlapping boxes by testing all enabled colliders against each other. Enabled colliders
 * stand in one shared list; after a frame each goes through it, builds a contact for every overlap
 * and compares the result with its own contacts from the frame before to raise Enter, Stay or
 * Exit. Both partners of a pair do this separately, so each reports the contact from its own side.
 */
#include "engine/world/Collider.h"

#include "engine/core/Find.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {

struct EnabledColliders {
    std::vector<Collider*> all;
};

QVector3D VelocityOf(const Collider& collider) {
    const RigidBody* body = collider.Body();
    return body ? body->settings.velocity : QVector3D();
}

} // namespace

Collider::Bounds Collider::WorldBounds() const {
    const QMatrix4x4 toWorld = LocalToWorld();
    QVector3D reach;
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = 0; side < 3; ++side) {
            // A turned box reaches as far along a world axis as the absolute shares of its three
            // sides add up to: a 2 by 2 square turned by 45 degrees reaches 0.71 + 0.71 = 1.41
            // from its centre.
            reach[axis] += std::abs(toWorld(axis, side) * settings.size[side]) / 2;
        }
    }
    const QVector3D centre = toWorld.map(settings.offset);
    return {centre - reach, centre + reach};
}

RigidBody* Collider::Body() const {
    for (SceneObject* above = Parent(); above; above = above->Parent()) {
        if (auto* body = dynamic_cast<RigidBody*>(above)) {
            return body;
        }
    }
    return nullptr;
}

void Collider::OnEnabled() {
    AppState<EnabledColliders>().all.push_back(this);
}

void Collider::OnDisabled() {
    std::erase(AppState<EnabledColliders>().all, this);
    // No Exit is raised here, and an overlap that still exists when the collider is enabled again
    // starts with Enter.
    _contacts.clear();
}

void Collider::OnAfterFrame() {
    std::vector<Contact> contacts;
    for (Collider* other : AppState<EnabledColliders>().all) {
        if (const std::optional<Contact> contact = ContactWith(*other)) {
            contacts.push_back(*contact);
        }
    }
    // Listeners run only now, after the loop over the shared list, because one that enables or
    // disables a collider changes that list.
    Report(std::move(contacts));
}

std::optional<Contact> Collider::ContactWith(Collider& other) {
    const bool flat = kind == Kind::Flat;
    // Colliders below the same body never meet. Two that have no body at all still do, hence the
    // check that Body() is not null.
    if (&other == this || !settings.enabled || !other.settings.enabled || flat != (other.kind == Kind::Flat) ||
        (Body() && Body() == other.Body())) {
        return std::nullopt;
    }
    const Bounds ours = WorldBounds();
    const Bounds theirs = other.WorldBounds();
    Contact contact{.collider = this, .other = &other, .relativeVelocity = VelocityOf(other) - VelocityOf(*this)};
    float shallowest = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < (flat ? 2 : 3); ++axis) {
        const float from = std::max(ours.min[axis], theirs.min[axis]);
        const float to = std::min(ours.max[axis], theirs.max[axis]);
        // Boxes that just touch still count, with an overlap of 0.
        if (to < from) {
            return std::nullopt;
        }
        contact.point[axis] = (from + to) / 2;
        // The normal lies on the axis with the least overlap and points from the other towards
        // this one. With ours from 0 to 2 and theirs from 1.5 to 4, the overlap is 0.5, the point
        // 1.75 and the normal -1. Equal centres give 1, and flat boxes keep a z of 0.
        if (to - from < shallowest) {
            shallowest = to - from;
            contact.normal = {};
            contact.normal[axis] = ours.Centre()[axis] < theirs.Centre()[axis] ? -1 : 1;
        }
    }
    return contact;
}

void Collider::Report(std::vector<Contact> contacts) {
    // Both lists are our own, since a listener may switch this collider off.
    const std::vector<Contact> before = std::exchange(_contacts, contacts);
    for (const Contact& contact : before) {
        // A partner that has been destroyed has left a null pointer, and gets no Exit.
        if (contact.other && !FindBy(contacts, &Contact::other, contact.other)) {
            OnContact.Raise(ContactPhase::Exit, contact);
        }
    }
    for (const Contact& contact : contacts) {
        const bool known = FindBy(before, &Contact::other, contact.other);
        OnContact.Raise(known ? ContactPhase::Stay : ContactPhase::Enter, contact);
    }
}

} // namespace Engine
