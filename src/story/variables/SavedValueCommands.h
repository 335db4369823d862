/*
 * Declares the commands that work on stored preferences and the one that selects the profile. The
 * base class owns the key and the order of steps, and its subclasses supply only the action in
 * Use.
 */
#pragma once

#include "story/engine/Command.h"

namespace Narrex {

/// A command on a value in the device's preferences, which outlive episodes and save slots.
class SavedValueCommand : public Command {
public:
    void Describe(Fields& fields) override { fields.Required("key", _key, "May hold variable markers."); }

protected:
    // Gets the finished key, with the profile in front and markers replaced. It is not called for
    // an empty or a reserved key.
    virtual void Use(const QString& savedValueKey) = 0;

private:
    // Final, so that no subclass can go around the key check.
    void OnEnter() final;

    QString _key;
};

class SavedVariableCommand : public SavedValueCommand {
public:
    void Describe(Fields& fields) override {
        // The base call is what declares "key".
        SavedValueCommand::Describe(fields);
        fields.Required("variable", _variable, "A Boolean, Integer, Float or String.");
    }

protected:
    Variable* _variable = nullptr;
};

class SaveVariable final : public SavedVariableCommand {
    void Use(const QString& savedValueKey) override;
};

class LoadVariable final : public SavedVariableCommand {
    void Use(const QString& savedValueKey) override;
};

class DeleteSaveKey final : public SavedValueCommand {
    void Use(const QString& savedValueKey) override;
};

class SetSaveProfile final : public Command {
public:
    void Describe(Fields& fields) override { fields.Required("saveProfileName", _saveProfileName); }

private:
    void OnEnter() override;

    QString _saveProfileName;
};

} // namespace Narrex
