/*
 * Keeps one application-wide registry of overlay objects and switches them off together, leaving
 * their entries in place.
 */
#include "story/speakers/ICharacterDrawer.h"

#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace Narrex {

std::map<QString, QPointer<Engine::SceneObject>>& ICharacterDrawer::AllElements() {
    struct Registry {
        std::map<QString, QPointer<Engine::SceneObject>> elements;
    };
    return Engine::AppState<Registry>().elements;
}

void ICharacterDrawer::HideCharacterElements() {
    for (const auto& [key, element] : AllElements()) {
        // The QPointer is null once its object is destroyed, so such entries are passed over.
        if (element) {
            element->SetActive(false);
        }
    }
}

} // namespace Narrex
