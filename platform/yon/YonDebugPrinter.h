#pragma once
// YonDebugPrinter: a trace printer with a print level and three targets (a file, standard error, an
// attached text sink). A disabled printer formats and writes nothing, so tracing costs one test.

#include <functional>
#include <string>

namespace YON {

class YonDebugPrinter {
public:
    YonDebugPrinter() = default;
    YonDebugPrinter(const YonDebugPrinter&) = default;
    YonDebugPrinter& operator=(const YonDebugPrinter&) = default;

    /// Writes the printf-formatted text to every switched-on target when enabled and level is at most
    /// the print level. The file is opened for appending on each call and closed again.
    void DebugPrint(int level, const char* format, ...) __attribute__((format(printf, 3, 4)));

    void Enable() { m_blnEnabled = true; }
    void Disable() { m_blnEnabled = false; }
    bool IsEnabled() const { return m_blnEnabled; }

    void Set_intPrintLevel(int level) { m_intPrintLevel = level; }
    int Get_intPrintLevel() const { return m_intPrintLevel; }
    void Set_blnPrintToFile(bool on) { m_blnToFile = on; }
    bool Get_blnPrintToFile() const { return m_blnToFile; }
    void Set_blnPrintToStream(bool on) { m_blnToStream = on; }
    bool Get_blnPrintToStream() const { return m_blnToStream; }
    void Set_blnPrintToTextEdit(bool on) { m_blnToTextEdit = on; }
    bool Get_blnPrintToTextEdit() const { return m_blnToTextEdit; }
    void Set_strFileName(const std::string& fileName) { m_strFileName = fileName; }
    const std::string& Get_strFileName() const { return m_strFileName; }
    /// The text-edit target: a sink that receives each formatted text (empty: none).
    void Set_fnTextEdit(std::function<void(const std::string&)> sink) { m_fnTextEdit = std::move(sink); }

private:
    bool m_blnEnabled = true;
    bool m_blnToFile = false;
    bool m_blnToStream = true;
    bool m_blnToTextEdit = false;
    int m_intPrintLevel = 1;
    std::string m_strFileName;
    std::function<void(const std::string&)> m_fnTextEdit;
};

} // namespace YON
