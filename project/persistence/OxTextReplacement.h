#pragma once
// OxTextReplacement: writes a text made piece by piece (a saved plan, an export) into a file replaced whole
// or not at all (OxFileReplacement): the pieces go to a new file beside the target on a thread of their own
// (OxBackgroundFileWriter), which is flushed to disk and only then renamed over it, so that a failure leaves
// the previous file as it was. Stateless.

#include <cstddef>
#include <functional>
#include <string>

namespace OX::OxProject {

class OxTextReplacement {
public:
    /// Takes the next piece of the text; false once writing has failed (the producer may stop then).
    using Sink = std::function<bool(const char* data, std::size_t size)>;
    /// Makes the whole text through the sink; returns an empty text, or why the text could not be made.
    using Producer = std::function<std::string(const Sink& sink)>;

    /// Writes what produce makes to path. true when the file is on disk; otherwise false with error set to
    /// a sentence naming the file and the reason, told with verb ("Could not save ...", "Could not
    /// export ..."); noMemory is the reason when running out of memory keeps the text from being made.
    static bool Write(const std::string& path, const std::string& verb, const Producer& produce,
                      std::string& error,
                      const std::string& noMemory = "there is not enough memory to write it");
};

} // namespace OX::OxProject
