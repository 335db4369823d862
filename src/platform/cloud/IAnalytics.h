#pragma once

#include "engine/json/Json.h"

namespace Platform {

class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    /// `parameters` is an object. Returns at once; an event that cannot be delivered is dropped.
    virtual void Record(const QString& name, const Engine::Json& parameters) = 0;
};

} // namespace Platform
