/*
 * Finds free names for variables, blocks and labels, and passes an editing tool's view settings to
 * Fields. The GetUnique functions share Unique and differ in the name they fall back on and in the
 * lookup that tells whether a name is taken.
 */
#include "story/engine/Authoring.h"

#include "story/engine/Flowchart.h"

namespace Narrex {
namespace {

// Each number goes after the stem, not after the last try: with Door and Door1 taken, Door gives
// Door2.
QString Unique(const QString& wanted, const char* whenEmpty, const std::function<bool(const QString&)>& isTaken) {
    const QString stem = wanted.isEmpty() ? whenEmpty : wanted;
    QString key = stem;
    for (int number = 1; isTaken(key); ++number) {
        key = stem + QString::number(number);
    }
    return key;
}

} // namespace

void FlowchartView::Describe(Fields& fields) {
    fields.Optional("scrollPos", scrollPos);
    fields.Optional("variablesScrollPos", variablesScrollPos);
    fields.Optional("scrollViewRect", scrollViewRect);
    fields.Optional("zoom", zoom);
    fields.Optional("blockViewHeight", blockViewHeight);
    fields.Optional("stepPause", stepPause);
    fields.Optional("variablesExpanded", variablesExpanded);
    fields.Optional("colorCommands", colorCommands);
    fields.Optional("hideComponents", hideComponents);
    fields.Optional("saveSelection", saveSelection);
    fields.Optional("showLineNumbers", showLineNumbers);
    fields.Optional("hideCommands", hideCommands);
}

// One match is enough, on the category or on the name; an empty list hides nothing.
bool FlowchartView::IsCommandSupported(const CommandInfo& command) const {
    const QStringList names{command.Category, command.CommandName};
    return std::ranges::none_of(hideCommands,
                                [&](const QString& hidden) { return names.contains(hidden, Qt::CaseInsensitive); });
}

QString GetUniqueVariableKey(const Flowchart& flowchart, QString wanted) {
    // This comes before the search, so that the name tested is the one returned: "my key!" is
    // looked up as "mykey", and "!?" becomes empty and falls back on Var.
    wanted.removeIf([](QChar character) { return !character.isLetterOrNumber() && character != '_'; });
    return Unique(wanted, "Var", [&](const QString& key) { return flowchart.HasVariable(key); });
}

QString GetUniqueBlockKey(const Flowchart& flowchart, const QString& wanted) {
    return Unique(wanted, "New Block", [&](const QString& key) { return flowchart.HasBlock(key); });
}

QString GetUniqueLabelKey(const Block& block, const QString& wanted) {
    // The lookup ignores case by default, so a label Start makes "start" come back as "start1".
    return Unique(wanted, "New Label", [&](const QString& key) { return block.GetLabelIndex(key) >= 0; });
}

} // namespace Narrex
