import QtQuick

Field {
    id: field

    input: editor

    TextInput {
        id: editor

        property string prompt
        property bool isPassword

        width: parent.width
        font: field.look.font
        color: field.look.color
        horizontalAlignment: field.look.align
        echoMode: isPassword ? TextInput.Password : TextInput.Normal
        selectByMouse: true
        activeFocusOnTab: true
    }
}
