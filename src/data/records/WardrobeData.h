#pragma once

#include "data/records/SaveData.h"
#include "engine/core/Lists.h"

namespace Data {

/// The hero's wardrobe in one story: the asset ids that may be worn, and those that are.
struct WardrobeData : SaveDataOf<WardrobeData> {
    static constexpr auto Name = "WardrobeData";

    std::vector<int> WardrobeAvalibleCloth;
    std::vector<int> WardrobeAvalibleHair;
    std::vector<int> WardrobeAvalibleAccessory;
    std::vector<int> WardrobeAvalibleType;
    std::vector<int> WardrobeAvalibleFaceStyle;
    int WardrobeCurrentType = 0;
    int WardrobeCurrentCloth = 0;
    int WardrobeCurrentHair = 0;
    int WardrobeCurrentAccessory = 0;
    int WardrobeCurrentFaceStyle = 0;
    RECORD_FIELDS(WardrobeAvalibleCloth, WardrobeAvalibleHair, WardrobeAvalibleAccessory, WardrobeAvalibleType,
                  WardrobeAvalibleFaceStyle, WardrobeCurrentType, WardrobeCurrentCloth, WardrobeCurrentHair,
                  WardrobeCurrentAccessory, WardrobeCurrentFaceStyle, lastModified)

    /// These make a look available without putting it on.
    void AddType(int id) { Engine::AddOnce(WardrobeAvalibleType, id); }
    void AddHair(int id) { Engine::AddOnce(WardrobeAvalibleHair, id); }
    void AddAccessory(int id) { Engine::AddOnce(WardrobeAvalibleAccessory, id); }
    void AddCloth(int id) { Engine::AddOnce(WardrobeAvalibleCloth, id); }
    void AddFaceStyle(int id) { Engine::AddOnce(WardrobeAvalibleFaceStyle, id); }
};

} // namespace Data
