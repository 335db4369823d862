#pragma once

#include "story/engine/Command.h"

namespace Narrex {

class Condition;
class End;

enum class AnyOrAll { AnyOf_OR, AllOf_AND };
constexpr auto EnumNames(AnyOrAll) {
    return std::array{"AnyOf_OR", "AllOf_AND"};
}

/// Whether any, or all, of the items hold. Of no items neither is true.
template <class Items, class Test>
bool Holds(AnyOrAll mode, const Items& items, Test test) {
    return mode == AnyOrAll::AnyOf_OR ? std::ranges::any_of(items, test)
                                      : !items.empty() && std::ranges::all_of(items, test);
}

/// A link of a chain If … ElseIf … Else … End, or either end of a loop. The links of a chain have one indent level.
///
/// Whichever way the story leaves a chain, the journal notes it at the End, and a walk backwards follows that note.
/// So a link that is entered while reversing has no branch left to undo, and steps to before its chain.
class ChainLink : public Command {
public:
    /// The first End after this link at its level; none when a lower level or the block's end comes first.
    End* FindMatchingEndCommand();
    /// The condition that opens this link's chain, which may be the link itself.
    Condition* FindMatchingIfCommand();
    /// The index before the chain's next link; the block's last index when there is none.
    int FindLastCommandInCurrentBranch();

    void Check(StoryReader& reader) override;

protected:
    virtual void OnEnterForward() = 0;
    /// Leaves the chain; stops the block when the chain has no End.
    void MoveToEnd();
    /// The index of the chain's first link.
    int ChainStart();

private:
    void OnEnter() final;

    std::optional<End*> _end;
    std::optional<Condition*> _opener;
    std::optional<int> _lastInBranch;
};

/// A link that tests something, and runs the commands below it when that holds.
class Condition : public ChainLink {
public:
    bool OpenBlock() const final { return true; }
    bool CloseBlock() const final { return IsElseIf(); }
    virtual bool IsLooping() const { return false; }
    virtual bool IsElseIf() const { return false; }
    virtual bool HasNeededProperties() const { return true; }

    void Check(StoryReader& reader) override;

protected:
    virtual void PreEvaluate() {}
    virtual bool EvaluateCondition() = 0;

    /// For summaries.
    static QString Joined(AnyOrAll mode, const QStringList& items);

private:
    void OnEnterForward() final;
    bool EnsureRequiredEnd();
    bool DoesPassElifSanityCheck() { return std::exchange(_previousWasFalse, false); }
    void EvaluateAndContinue();
    void OnTrue() { Continue(); }
    void OnFalse();

    /// Set by the chain's previous test when it fails. An else-if that is reached any other way follows a branch that
    /// ran.
    bool _previousWasFalse = false;
};

/// The form of a test that goes on a chain instead of opening one.
template <std::derived_from<Condition> Test>
class ElseIfOf final : public Test {
public:
    bool IsElseIf() const override { return true; }
};

class Else final : public ChainLink {
public:
    bool OpenBlock() const override { return true; }
    bool CloseBlock() const override { return true; }

private:
    void OnEnterForward() override { MoveToEnd(); }
};

class End final : public ChainLink {
public:
    bool CloseBlock() const override { return true; }

private:
    void OnEnterForward() override;
};

class Break final : public Command {
public:
    void Check(StoryReader& reader) override;
    /// The End of the innermost loop around this command.
    End* FindLoopEnd() const;

private:
    void OnEnter() override;
};

} // namespace Narrex
