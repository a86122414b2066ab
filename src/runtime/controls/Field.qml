import QtQuick

// The frame round an editing item, with the prompt that shows while it is empty.
Skin {
    id: field

    required property var restingSkin
    required property var focusedSkin
    required property var look
    required property var margins
    required property color promptColor
    property Item input
    default property alias content: window.data

    skin: input.activeFocus ? focusedSkin : restingSkin

    Item {
        id: window

        clip: true
        anchors.fill: parent
        anchors.leftMargin: field.margins.left
        anchors.topMargin: field.margins.top
        anchors.rightMargin: field.margins.right
        anchors.bottomMargin: field.margins.bottom

        Text {
            width: parent.width
            visible: field.input.length === 0 && field.input.preeditText === ""
            text: field.input.prompt
            textFormat: Text.PlainText
            font: field.look.font
            color: field.promptColor
            horizontalAlignment: field.look.align
            elide: Text.ElideRight
        }
    }
}
