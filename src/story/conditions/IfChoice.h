#pragma once

#include "story/conditions/Condition.h"

namespace Narrex {

struct StoryAsset;

enum class ChoiceType { NONE, UNKNOWN, TYPE, CLOTH, HAIR, ACCESSORY, FACE_STYLE };
constexpr auto EnumNames(ChoiceType) {
    return std::array{"NONE", "UNKNOWN", "TYPE", "CLOTH", "HAIR", "ACCESSORY", "FACE_STYLE"};
}

/// Tests what the hero looks like now: her body, clothes, hair or accessory. No other kind ever matches.
class IfChoice : public Condition {
public:
    void Describe(Fields& fields) override;
    void Check(StoryReader& reader) override;
    bool HasNeededProperties() const override { return _type != ChoiceType::NONE && !_conditions.empty(); }
    QString GetSummary() const override;

private:
    bool EvaluateCondition() override;
    const StoryAsset* FindLook(const QString& name) const;

    ChoiceType _type = ChoiceType::NONE;
    AnyOrAll _anyOrAll = AnyOrAll::AnyOf_OR;
    std::vector<QString> _conditions;
};

using ElseIfChoice = ElseIfOf<IfChoice>;

} // namespace Narrex
