#pragma once
// OxBackgroundFileWriter: writes a file's text on a thread of its own, in the order it is handed over,
// and flushes it to the disk every few mebibytes, so that making the text, copying it into the system and
// storing it on disk all overlap. It owns its thread and its buffers; the caller owns the file
// descriptor and flushes and closes it after Finish.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace OX::OxProject {

class OxBackgroundFileWriter {
public:
    /// Starts the thread that writes to fd (a regular file open for writing, at offset 0).
    explicit OxBackgroundFileWriter(int fd);
    OxBackgroundFileWriter(const OxBackgroundFileWriter&) = delete;
    OxBackgroundFileWriter& operator=(const OxBackgroundFileWriter&) = delete;
    /// Finishes what is handed over (as Finish) when Finish was not called.
    ~OxBackgroundFileWriter();

    /// Copies size bytes at data for writing. Waits while a few mebibytes are already waiting. Returns
    /// false once a write has failed (Finish gives the reason).
    bool Write(const char* data, std::size_t size);
    /// Writes what is still waiting and stops the thread. Returns 0, or the errno value of the first
    /// failed write.
    int Finish();

private:
    using Buffer = std::unique_ptr<char[]>;
    struct Piece {
        Buffer buffer;
        std::size_t size;
    };
    static constexpr std::size_t kBufferSize = std::size_t{1} << 20;
    static constexpr std::size_t kMostWaiting = 32;                ///< pieces queued before Write waits
    static constexpr std::size_t kSyncStep = std::size_t{4} << 20; ///< bytes written between flushes

    void Run();
    /// Queues the filled part of the current buffer. Lock not held.
    void Queue();

    int m_intFd;
    Buffer m_objCurrent;
    std::size_t m_intUsed = 0;

    std::mutex m_objLock;
    std::condition_variable m_objChanged;
    std::deque<Piece> m_arrWaiting; ///< guarded by m_objLock
    std::vector<Buffer> m_arrSpare; ///< guarded by m_objLock
    bool m_blnStopping = false;     ///< guarded by m_objLock
    int m_intError = 0;             ///< guarded by m_objLock
    bool m_blnFinished = false;
    std::thread m_objThread;
};

} // namespace OX::OxProject
