import QtQuick

Field {
    id: field

    input: editor

    TextEdit {
        id: editor

        property string prompt

        // Keeps the caret in view.
        y: Math.min(0, parent.height - cursorRectangle.bottom)
        width: parent.width
        height: Math.max(implicitHeight, parent.height)
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        font: field.look.font
        color: field.look.color
        horizontalAlignment: field.look.align
        selectByMouse: true
        activeFocusOnTab: true
    }
}
