import QtQuick
import Quillmere.Episodes

StatLine {
    required property VariablePref self

    stat: self
}
