#pragma once

#include "story/variables/AnyValue.h"

#include <span>

namespace Narrex {

/// Something that a story may call on an object of its scene. Episodes are downloaded, so they reach nothing but these.
struct Method {
    using Arguments = std::span<const AnyValue>;

    /// The kind of object, a full stop, and the method.
    QString name;
    std::size_t parameterCount;
    AnyValue (*call)(Engine::SceneObject&, Arguments);
    /// For a method whose work takes time: waits for its end.
    Engine::Task<> (*wait)(Engine::SceneObject&) = nullptr;

    static const std::vector<Method>& All();
    /// Raises an error, which says what to do, when none of that name takes so many values.
    static const Method& Find(const QString& name, std::size_t argumentCount);
};

} // namespace Narrex
