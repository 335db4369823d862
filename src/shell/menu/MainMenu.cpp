/*
 * Fills the frame of the main menu once it is created, putting the parts at named places of the
 * layout. Afterwards the menu listens for the story preview, and each report sets the flag that
 * QML reads for the top bar.
 */
#include "shell/menu/MainMenu.h"

#include "economy/ads/WatchAdButtonView.h"
#include "economy/counters/CurrencyUI.h"
#include "shell/inbox/NotificationUIController.h"
#include "shell/library/CoverController.h"
#include "shell/library/PreviewUpdate.h"
#include "shell/menu/BottomMenu.h"
#include "shell/menu/TimeSwap.h"
#include "shell/settings/Settings.h"
#include "shell/tools/OfflineIndicatorService.h"
#include "ui/factories/MakeAt.h"

namespace Shell {

void MainMenu::OpenSettings() {
    _context.Make<SettingCreator>()->OnClick();
}

void MainMenu::OnCreated() {
    AddAt<TimeSwap>("sky");
    Ui::MakeAt<CoverController>(*this, "library", _context);
    Ui::MakeAt<BottomMenu>(*this, "bottomMenu", _context);
    _context.Resolve<Economy::CurrencyUI::Factory>().Create(&Child("counters"));
    _context.Resolve<Economy::WatchAdButtonView::Factory>().Create(&Child("adOffer"));
    Ui::MakeAt<NotificationUIController>(*this, "inboxPlace", _context);
    // The service is handed the places of the inbox and the ad offer, which are filled above,
    // along with its own indicator.
    Attach(_context.Make<OfflineIndicatorService>(
        QList{&Child("offlineIndicator"), &Child("inboxPlace"), &Child("adOffer")}));

    // The flag is the reverse of the report: open = true gives _topMenuActive = false.
    PreviewUpdate::OnPreviewUpdate().Subscribe(*this, [this](bool open) { TopMenuActive(open); });
}

void MainMenu::TopMenuActive(bool previewOpen) {
    _topMenuActive = !previewOpen;
    Q_EMIT topMenuActiveChanged();
}

} // namespace Shell
