#pragma once

#include "story/engine/Command.h"
#include "story/handlers/EventHandler.h"

namespace Narrex {

/// The tables of what a story's files may hold. Each folder has a function that adds its own lines.
class StoryFormat {
public:
    template <class Base>
    struct Entry {
        CommandInfo info;
        std::unique_ptr<Base> (*make)();
    };

    /// By the name that files use.
    template <class Base>
    using Table = std::map<std::string_view, Entry<Base>>;

    /// A member of story.json or of an episode, read into the StoryContext. One that a file leaves out stays blank.
    struct Section {
        const char* name;
        const char* help;
        const FieldType* type;
        void* (*add)(StoryContext&);
    };

    template <class T>
    void AddCommand(const char* category, const char* name, const char* help) {
        Add<T>(_commands, {category, name, help});
    }

    template <class T>
    void AddHandler(const char* name, const char* help) {
        Add<T>(_handlers, {"", name, help});
    }

    template <class T>
    void AddVariable() {
        Add<T>(_variables, {"", T::Type, ""});
    }

    /// `T` is any field kind, and a type of its own for each section. Sections are read in the order they are added,
    /// an episode's before its commands.
    template <class T>
    void AddStorySection(const char* name, const char* help) {
        _storySections.push_back(SectionOf<T>(name, help));
    }

    template <class T>
    void AddEpisodeSection(const char* name, const char* help) {
        _episodeSections.push_back(SectionOf<T>(name, help));
    }

    const Table<Command>& Commands() const { return _commands; }
    const Table<EventHandler>& Handlers() const { return _handlers; }
    const Table<Variable>& Variables() const { return _variables; }
    const std::vector<Section>& StorySections() const { return _storySections; }
    const std::vector<Section>& EpisodeSections() const { return _episodeSections; }

private:
    template <class T, class Base>
    static void Add(Table<Base>& table, CommandInfo info) {
        const auto make = []() -> std::unique_ptr<Base> { return std::make_unique<T>(); };
        if (!table.emplace(info.CommandName, Entry<Base>{info, make}).second) {
            throw Engine::Error("The story format has \"{0}\" twice.", info.CommandName);
        }
    }

    template <class T>
    static Section SectionOf(const char* name, const char* help) {
        return {name, help, &FieldTypeOf<T>, [](StoryContext& story) -> void* { return &story.Add<T>(); }};
    }

    Table<Command> _commands;
    Table<EventHandler> _handlers;
    Table<Variable> _variables;
    std::vector<Section> _storySections;
    std::vector<Section> _episodeSections;
};

} // namespace Narrex
