#pragma once

#include "engine/container/Container.h"
#include "ui/base/Widget.h"

#include <tuple>

namespace Ui {

class UICanvas;

/// What the three families share. A factory is bound with `BindSingle<Foo::Factory>()`, or with the name of a template
/// other than FooTemplate as the argument. What it makes ends at the latest with the factory's context.
class FactoryBase {
public:
    explicit FactoryBase(Engine::Container& context) : FactoryBase({}, context) {}
    FactoryBase(QString templateName, Engine::Container& context);
    virtual ~FactoryBase() = default;
    Q_DISABLE_COPY_MOVE(FactoryBase)

protected:
    template <class Made, class... Args>
    std::unique_ptr<Made> Make(const QString& templateName, Args&&... args) const {
        auto made = _context.Make<Made>(std::forward<Args>(args)...);
        if (!templateName.isEmpty()) {
            made->SetTemplate(templateName);
        }
        return made;
    }

    /// Brings a part to life under `parent`, with which it ends, or under the canvas when that is null.
    Widget& AddPart(std::unique_ptr<Widget> part, QQuickItem* parent) const;
    /// Brings a widget to life. Raises an error when its template could not be made.
    static Widget& Add(std::unique_ptr<Widget> widget, Engine::SceneObject& parent);

    QString _template;
    Engine::Container& _context;
    UICanvas& _uiCanvas;
};

namespace Detail {

/// Turns <A, B, Made> into Family<Made, A, B>.
template <template <class...> class Family, class Leading, class... Rest>
struct MadeFirst;

template <template <class...> class Family, class... Args, class Made>
struct MadeFirst<Family, std::tuple<Args...>, Made> {
    using Type = Family<Made, Args...>;
};

template <template <class...> class Family, class... Args, class Next, class After, class... Rest>
struct MadeFirst<Family, std::tuple<Args...>, Next, After, Rest...>
    : MadeFirst<Family, std::tuple<Args..., Next>, After, Rest...> {};

template <template <class...> class Family, class... Types>
using FormOf = typename MadeFirst<Family, std::tuple<>, Types...>::Type;

} // namespace Detail

} // namespace Ui
