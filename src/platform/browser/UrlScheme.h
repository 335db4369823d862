#pragma once

#include <QString>

namespace Platform {

/// The command-line option that is followed by a URL of the game's scheme.
inline constexpr auto OpenUrlOption = "open-url";

/// Makes `program --open-url URL` this user's handler of the scheme, by a desktop entry and a line of mimeapps.list.
/// Writes only what is not so already. Raises an error when a file cannot be written.
void RegisterUrlScheme(const QString& scheme, const QString& program);

} // namespace Platform
