/*
 * Gives a carousel entry its text and tests its condition against the flowchart.
 */
#include "characters/carousel/Choice.h"

#include "engine/localization/Localization.h"
#include "story/engine/Flowchart.h"

namespace Characters {

QString Choice::Text() const {
    return Engine::Localization::Find(asset.key).value_or("Non translation: " + asset.key);
}

int Choice::GetConditionValue(const Narrex::Flowchart& flowchart) const {
    return flowchart.GetIntegerVariable(asset.conditionKey);
}

bool Choice::IsOpen(const Narrex::Flowchart& flowchart) const {
    // Without a condition no variable is read. With a required quantity of 3, the value 3 opens
    // the entry and 2 does not.
    return !asset.condition || GetConditionValue(flowchart) >= asset.requiredQuantity;
}

} // namespace Characters
