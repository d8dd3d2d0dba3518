#pragma once
// OxExportFile: writes an export's text to a file as plans are saved: piece by piece into a new file beside
// the target, flushed to disk and only then renamed over it, so that a failed export leaves the previous
// file as it was. Stateless.

#include <cstddef>
#include <functional>
#include <string>

namespace OX::OxProject {

class OxExportFile {
public:
    /// Takes the next piece of the text; false once writing has failed (the producer may stop then).
    using Sink = std::function<bool(const char* data, std::size_t size)>;
    /// Makes the whole text through the sink; returns an empty text, or why the text could not be made.
    using Producer = std::function<std::string(const Sink& sink)>;

    /// Writes what produce makes to path. true when the file is on disk; otherwise false with error set to
    /// a sentence naming the file and the reason ("Could not export ...").
    static bool Write(const std::string& path, const Producer& produce, std::string& error);
};

} // namespace OX::OxProject
