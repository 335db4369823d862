/*
 * Finds saved variables by name, adding those that are unknown; without a list, the episode record
 * must be loaded.
 */
#include "data/records/SerializedVariable.h"

#include "data/records/Player.h"
#include "engine/core/Lists.h"

namespace Data {

SerializedVariable& SerializedVariable::GetOrCreate(const QString& name, const QString& type, List* variables) {
    List& list = variables ? *variables : Player::EpisodeData().variables;
    auto* found = Engine::FindBy(list, &SerializedVariable::name, name);
    // A deque keeps references valid while it grows at the end, so later additions leave this one
    // usable.
    return found ? *found : list.emplace_back(SerializedVariable{.name = name, .type = type});
}

void SerializedVariable::SetValue(const QString& name, const QString& value, const QString& type, List* variables) {
    GetOrCreate(name, type, variables).value = value;
}

} // namespace Data
