#pragma once

// Library headers only: a change to anything listed here rebuilds everything.

#include <fmt/format.h>

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <chrono>
#include <coroutine>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <source_location>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

// Has the commonest JSON templates instantiated here, once, rather than in every file.
[[maybe_unused]] inline std::string InstantiateJsonTemplates(const std::string& text) {
    auto value = nlohmann::ordered_json::parse(text);
    value[text] = {{"a", 1}, {"b", text}, {"c", 1.0}, {"d", true}};
    return value.at("a").get<int>() == 1 && value.contains("b") ? value.dump() : value.at("b").get<std::string>();
}
