#pragma once

#include "ui/base/UIComponent.h"
#include "ui/factories/FactoryBase.h"

namespace Ui {

namespace Detail {

template <class Made, class... Args>
class ComponentFactoryForm : public FactoryBase {
public:
    using FactoryBase::FactoryBase;

    /// The part ends with `parent`. Without one it lies in the canvas.
    Made& Create(Args... args, QQuickItem* parent = nullptr) const {
        return static_cast<Made&>(AddPart(Make<Made>(_template, std::forward<Args>(args)...), parent));
    }
};

} // namespace Detail

/// Makes small parts. The types of the runtime arguments come first, the part's class last.
template <class... Types>
using ComponentFactory = Detail::FormOf<Detail::ComponentFactoryForm, Types...>;

} // namespace Ui
