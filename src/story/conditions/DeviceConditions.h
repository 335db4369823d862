/*
 * Declares the conditions that branch a story by country, app version and language; Condition runs
 * them through their private EvaluateCondition overrides.
 */
#pragma once

#include "story/conditions/Condition.h"

namespace Narrex {

class IfGeoLocation final : public Condition {
public:
    void Describe(Fields& fields) override;
    QString GetSummary() const override;

private:
    bool EvaluateCondition() override;

    AnyOrAll _matchMode = AnyOrAll::AnyOf_OR;
    // An empty list makes the test fail in either mode.
    std::vector<QString> _locations;
};

class IfAppVersion final : public Condition {
public:
    void Describe(Fields& fields) override;
    QString GetSummary() const override;

private:
    bool EvaluateCondition() override;

    QString _minimumVersion;
};

class IfLanguage final : public Condition {
public:
    void Describe(Fields& fields) override;
    void Check(StoryReader& reader) override;
    QString GetSummary() const override;

private:
    bool EvaluateCondition() override;

    // Must equal the current language's name exactly, case included.
    QString _requiredLanguage;
};

} // namespace Narrex
