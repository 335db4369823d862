/*
 * Reads the keyboard and the pointer into story variables. Each command samples the input at the
 * moment it runs, so a story that needs to follow a key or the pointer has to run the command
 * again. GetAxis and GetKey reduce keys to a number from -1 to 1, while GetMousePosition gives one
 * pointer position in several forms. None of them waits.
 */
#include "engine/world/Camera.h"
#include "story/format/StockFormat.h"
#include "story/format/StoryFormat.h"
#include "story/handlers/InputHandlers.h"
#include "story/objects/WorldPointer.h"
#include "story/stock/InstantCommand.h"
#include "story/variables/MathVariables.h"
#include "ui/window/Input.h"
#include "ui/window/InputAxes.h"

#include <QKeySequence>

namespace Narrex {
namespace {

class GetAxis final : public InstantCommand {
    void Describe(Fields& fields) override {
        fields.Required("axisName", _axisName, "Horizontal or Vertical: the arrow keys, or W, A, S and D.");
        fields.Optional("axisRaw", _axisRaw, "Gives -1, 0 or 1, instead of gliding between them.");
        fields.Required("outValue", _outValue);
    }

    void Check(StoryReader& reader) override {
        // Only a literal name can be judged while the story is read. A name held in a variable is
        // not known until the command runs, so Act parses it again.
        if (!_axisName.reference && !Engine::ParseEnum<Ui::Axis>(_axisName.literal)) {
            reader.Problem("there is no axis \"{0}\": use Horizontal or Vertical", _axisName.literal);
        }
    }

    void Act() override {
        if (const auto axis = Engine::ParseEnum<Ui::Axis>(_axisName.Value())) {
            _outValue.SetValue(_axisRaw ? Ui::InputAxes::Raw(*axis) : Ui::InputAxes::Current().Smoothed(*axis));
        } else {
            // outValue keeps what it had, since there is no axis to read.
            Engine::Log::Warning("{0}: there is no axis \"{1}\".", GetLocationIdentifier(), _axisName.Value());
        }
    }

    StringData _axisName;
    bool _axisRaw = false;
    FloatData _outValue;
};

enum class KeyQueryType { Down, Up, State };

constexpr auto EnumNames(KeyQueryType) {
    return std::array{"Down", "Up", "State"};
}

class GetKey final : public InstantCommand {
    void Describe(Fields& fields) override {
        fields.Optional("keyCode", _keyCode, "Counts as +1.");
        fields.Optional("keyCodeNegative", _keyCodeNegative, "Counts as -1.");
        fields.Optional("keyCodeName", _keyCodeName, "In place of keyCode.");
        fields.Optional("keyCodeNameNegative", _keyCodeNameNegative, "In place of keyCodeNegative.");
        fields.Optional("keyQueryType", _keyQueryType, "Went down in this frame, went up in it, or is held.");
        fields.Required("outValue", _outValue, "An Integer or a Float; or a Boolean, which is true for +1.");
    }

    void Act() override {
        if (!_outValue) {
            return;
        }
        // Each query gives 0 or 1, so the difference is -1, 0 or 1. With both keys held it is 1 -
        // 1 = 0, the same as with neither.
        const int value = Query(_keyCode, _keyCodeName) - Query(_keyCodeNegative, _keyCodeNameNegative);
        if (auto* flag = _outValue->As<BooleanVariable>()) {
            // A Boolean can't tell -1 from 0: both become false.
            flag->SetValue(value > 0);
        } else if (auto* integer = _outValue->As<IntegerVariable>()) {
            integer->SetValue(value);
        } else if (auto* number = _outValue->As<FloatVariable>()) {
            number->SetValue(value);
        }
    }

    int Query(Qt::Key key, const StringData& name) const {
        // A key given by code wins, and the name is parsed only without one.
        if (key == Qt::Key_unknown) {
            const auto keys = QKeySequence::fromString(name.Value());
            // The text must stand for exactly one key press: "A, B" parses to two and so counts as
            // no key. Modifiers are dropped, so "Ctrl+K" asks about K alone.
            key = keys.count() == 1 ? keys[0].key() : Qt::Key_unknown;
        }
        const Ui::Input& input = Ui::Input::Current();
        // An unknown key gives false, which turns into 0, so a side that was left out adds nothing
        // to the difference.
        return key != Qt::Key_unknown && (_keyQueryType == KeyQueryType::Down ? input.KeyPressed(key)
                                          : _keyQueryType == KeyQueryType::Up ? input.KeyReleased(key)
                                                                              : input.IsKeyDown(key));
    }

    Qt::Key _keyCode = Qt::Key_unknown;
    Qt::Key _keyCodeNegative = Qt::Key_unknown;
    StringData _keyCodeName;
    StringData _keyCodeNameNegative;
    KeyQueryType _keyQueryType = KeyQueryType::State;
    Variable* _outValue = nullptr;
};

class GetMousePosition final : public InstantCommand {
    void Describe(Fields& fields) override {
        fields.Optional("screenPosition", _screenPosition, "In virtual pixels from the bottom left corner.");
        fields.Optional("viewPosition", _viewPosition, "The same, from 0 to 1.");
        fields.Optional("castCamera", _castCamera, "By default the main one.");
        fields.Optional("worldPosition", _worldPosition);
        fields.Optional("worldDirection", _worldDirection, "Of the ray through the pointer.");
    }

    void Act() override {
        const QSizeF size = ScreenSize();
        const QPointF pointer = Ui::Input::Current().PointerPosition();
        // The pointer is measured from the top and the story's position from the bottom, so y is
        // flipped: on a screen 1080 high, a pointer at y = 200 becomes 880.
        const QVector2D screen(QPointF(pointer.x(), size.height() - pointer.y()));
        Write(_screenPosition, screen);
        Write(_viewPosition, screen / QVector2D(QPointF(size.width(), size.height())));
        // With no camera at all the world variables keep their old values, though the screen ones
        // have been written.
        if (const Engine::Camera* camera = _castCamera.Get() ? _castCamera.Get() : Engine::Camera::Main()) {
            Write(_worldPosition, QVector3D(PointerInWorld(*camera)));
            Write(_worldDirection, camera->Rotation() * QVector3D(0, 0, 1));
        }
    }

    // The output variables may be null, so that is tested here once instead of at each call.
    static void Write(auto* variable, const auto& value) {
        if (variable) {
            variable->SetValue(value);
        }
    }

    Vector2Variable* _screenPosition = nullptr;
    Vector2Variable* _viewPosition = nullptr;
    SceneRef<Engine::Camera, "camera"> _castCamera;
    Vector3Variable* _worldPosition = nullptr;
    Vector3Variable* _worldDirection = nullptr;
};

} // namespace

void AddInputCommands(StoryFormat& format) {
    format.AddCommand<GetAxis>("Input", "GetAxis", "Reads a direction of the keyboard, from -1 to 1.");
    format.AddCommand<GetKey>("Input", "GetKey", "Reads a key, or a pair of opposite keys.");
    format.AddCommand<GetMousePosition>("Input", "GetMousePosition", "Reads where the pointer is.");
}

} // namespace Narrex
