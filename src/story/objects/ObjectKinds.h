#pragma once

#include <QMap>

#include <memory>

namespace Narrex {

struct ObjectSpec;

/// Makes a blank description, by the "type" that a story's files use.
using ObjectKindTable = QMap<QString, std::shared_ptr<ObjectSpec> (*)()>;

const ObjectKindTable& ObjectKinds();

/// The parts of that table that have files of their own.
ObjectKindTable SpriteKinds();
ObjectKindTable PropKinds();
ObjectKindTable ControlKinds();

} // namespace Narrex
