#pragma once

#include <QString>
#include <QUrl>

namespace Engine {

/// A picture by its name, which is the last part of its asset path. An empty sprite stands for none.
struct Sprite {
    QString name;
    QString file;

    explicit operator bool() const { return !file.isEmpty(); }
    QUrl Url() const { return file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file); }
    bool operator==(const Sprite&) const = default;
};

} // namespace Engine
