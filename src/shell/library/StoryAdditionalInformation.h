#pragma once

#include "ui/factories/UIFactory.h"

namespace Data {
struct StoryList;
}

namespace Episodes {
struct Cover;
}

namespace Shell {

/// The pop-up with a story's description, status, seasons and stats.
class StoryAdditionalInformation : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    Q_PROPERTY(QString code MEMBER _code CONSTANT)
    /// Empty for the feature story.
    Q_PROPERTY(QString text MEMBER _text CONSTANT)
    Q_PROPERTY(QVariantMap sprites MEMBER _sprites CONSTANT)

public:
    using Factory = Ui::UIFactory<const Episodes::Cover&, StoryAdditionalInformation>;

    StoryAdditionalInformation(const Episodes::Cover& cover, const Data::StoryList& storyList);

private:
    QString _code;
    QString _text;
    QVariantMap _sprites;
};

} // namespace Shell
