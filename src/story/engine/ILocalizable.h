#pragma once

#include <QString>

namespace Narrex {

/// A command whose text a translator's tools can read and replace.
class ILocalizable {
public:
    virtual ~ILocalizable() = default;

    virtual QString GetStandardText() const = 0;
    virtual void SetStandardText(const QString& text) = 0;
    /// The writer's note for the translator.
    virtual QString GetDescription() const { return {}; }
    virtual QString GetStringId() const = 0;
};

} // namespace Narrex
