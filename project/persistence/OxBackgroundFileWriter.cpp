#include "OxBackgroundFileWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace OX::OxProject {

namespace {

// Writes size bytes at data to fd. Returns 0 on success, else the errno value.
int WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

} // namespace

OxBackgroundFileWriter::OxBackgroundFileWriter(int fd) : m_intFd(fd) {
    // Room for every piece that may wait and for every buffer ever made (the current one, the waiting
    // ones and the one being written, all of which can be spare at once): queuing and the thread never
    // allocate.
    m_arrWaiting.reserve(kMostWaiting);
    m_arrSpare.reserve(kMostWaiting + 2);
    m_objThread = std::thread([this] { Run(); });
    try {
        m_objFlusher = std::thread([this] { Flush(); });
    } catch (...) {
        Stop();
        throw;
    }
}

OxBackgroundFileWriter::~OxBackgroundFileWriter() { Stop(); }

bool OxBackgroundFileWriter::Write(const char* data, std::size_t size) {
    while (size > 0) {
        if (!m_objCurrent)
            m_objCurrent.reset(new char[kBufferSize]);
        const std::size_t n = std::min(size, kBufferSize - m_intUsed);
        std::memcpy(m_objCurrent.get() + m_intUsed, data, n);
        m_intUsed += n;
        data += n;
        size -= n;
        if (m_intUsed == kBufferSize)
            Queue();
    }
    std::lock_guard<std::mutex> guard(m_objLock);
    return m_intError == 0;
}

void OxBackgroundFileWriter::Queue() {
    if (m_intUsed == 0)
        return;
    std::unique_lock<std::mutex> lock(m_objLock);
    m_objChanged.wait(lock, [this] { return m_arrWaiting.size() < kMostWaiting; });
    m_arrWaiting.push_back(Piece{std::move(m_objCurrent), m_intUsed});
    m_intUsed = 0;
    if (!m_arrSpare.empty()) {
        m_objCurrent = std::move(m_arrSpare.back());
        m_arrSpare.pop_back();
    }
    lock.unlock();
    m_objChanged.notify_all();
}

void OxBackgroundFileWriter::Run() {
    for (;;) {
        std::unique_lock<std::mutex> lock(m_objLock);
        m_objChanged.wait(lock, [this] { return !m_arrWaiting.empty() || m_blnStopping; });
        if (m_arrWaiting.empty()) {
            m_blnWritten = true;
            lock.unlock();
            m_objWrittenMore.notify_one();
            return;
        }
        Piece piece = std::move(m_arrWaiting.front());
        m_arrWaiting.erase(m_arrWaiting.begin());
        const bool failed = m_intError != 0;
        lock.unlock();
        m_objChanged.notify_all();

        const int error = failed ? 0 : WriteAll(m_intFd, piece.buffer.get(), piece.size);
        lock.lock();
        if (error != 0 && m_intError == 0)
            m_intError = error;
        if (!failed && error == 0)
            m_intWritten += piece.size;
        m_arrSpare.push_back(std::move(piece.buffer));
        lock.unlock();
        m_objWrittenMore.notify_one();
    }
}

void OxBackgroundFileWriter::Flush() {
    std::size_t flushed = 0; // everything before this offset is on the disk
    for (;;) {
        std::unique_lock<std::mutex> lock(m_objLock);
        m_objWrittenMore.wait(
            lock, [this, flushed] { return m_blnWritten || m_intWritten - flushed >= kSyncStep; });
        // The caller's flush at the end stores the rest.
        if (m_blnWritten || m_intError != 0)
            return;
        const std::size_t written = m_intWritten;
        lock.unlock();
        // Flushing as it goes leaves little for the caller's flush at the end to wait for. A failure is
        // kept: the system may report it only once.
        if (::fdatasync(m_intFd) != 0) {
            const int error = errno;
            lock.lock();
            if (m_intError == 0)
                m_intError = error;
            return;
        }
        flushed = written;
    }
}

int OxBackgroundFileWriter::Finish() {
    if (m_objThread.joinable())
        Queue();
    Stop();
    std::lock_guard<std::mutex> guard(m_objLock);
    return m_intError;
}

void OxBackgroundFileWriter::Stop() {
    if (!m_objThread.joinable())
        return;
    {
        std::lock_guard<std::mutex> guard(m_objLock);
        m_blnStopping = true;
    }
    m_objChanged.notify_all();
    m_objThread.join();
    if (m_objFlusher.joinable())
        m_objFlusher.join();
}

} // namespace OX::OxProject
