#pragma once

#include "engine/container/Container.h"
#include "story/format/FieldKinds.h"
#include "story/objects/ObjectKinds.h"
#include "story/objects/ObjectSpec.h"

namespace Narrex {

/// For an object that references of the kind `Kind` may name.
template <Engine::Detail::Id Kind, class Base = ObjectSpec>
struct SpecOf : Base {
    void Declare(StoryReader& reader, const QString& path) const override {
        Base::Declare(reader, path);
        reader.Declare(Kind.text, path);
    }
};

template <class Spec>
std::shared_ptr<ObjectSpec> Blank() {
    return std::make_shared<Spec>();
}

} // namespace Narrex
