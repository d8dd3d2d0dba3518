// Feeds arbitrary bytes to the stream cursor and to the tree reader, with line ends read both ways. They
// must agree: both accept, or both refuse with the same reason; an accepted text walked whole gives the
// tree the reader builds, and walks that pass over sub-elements give the same verdict and reason and come
// to the elements a walk over that tree comes to. Any other outcome aborts.

#include "YonElement.h"
#include "YonElementIndex.h"
#include "YonTextBuffer.h"
#include "YonXDLReader.h"
#include "YonXDLStreamCursor.h"
#include "YonXDLStreamWalk.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Check(bool condition, const char* what, const std::string& tree, const std::string& stream) {
    if (!condition) {
        std::fprintf(stderr, "XDL stream fuzz check failed: %s\ntree reader: %s\nstream cursor: %s\n", what,
                     tree.c_str(), stream.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // How the walks pass over sub-elements comes from the text too, so that the fuzzer steers it.
    std::uint64_t choices = 0x9e3779b97f4a7c15ull;
    for (std::size_t i = 0; i < size && i < 64; ++i)
        choices = (choices ^ data[i]) * 0x100000001b3ull;
    for (const bool removed : {false, true}) {
        YON::YonXDLReader reader;
        reader.Set_blnLineEndsRemoved(removed);
        YON::YonElement tree;
        YON::YonElementIndex index;
        const bool accepted = reader.LoadXDLTree(&tree, text, index) == 1;
        const std::string& reason = reader.Get_strError();

        YON::YonXDLStreamCursor cursor(YonXDLStreamWalk::Buffer(text), removed);
        YON::YonElement streamed;
        const bool streamAccepted = YonXDLStreamWalk::IntoTree(cursor, streamed);
        Check(streamAccepted == accepted, "the readers disagree on accepting the text", reason,
              cursor.Get_strError());
        Check(cursor.Get_strError() == reason, "the readers give different reasons", reason,
              cursor.Get_strError());
        Check(cursor.Failed() == !accepted, "the cursor's failure is not its verdict", reason,
              cursor.Get_strError());
        if (accepted)
            Check(streamed.IsSameTree(tree) && streamed.Get_strName() == tree.Get_strName(),
                  "the walked tree is not the reader's", reason, cursor.Get_strError());

        for (const std::uint64_t passing : {choices, ~choices}) {
            YON::YonXDLStreamCursor passer(YonXDLStreamWalk::Buffer(text), removed);
            std::string visited;
            const bool passedAccepted = YonXDLStreamWalk::PassingOver(passer, passing, visited);
            Check(passedAccepted == accepted, "a walk passing over elements decides otherwise", reason,
                  passer.Get_strError());
            Check(passer.Get_strError() == reason, "a walk passing over elements gives another reason",
                  reason, passer.Get_strError());
            if (accepted)
                Check(visited == YonXDLStreamWalk::PassingOver(tree, passing),
                      "a walk passing over elements comes to other elements", visited,
                      YonXDLStreamWalk::PassingOver(tree, passing));
        }
    }
    return 0;
}
