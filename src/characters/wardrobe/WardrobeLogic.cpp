/*
 * Reads and writes the outfit through one flag, _saveToStory, so the items offered and the record
 * saved belong to the same place, episode or wardrobe.
 */
#include "characters/wardrobe/WardrobeLogic.h"

#include "data/records/Player.h"
#include "engine/core/Runtime.h"
#include "story/assets/OutfitSlot.h"
#include "story/saves/SaveHandlers.h"

namespace Characters {
namespace {

constexpr int SpinSteps = 15;
constexpr double SlowingPerStep = 1.05;

} // namespace

using Narrex::OutfitSlot;

std::vector<int> WardrobeLogic::GetListBySlot(Data::StoryAssetTypes slot) const {
    const OutfitSlot* part = OutfitSlot::Find(slot);
    // A slot that Find does not know offers nothing.
    if (!part) {
        return {};
    }
    return _saveToStory ? Data::Player::EpisodeData().*part->available
                        : Data::Player::WardrobeData().*part->wardrobeAvailable;
}

void WardrobeLogic::Submit() {
    if (_saveToStory) {
        WriteToEpisode();
        _storySaveHandler.SaveEpisodeData();
    } else {
        WriteToWardrobe();
        _storySaveHandler.SaveWardrobeData();
    }
}

void WardrobeLogic::Randomizere() {
    if (_randomizing.IsActive()) {
        return;
    }
    const auto randomize = [this] { RandomizeOnce(); };
    Engine::Sequence spin;
    for (int step = 0; step < SpinSteps; ++step) {
        // The waits grow by 5% a step, from 1/15 (about 0.067) to 1.05^14/15 (about 0.132), about
        // 1.44 in all; one more draw on completion decides the final outfit.
        spin.AppendInterval(std::pow(SlowingPerStep, step) / SpinSteps).AppendCallback(randomize);
    }
    _randomizing = spin.Play(_owner).OnComplete(randomize);
}

void WardrobeLogic::RandomizeOnce() {
    Engine::Random& chance = Engine::Runtime::Current().Chance();
    for (const OutfitSlot& part : OutfitSlot::All()) {
        // Closed slots keep what they wear, and the empty check comes before the index, as there
        // would be nothing to pick.
        if (const AssetList assets = LoadAssets(part.slot); !assets.empty() && IsSlotOpen(part.slot)) {
            Choose(part.slot, assets[chance.Integer(0, static_cast<int>(assets.size()))]->id);
        }
    }
}

} // namespace Characters
