/*
 * Walks a JSON object along the fields that a describe function declares, and gathers problems
 * with the place where each was met. ReadObject matches members to fields, and ReadMember and
 * ReadElement go one level down through Read, which keeps the path and turns exceptions into
 * problems. A field's own read function may call back into the reader for nested values, so these
 * calls recurse. Callers set the block and command with SetPlace before they read or check.
 */
#include "story/format/StoryReader.h"

#include <QRegularExpression>

namespace Narrex {
namespace {

QString FromUtf8(std::string_view text) {
    // The length is passed because a string_view need not end in a zero.
    return QString::fromUtf8(text.data(), std::ssize(text));
}

/// Keys are words joined by full stops, as in "Pier.Greeting".
bool LooksLikeKey(const QString& text) {
    // At least one full stop with words on both sides is needed: "Pier.Greeting" fits, but "Hello"
    // and "Hello there." do not. The Unicode option lets letters of other scripts count as word
    // characters.
    static const QRegularExpression key(R"(^[\w-]+(\.[\w-]+)+$)", QRegularExpression::UseUnicodePropertiesOption);
    return key.match(text).hasMatch();
}

} // namespace

StoryReader::StoryReader(QString file, StoryContext& story, Findings& findings, Flowchart* flowchart)
    : _file(std::move(file)), _story(story), _findings(findings), _flowchart(flowchart) {}

Flowchart& StoryReader::GetFlowchart() const {
    // When a field's read function asks for the flowchart, Read catches this error and notes it at
    // that field.
    if (!_flowchart) {
        throw Engine::Error("only an episode can refer to blocks and variables: write a plain value");
    }
    return *_flowchart;
}

void StoryReader::SetPlace(const QString& block, std::optional<int> commandId) {
    _block = block;
    _commandId = commandId;
}

void StoryReader::Problem(const QString& whatToDo) {
    QString path;
    // Steps "options", 2 and "text" give "options[2].text". A step with an empty member is a list
    // position.
    for (const Step& step : _path) {
        path += step.member.empty() ? Engine::Format("[{0}]", step.index)
                                    : (path.isEmpty() ? "" : ".") + FromUtf8(step.member);
    }
    QStringList parts{_file, _commandId ? Engine::Format("{0}, command {1}", _block, *_commandId) : _block, path,
                      whatToDo};
    // Drops the blank parts, so a problem outside any block reads "file: path: what to do" without
    // empty places between the colons.
    parts.removeAll(QString());
    _findings.problems.append(parts.join(": "));
}

void StoryReader::ExpectDeclared(std::string_view kind, const QString& name) const {
    // Raises an error instead of noting a problem, which also stops the read function that asked.
    if (!_story.IsDeclared(kind, name)) {
        throw Engine::Error("there is no {0} \"{1}\": add it to story.json or correct the name", kind, name);
    }
}

void StoryReader::CheckText(const QString& keyOrText) {
    QStringList lacking;
    for (const auto& [language, keys] : _story.TextKeys) {
        if (!keys.contains(keyOrText)) {
            lacking.append(Engine::Format("text/{0}.json", language));
        }
    }
    // With two languages, "Pier.Greeting" missing from both is reported because it looks like a
    // key. "Hello there" missing from both passes as plain text, but if one language has it, it is
    // a key and the other language is reported. Without any languages nothing is lacking.
    if (!lacking.isEmpty() && (lacking.size() < std::ssize(_story.TextKeys) || LooksLikeKey(keyOrText))) {
        Problem("add the text \"{0}\" to {1}", keyOrText, lacking.join(" and "));
    }
}

void StoryReader::ClaimStoryWideId() {
    // The first file to claim an id keeps it. A repeat within the same file passes here, since the
    // loader's own check of ids reports it.
    const auto [claim, isNew] = _findings.storyWideIds.emplace(_commandId.value_or(0), _file);
    if (!isNew && claim->second != _file) {
        Problem("a paid choice of {0} has this id too, so buying one would buy both: give it another", claim->second);
    }
}

void StoryReader::ReadMember(std::string_view name, const Engine::Json& json, void* value, const FieldType& type) {
    Read({.member = name}, json, value, type);
}

void StoryReader::ReadElement(std::size_t index, const Engine::Json& json, void* value, const FieldType& type) {
    Read({.index = index}, json, value, type);
}

void StoryReader::Read(Step step, const Engine::Json& json, void* value, const FieldType& type) {
    // The step stays on the path until the value and all below it are read, so problems noted in
    // between are reported at the right depth. Both handlers note theirs before the step is
    // removed.
    _path.push_back(step);
    try {
        type.read(json, value, *this);
    } catch (const Engine::Json::exception&) {
        // A list or object is named by its kind instead of being quoted in full, which could run
        // to pages.
        Problem("write it as {0}, not as {1}", type.name(),
                json.is_structured() ? json.type_name() : Engine::ToText(json));
    } catch (const Engine::Error& error) {
        Problem(QString::fromUtf8(error.what()));
    }
    _path.pop_back();
}

void StoryReader::ReadObject(const Engine::Json& json, const std::function<void(Fields&)>& describe,
                             std::span<const std::string_view> alsoKnown) {
    if (!json.is_object()) {
        Problem("write it as an object, in braces");
        return;
    }
    // Counts the members that are accounted for. In an object with "id", "command" and one
    // declared field, 2 are counted here and 1 below, which matches its size of 3.
    auto known = std::ranges::count_if(alsoKnown, [&](std::string_view name) { return json.contains(name); });
    EachField fields([&](const Field& field) {
        if (const auto member = json.find(field.name); member != json.end()) {
            ++known;
            ReadMember(field.name, *member, field.value, field.type);
        } else if (field.required) {
            Problem("add the field \"{0}\"", field.name);
        }
    });
    // Fields are read in the order in which they are declared, not in the order of the file. An
    // absent optional field keeps the value it had.
    describe(fields);
    if (known != std::ssize(json)) {
        ReportUnknownMembers(json, describe, alsoKnown);
    }
}

void StoryReader::ReportUnknownMembers(const Engine::Json& json, const std::function<void(Fields&)>& describe,
                                       std::span<const std::string_view> alsoKnown) {
    std::vector<std::string_view> names(alsoKnown.begin(), alsoKnown.end());
    // The second run of `describe` collects names and reads no values. It has to declare the same
    // fields as the first.
    EachField fields([&](const Field& field) { names.push_back(field.name); });
    describe(fields);
    for (const auto& member : json.items()) {
        if (std::ranges::find(names, member.key()) == names.end()) {
            Problem("there is no field \"{0}\": use one of {1}", member.key(), fmt::join(names, ", "));
        }
    }
}

} // namespace Narrex
