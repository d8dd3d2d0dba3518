#include "OxPlanFile.h"

#include "OxBackgroundFileWriter.h"
#include "OxFileReplacement.h"
#include "OxProjectModel.h"

#include "YonElement.h"
#include "YonElementIndex.h"
#include "YonTextBuffer.h"
#include "YonXDLReader.h"
#include "YonXDLStream.h"
#include "YonXDLWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <new>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace OX::OxProject {

const char* const OxPlanFile::kRootName = "m_objProject";

namespace {

std::string Reason(int error) { return std::strerror(error); }

std::string Failure(const std::string& verb, const std::string& path, const std::string& reason) {
    return "Could not " + verb + " \"" + path + "\": " + reason + ".";
}

// Reads the whole file into text. Returns 0 on success, else the errno value. The text is read in pieces
// into one buffer sized from the file's size, in large memory that the reader hands on to the element
// tree (a plan's text runs to hundreds of megabytes).
int ReadText(const std::string& path, YON::YonTextBuffer& text) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return error;
    }
    if (S_ISDIR(info.st_mode)) {
        ::close(fd);
        return EISDIR;
    }
    int error = 0;
    try {
        text.Reserve(info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0);
        std::size_t size = 0; // bytes of text kept so far
        char buffer[1 << 16];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n == 0)
                break;
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                error = errno;
                break;
            }
            // A file that grew since it was measured gets more room (the text so far moves with it).
            if (text.Capacity() - size < static_cast<std::size_t>(n)) {
                text.Resize(size);
                text.Reserve(std::max(2 * text.Capacity(), size + static_cast<std::size_t>(n)));
            }
            std::memcpy(text.Data() + size, buffer, static_cast<std::size_t>(n));
            size += static_cast<std::size_t>(n);
        }
        text.Resize(size);
    } catch (const std::bad_alloc&) {
        error = ENOMEM;
    }
    ::close(fd);
    return error;
}

} // namespace

bool OxPlanFile::Open(OxProjectModel& model, const std::string& path, std::string& error) {
    YON::YonTextBuffer text;
    if (const int readError = ReadText(path, text); readError != 0) {
        error = Failure("open", path, Reason(readError));
        return false;
    }

    {
        YON::YonElement root;
        YON::YonElementIndex index;
        YON::YonXDLReader reader;
        // Plans carry no meaning in their line breaks: the text reads as if it had none, but where XML takes
        // a line end for a blank (between a tag's name and an attribute, between attributes). Errors name
        // the lines and columns of the file itself.
        reader.Set_blnLineEndsRemoved(true);
        // The text is handed over: it is parsed where it lies, and its memory, as far as it was read, holds
        // the element tree from then on.
        if (reader.LoadXDLTree(&root, std::move(text), index) != 1) {
            error = Failure("open", path, "it is not a plan file (" + reader.Get_strError() + ")");
            return false;
        }
        if (root.Get_strName() != kRootName) {
            error = Failure("open", path, "it is not a plan file (it has no project element)");
            return false;
        }
        model.Load(&root, kRootName);
    }
    // The element tree is gone: what the heap kept of it goes back to the system, so that an open plan
    // holds only the memory of the plan itself.
    ::malloc_trim(0);
    model.UpdateSyncModel();
    return true;
}

bool OxPlanFile::ToText(OxProjectModel& model, std::string& text, std::string& error) {
    YON::YonElement root(kRootName);
    model.Save(&root, kRootName, true);
    YON::YonXDLWriter writer;
    if (writer.SaveXDLTree(&root, text, true) != 1) {
        error = writer.Get_strError();
        return false;
    }
    return true;
}

bool OxPlanFile::Save(OxProjectModel& model, const std::string& path, std::string& error) {
    OxFileReplacement file(path, "save");
    if (!file.Begin(error))
        return false;
    int failure = 0;    // an errno value
    std::string reason; // or why the text could not be made
    try {
        // The text goes to the file in pieces while the tree is built: each finished task is written and let
        // go of, so neither the whole tree nor the whole text ever exists in memory, and the disk stores the
        // first pieces while the last are still being made.
        OxBackgroundFileWriter fileWriter(file.Fd());
        const YON::YonXDLWriter::Sink toFile = [&fileWriter](const char* data, std::size_t size) {
            return fileWriter.Write(data, size);
        };
        YON::YonElement root(kRootName);
        YON::YonXDLStream stream(root, toFile, true);
        model.Save(&root, kRootName, true);
        const int streamed = stream.Finish();
        failure = fileWriter.Finish();
        if (streamed != 1 && failure == 0)
            reason = stream.Get_strError();
    } catch (const std::system_error& error) {
        failure = error.code().value();
    } catch (const std::bad_alloc&) {
        reason = "there is not enough memory to write the element tree";
    }
    if (failure != 0)
        return file.Abandon(failure, error);
    if (!reason.empty())
        return file.Abandon(reason, error);
    return file.Commit(error);
}

} // namespace OX::OxProject
