import QtQuick
import QtQuick.Templates as T

T.ProgressBar {
    id: bar

    required property var trackSkin
    required property var barSkin

    background: Skin {
        skin: bar.trackSkin

        Skin {
            width: bar.visualPosition * parent.width
            height: parent.height
            skin: bar.barSkin
        }
    }
}
