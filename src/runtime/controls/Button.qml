import QtQuick
import QtQuick.Templates as T

T.Button {
    id: button

    required property var upSkin
    required property var downSkin

    focusPolicy: Qt.NoFocus
    background: Skin {
        skin: button.pressed ? button.downSkin : button.upSkin
    }
}
