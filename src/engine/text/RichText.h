#pragma once

#include <QFont>
#include <QImage>
#include <QQuickItem>
#include <QTextDocument>

namespace Engine {

struct TextRun;

/// Draws markup (see Markup.h), wrapped to the item's width. It is laid out as a whole however much of it is visible,
/// so words keep their places while a line is being written.
class RichText : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER _text NOTIFY contentChanged)
    /// Tags are shown, not obeyed.
    Q_PROPERTY(bool literal MEMBER _literal NOTIFY contentChanged)
    Q_PROPERTY(QFont font MEMBER _font NOTIFY styleChanged)
    Q_PROPERTY(QColor color MEMBER _color NOTIFY styleChanged)
    /// Text.AlignLeft and so on.
    Q_PROPERTY(int horizontalAlignment MEMBER _horizontalAlignment NOTIFY styleChanged)
    Q_PROPERTY(int verticalAlignment MEMBER _verticalAlignment NOTIFY styleChanged)
    Q_PROPERTY(double lineHeight MEMBER _lineHeight NOTIFY styleChanged)
    /// Image files, or the names of shipped icons, by sprite name. Other names are shipped icons themselves, and sprite
    /// 0 is the coin.
    Q_PROPERTY(QVariantMap sprites MEMBER _sprites NOTIFY styleChanged)
    /// Icons that have colours of their own take the text's instead.
    Q_PROPERTY(bool tintSprites MEMBER _tintSprites NOTIFY styleChanged)
    /// Negative for all of them.
    Q_PROPERTY(int visibleCharacters MEMBER _visibleCharacters NOTIFY visibleCharactersChanged)
    Q_PROPERTY(int characterCount READ CharacterCount NOTIFY contentChanged)

public:
    explicit RichText(QQuickItem* parent = nullptr);

    int CharacterCount() const { return static_cast<int>(Characters().size()); }
    /// What can be read now, without tags and sprites.
    QString ShownText() const;

Q_SIGNALS:
    void contentChanged();
    void styleChanged();
    void visibleCharactersChanged();

private:
    void componentComplete() override;
    void geometryChange(const QRectF& geometry, const QRectF& old) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

    QString Characters() const;
    void Compose();
    void InsertSprite(QTextCursor& cursor, const TextRun& run);
    void Wrap();
    QRegion VisibleRegion() const;

    QString _text;
    bool _literal = false;
    QFont _font;
    QColor _color = Qt::black;
    int _horizontalAlignment = Qt::AlignLeft;
    int _verticalAlignment = Qt::AlignTop;
    double _lineHeight = 1;
    QVariantMap _sprites;
    bool _tintSprites = false;
    int _visibleCharacters = -1;

    QTextDocument _document;
    QImage _picture;
    QRectF _pictureRect;
};

} // namespace Engine
