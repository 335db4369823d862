#pragma once

#include "story/variables/Variable.h"

namespace Narrex {

/// Keeps the values of global variables from scene to scene.
class GlobalVariables {
public:
    /// The stored variable with the key and type of `like`. A new one is handed to `initialise` first.
    Variable& GetOrAddVariable(const Variable& like, const std::function<void(Variable&)>& initialise) {
        std::unique_ptr<Variable>& stored = _variables[{like.Key, like.TypeName()}];
        if (!stored) {
            stored = like.MakeBlank();
            stored->Key = like.Key;
            initialise(*stored);
        }
        return *stored;
    }

private:
    std::map<std::pair<QString, std::string_view>, std::unique_ptr<Variable>> _variables;
};

} // namespace Narrex
