// Third-party headers that nearly every file needs. Files still include what they use.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QString>
#include <QTimeZone>
#include <QUrl>
#include <QVariant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <coroutine>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <ranges>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

// Instantiated once here instead of in every file that touches JSON.
inline std::string PrecompiledJson(const std::string& text) {
    return nlohmann::ordered_json::parse(text).dump();
}
