#pragma once

#include <QUuid>
#include <string>

#include "platform/core/Owner.h"

namespace skirmish {

/// A plain object with a random id of 32 hexadecimal digits.
class ObjectBase : public Owner {
public:
    std::string id = QUuid::createUuid().toString(QUuid::Id128).toStdString();
};

}  // namespace skirmish
