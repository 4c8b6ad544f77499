import QtQuick
import UI.Controls

// A button that unfolds a list of choices. A popup would not follow the scale of the canvas.
Button {
    id: dropdown

    property var options: []
    signal chosen

    text: "暂无可用的模板"
    glyph: "down"
    checkable: true
    enabled: options.length > 0
    onOptionsChanged: {
        checked = false
        text = options[0] ?? "暂无可用的模板"
    }

    ScrollList {
        y: parent.height + 8
        width: parent.width
        height: Math.min(contentHeight, 480)
        spacing: 4
        visible: dropdown.checked

        Repeater {
            model: dropdown.options

            Button {
                objectName: "Option"
                width: dropdown.width
                text: modelData
                onClicked: {
                    dropdown.checked = false
                    if (dropdown.text === text)
                        return
                    dropdown.text = text
                    dropdown.chosen()
                }
            }
        }
    }
}
