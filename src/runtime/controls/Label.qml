import QtQuick

Text {
    id: label

    required property var skin
    required property var look
    required property var margins
    required property bool wraps

    textFormat: Text.PlainText
    font: look.font
    color: look.color
    horizontalAlignment: look.align
    wrapMode: wraps ? Text.Wrap : Text.NoWrap
    elide: Text.ElideRight
    leftPadding: margins.left
    topPadding: margins.top
    rightPadding: margins.right
    bottomPadding: margins.bottom

    Skin {
        z: -1
        anchors.fill: parent
        skin: label.skin
    }
}
