#pragma once

#include <QString>

#include <functional>

namespace Platform {

enum class AdCallback { Loaded, FailedToLoad, Shown, Impression, Clicked, Rewarded, Closed, FailedToShow, Expired };

/// What the game needs of an ad network's SDK. It holds at most one rewarded video.
class IAdNetwork {
public:
    /// May be called on any thread. `data` comes with an impression. A reward is told before the closing.
    using Listener = std::function<void(AdCallback callback, const QString& data)>;

    enum class Loading { Automatic, OnRequest };

    virtual ~IAdNetwork() = default;

    /// `key` is what the network knows the game, or its ad unit, by.
    virtual void Start(const QString& key, Loading loading, Listener listener) = 0;
    /// The listener hears nothing more.
    virtual void Stop() = 0;

    /// Gives up the ad that is held and asks for another.
    virtual void Load() = 0;
    virtual bool CanShow() const = 0;
    virtual void Show() = 0;
};

} // namespace Platform
