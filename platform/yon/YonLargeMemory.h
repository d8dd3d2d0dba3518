#pragma once
// YonLargeMemory: big blocks (tens of megabytes) for the element store and the XDL reader, taken
// straight from the system in whole 2 MB units and marked for huge pages where the system offers them,
// so that filling them costs one page fault per 2 MB instead of one per 4 KB. The caller owns a block
// and gives it back with Free and the same size. Stateless: all operations are static.

#include <cstddef>

namespace YON {

class YonLargeMemory {
public:
    /// Blocks are made in multiples of this size.
    static constexpr std::size_t kUnit = std::size_t{2} << 20;

    /// A zero-filled block of at least bytes bytes (rounded up to kUnit), aligned to kUnit where the
    /// system allows. Throws std::bad_alloc when the system refuses.
    static void* Allocate(std::size_t bytes);
    /// A block of bytes + 1 bytes at least (rounded up to kUnit) whose first bytes bytes show the file
    /// open on fd from its start, privately: what is written into the block changes the block alone,
    /// never the file; the rest reads zero. The file's pages come in as they are read, without being
    /// cleared or copied first. Null when the file cannot be mapped or the system does not hold the whole
    /// file in memory now (a page read from the disk through the block could meet a fault of the disk that
    /// ends the program, where reading the file reports it as an error). The file must not shrink while the
    /// block is read (its pages beyond the new end would be gone). Given back with Free(block, bytes + 1),
    /// in pieces as any block.
    static void* MapFile(int fd, std::size_t bytes);
    /// Gives back a block from Allocate; bytes as passed to Allocate. Null is ignored.
    static void Free(void* block, std::size_t bytes);
    /// Asks for huge pages under the whole units inside [memory, memory + bytes), memory that someone
    /// else allocated but that is about to be filled; only a hint, nothing changes for its owner.
    static void AdviseFill(void* memory, std::size_t bytes);
    /// Gives the whole pages inside [memory, memory + bytes) of a block from Allocate back to the
    /// system; they stay part of the block and read zero when next used.
    static void Discard(void* memory, std::size_t bytes);
};

} // namespace YON
