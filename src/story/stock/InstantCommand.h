#pragma once

#include "story/engine/Command.h"

namespace Narrex {

/// A command that does its work and continues at once, whichever way the story runs.
class InstantCommand : public Command {
protected:
    virtual void Act() {}

private:
    void OnEnter() final {
        Act();
        Continue();
    }
};

/// The objects that a list of references finds in the scene, in its order.
template <class Reference>
auto Present(const std::vector<Reference>& references) {
    std::vector<decltype(references.front().Get())> objects;
    for (const Reference& reference : references) {
        if (auto* object = reference.Get()) {
            objects.push_back(object);
        }
    }
    return objects;
}

} // namespace Narrex
