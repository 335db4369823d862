#pragma once

#include "engine/json/RecordFields.h"

#include <QString>

#include <array>
#include <deque>

namespace Data {

/// Whether a character's extra sprite elements are drawn.
enum class DrawElements : int { NONE, TRUE, FALSE };

constexpr auto EnumNames(DrawElements) {
    return std::array{"NONE", "TRUE", "FALSE"};
}

/// The layer on which they are drawn.
enum class CharacterElementsIndex : int { BackLayer = 0, FrontLayer = 6 };

/// One character within an episode.
struct CharacterData {
    using List = std::deque<CharacterData>;

    /// The name of the character's scene object.
    QString id;
    QString characterName;
    DrawElements drawElements = DrawElements::NONE;
    CharacterElementsIndex characterElementsIndex = CharacterElementsIndex::BackLayer;
    int activeEmotionAtlas = 0;
    /// The names of the temporary sprites worn; empty for none.
    QString tempClothRef;
    QString tempHairRef;
    QString tempAccessoryRef;
    QString tempAccessoryExtRef;
    QString tempFaceStyleRef;
    /// The character was introduced.
    bool isOpened = false;
    RECORD_FIELDS(id, characterName, drawElements, characterElementsIndex, activeEmotionAtlas, tempClothRef,
                  tempHairRef, tempAccessoryRef, tempAccessoryExtRef, tempFaceStyleRef, isOpened)

    /// The record with the id of `initial`, unchanged; when there is none, `initial` is added as introduced.
    /// Without a list, these two work on the open episode, as does everything below.
    static CharacterData& GetOrCreate(CharacterData initial, List* characters = nullptr);
    static void SetValue(CharacterData initial, List* characters = nullptr) {
        GetOrCreate(std::move(initial), characters);
    }

    /// A record made this way is blank and not introduced.
    static CharacterData& GetOrCreate(const QString& id);
    /// Empty for an unknown character, which is not added.
    static QString GetName(const QString& id);
    static void SetName(const QString& id, const QString& newName) { GetOrCreate(id).characterName = newName; }
    static void OpenCharacter(const QString& id) { GetOrCreate(id).isOpened = true; }
    static bool IsCharacterOpened(const QString& id) { return GetOrCreate(id).isOpened; }
    static void SetTempClothRef(const QString& id, const QString& ref) { GetOrCreate(id).tempClothRef = ref; }
    static void SetTempHairRef(const QString& id, const QString& ref) { GetOrCreate(id).tempHairRef = ref; }
    static void SetTempAccessoryRef(const QString& id, const QString& ref) { GetOrCreate(id).tempAccessoryRef = ref; }
    static void SetTempAccessoryExtRef(const QString& id, const QString& ref) {
        GetOrCreate(id).tempAccessoryExtRef = ref;
    }
    static void SetTempFaceStyleRef(const QString& id, const QString& ref) { GetOrCreate(id).tempFaceStyleRef = ref; }
    static void SetDrawElements(const QString& id, DrawElements draw, CharacterElementsIndex index);
    static void SetActiveEmotionAtlas(const QString& id, int atlas) { GetOrCreate(id).activeEmotionAtlas = atlas; }
};

} // namespace Data
