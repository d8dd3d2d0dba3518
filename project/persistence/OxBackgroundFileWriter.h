#pragma once
// OxBackgroundFileWriter: writes a file's text on a thread of its own, in the order it is handed over,
// and flushes it to the disk every few mebibytes, so that making the text, copying it into the system and
// storing it on disk all overlap. It owns its thread and its buffers; the caller owns the file
// descriptor and flushes and closes it after Finish.

#include <condition_variable>
#include <cstddef>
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
    /// Writes what is already queued and stops the thread; what Write holds back is dropped (the caller
    /// gave up on the file). Never throws.
    ~OxBackgroundFileWriter();

    /// Copies size bytes at data for writing. Waits while a few mebibytes are already waiting. Returns
    /// false once a write has failed (Finish gives the reason). Throws std::bad_alloc when no buffer can
    /// be made; the bytes handed over before stay in order.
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

    /// The thread's loop; allocates nothing.
    void Run();
    /// Queues the filled part of the current buffer, which is then gone (Write makes or reuses another).
    /// Lock not held.
    void Queue();
    /// Lets the thread write what is queued and joins it, once.
    void Stop();

    int m_intFd;
    Buffer m_objCurrent;
    std::size_t m_intUsed = 0;

    std::mutex m_objLock;
    std::condition_variable m_objChanged;
    std::vector<Piece> m_arrWaiting; ///< guarded by m_objLock; oldest first, room for kMostWaiting
    std::vector<Buffer> m_arrSpare;  ///< guarded by m_objLock; room for every buffer made
    bool m_blnStopping = false;      ///< guarded by m_objLock
    int m_intError = 0;              ///< guarded by m_objLock
    std::thread m_objThread;
};

} // namespace OX::OxProject
