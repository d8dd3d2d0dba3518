/*
 * Stores string lists in an INI file through QSettings. The path is fixed in the constructor, and
 * both reading and writing synchronise with the file, so changes by other programs are picked up.
 */
#include "OxSettings.h"

#include "OxQtConvert.h"

#include <QSettings>
#include <QStringList>

#include <cstdlib>

namespace OX::OxGui {

namespace {

std::string ConfigFolder() {
    // A relative or empty XDG_CONFIG_HOME is passed over in favour of HOME; without a HOME either,
    // the result is "./.config", relative to the working directory.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
        return config;
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.config";
}

} // namespace

struct OxSettings::Impl {
    explicit Impl(const QString& path) : objSettings(path, QSettings::IniFormat) {}
    QSettings objSettings;
};

OxSettings::OxSettings(const std::string& application)
    : m_ptrImpl(
          std::make_unique<Impl>(OxToQt(ConfigFolder() + "/" + application + "/" + application + ".conf"))) {}

OxSettings::~OxSettings() = default;

std::vector<std::string> OxSettings::GetStringList(const std::string& key) const {
    m_ptrImpl->objSettings.sync();
    std::vector<std::string> values;
    for (const QString& value : m_ptrImpl->objSettings.value(OxToQt(key)).toStringList())
        values.push_back(OxFromQt(value));
    return values;
}

bool OxSettings::SetStringList(const std::string& key, const std::vector<std::string>& values) {
    QStringList list;
    for (const std::string& value : values)
        list.append(OxToQt(value));
    m_ptrImpl->objSettings.setValue(OxToQt(key), list);
    // setValue only changes the copy in memory. The sync must come before the status is read, or a
    // write error would not show yet.
    m_ptrImpl->objSettings.sync();
    return m_ptrImpl->objSettings.status() == QSettings::NoError;
}

std::string OxSettings::Get_strFilePath() const { return OxFromQt(m_ptrImpl->objSettings.fileName()); }

} // namespace OX::OxGui
