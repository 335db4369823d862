#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace Narrex {

class ISubstitutionHandler {
public:
    /// Fills in the markers that it knows, and says whether that changed the text.
    virtual bool SubstituteStrings(QString& text) = 0;

protected:
    ~ISubstitutionHandler() = default;
};

/// Passes a text through every registered handler, again while that changes it.
class StringSubstituter {
public:
    explicit StringSubstituter(int recursionDepth = 5) : _recursionDepth(recursionDepth) {}

    static void RegisterHandler(ISubstitutionHandler& handler);
    static void UnregisterHandler(ISubstitutionHandler& handler);

    QString SubstituteStrings(QString text) const;

private:
    int _recursionDepth;
};

/// Replaces each marker {$key} for which `valueOf` has a text, and says whether there was one.
bool ReplaceMarkers(QString& text, const std::function<std::optional<QString>(const QString& key)>& valueOf);

} // namespace Narrex
