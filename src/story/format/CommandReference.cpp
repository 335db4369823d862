#include "story/format/CommandReference.h"

#include "story/format/StoryFormat.h"
#include "story/objects/ObjectKinds.h"
#include "story/objects/ObjectSpec.h"

namespace Narrex {
namespace {

using Engine::Format;

constexpr auto Introduction = R"(# Command reference

Written by `quillmere-pack --reference` from the fields that each command declares. Do not edit it by hand.

Every command has an `"id"` and its name as `"command"`, and may have `"enabled": false` to be passed over. A picture's or
a sound's path is relative to the story's folder and has no extension. `a.b` below is the field `b` inside `a`.
)";

/// A table of the fields that are declared to it, with those inside them.
class FieldTable final : public Fields {
public:
    void Visit(const Field& field) override {
        const QString name = _prefix + Format("{0}", field.name);
        const QString initial = field.value ? field.type.show(field.value) : QString();
        const QString whenLeftOut = field.required ? "required" : initial.isEmpty() ? "" : '`' + initial + '`';
        _rows += Format("| `{0}` | {1} | {2} | {3} |\n", name, field.type.name(), whenLeftOut, field.help);
        // A kind may hold more of itself, as an object holds its children.
        if (std::ranges::count(_enclosing, &field.type) == 0) {
            const QString outer = std::exchange(_prefix, name + '.');
            _enclosing.push_back(&field.type);
            field.type.nested(*this);
            _enclosing.pop_back();
            _prefix = outer;
        }
    }

    QString Text() const { return _rows.isEmpty() ? "" : "\n| field | is | default | |\n|---|---|---|---|\n" + _rows; }

private:
    QString _rows;
    QString _prefix;
    std::vector<const FieldType*> _enclosing;
};

template <class Base>
QString Document(const StoryFormat::Entry<Base>& entry) {
    FieldTable fields;
    entry.make()->Describe(fields);
    return Format("\n### {0}\n\n{1}\n{2}", entry.info.CommandName, entry.info.HelpText, fields.Text());
}

QString Document(const char* title, const std::vector<StoryFormat::Section>& sections) {
    FieldTable fields;
    for (const StoryFormat::Section& section : sections) {
        fields.Visit({section.name, nullptr, *section.type, section.help, false});
    }
    return sections.empty() ? QString() : Format("\n## {0}\n{1}", title, fields.Text());
}

QString DocumentObjects() {
    QStringList common;
    FieldTable commonFields;
    EachField listCommon([&](const Field& field) {
        common.append(Format("{0}", field.name));
        commonFields.Visit(field);
    });
    ObjectSpec().Describe(listCommon);

    QString text = "\n## Scene objects\n\nAn object names its kind as its `\"type\"`. All kinds have these fields:\n" +
                   commonFields.Text();
    for (const auto& [type, make] : ObjectKinds().asKeyValueRange()) {
        FieldTable ownFields;
        EachField listOwn([&](const Field& field) {
            if (!common.contains(Format("{0}", field.name))) {
                ownFields.Visit(field);
            }
        });
        make()->Describe(listOwn);
        text += ownFields.Text().isEmpty() ? QString() : Format("\n### {0}\n{1}", type, ownFields.Text());
    }
    return text;
}

} // namespace

QString CommandReference(const StoryFormat& format) {
    std::map<QString, QString> categories;
    for (const auto& [name, command] : format.Commands()) {
        categories[*command.info.Category ? command.info.Category : "Other"] += Document(command);
    }
    QString text = Introduction;
    for (const auto& [category, commands] : categories) {
        text += Format("\n## {0} commands\n{1}", category, commands);
    }

    text += "\n## Handlers\n\nA block's `\"handler\"` starts it, and names one of these as its `\"type\"`.\n";
    for (const auto& [name, handler] : format.Handlers()) {
        text += Document(handler);
    }

    text += "\n## Variables\n\nA variable has a `\"key\"` and a `\"type\"`, and may have a `\"value\"` and a "
            "`\"scope\"` (Private, Public or Global).\nOnly Integer, String and Boolean variables are restored from a "
            "save.\n\n| type | its value is |\n|---|---|\n";
    for (const auto& [name, variable] : format.Variables()) {
        text += Format("| `{0}` | {1} |\n", name, variable.make()->ValueField().type.name());
    }
    return text + DocumentObjects() + Document("story.json", format.StorySections()) +
           Document("An episode's own sections", format.EpisodeSections());
}

} // namespace Narrex
