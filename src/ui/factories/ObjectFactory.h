/*
 * Makes parts whose template is named at each call and hands them to AddPart for placing.
 */
#pragma once

#include "ui/base/UIComponent.h"
#include "ui/factories/FactoryBase.h"

namespace Ui {

namespace Detail {

template <class Made, class... Args>
class ObjectFactoryForm : public FactoryBase {
public:
    using FactoryBase::FactoryBase;

    // For no runtime argument, or two and more, the template name comes first. An empty name
    // leaves the class's default template, and a null parent means the canvas.
    Made& Create(const QString& templateName, Args... args, QQuickItem* parent) const
        requires(sizeof...(Args) != 1)
    {
        return static_cast<Made&>(AddPart(Make<Made>(templateName, std::forward<Args>(args)...), parent));
    }

    // With exactly one runtime argument the name moves to the end: for <int, Row> the call is
    // Create(5, parent, name).
    Made& Create(Args... args, QQuickItem* parent, const QString& templateName) const
        requires(sizeof...(Args) == 1)
    {
        return static_cast<Made&>(AddPart(Make<Made>(templateName, std::forward<Args>(args)...), parent));
    }
};

} // namespace Detail

/// Like ComponentFactory, but each call names the template.
template <class... Types>
using ObjectFactory = Detail::FormOf<Detail::ObjectFactoryForm, Types...>;

} // namespace Ui
