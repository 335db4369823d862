/*
 * Turns records into JSON text and reads them back. Serialize goes through the virtual ToJson,
 * where the template casts to the concrete record so that its own fields are used.
 */
#include "data/records/SaveData.h"

#include "data/records/EpisodeData.h"
#include "data/records/PlayerData.h"
#include "data/records/StoryData.h"
#include "data/records/WardrobeData.h"
#include "engine/json/Record.h"
#include "engine/time/DateTime.h"

namespace Data {

void SaveData::Stamp() {
    lastModified = Engine::DateTime::UtcNow().ToRoundTrip();
}

QString SaveData::Serialize() {
    // The stamp comes first because lastModified is itself a stored field.
    Stamp();
    return Engine::ToText(ToJson());
}

template <class Record>
Engine::Json SaveDataOf<Record>::ToJson() const {
    return Engine::ToJson(static_cast<const Record&>(*this));
}

template <class Record>
void SaveDataOf<Record>::Read(const Engine::Json& json, Engine::Reading reading) {
    Engine::ReadFields(json, static_cast<Record&>(*this), reading);
}

// The template bodies exist only here, so a further record type needs its own line.
template struct SaveDataOf<PlayerData>;
template struct SaveDataOf<StoryData>;
template struct SaveDataOf<EpisodeData>;
template struct SaveDataOf<WardrobeData>;

} // namespace Data
