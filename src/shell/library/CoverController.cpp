#include "shell/library/CoverController.h"

#include "data/records/Player.h"
#include "shell/library/CoverDisplays.h"
#include "shell/library/SwipeStoryPreview.h"
#include "ui/device/DeviceTypeDetector.h"
#include "ui/factories/MakeAt.h"

namespace Shell {
namespace {

/// A special issue leads the row, but is a guest there: the row opens beside it, unless the player is reading it.
int OpeningSlot(const Data::Story& first) {
    return first.Type == Data::StoryType::Special && first.Id != Data::Player::PlayerData().currentStory ? 1 : 0;
}

} // namespace

CoverController::CoverController(Engine::Container& context, const Episodes::CoversStorage& covers,
                                 const Ui::DeviceTypeDetector& device, Episodes::CoverSorter& sorter,
                                 const CoverHorizontalDisplay& horizontalDisplay,
                                 const CoverVerticalDisplay& verticalDisplay)
    : _context(context),
      _covers(covers),
      _sorter(sorter),
      _horizontalDisplay(horizontalDisplay),
      _verticalDisplay(verticalDisplay),
      _columns(device.IsTablet() ? 3 : 2) {}

void CoverController::Initialize() {
    const Episodes::CoverSorter::Stories stories = _sorter.SortStories(_covers);
    if (stories.empty()) {
        return;
    }

    std::vector<SwipePosterData*> swipes(CoverHorizontalDisplay::MaxHorizontalCovers);
    std::ranges::generate(swipes, [this] { return &Attach(_context.Make<SwipePosterData>()); });
    _horizontalDisplay.ShowHorizontalCovers(stories, _covers, swipes);
    _verticalDisplay.ShowVerticalCovers(stories, _covers, Child("posters"));
    Ui::MakeAt<SwipeStoryPreview>(*this, "swipeRow", _context, swipes, OpeningSlot(*stories.front()));
}

} // namespace Shell
