#pragma once

#include "engine/json/Json.h"
#include "engine/json/RecordFields.h"

namespace Data {

/// A record that is stored under a data key. Its operations change memory only; whoever changes it writes it back.
struct SaveData {
    virtual ~SaveData() = default;

    /// When it was last serialised. A new record has the earliest time, so that any stored copy counts as newer.
    QString lastModified = "0001-01-01T00:00:00.0000000";

    void Stamp();
    /// Stamps the record with the current time and gives its JSON text.
    QString Serialize();

    virtual Engine::Json ToJson() const = 0;
    /// Raises Engine::JsonError when the document does not fit.
    virtual void Read(const Engine::Json& json, Engine::Reading reading) = 0;
    virtual const char* TypeName() const = 0;
};

/// Gives a record its JSON form from its RECORD_FIELDS. SaveData.cpp lists the records.
template <class Record>
struct SaveDataOf : SaveData {
    Engine::Json ToJson() const final;
    void Read(const Engine::Json& json, Engine::Reading reading) final;
    const char* TypeName() const final { return Record::Name; }
};

} // namespace Data
