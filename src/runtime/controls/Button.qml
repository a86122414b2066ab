import QtQuick
import QtQuick.Templates as T

T.Button {
    id: button

    required property var upSkin
    required property var downSkin
    // A disabled button still takes touches, so that they do not fall through to what lies below, but it does not
    // look pressed.
    property bool live: true

    focusPolicy: Qt.NoFocus
    background: Skin {
        skin: button.pressed && button.live ? button.downSkin : button.upSkin
    }
}
