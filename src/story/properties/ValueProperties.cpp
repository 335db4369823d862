/*
 * Lists the properties that story commands can reach on vectors, colours, quaternions, matrices,
 * sprites and textures, and registers one command for each table. A line with only a getter is
 * read only, unless that getter returns a writable reference. Setters just change the object
 * passed to them and leave storing it to PropertyCommand.
 */
#include "engine/world/ImageCache.h"
#include "engine/world/SpriteRenderer.h"
#include "story/format/StockFormat.h"
#include "story/format/StoryFormat.h"
#include "story/properties/PropertyCommand.h"
#include "story/variables/MathVariables.h"
#include "story/variables/ReferenceVariables.h"

namespace Narrex {
namespace {

using Engine::Sprite;

template <class Vector>
Properties<Vector> VectorProperties() {
    Properties<Vector> table;
    // The size gives the number of axes: a QVector3D has 12 bytes of 4-byte floats, so it gets X,
    // Y and Z. This relies on the vector holding nothing but its floats.
    for (int axis = 0; axis < int{sizeof(Vector) / sizeof(float)}; ++axis) {
        // The written float& return type makes the axes writable. Without it the lambda would
        // return a copy and the lines would be read only.
        table.emplace_back(std::array{"X", "Y", "Z", "W"}[axis], [axis](Vector& v) -> float& { return v[axis]; });
    }
    table.emplace_back("Magnitude", &Vector::length);
    table.emplace_back("SqrMagnitude", &Vector::lengthSquared);
    table.emplace_back("Normalized", &Vector::normalized);
    return table;
}

const auto OfVector2 = VectorProperties<QVector2D>();
const auto OfVector3 = VectorProperties<QVector3D>();
const auto OfVector4 = VectorProperties<QVector4D>();

Property<QColor> Channel(const char* name, float (QColor::*get)() const, void (QColor::*set)(float)) {
    // Keeps a channel between 0 and 1: setting 1.5 stores 1, and setting -0.25 stores 0.
    return {name, get, [set](QColor& color, float value) { (color.*set)(std::clamp(value, 0.0F, 1.0F)); }};
}

// Grey and Brightest have no setter and are read only. qGray gives a whole number up to 255, which
// the division brings to 0 to 1: pure red gives 87, so Grey is about 0.34.
const Properties<QColor> OfColor{
    Channel("R", &QColor::redF, &QColor::setRedF),
    Channel("G", &QColor::greenF, &QColor::setGreenF),
    Channel("B", &QColor::blueF, &QColor::setBlueF),
    Channel("A", &QColor::alphaF, &QColor::setAlphaF),
    {"Grey", [](QColor& color) { return qGray(color.rgb()) / 255.0; }},
    {"Brightest", &QColor::valueF},
};

// Setting a single component does not normalize the result. EulerAngles replaces the whole
// rotation and is in degrees.
const Properties<QQuaternion> OfQuaternion{
    {"X", &QQuaternion::x, &QQuaternion::setX},
    {"Y", &QQuaternion::y, &QQuaternion::setY},
    {"Z", &QQuaternion::z, &QQuaternion::setZ},
    {"W", &QQuaternion::scalar, &QQuaternion::setScalar},
    {"EulerAngles", &QQuaternion::toEulerAngles,
     [](QQuaternion& rotation, QVector3D angles) { rotation = QQuaternion::fromEulerAngles(angles); }},
    {"Normalized", &QQuaternion::normalized},
    {"Inverse", &QQuaternion::inverted},
};

// Setting Translation also writes 1 to the last element of the fourth column. Inverse reads as the
// identity when the matrix cannot be inverted.
const Properties<QMatrix4x4> OfMatrix{
    {"Translation", [](QMatrix4x4& matrix) { return matrix.column(3).toVector3D(); },
     [](QMatrix4x4& matrix, QVector3D offset) { matrix.setColumn(3, QVector4D(offset, 1)); }},
    {"Determinant", &QMatrix4x4::determinant},
    {"Inverse", [](QMatrix4x4& matrix) { return matrix.inverted(); }},
    {"Transpose", &QMatrix4x4::transposed},
    {"IsIdentity", &QMatrix4x4::isIdentity},
};

QSize PixelsOf(const Sprite& picture) {
    return Engine::ImageCache::Current().SizeOf(picture.file);
}

const Properties<Sprite> OfSprite{
    {"Name", [](Sprite& sprite) { return sprite.name; }},
    {"Texture", [](Sprite& sprite) { return sprite; }},
    {"PixelsPerUnit", [](Sprite&) { return Engine::SpriteRenderer::PixelsPerUnit; }},
    {"Size",
     [](Sprite& sprite) {
         // The conversion to QSizeF keeps fractions, since dividing a QSize rounds to whole
         // numbers.
         const QSizeF size = QSizeF(PixelsOf(sprite)) / Engine::SpriteRenderer::PixelsPerUnit;
         return QVector2D(QPointF(size.width(), size.height()));
     }},
};

const Properties<Sprite> OfTexture{
    {"Name", [](Sprite& texture) { return texture.name; }},
    {"Width", [](Sprite& texture) { return PixelsOf(texture).width(); }},
    {"Height", [](Sprite& texture) { return PixelsOf(texture).height(); }},
};

} // namespace

void AddValueProperties(StoryFormat& format) {
    AddProperty<Vector2Variable, OfVector2>(format, "Vector2Property");
    AddProperty<Vector3Variable, OfVector3>(format, "Vector3Property");
    AddProperty<Vector4Variable, OfVector4>(format, "Vector4Property");
    AddProperty<ColorVariable, OfColor>(format, "ColorProperty");
    AddProperty<QuaternionVariable, OfQuaternion>(format, "QuaternionProperty");
    AddProperty<Matrix4x4Variable, OfMatrix>(format, "Matrix4x4Property");
    AddProperty<SpriteVariable, OfSprite>(format, "SpriteProperty");
    AddProperty<TextureVariable, OfTexture>(format, "TextureProperty");
}

} // namespace Narrex
