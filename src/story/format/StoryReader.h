#pragma once

#include "story/format/Fields.h"
#include "story/format/StoryContext.h"

#include <span>

namespace Narrex {

class Flowchart;

/// What reading a story's files has turned up.
struct Findings {
    /// One line each, as "file: block, command id: what to do".
    QStringList problems;
    /// The ids that must not repeat within the story, with the file that has each.
    std::map<int, QString> storyWideIds;
};

/// Reads one file of a story. It goes on after a problem, so that a writer learns of all of them at once.
class StoryReader {
public:
    /// `flowchart` is what an episode is read into; story.json has none.
    StoryReader(QString file, StoryContext& story, Findings& findings, Flowchart* flowchart = nullptr);

    const StoryContext& Story() const { return _story; }
    /// Raises an error outside an episode.
    Flowchart& GetFlowchart() const;
    Flowchart* TryGetFlowchart() const { return _flowchart; }

    /// Notes a problem with what is being read or checked. The text tells the writer what to do.
    void Problem(const QString& whatToDo);
    template <class First, class... Rest>
    void Problem(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        Problem(Engine::Format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
    }

    /// Gives a thing the name that references of that kind find it by.
    void Declare(std::string_view kind, const QString& name) { _story.Declare(kind, name); }
    /// Raises an error unless the name is declared.
    void ExpectDeclared(std::string_view kind, const QString& name) const;
    /// For a key that some language lacks. A text that is no key stands for itself.
    void CheckText(const QString& keyOrText);
    /// For the command being checked, when saves name it by its id alone, as they do a paid choice.
    void ClaimStoryWideId();

    /// Reads a value below the member or list position that problems are then reported at.
    void ReadMember(std::string_view name, const Engine::Json& json, void* value, const FieldType& type);
    void ReadElement(std::size_t index, const Engine::Json& json, void* value, const FieldType& type);

    /// Reads an object into the fields that `describe` declares. It may have no other members than `alsoKnown`.
    void ReadObject(const Engine::Json& json, const std::function<void(Fields&)>& describe,
                    std::span<const std::string_view> alsoKnown = {});

    /// Says where in an episode the reading is.
    void SetPlace(const QString& block = {}, std::optional<int> commandId = {});

private:
    struct Step {
        std::string_view member;
        std::size_t index = 0;
    };

    void Read(Step step, const Engine::Json& json, void* value, const FieldType& type);
    void ReportUnknownMembers(const Engine::Json& json, const std::function<void(Fields&)>& describe,
                              std::span<const std::string_view> alsoKnown);

    QString _file;
    StoryContext& _story;
    Findings& _findings;
    Flowchart* _flowchart;
    QString _block;
    std::optional<int> _commandId;
    std::vector<Step> _path;
};

} // namespace Narrex
