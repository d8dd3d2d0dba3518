#pragma once
// OxBackgroundFileWriter: writes a file's text on a thread of its own, in the order it is handed over,
// while a second thread has the disk store what is written every few mebibytes, so that making the text,
// copying it into the system and storing it on disk all overlap (a flush waits for the disk, and the
// writing goes on meanwhile). It owns its threads and its buffers; the caller owns the file descriptor
// and flushes and closes it after Finish.

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace OX::OxProject {

class OxBackgroundFileWriter {
public:
    /// Starts the threads that write to fd (a regular file open for writing, at offset 0) and flush it.
    explicit OxBackgroundFileWriter(int fd);
    OxBackgroundFileWriter(const OxBackgroundFileWriter&) = delete;
    OxBackgroundFileWriter& operator=(const OxBackgroundFileWriter&) = delete;
    /// Writes what is already queued and stops the threads; what Write holds back is dropped (the caller
    /// gave up on the file). Never throws.
    ~OxBackgroundFileWriter();

    /// Copies size bytes at data for writing. Waits while a few mebibytes are already waiting. Returns
    /// false once a write has failed (Finish gives the reason). Throws std::bad_alloc when no buffer can
    /// be made; the bytes handed over before stay in order.
    bool Write(const char* data, std::size_t size);
    /// Writes what is still waiting and stops the threads. Returns 0, or the errno value of the first
    /// failed write or flush.
    int Finish();

private:
    using Buffer = std::unique_ptr<char[]>;
    struct Piece {
        Buffer buffer;
        std::size_t size;
    };
    static constexpr std::size_t kBufferSize = std::size_t{1} << 20;
    static constexpr std::size_t kMostWaiting = 8;                 ///< pieces queued before Write waits
    static constexpr std::size_t kSyncStep = std::size_t{4} << 20; ///< bytes written between flushes

    /// The writing thread's loop; allocates nothing.
    void Run();
    /// The flushing thread's loop: flushes whenever kSyncStep more bytes were written, until the writing
    /// thread ends; allocates nothing.
    void Flush();
    /// Queues the filled part of the current buffer, which is then gone (Write makes or reuses another).
    /// Lock not held.
    void Queue();
    /// Lets the writing thread write what is queued and joins both threads, once.
    void Stop();

    int m_intFd;
    Buffer m_objCurrent;
    std::size_t m_intUsed = 0;

    std::mutex m_objLock;
    std::condition_variable m_objChanged;
    std::vector<Piece> m_arrWaiting;          ///< guarded by m_objLock; oldest first, room for kMostWaiting
    std::vector<Buffer> m_arrSpare;           ///< guarded by m_objLock; room for every buffer made
    bool m_blnStopping = false;               ///< guarded by m_objLock
    int m_intError = 0;                       ///< guarded by m_objLock
    std::size_t m_intWritten = 0;             ///< guarded by m_objLock; bytes written to the file so far
    bool m_blnWritten = false;                ///< guarded by m_objLock; the writing thread has ended
    std::condition_variable m_objWrittenMore; ///< tells the flushing thread of m_intWritten and m_blnWritten
    std::thread m_objThread;
    std::thread m_objFlusher;
};

} // namespace OX::OxProject
