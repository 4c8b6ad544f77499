import QtQuick

// What a RecyclingList goes on. Its rows take their parent's width.
Scroller {
    id: view

    Item { objectName: "Content"; width: view.rowWidth }
}
