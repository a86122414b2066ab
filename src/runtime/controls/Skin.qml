import QtQuick

Rectangle {
    required property var skin

    color: skin.fill
    radius: skin.radius
    border.color: skin.border
    border.width: skin.borderWidth
}
