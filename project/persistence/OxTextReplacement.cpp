/*
 * Lets the producer fill a replacement's temporary file through a background writer, then settles
 * the result in one place: commit, or give up.
 */
#include "OxTextReplacement.h"

#include "OxBackgroundFileWriter.h"
#include "OxFileReplacement.h"

#include <new>
#include <system_error>

namespace OX::OxProject {

bool OxTextReplacement::Write(const std::string& path, const std::string& verb, const Producer& produce,
                              std::string& error, const std::string& noMemory) {
    OxFileReplacement file(path, verb);
    if (!file.Begin(error))
        return false;
    int failure = 0;    // an errno value
    std::string reason; // or why the text could not be made
    try {
        // Lives only inside the try block, so it is gone before Abandon or Commit closes the
        // descriptor it was lent.
        OxBackgroundFileWriter writer(file.Fd());
        const Sink toFile = [&writer](const char* data, std::size_t size) {
            return writer.Write(data, size);
        };
        reason = produce(toFile);
        failure = writer.Finish();
    } catch (const std::system_error& caught) {
        failure = caught.code().value();
    } catch (const std::bad_alloc&) {
        reason = noMemory;
    }
    // A write error is told before the producer's reason, which may only follow from it.
    if (failure != 0)
        return file.Abandon(failure, error);
    if (!reason.empty())
        return file.Abandon(reason, error);
    return file.Commit(error);
}

} // namespace OX::OxProject
