#pragma once

#include "story/assets/VariableInfo.h"
#include "story/variables/Variable.h"
#include "ui/factories/ObjectFactory.h"

namespace Narrex {

class Flowchart;
class TapDetected;

struct NoticeData {
    /// For a stat notice.
    Narrex::VariableInfo VariableInfo;
    SetOperator Operator = SetOperator::Add;
    /// For a text notice: its localisation key.
    QString StringValue;
    /// The story is in a fast mode.
    bool Flag = false;
};

/// A short message that fades in over the story and goes by itself, or when the reader taps in a hurry.
class Notice : public Ui::UIComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    Q_PROPERTY(QString note MEMBER _note CONSTANT)
    Q_PROPERTY(QString statCounter MEMBER _statCounter CONSTANT)
    Q_PROPERTY(QUrl icon MEMBER _icon CONSTANT)

public:
    using Factory = Ui::ObjectFactory<NoticeData, Notice>;

    Notice(const NoticeData& data, Flowchart& flowchart, TapDetected& tapDetected);

    /// Until it begins to fade away.
    bool IsShowing() const { return !_leaving; }
    /// Whether a notice of `data` would say the same.
    bool Says(const NoticeData& data) const;

private:
    void OnCreated() override;
    void OnDisabled() override { Destroy(); }
    void FadeAway(double seconds);

    TapDetected& _tapDetected;
    QString _key;
    QString _note;
    QString _statCounter;
    QUrl _icon;
    double _displaySeconds;
    bool _leaving = false;
};

} // namespace Narrex
