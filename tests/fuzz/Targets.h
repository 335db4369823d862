#pragma once

#include <QByteArray>
#include <QStringList>

#include <span>

namespace Fuzz {

/// One door through which bytes from outside come in.
struct Target {
    const char* name;
    void (*read)(const QByteArray& input);

    /// Refusing the input with an Engine::Error is fine. Any other exception gets out, and is a fault.
    /// Needs a QGuiApplication, and a Rig.
    void Feed(const QByteArray& input) const;
    /// The files of tests/fuzz/seeds/<name>, from the source folder. Raises an error when there are none.
    QStringList SeedFiles() const;
};

std::span<const Target> Targets();
/// Raises an error that lists the names.
const Target& TargetNamed(const QString& name);

} // namespace Fuzz
