import QtQuick

// The flickable holds nothing: it supplies the motion, and the display tree follows its position.
Skin {
    id: scroller

    required property bool isVertical
    readonly property Item input: flickable

    Flickable {
        id: flickable

        anchors.fill: parent
        flickableDirection: scroller.isVertical ? Flickable.VerticalFlick : Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        // Twice Qt's own, which are meant for the larger pixels of a desktop.
        maximumFlickVelocity: 5000
        flickDeceleration: 3000
    }
}
