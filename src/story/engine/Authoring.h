#pragma once

#include "story/engine/Command.h"

#include <QVector4D>

namespace Narrex {

/// Where an editing tool draws a block. The game only keeps it.
struct Node {
    QVector4D nodeRect{0, 0, 120, 30};
    std::optional<QColor> tint;
};

/// How an editing tool shows a flowchart. The game only keeps it.
struct FlowchartView {
    QPointF scrollPos;
    QPointF variablesScrollPos;
    QVector4D scrollViewRect;
    double zoom = 1;
    double blockViewHeight = 400;
    double stepPause = 0;
    bool variablesExpanded = true;
    bool colorCommands = true;
    bool hideComponents = true;
    bool saveSelection = true;
    bool showLineNumbers = false;
    /// Categories and names of commands that the tool does not offer.
    std::vector<QString> hideCommands;

    void Describe(Fields& fields);
    bool IsCommandSupported(const CommandInfo& command) const;
};

/// For editing tools: the wanted name, with a number after it if it is taken.
QString GetUniqueVariableKey(const Flowchart& flowchart, QString wanted);
QString GetUniqueBlockKey(const Flowchart& flowchart, const QString& wanted);
QString GetUniqueLabelKey(const Block& block, const QString& wanted);

} // namespace Narrex
