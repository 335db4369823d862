/*
 * Lays a label out in a QTextDocument, paints that into an image and shows the image as a texture.
 * New content or style runs Compose, which rebuilds the document and goes on to Wrap; a new size
 * starts at Wrap; a new count of visible characters or a resized window only asks for a polish.
 * updatePolish then paints _picture, and updatePaintNode turns it into a node.
 */
#include "engine/text/RichText.h"

#include "engine/core/Log.h"
#include "engine/scene/Viewport.h"
#include "engine/text/Icons.h"
#include "engine/text/Markup.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QTextBlock>
#include <QTextCursor>

namespace Engine {
namespace {

constexpr double SpriteToFontSize = 1.15;
/// Room around the text for letters that lean out of their box.
constexpr double Overhang = 4;

} // namespace

RichText::RichText(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag Qt Quick would not call updatePaintNode.
    setFlag(ItemHasContents);
    _document.setDocumentMargin(0);
    _document.setUndoRedoEnabled(false);
    _document.setUseDesignMetrics(true);
    connect(this, &RichText::contentChanged, this, &RichText::Compose);
    connect(this, &RichText::styleChanged, this, &RichText::Compose);
    connect(this, &RichText::visibleCharactersChanged, this, &RichText::polish);
}

QString RichText::Characters() const {
    return _literal ? _text : PlainText(_text);
}

QString RichText::ShownText() const {
    // A negative count leaves the text whole. The cut comes before the sprites are removed,
    // because each of them counts as one character.
    return Characters().left(_visibleCharacters).remove(QChar::ObjectReplacementCharacter);
}

void RichText::componentComplete() {
    QQuickItem::componentComplete();
    Compose();
}

void RichText::geometryChange(const QRectF& geometry, const QRectF& old) {
    QQuickItem::geometryChange(geometry, old);
    // Wrap may change the height through the implicit height and so lead back here. The second
    // pass finds the same implicit height, and it ends there.
    if (isComponentComplete() && geometry.size() != old.size()) {
        Wrap();
    }
}

void RichText::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window) {
        // The picture's resolution depends on the window's size. The unique connection keeps an
        // item that returns to a window from being connected twice.
        connect(data.window, &QWindow::widthChanged, this, &RichText::polish, Qt::UniqueConnection);
        connect(data.window, &QWindow::heightChanged, this, &RichText::polish, Qt::UniqueConnection);
    }
}

void RichText::Compose() {
    // Properties set while QML builds the item wait for componentComplete, which composes them all
    // at once.
    if (!isComponentComplete()) {
        return;
    }
    QFont font = _font;
    // Hinting would fit the letters to whole pixels at the layout's size, but they are painted at
    // the window's scale.
    font.setHintingPreference(QFont::PreferNoHinting);
    _document.clear();
    _document.setDefaultFont(font);

    QTextCursor cursor(&_document);
    QTextBlockFormat paragraph;
    paragraph.setAlignment(Qt::Alignment(_horizontalAlignment));
    paragraph.setLineHeight(_lineHeight * 100, QTextBlockFormat::ProportionalHeight);
    cursor.setBlockFormat(paragraph);
    for (const TextRun& run : _literal ? std::vector{TextRun{_text}} : ParseMarkup(_text)) {
        if (!run.sprite.isEmpty()) {
            InsertSprite(cursor, run);
            continue;
        }
        QTextCharFormat style;
        style.setForeground(run.color.isValid() ? run.color : _color);
        style.setFontWeight(run.bold ? QFont::Bold : font.weight());
        style.setFontItalic(run.italic || font.italic());
        cursor.insertText(run.text, style);
    }

    // Without a set width no line is wrapped, so the ideal width is that of the longest line. It
    // is rounded up so that its last word still fits.
    _document.setTextWidth(-1);
    setImplicitWidth(std::ceil(_document.idealWidth()));
    Wrap();
}

void RichText::InsertSprite(QTextCursor& cursor, const TextRun& run) {
    const double side = QFontInfo(_font).pixelSize() * SpriteToFontSize;
    // At least two pixels for each virtual one, since a resized window repaints the document but
    // does not load its sprites again. A font of 20 pixels gives a side of 23, and so 46 pixels at
    // scale 1 and 69 at scale 3.
    const int pixels = qCeil(side * std::max(PixelScale(window()), 2.0));
    QImage image;
    const QString given = _sprites.value(run.sprite).toString();
    // An entry with a slash is a picture's path or URL. Any other entry names an icon, and without
    // an entry the sprite's own name does, except that "0" means the coin.
    if (given.contains('/')) {
        image = QImage(given.startsWith("file:") ? QUrl(given).toLocalFile() : given)
                    .scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    } else {
        const QColor color = run.color.isValid() ? run.color : _color;
        const QString icon = !given.isEmpty() ? given : run.sprite == "0" ? "coin" : run.sprite;
        image = IconImage(icon, pixels, color, !_tintSprites);
    }
    if (image.isNull()) {
        Log::Warning("[RichText] There is no sprite \"{0}\".", run.sprite);
        // A transparent pixel keeps the sprite's place and its one character, and gives the
        // division by the height below something other than zero.
        image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }

    QTextImageFormat format;
    // Named by position, because one sprite may occur twice in different colours and each needs a
    // resource of its own.
    format.setName(Format("sprite:{0}", cursor.position()));
    format.setHeight(side);
    format.setWidth(side * image.width() / image.height());
    format.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    _document.addResource(QTextDocument::ImageResource, QUrl(format.name()), image);
    cursor.insertImage(format);
}

void RichText::Wrap() {
    // A width of 0 means that none is set yet, and the lines then stay unwrapped.
    _document.setTextWidth(width() > 0 ? width() : -1);
    setImplicitHeight(std::ceil(_document.size().height()));
    polish();
}

QRegion RichText::VisibleRegion() const {
    QRegion region;
    for (QTextBlock block = _document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout& layout = *block.layout();
        // Counted from the block's start: with 10 visible characters, a block that begins at 8
        // shows 2. The break between blocks counts as a character.
        const int shown = _visibleCharacters - block.position();
        for (int index = 0; index < layout.lineCount() && layout.lineAt(index).textStart() < shown; ++index) {
            const QTextLine line = layout.lineAt(index);
            QRectF part = line.rect().adjusted(-Overhang, 0, Overhang, 0);
            // A line shown in part ends exactly where its first hidden character begins, without
            // the overhang on the right.
            if (shown < line.textStart() + line.textLength()) {
                part.setRight(line.cursorToX(shown));
            }
            region += part.translated(layout.position()).toRect();
        }
    }
    return region;
}

// Painted here, on the main thread, since a text document must not be touched from the render thread.
void RichText::updatePolish() {
    const QSizeF size = _document.size();
    const double share = _verticalAlignment == Qt::AlignBottom ? 1 : _verticalAlignment == Qt::AlignVCenter ? 0.5 : 0;
    const double scale = PixelScale(window());
    const QSize pixels(qCeil((size.width() + 2 * Overhang) * scale), qCeil((size.height() + 2 * Overhang) * scale));
    // Text 60 high in an item 100 high starts at 40, 20 or 0 for bottom, centre and top. The size
    // is taken back from the whole pixels, so the picture is not stretched when it is shown.
    _pictureRect = {QPointF(-Overhang, std::round((height() - size.height()) * share) - Overhang),
                    QSizeF(pixels) / scale};
    _picture = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    _picture.fill(Qt::transparent);

    QPainter painter(&_picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    painter.translate(Overhang, Overhang);
    if (_visibleCharacters >= 0) {
        painter.setClipRegion(VisibleRegion());
    }
    _document.documentLayout()->draw(&painter, {});
    update();
}

QSGNode* RichText::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    delete old;
    if (_picture.isNull()) {
        return nullptr;
    }
    QSGImageNode* node = window()->createImageNode();
    node->setTexture(window()->createTextureFromImage(_picture));
    // The node deletes its texture with itself, so deleting the old node above frees both.
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setSourceRect(_picture.rect());
    node->setRect(_pictureRect);
    return node;
}

} // namespace Engine
