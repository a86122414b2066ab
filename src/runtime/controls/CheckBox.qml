import QtQuick
import QtQuick.Templates as T

T.CheckBox {
    id: box

    required property var emptySkin
    required property var checkedSkin
    required property color tickColor
    required property real boxSize

    focusPolicy: Qt.NoFocus
    indicator: Skin {
        x: box.leftPadding
        y: Math.round((box.height - height) / 2)
        width: box.boxSize
        height: box.boxSize
        skin: box.checked ? box.checkedSkin : box.emptySkin

        // The tick is the corner of a rectangle, tilted.
        Item {
            visible: box.checked
            x: 0.22 * box.boxSize
            y: 0.29 * box.boxSize
            width: 0.56 * box.boxSize
            height: 0.32 * box.boxSize
            rotation: -45

            Stroke {
                height: parent.height
            }
            Stroke {
                width: parent.width
                anchors.bottom: parent.bottom
            }
        }
    }

    component Stroke: Rectangle {
        width: 0.12 * box.boxSize
        height: 0.12 * box.boxSize
        radius: 0.06 * box.boxSize
        color: box.tickColor
    }
}
