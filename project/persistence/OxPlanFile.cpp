#include "OxPlanFile.h"

#include "OxFileLease.h"
#include "OxProjectModel.h"
#include "OxReadingHeap.h"
#include "OxTextReplacement.h"

#include "YonElement.h"
#include "YonTextBuffer.h"
#include "YonXDLStreamCursor.h"
#include "YonXDLTextSink.h"
#include "YonXDLWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <new>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace OX::OxProject {

const char* const OxPlanFile::kRootName = "m_objProject";

namespace {

std::string Reason(int error) { return std::strerror(error); }

std::string Failure(const std::string& verb, const std::string& path, const std::string& reason) {
    return "Could not " + verb + " \"" + path + "\": " + reason + ".";
}

// How the first bytes of a file look to the plan reader.
enum class Beginning { Plan, NotPlan, Undecided };

// The reason of a file whose beginning is judged NotPlan, mapped or read.
constexpr char kNotAPlan[] = "it is not a plan file (it does not begin with a project element)";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Judges the first bytes of a file: a plan begins, after blanks (and a byte order mark), processing
// instructions such as the XML declaration and comments, with the start tag of the project element (line
// ends inside its name count for nothing, as for the reader). Undecided when the bytes end before that is
// settled or a declaration ("<!" other than a comment) comes first: the reader then judges the whole text.
Beginning JudgeBeginning(std::string_view text) {
    std::size_t at = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    for (;;) {
        while (at < text.size() && IsBlank(text[at]))
            ++at;
        if (at == text.size())
            return Beginning::Undecided;
        if (text[at] != '<')
            return Beginning::NotPlan;
        const std::string_view rest = text.substr(at);
        if (rest.starts_with("<?") || rest.starts_with("<!--")) {
            const bool instruction = rest[1] == '?';
            const std::size_t end = rest.find(instruction ? "?>" : "-->", instruction ? 2 : 4);
            if (end == std::string_view::npos)
                return Beginning::Undecided;
            at += end + (instruction ? 2 : 3);
            continue;
        }
        if (rest.starts_with("<!"))
            return Beginning::Undecided;
        const std::string_view root = OxPlanFile::kRootName;
        std::size_t next = 1;
        for (std::size_t matched = 0; matched < root.size(); ++next) {
            if (next == rest.size())
                return Beginning::Undecided;
            if (rest[next] == '\n')
                continue;
            if (matched == 0 && (rest[next] == '?' || rest[next] == '!'))
                return Beginning::Undecided; // markup split by a line end
            if (rest[next] != root[matched])
                return Beginning::NotPlan;
            ++matched;
        }
        if (next == rest.size())
            return Beginning::Undecided;
        const char after = rest[next];
        return IsBlank(after) || after == '>' || after == '/' ? Beginning::Plan : Beginning::NotPlan;
    }
}

// Why a file that is not a regular file cannot be a plan; empty for a regular file.
std::string NotAFileReason(mode_t mode) {
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return Reason(EISDIR);
    if (S_ISFIFO(mode))
        return "it is a named pipe, not a plan file";
    if (S_ISSOCK(mode))
        return "it is a socket, not a plan file";
    return "it is a device, not a plan file";
}

// Reads the whole plan file at path into text. Returns true; false with
// reason set when the file cannot be read, is not a regular file (opening never waits: a named pipe
// without a writer is refused at once), or does not begin as a plan does (judged from its first bytes,
// before the rest is read). A regular file on which a lease can be taken is mapped into memory instead of
// read: its pages are those the system already holds, not memory cleared and filled first, and the lease
// keeps other processes from changing it while it lasts. Otherwise the text is read in pieces into one
// buffer sized from the file's size, in large memory that the reader hands on to the element tree (a
// plan's text runs to hundreds of megabytes). Running out of memory throws std::bad_alloc.
bool ReadPlanText(const std::string& path, YON::YonTextBuffer& text, OxFileLease& lease,
                  std::string& reason) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        reason = Reason(errno);
        return false;
    }
    // The descriptor is the lease's once the lease is taken.
    const auto closeUnlessLeased = [&lease, fd] {
        if (!lease.Held())
            ::close(fd);
    };
    int error = 0;
    try {
        struct stat info {};
        if (::fstat(fd, &info) != 0) {
            error = errno;
        } else {
            reason = NotAFileReason(info.st_mode);
        }
        constexpr std::size_t kFirstPiece = std::size_t{1} << 16;
        bool mapped = false;
        // Once leased, the file keeps its size.
        if (error == 0 && reason.empty() && lease.Take(fd) && ::fstat(fd, &info) == 0 && info.st_size > 0 &&
            text.MapFile(fd, static_cast<std::size_t>(info.st_size))) {
            mapped = true;
            if (JudgeBeginning(std::string_view(text.Data(), std::min(text.Size(), kFirstPiece))) ==
                Beginning::NotPlan)
                reason = kNotAPlan;
        }
        // The first piece is judged before anything more is read; the rest is read straight into the text.
        char buffer[kFirstPiece];
        bool first = true;
        std::size_t size = 0; // bytes of text kept so far
        constexpr std::size_t kPiece = std::size_t{1} << 20;
        while (!mapped && error == 0 && reason.empty()) {
            if (!first && text.Capacity() == size) {
                // A file that grew since it was measured gets more room (the text so far moves with it).
                text.Resize(size);
                text.Reserve(2 * size + kPiece);
            }
            const ssize_t n = first
                                  ? ::read(fd, buffer, sizeof buffer)
                                  : ::read(fd, text.Data() + size, std::min(kPiece, text.Capacity() - size));
            if (n < 0) {
                if (errno != EINTR)
                    error = errno;
                continue;
            }
            if (first) {
                first = false;
                if (JudgeBeginning(std::string_view(buffer, static_cast<std::size_t>(n))) ==
                    Beginning::NotPlan) {
                    reason = kNotAPlan;
                    break;
                }
                // One byte more than the file holds, so that the read that finds its end has room to try.
                text.Reserve(std::max(static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)),
                                      static_cast<std::size_t>(n)) +
                             1);
                std::memcpy(text.Data(), buffer, static_cast<std::size_t>(n));
            }
            if (n == 0)
                break;
            size += static_cast<std::size_t>(n);
        }
        if (!mapped && error == 0 && reason.empty())
            text.Resize(size);
    } catch (...) {
        closeUnlessLeased();
        throw;
    }
    closeUnlessLeased();
    if (error != 0)
        reason = Reason(error);
    return reason.empty();
}

constexpr char kNoMemory[] = "there is not enough memory";

} // namespace

bool OxPlanFile::Open(OxProjectModel& model, const std::string& path, std::string& error) {
    try {
        return OpenFile(model, path, error);
    } catch (const std::bad_alloc&) {
        error = Failure("open", path, kNoMemory);
        return false;
    }
}

bool OxPlanFile::OpenFile(OxProjectModel& model, const std::string& path, std::string& error) {
    // Ends with the open, after the cursor has given back what was left of the text.
    OxFileLease lease;
    YON::YonTextBuffer text;
    if (std::string reason; !ReadPlanText(path, text, lease, reason)) {
        error = Failure("open", path, reason);
        return false;
    }

    // The text is read as it goes, straight into the model: no element tree stands between them, and the
    // cursor gives the text's memory back as it reads on. Plans carry no meaning in their line breaks: the
    // text reads as if it had none, but where XML takes a line end for a blank (between a tag's name and an
    // attribute, between attributes). Errors name the lines and columns of the file itself.
    // The model takes about as many bytes as the text: the heap makes room for them at once.
    OxReadingHeap heap(text.Size());
    YON::YonXDLStreamCursor cursor(std::move(text), true);
    const auto refused = [&error, &path](const std::string& reason) {
        error = Failure("open", path, "it is not a plan file (" + reason + ")");
        return false;
    };
    if (!cursor.Begin())
        return refused(cursor.Get_strError());
    if (cursor.Name() != kRootName) {
        // A text that is refused anywhere says so, before it is judged by its root.
        if (!cursor.Finish())
            return refused(cursor.Get_strError());
        return refused("it has no project element");
    }
    {
        // The plan is read into a model of its own and joins this one only once it is whole and the whole
        // text was found well-formed, so that a fault late in the text, or running out of memory half-way,
        // leaves this model as it was; the tasks read so far go with the model of their own, and with them
        // their registry entries. It starts from this model's own part, so that what the file leaves out
        // stays as it was.
        OxProjectModel read;
        read.Set_objGUID(model.Get_objGUID());
        read.Set_strName(model.Get_strName());
        read.Set_objStart(model.Get_objStart());
        read.Set_objEnd(model.Get_objEnd());
        read.Read(cursor);
        if (!cursor.Finish())
            return refused(cursor.Get_strError());
        model.AppendPlanOf(read);
    }
    // What the heap kept of the reading goes back to the system, so that an open plan holds only the
    // memory of the plan itself.
    ::malloc_trim(0);
    return true;
}

bool OxPlanFile::ToText(OxProjectModel& model, std::string& text, std::string& error) {
    try {
        YON::YonElement root(kRootName);
        model.Save(&root, kRootName, true);
        YON::YonXDLWriter writer;
        if (writer.SaveXDLTree(&root, text, true) != 1) {
            error = writer.Get_strError();
            return false;
        }
        return true;
    } catch (const std::bad_alloc&) {
        error = kNoMemory;
        return false;
    }
}

bool OxPlanFile::Save(OxProjectModel& model, const std::string& path, std::string& error) {
    try {
        return SaveFile(model, path, error);
    } catch (const std::bad_alloc&) {
        // The replacement's temporary file went with it.
        error = Failure("save", path, kNoMemory);
        return false;
    }
}

bool OxPlanFile::SaveFile(OxProjectModel& model, const std::string& path, std::string& error) {
    // The model writes its text straight to the file, in pieces, by the same routines that build its element
    // tree: no tree and never the whole text exist in memory, and the disk stores the first pieces while the
    // last are still being made.
    return OxTextReplacement::Write(
        path, "save",
        [&model](const OxTextReplacement::Sink& toFile) {
            YON::YonXDLTextSink sink(kRootName, toFile, true);
            model.Write(sink, kRootName, true);
            return sink.Finish() == 1 ? std::string() : sink.Get_strError();
        },
        error, kNoMemory);
}

} // namespace OX::OxProject
