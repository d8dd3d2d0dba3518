/*
 * Formats a message once and hands the same text to the targets that are switched on, after early
 * tests have turned away calls that would print nowhere.
 */
#include "YonDebugPrinter.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace YON {

void YonDebugPrinter::DebugPrint(int level, const char* format, ...) {
    if (!m_blnEnabled || level > m_intPrintLevel || !format)
        return;
    if (!m_blnToFile && !m_blnToStream && !(m_blnToTextEdit && m_fnTextEdit))
        return;

    std::va_list args;
    va_start(args, format);
    std::va_list copy;
    // Measuring the length uses up an argument list, so that pass runs on a copy and args stays
    // fresh for the real formatting.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    if (length > 0) {
        // One byte more than the text, for the terminator that vsnprintf writes and the assign
        // below leaves out.
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        text.assign(buffer.data(), static_cast<std::size_t>(length));
    }
    va_end(args);

    if (m_blnToFile && !m_strFileName.empty()) {
        if (std::FILE* file = std::fopen(m_strFileName.c_str(), "a")) {
            std::fwrite(text.data(), 1, text.size(), file);
            std::fclose(file);
        }
    }
    if (m_blnToStream) {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fflush(stderr);
    }
    if (m_blnToTextEdit && m_fnTextEdit)
        m_fnTextEdit(text);
}

} // namespace YON
