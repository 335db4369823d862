/*
 * Turns the JSON of story.json and of the episodes into live objects, with a StoryFormat as the
 * table of what may appear. An episode is read in passes: empty blocks and variables are made
 * first, then sections, variables, handlers and commands are filled, and last the commands are
 * checked. The passes share one StoryReader, which knows the current place, and one set of ids.
 * Mistakes in the content become lines in Findings and the reading goes on, while a missing asset
 * raises an error. LoadStory and LoadEpisode wrap the two readers and log what was found.
 */
#include "story/format/StoryLoader.h"

#include "engine/core/Log.h"
#include "story/engine/Flowchart.h"

#include <QHash>

namespace Narrex {
namespace {

using Engine::Json;
using Engine::Member;
using Sections = std::vector<StoryFormat::Section>;

/// Gives the story a blank of each section, and declares those as fields.
auto AddSections(const Sections& sections, StoryContext& story) {
    // The sections are added to the story here, once, and the returned function merely lists them.
    // ReadObject may call that function a second time to collect names, and adding there would
    // make a second set of blanks. Each field points at its section inside the story, so the
    // sections must stay where they are until the reading is over.
    std::vector<Field> declared;
    for (const StoryFormat::Section& section : sections) {
        // The last value marks the field as not required, so a section that the file leaves out is
        // no problem.
        declared.push_back({section.name, section.add(story), *section.type, section.help, false});
    }
    return [declared](Fields& fields) {
        for (const Field& field : declared) {
            fields.Visit(field);
        }
    };
}

/// A set of positive ids, 64 to an entry. Ids mostly come in runs, so even a long episode needs few entries, and they
/// stay in the cache; a node for each id would not.
class IdSet {
public:
    /// False when the id is in the set already.
    bool Insert(int id) {
        // Id 200 falls in entry 3 (200 / 64) at bit 8 (200 % 64). An entry that does not exist yet
        // is created as 0, so its ids count as new. A negative id would give a negative shift,
        // hence the rule that ids are positive.
        quint64& word = _words[id / 64];
        // The 1 has to be 64 bits wide before the shift, since a plain int cannot be shifted by up
        // to 63.
        const quint64 bit = quint64(1) << (id % 64);
        const bool isNew = (word & bit) == 0;
        word |= bit;
        return isNew;
    }

private:
    QHash<int, quint64> _words;
};

class EpisodeReader {
public:
    EpisodeReader(const QString& file, const StoryFormat& format, Flowchart& flowchart, Findings& findings)
        : _format(format), _flowchart(flowchart), _reader(file, flowchart.Story, findings, &flowchart) {}

    // The pairs below point into `json`, which must therefore outlive the call.
    void Read(const Json& json) {
        // Declared before any field is read, so that a reference to this episode's own flowchart
        // finds the name.
        _reader.Declare("flowchart", _flowchart.Name());
        // Blocks are made before any is read, since a command may name one further down.
        std::vector<std::pair<Block*, const Json*>> blocks;
        for (const Json& block : List(json, "blocks")) {
            blocks.emplace_back(&CreateBlock(block), &block);
        }
        std::vector<std::pair<Variable*, const Json*>> variables;
        for (const Json& variable : List(json, "variables")) {
            // A variable that could not be made is dropped here, and its fields are not read
            // either.
            if (Variable* created = CreateVariable(variable)) {
                variables.emplace_back(created, &variable);
            }
        }

        // Clears the place that the last block or variable left behind, so that problems with the
        // episode's own members are not blamed on it.
        _reader.SetPlace();
        const auto describeSections = AddSections(_format.EpisodeSections(), _flowchart.Story);
        const auto describe = [&](Fields& fields) {
            _flowchart.Describe(fields);
            describeSections(fields);
        };
        // The two lists are handled by the loops around this call. Naming them here keeps them
        // from being reported as unknown fields.
        _reader.ReadObject(json, describe, std::array<std::string_view, 2>{"variables", "blocks"});

        for (const auto& [variable, source] : variables) {
            _reader.SetPlace("variable " + variable->Key);
            ReadFields(*source, *variable, "key", "type");
        }
        for (const auto& [block, source] : blocks) {
            ReadBlock(*source, *block);
        }
        // Comes last because a check may look at anything in the episode, including blocks further
        // down.
        CheckCommands();
    }

private:
    // `alsoKnown` holds the members that the caller deals with itself, such as "key" and "type" of
    // a variable. They are accepted in the object but not read into `described`.
    template <class T>
    void ReadFields(const Json& json, T& described, auto... alsoKnown) {
        _reader.ReadObject(
            json, [&](Fields& fields) { described.Describe(fields); },
            std::array<std::string_view, sizeof...(alsoKnown)>{alsoKnown...});
    }

    const Json::array_t& List(const Json& json, std::string_view name) {
        // Shared by all calls, so that a reference can be returned when there is no list. A
        // missing or null member counts as an empty list without a problem; any other value that
        // is no list is reported and then counts as empty too.
        static const Json::array_t none;
        const Json& list = Member(json, name);
        if (!list.is_array() && !list.is_null()) {
            _reader.Problem("write \"{0}\" as a list, in square brackets", name);
        }
        return list.is_array() ? list.get_ref<const Json::array_t&>() : none;
    }

    /// The table's line for the name that `member` holds.
    template <class Base>
    const StoryFormat::Entry<Base>* Find(const StoryFormat::Table<Base>& table, const Json& json,
                                         std::string_view member, const char* what) {
        // Returns null once the problem is noted, whether the name is absent, no string or not in
        // the table. Callers then skip the item, so one unknown name does not stop the rest.
        const Json& name = Member(json, member);
        if (!name.is_string()) {
            _reader.Problem("add the field \"{0}\", with the name of a {1}", member, what);
        } else if (const auto found = table.find(name.get_ref<const std::string&>()); found != table.end()) {
            return &found->second;
        } else {
            _reader.Problem("there is no {0} {1}: choose one from the command reference", what, Engine::ToText(name));
        }
        return nullptr;
    }

    // Gives 0 for whatever cannot serve as an id: a missing one, "7" as a string, 2.5 or -3.
    static int IdOf(const Json& json) {
        const Json& id = Member(json, "id");
        // The range is tested on a double, before the value is narrowed. As an int, 4294967297
        // could wrap round to 1 and pass for a good id.
        const bool fits = id.is_number_integer() && id.get<double>() > 0 && id.get<double>() <= Flowchart::MaxItemId;
        return fits ? id.get<int>() : 0;
    }

    /// An unusable id is replaced when the flowchart is enabled.
    int TakeId(int id) {
        // An id of 0 does not enter the set, so two items without ids get one message each and
        // none about a repeat. Blocks and commands share the set, so a block and a command may not
        // have the same id either. A repeated id is reported but kept.
        if (id == 0) {
            _reader.Problem("give it an \"id\" from 1 to {0}: saves find their place by it", Flowchart::MaxItemId);
        } else if (!_ids.Insert(id)) {
            _reader.Problem("the id {0} is used twice in this episode: give one of them another", id);
        }
        return id == 0 ? UnassignedId : id;
    }

    // Makes the block even when its name is blank or taken, so that its commands are still read
    // and their problems found. Read keeps the address, so a block must not move when others are
    // created after it.
    Block& CreateBlock(const Json& json) {
        const QString name = Engine::TextOf(json, "name");
        // A block without a name is reported by its id, as "block 7".
        _reader.SetPlace(name.isEmpty() ? Engine::Format("block {0}", IdOf(json)) : name);
        if (name.isEmpty() || _flowchart.HasBlock(name)) {
            _reader.Problem("give the block a \"name\" that no other block has");
        }
        Block& block = _flowchart.CreateBlock(name);
        block.ItemId = TakeId(IdOf(json));
        return block;
    }

    // Unlike a block, a variable without a usable key or type is not made at all.
    Variable* CreateVariable(const Json& json) {
        const QString key = Engine::TextOf(json, "key");
        _reader.SetPlace("variable " + key);
        if (key.isEmpty() || _flowchart.HasVariable(key)) {
            _reader.Problem("give the variable a \"key\" that no other variable has");
            return nullptr;
        }
        const auto* type = Find(_format.Variables(), json, "type", "variable type");
        return type ? &_flowchart.AddVariable(key, type->make()) : nullptr;
    }

    void ReadBlock(const Json& json, Block& block) {
        _reader.SetPlace(block.BlockName);
        ReadFields(json, block, "id", "name", "handler", "commands");
        // A block without a handler is fine; it is then started by other means.
        if (const Json& handler = Member(json, "handler"); !handler.is_null()) {
            if (const auto* type = Find(_format.Handlers(), handler, "type", "handler")) {
                ReadFields(handler, block.SetEventHandler(type->make()), "type");
            }
        }
        for (const Json& command : List(json, "commands")) {
            ReadCommand(command, block);
        }
        block.SetExecutionInfo();
    }

    void ReadCommand(const Json& json, Block& block) {
        // Taken before the command's name is looked up, so that an unknown command can be reported
        // with its id.
        const int id = IdOf(json);
        _reader.SetPlace(block.BlockName, id);
        const auto* type = Find(_format.Commands(), json, "command", "command");
        if (!type) {
            // Leaves before TakeId, so the id of a command that is left out stays free.
            return;
        }
        Command& command = block.AddCommand(type->make());
        command.Info = type->info;
        command.ItemId = TakeId(id);
        const auto describe = [&](Fields& fields) {
            // Only a command that has a field of this name itself, as DebugBreak does, takes a variable there.
            if (!Member(json, "enabled").is_object()) {
                fields.Optional("enabled", command.Enabled);
            }
            command.Describe(fields);
        };
        _reader.ReadObject(json, describe, std::array<std::string_view, 2>{"id", "command"});
    }

    void CheckCommands() {
        for (const auto& block : _flowchart.Blocks()) {
            for (const auto& command : block->CommandList()) {
                // An id below 0 is shown as 0, as it is while the command is being read.
                _reader.SetPlace(block->BlockName, std::max(command->ItemId, 0));
                command->Check(_reader);
            }
        }
    }

    const StoryFormat& _format;
    Flowchart& _flowchart;
    StoryReader _reader;
    IdSet _ids;
};

Json ReadAsset(const Engine::AssetSet& assets, const QString& path) {
    // Checked first so that the error names the missing file. It goes to the caller and not into
    // the findings.
    if (!assets.Has(path)) {
        throw Engine::Error("The story has no {0}.json.", path);
    }
    return Engine::ReadJsonFile(assets.File(path));
}

void LogProblems(const Findings& findings) {
    for (const QString& problem : findings.problems) {
        Engine::Log::Error("{0}", problem);
    }
}

} // namespace

void ReadStory(const Json& json, const QString& file, const StoryFormat& format, StoryContext& story,
               Findings& findings) {
    // This reader has no flowchart, so a field in story.json that asks for one gets an error,
    // which is noted as a problem.
    StoryReader(file, story, findings).ReadObject(json, AddSections(format.StorySections(), story));
}

void ReadEpisode(const Json& json, const QString& file, const StoryFormat& format, const StoryContext& story,
                 Flowchart& flowchart, Findings& findings) {
    // Must come before Read, which adds the episode's sections and declarations to this context;
    // assigning later would wipe them out. They do not reach the `story` that was passed in.
    flowchart.Story = story;
    EpisodeReader(file, format, flowchart, findings).Read(json);
}

StoryContext LoadStory(Engine::AssetSet assets, const StoryFormat& format) {
    StoryContext story;
    // The assets move in first, since the next step reads story.json out of them.
    story.Assets = std::move(assets);
    Findings findings;
    ReadStory(ReadAsset(story.Assets, "story"), "story.json", format, story, findings);
    LogProblems(findings);
    return story;
}

void LoadEpisode(Flowchart& flowchart, const StoryContext& story, const StoryFormat& format) {
    // New for each episode, so ids that must not repeat within the story are not compared across
    // episodes here. That takes one Findings passed to ReadEpisode for all of them.
    Findings findings;
    ReadEpisode(ReadAsset(story.Assets, flowchart.Name()), flowchart.Name() + ".json", format, story, flowchart,
                findings);
    LogProblems(findings);
}

} // namespace Narrex
