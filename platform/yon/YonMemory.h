#pragma once
// qMemReAlloc and qMemFree: the base library's block memory, with the semantics of realloc and free.
// Blocks belong to the caller until given back with qMemFree.

#include <cstddef>

namespace YON {

/// Resizes block to size bytes, keeping its first bytes; a null block makes a new one. Size 0 frees
/// the block and returns null. When memory runs out, returns null and leaves block as it was.
void* qMemReAlloc(void* block, std::size_t size);
/// Frees a block from qMemReAlloc; null is ignored.
void qMemFree(void* block);

} // namespace YON
