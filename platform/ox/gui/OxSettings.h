#pragma once
// OxSettings: the user's settings of a program, kept by Qt's settings in a text file under the XDG
// config folder: $XDG_CONFIG_HOME (else ~/.config), then <application>/<application>.conf. The folder is
// looked up when the settings are made, so a test can point it elsewhere first. Values are read from
// the file and written to it at once; several programs may share the file.

#include <memory>
#include <string>
#include <vector>

namespace OX::OxGui {

class OxSettings {
public:
    explicit OxSettings(const std::string& application);
    ~OxSettings();
    OxSettings(const OxSettings&) = delete;
    OxSettings& operator=(const OxSettings&) = delete;

    /// The list stored under key; empty when there is none.
    std::vector<std::string> GetStringList(const std::string& key) const;
    /// Stores values under key and writes the file. False when the file could not be written.
    bool SetStringList(const std::string& key, const std::vector<std::string>& values);
    /// The settings file.
    std::string Get_strFilePath() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_ptrImpl;
};

} // namespace OX::OxGui
