import QtQuick

ItemRow {}
