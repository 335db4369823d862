#pragma once

#include "engine/container/Container.h"
#include "engine/content/AssetSet.h"
#include "engine/core/Text.h"

#include <QSet>

#include <map>
#include <typeindex>

namespace Narrex {

/// What a story's files are read against. It needs no window and no scene. Copies share their sections, and an episode
/// adds its own to a copy of its story's.
class StoryContext {
public:
    /// The story's files.
    Engine::AssetSet Assets;
    /// The text keys of each language. Texts are checked only when this is filled.
    std::map<QString, QSet<QString>> TextKeys;

    /// A section of story.json or of the episode, by the type it was registered with.
    template <class Section>
    Section* Find() const {
        const auto found = _sections.find(typeid(Section));
        return found == _sections.end() ? nullptr : static_cast<Section*>(found->second.get());
    }

    template <class Section>
    Section& Get() const {
        if (Section* section = Find<Section>()) {
            return *section;
        }
        throw Engine::Error("The story format has no section {0}: register it first.",
                            Engine::TypeName(typeid(Section)));
    }

    /// Keeps a blank section, in place of any other of its type.
    template <class Section>
    Section& Add() {
        const auto section = std::make_shared<Section>();
        _sections[typeid(Section)] = section;
        return *section;
    }

    /// Makes a name of some kind, such as "character", known to the references that are read from now on.
    void Declare(std::string_view kind, const QString& name) { _names[std::string(kind)].insert(name); }
    bool IsDeclared(std::string_view kind, const QString& name) const {
        const auto found = _names.find(kind);
        return found != _names.end() && found->second.contains(name);
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> _sections;
    std::map<std::string, QSet<QString>, std::less<>> _names;
};

} // namespace Narrex
