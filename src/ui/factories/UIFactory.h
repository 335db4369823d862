#pragma once

#include "ui/base/UIElement.h"
#include "ui/factories/FactoryBase.h"

namespace Ui {

/// Opens windows: places them in the canvas, sets UIElement's two flags and registers screens.
class WindowFactory : public FactoryBase {
public:
    using FactoryBase::FactoryBase;

    virtual bool IsBlocking() const { return true; }
    /// Applied only by factories without runtime arguments.
    virtual bool IsBlockingAutoClick() const { return false; }
    /// Whether a screen replaces the current one, when the caller does not say.
    virtual bool IsSingle() const { return true; }

protected:
    UIElement& Open(std::unique_ptr<UIElement> window, bool isSingle, bool setsAutoClick) const;
};

namespace Detail {

template <class Made, class... Args>
class UIFactoryForm : public WindowFactory {
public:
    using WindowFactory::WindowFactory;

    Made& Create(Args... args) const { return Create(std::forward<Args>(args)..., IsSingle()); }
    Made& Create(Args... args, bool isSingle) const {
        auto window = Make<Made>(_template, std::forward<Args>(args)...);
        return static_cast<Made&>(Open(std::move(window), isSingle, sizeof...(Args) == 0));
    }
};

} // namespace Detail

/// The types of the runtime arguments, then the window's class, whose constructor takes those arguments first:
///
///     using Factory = Ui::UIFactory<QString, Engine::Action, TextEnter>;
///
///     struct Factory : Ui::UIFactory<Reminder> {
///         using UIFactory::UIFactory;
///         bool IsBlocking() const override { return false; }
///     };
template <class... Types>
class UIFactory : public Detail::FormOf<Detail::UIFactoryForm, Types...> {
    using Form = Detail::FormOf<Detail::UIFactoryForm, Types...>;

public:
    using Form::Form;
};

} // namespace Ui
