#pragma once

#include "engine/content/Sprite.h"
#include "engine/world/Camera.h"
#include "story/speakers/ICharacterDialogElements.h"
#include "ui/base/Widget.h"

namespace Characters {

/// What both renderers share: a stack of layers that stands on the hero's side of the screen or, mirrored, on the
/// other.
class PortraitRenderer : public Ui::Widget, public Narrex::ICharacterDialogElements {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made for each character")
    Q_PROPERTY(QStringList layers READ Layers NOTIFY layersChanged)
    Q_PROPERTY(bool mirrored MEMBER _mirrored CONSTANT)
    /// Its colour grading applies to the portrait too.
    Q_PROPERTY(Engine::Camera* camera MEMBER _camera CONSTANT)

public:
    PortraitRenderer(bool isHero, double targetAlpha, Engine::Camera& camera);

    /// The files of the frame drawn last, from the bottom up.
    QStringList Layers() const { return _layers; }

    void SetShown(bool shown) override;
    bool IsShown() const override { return IsActiveSelf(); }
    QQuickItem& DisplayAnchor() const override { return Item(); }
    QPointF AnchoredPos() const override;
    QPointF HiddenPos() const override;
    double TargetAlpha() const override { return _targetAlpha; }

Q_SIGNALS:
    void layersChanged();

protected:
    /// Empty sprites take no place.
    void SetLayers(const std::vector<Engine::Sprite>& sprites);

private:
    QStringList _layers;
    bool _mirrored;
    double _targetAlpha;
    Engine::Camera* _camera;
};

} // namespace Characters
