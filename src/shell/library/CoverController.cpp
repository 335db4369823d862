/*
 * Builds the library page from one sorted list of stories. The same list feeds the swipe row and
 * the grid, so both keep its order, and the slots, once filled, go to SwipeStoryPreview.
 */
#include "shell/library/CoverController.h"

#include "shell/library/CoverDisplays.h"
#include "shell/library/SwipeStoryPreview.h"
#include "ui/device/DeviceTypeDetector.h"
#include "ui/factories/MakeAt.h"

namespace Shell {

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
    _storiesList = _sorter.SortStories(_covers);
    // With no stories, neither slots nor the swipe row are made.
    if (_storiesList.empty()) {
        return;
    }

    std::vector<SwipePosterData*> swipes(CoverHorizontalDisplay::MaxHorizontalCovers);
    // All seven slots are made even for fewer stories; those left over keep a null summary.
    std::ranges::generate(swipes, [this] { return &Attach(_context.Make<SwipePosterData>()); });
    _horizontalDisplay.ShowHorizontalCovers(_storiesList, _covers, swipes);
    _verticalDisplay.ShowVerticalCovers(_storiesList, _covers, Child("posters"));
    Ui::MakeAt<SwipeStoryPreview>(*this, "swipeRow", _context, swipes);
}

} // namespace Shell
