/*
 * Binds the inbox and the rating features, each through an installer of its own that fills the
 * container it is given. Each service is bound under its own type and under an interface of
 * another module, so accounts and episodes can reach it without a shell header.
 */
#include "shell/composition/FeatureInstallers.h"

#include "shell/inbox/NotificationScreen.h"
#include "shell/inbox/NotificationService.h"
#include "shell/rating/GooglePlayAppRating.h"
#include "shell/rating/RatingService.h"

namespace Shell {

void NotificationServiceInstaller::InstallBindings(Engine::Container& container) {
    container.BindSelfAndInterfaces<NotificationService, Accounts::INewsInbox>();
    container.BindTransient<NotificationMessageElement::Factory>();
    container.BindTransient<NotificationScreen::Factory>();
}

void RatingInstaller::InstallBindings(Engine::Container& container) {
    container.BindSelfAndInterfaces<GooglePlayAppRating, IAppRating>();
    container.BindSelfAndInterfaces<RatingService, Episodes::IRatingSignal>();
    container.BindSingle<RatingWidget::Factory>();
    container.BindSingle<FeedbackWidget::Factory>();
}

} // namespace Shell
