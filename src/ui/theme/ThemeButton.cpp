/*
 * Moves the enabled theme to the neighbouring style; the label is refreshed by the theme's event,
 * not by the step itself.
 */
#include "ui/theme/ThemeButton.h"

#include "ui/theme/Theme.h"

namespace Ui {

QString ThemeButton::StyleKey() const {
    const Theme* theme = Theme::Instances();
    return theme ? Engine::NameOf(theme->CurrentThemeStyle()) : QString();
}

void ThemeButton::OnCreated() {
    Theme::Subscribe(*this, *this);
}

void ThemeButton::Step(int direction) {
    constexpr int count = EnumNames(ThemeStyle{}).size();
    if (Theme* theme = Theme::Instances()) {
        const int current = static_cast<int>(theme->CurrentThemeStyle());
        // Adding count keeps the remainder from going negative: from Day, (0 - 1 + 3) % 3 = 2,
        // which is Auto.
        theme->SetCurrentTheme(static_cast<ThemeStyle>((current + direction + count) % count));
    }
}

} // namespace Ui
