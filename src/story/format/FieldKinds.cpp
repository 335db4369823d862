/*
 * Reads, shows and names the plain values of a story file, and turns a block's name into the
 * block. PlainKind's Read hands the JSON to Parse, which picks a conversion by type and returns
 * nothing when the form is wrong; Read makes that an error worded with Name. Show goes the other
 * way, with ComponentOf undoing what FromNumbers did. The branches are chosen by type, so a new
 * kind needs its own here and an instantiation at the end.
 */
#include "story/format/FieldKinds.h"

#include "story/engine/Flowchart.h"

#include <QColor>
#include <QMatrix4x4>
#include <QQuaternion>

namespace Narrex {
namespace {

using Engine::Json;

/// How many numbers a vector-like value is written with; 0 for any other.
template <class T>
constexpr std::size_t Components = OneOf<T, QPointF, QVector2D>       ? 2
                                   : OneOf<T, QVector3D, QQuaternion> ? 3
                                   : OneOf<T, QVector4D>              ? 4
                                   : OneOf<T, QMatrix4x4>             ? 16
                                                                      : 0;

// Expects exactly Components<T> numbers. Parse has checked the count, and the indexing here does
// not check it again.
template <class T>
T FromNumbers(const std::vector<double>& numbers) {
    const std::vector<float> floats(numbers.begin(), numbers.end());
    if constexpr (OneOf<T, QPointF>) {
        // Takes the doubles themselves, so a point is not rounded to float on the way.
        return {numbers[0], numbers[1]};
    } else if constexpr (OneOf<T, QQuaternion>) {
        // The angles are degrees about the x, y and z axes, in that order.
        return QQuaternion::fromEulerAngles(floats[0], floats[1], floats[2]);
    } else if constexpr (OneOf<T, QMatrix4x4>) {
        return QMatrix4x4(floats.data());
    } else {
        T vector;
        for (int index = 0; index < std::ssize(floats); ++index) {
            vector[index] = floats[index];
        }
        return vector;
    }
}

template <class T>
double ComponentOf(const T& value, int index) {
    if constexpr (OneOf<T, QPointF>) {
        return index == 0 ? value.x() : value.y();
    } else if constexpr (OneOf<T, QQuaternion>) {
        return value.toEulerAngles()[index];
    } else if constexpr (OneOf<T, QMatrix4x4>) {
        // Row by row, the order in which the constructor takes the numbers: index 6 is row 1,
        // column 2.
        return value(index / 4, index % 4);
    } else {
        return value[index];
    }
}

/// Seven digits hide the noise of binary fractions: 0.1 + 0.2 reads as 0.3.
QString NumberText(double number) {
    // The comparison also holds for -0.0, which would otherwise be written with its sign. Longer
    // numbers are rounded: 12345678 becomes 1.234568e+07.
    return QString::number(number == 0 ? 0 : number, 'g', 7);
}

/// "#rrggbb", or "#rrggbbaa" with the alpha last, where Qt would have it first.
std::optional<QColor> ParseColor(const QString& text) {
    // Nine characters mean that an alpha is given, which moves to the front for Qt: "#11223380"
    // becomes "#80112233".
    const QColor color = QColor::fromString(text.size() == 9 ? '#' + text.right(2) + text.mid(1, 6) : text);
    // Qt also knows colours by names such as "red", so the leading # is tested apart from
    // validity.
    return text.startsWith('#') && color.isValid() ? std::optional(color) : std::nullopt;
}

template <class T>
std::optional<T> Parse(const Json& json, StoryReader& reader) {
    if constexpr (OneOf<T, int>) {
        // 3.0 does not count as an integer and is refused. The range is tested on a double, which
        // holds every int exactly, so 3000000000 is refused instead of being cut to fit an int.
        const bool fits = json.is_number_integer() && json.get<double>() >= std::numeric_limits<int>::min() &&
                          json.get<double>() <= std::numeric_limits<int>::max();
        return fits ? std::optional(json.get<int>()) : std::nullopt;
    } else if constexpr (OneOf<T, TextKey>) {
        const TextKey text{json.get<QString>()};
        reader.CheckText(text.key);
        return text;
    } else if constexpr (OneOf<T, QColor>) {
        return ParseColor(json.get<QString>());
    } else if constexpr (OneOf<T, Engine::Sprite>) {
        if (const Engine::Sprite sprite = reader.Story().Assets.FindSprite(json.get<QString>())) {
            return sprite;
        }
        // Thrown here instead of returning nothing, because Read would then complain about the
        // form when it is the picture that was not found.
        throw Engine::Error("there is no picture {0}: add the file or correct the path", Engine::ToText(json));
    } else if constexpr (OneOf<T, Engine::AudioClip>) {
        if (const Engine::AudioClip clip = reader.Story().Assets.FindClip(json.get<QString>())) {
            return clip;
        }
        throw Engine::Error("there is no sound {0}: add the file or correct the path", Engine::ToText(json));
    } else if constexpr (Components<T> > 0) {
        const auto numbers = json.get<std::vector<double>>();
        // A wrong count is refused, not cut or filled up: a QVector2D takes no list of three.
        return numbers.size() == Components<T> ? std::optional(FromNumbers<T>(numbers)) : std::nullopt;
    } else {
        return json.get<T>();
    }
}

} // namespace

// The wording has to fit after "write it as" in the errors, and it fills the reference's "is"
// column too.
template <class T>
QString PlainKind<T>::Name() {
    return OneOf<T, bool>                ? "true or false"
           : OneOf<T, int>               ? "a whole number"
           : OneOf<T, double>            ? "a number"
           : OneOf<T, QString>           ? "a text"
           : OneOf<T, TextKey>           ? "a text or its key"
           : OneOf<T, QColor>            ? "a colour (#rrggbb or #rrggbbaa)"
           : OneOf<T, Engine::Sprite>    ? "a picture's path"
           : OneOf<T, Engine::AudioClip> ? "a sound's path"
           : OneOf<T, QQuaternion>       ? "a list of 3 angles"
                                         : Engine::Format("a list of {0} numbers", Components<T>);
}

template <class T>
void PlainKind<T>::Read(const Json& json, T& value, StoryReader& reader) {
    auto parsed = Parse<T>(json, reader);
    if (!parsed) {
        throw Engine::Error("write it as {0}, not as {1}", Name(), Engine::ToText(json));
    }
    // Reached only with a parsed value, so a failed read leaves `value` as it was.
    value = std::move(*parsed);
}

template <class T>
QString PlainKind<T>::Show(const T& value) {
    if constexpr (OneOf<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (OneOf<T, int>) {
        return QString::number(value);
    } else if constexpr (OneOf<T, double>) {
        return NumberText(value);
    } else if constexpr (OneOf<T, QString>) {
        return value;
    } else if constexpr (OneOf<T, TextKey>) {
        return value.key;
    } else if constexpr (OneOf<T, QColor>) {
        // The alpha goes last, as ParseColor expects it: 128 adds "80", while a full 255 adds
        // nothing.
        return value.name() + (value.alpha() == 255 ? QString() : Engine::Format("{0:02x}", value.alpha()));
    } else if constexpr (Components<T> > 0) {
        QStringList numbers;
        for (std::size_t index = 0; index < Components<T>; ++index) {
            numbers.append(NumberText(ComponentOf(value, static_cast<int>(index))));
        }
        return '[' + numbers.join(", ") + ']';
    } else {
        // What is left is a picture or a sound, shown by its name.
        return value.name;
    }
}

// The member functions are defined in this file alone, so a type that FieldKinds.h lists for
// PlainKind needs a line here, or its users fail to link.
template struct PlainKind<bool>;
template struct PlainKind<int>;
template struct PlainKind<double>;
template struct PlainKind<QString>;
template struct PlainKind<TextKey>;
template struct PlainKind<QColor>;
template struct PlainKind<QPointF>;
template struct PlainKind<QVector2D>;
template struct PlainKind<QVector3D>;
template struct PlainKind<QVector4D>;
template struct PlainKind<QQuaternion>;
template struct PlainKind<QMatrix4x4>;
template struct PlainKind<Engine::Sprite>;
template struct PlainKind<Engine::AudioClip>;

// Finds only blocks that the flowchart already has, so they must be there before the fields that
// name them are read.
void FieldKind<Block*>::Read(const Json& json, Block*& block, StoryReader& reader) {
    block = reader.GetFlowchart().FindBlock(json.get<QString>());
    if (!block) {
        throw Engine::Error("there is no block {0}: add it or correct the name", Engine::ToText(json));
    }
}

void FieldKind<Block*>::Collect(Block* block, References& references) {
    // A block field may be unset, as in a Call that names another flowchart, and then there is
    // nothing to collect.
    if (block) {
        references.blocks.push_back(block);
    }
}

} // namespace Narrex
