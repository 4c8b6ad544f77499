import QtQuick

RecordRow {}
