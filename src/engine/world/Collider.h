#pragma once

#include "engine/async/Event.h"
#include "engine/core/Enum.h"
#include "engine/world/WorldObject.h"

namespace Engine {

class Collider;

/// Gives the colliders below it a mass and a motion to report. Nothing is simulated: only commands move it.
class RigidBody : public WorldObject {
public:
    struct Settings {
        double mass = 1;
        QVector3D velocity;
        /// In degrees a second. A flat body has only z.
        QVector3D angularVelocity;
        bool isKinematic = false;
    };

    explicit RigidBody(Settings initial) : settings(initial) {}

    Settings settings;
};

/// Two colliders that overlap, as the first sees it.
struct Contact {
    QPointer<Collider> collider;
    QPointer<Collider> other;
    /// The middle of the overlap.
    QVector3D point;
    /// The shortest way out of the other.
    QVector3D normal;
    QVector3D relativeVelocity;

    bool operator==(const Contact&) const = default;
};

enum class ContactPhase { Enter, Stay, Exit };

constexpr auto EnumNames(ContactPhase) {
    return std::array{"Enter", "Stay", "Exit"};
}

/// A box that reports, once a frame, the other boxes that it overlaps. Flat ones meet only flat ones, and have no
/// depth.
class Collider : public WorldObject {
public:
    /// A character's body and a cloud of particles are boxes in space too, but have handlers of their own.
    enum class Kind { Box, Flat, Character, Particles };

    struct Settings {
        QVector3D size{1, 1, 1};
        QVector3D offset;
        /// Whether it only notices others, instead of being hit by them.
        bool isTrigger = false;
        bool enabled = true;
    };

    /// Along the world's axes.
    struct Bounds {
        QVector3D min;
        QVector3D max;

        QVector3D Centre() const { return (min + max) / 2; }
        QVector3D Size() const { return max - min; }
    };

    Collider(Settings initial, Kind colliderKind) : settings(initial), kind(colliderKind) {}

    Settings settings;
    const Kind kind;
    Event<ContactPhase, const Contact&> OnContact;

    Bounds WorldBounds() const;
    /// The nearest body above it.
    RigidBody* Body() const;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnAfterFrame() override;
    std::optional<Contact> ContactWith(Collider& other);
    void Report(std::vector<Contact> contacts);

    std::vector<Contact> _contacts;
};

} // namespace Engine
