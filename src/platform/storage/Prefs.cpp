/*
 * Keeps the settings as one JSON object in memory, read from the file once at construction.
 * Getters answer from memory, while changes go there first and then rewrite the whole file through
 * Save.
 */
#include "platform/storage/Prefs.h"

#include <QFile>
#include <QSaveFile>

#include "platform/Engine.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Text.h"

namespace skirmish {

Prefs::Prefs(std::string file) : file(std::move(file)) {
    QFile stored(ToQt(this->file));
    // With exceptions off, malformed text yields a discarded value. That, a missing file and any
    // JSON other than an object all become an empty object below.
    if (stored.open(QIODevice::ReadOnly)) values = Json::parse(stored.readAll().toStdString(), nullptr, false);
    if (!values.is_object()) values = Json::object();
}

Prefs& Prefs::Instance() { return Engine::Instance().StoredSettings(); }

std::string Prefs::GetString(const std::string& key) const {
    const auto value = values.find(key);
    return value != values.end() && value->is_string() ? value->get<std::string>() : std::string();
}

int Prefs::GetInt(const std::string& key) const {
    const auto value = values.find(key);
    // A number with a fraction is no integer here and also gives 0.
    return value != values.end() && value->is_number_integer() ? value->get<int>() : 0;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    values[key] = value;
    Save();
}

void Prefs::SetInt(const std::string& key, int value) {
    values[key] = value;
    Save();
}

void Prefs::Remove(const std::string& key) {
    // Removing a missing key writes nothing.
    if (values.erase(key) > 0) Save();
}

void Prefs::Save() const {
    // QSaveFile replaces the old file only on commit, so a failed write leaves the earlier
    // settings on disk. The change still holds in memory.
    QSaveFile out(ToQt(file));
    if (out.open(QIODevice::WriteOnly) && out.write(QByteArray::fromStdString(JsonText(values))) >= 0 && out.commit()) {
        return;
    }
    EngineLog::Write(LogLevel::Error, "cannot store the settings: " + out.errorString().toStdString());
}

}  // namespace skirmish
