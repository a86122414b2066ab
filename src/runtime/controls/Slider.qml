import QtQuick
import QtQuick.Templates as T

T.Slider {
    id: slider

    required property var trackSkin
    required property var thumbSkin
    required property real trackThickness
    required property real thumbSize

    focusPolicy: Qt.NoFocus
    stepSize: 1
    snapMode: T.Slider.SnapAlways

    background: Item {
        Skin {
            anchors.centerIn: parent
            width: slider.horizontal ? parent.width - slider.thumbSize / 2 : slider.trackThickness
            height: slider.horizontal ? slider.trackThickness : parent.height - slider.thumbSize / 2
            skin: slider.trackSkin
        }
    }
    handle: Skin {
        x: (slider.horizontal ? slider.visualPosition : 0.5) * (slider.width - width)
        y: (slider.horizontal ? 0.5 : slider.visualPosition) * (slider.height - height)
        width: slider.thumbSize
        height: slider.thumbSize
        skin: slider.thumbSkin
    }
}
