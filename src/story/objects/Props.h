#pragma once

#include "engine/world/WorldObject.h"

#include <map>

namespace Narrex {

/// Named numbers that describe a surface.
class Material : public Engine::WorldObject {
public:
    struct Settings {
        std::map<QString, double> floats;
    };

    explicit Material(Settings initial) : settings(std::move(initial)) {}

    Settings settings;
};

/// A list of texts.
class Collection : public Engine::WorldObject {
public:
    struct Settings {
        std::vector<QString> items;
    };

    explicit Collection(Settings initial) : settings(std::move(initial)) {}

    Settings settings;
};

} // namespace Narrex
