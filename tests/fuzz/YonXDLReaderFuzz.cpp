// Feeds arbitrary bytes to the XDL reader. It must accept exactly the texts the pugixml-based reference
// reading accepts, and read them to the same tree. A refused text must leave the root empty with a
// reason; an accepted one must write back to a text that reads to the same tree, also with its line ends
// removed, and that writes again to the same text. Any other outcome aborts.

#include "YonElement.h"
#include "YonElementIndex.h"
#include "YonXDLReader.h"
#include "YonXDLReference.h"
#include "YonXDLWriter.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "XDL fuzz check failed: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    YON::YonElement root;
    YON::YonElementIndex index;
    YON::YonXDLReader reader;
    const bool accepted = reader.LoadXDLTree(&root, text, index) == 1;
    YON::YonElement reference;
    std::string referenceReason;
    const bool referenceAccepted = YonXDLReference::Load(reference, text, referenceReason);
    if (accepted != referenceAccepted) {
        std::fprintf(stderr, "reader: %s\nreference: %s\n",
                     accepted ? "accepted" : reader.Get_strError().c_str(),
                     referenceAccepted ? "accepted" : referenceReason.c_str());
        Check(false, "the reader and the reference disagree on accepting the text");
    }
    // Read as if its line ends were removed, the text is accepted or refused whole, and a text without
    // line ends reads as it does in XML.
    YON::YonXDLReader unwrapping;
    unwrapping.Set_blnLineEndsRemoved(true);
    YON::YonElement unwrapped;
    YON::YonElementIndex unwrappedIndex;
    const bool unwrappedAccepted = unwrapping.LoadXDLTree(&unwrapped, text, unwrappedIndex) == 1;
    if (!unwrappedAccepted)
        Check(unwrapped.CountSubElements() == 0 && unwrapped.CountAttributes() == 0 &&
                  !unwrapping.Get_strError().empty(),
              "a text refused as unwrapped left something in the root or gave no reason");
    if (text.find('\n') == std::string::npos)
        Check(unwrappedAccepted == accepted && (!accepted || root.IsSameTree(unwrapped)),
              "a text without line ends read otherwise as unwrapped");
    if (!accepted) {
        Check(root.CountSubElements() == 0 && root.CountAttributes() == 0 && root.Get_strValue().empty(),
              "a refused text left something in the root");
        Check(!reader.Get_strError().empty(), "a refused text gave no reason");
        Check(index.Get_intElementCount() == 0, "a refused text counted elements");
        return 0;
    }
    Check(index.Get_intElementCount() > 0, "an accepted text counted no element");
    Check(root.IsSameTree(reference), "the reader and the reference read different trees");

    YON::YonXDLWriter writer;
    std::string written;
    Check(writer.SaveXDLTree(&root, written, (size & 1) != 0) == 1, "the writer failed");
    YON::YonElement back;
    Check(reader.LoadXDLTree(&back, written, index) == 1, "the written text was refused");
    Check(root.IsSameTree(back), "the written text read back to another tree");

    YON::YonElement unwrappedBack;
    Check(unwrapping.LoadXDLTree(&unwrappedBack, written, index) == 1 && root.IsSameTree(unwrappedBack),
          "the written text read as unwrapped gave another tree");

    std::string joined = written;
    joined.erase(std::remove_if(joined.begin(), joined.end(), [](char c) { return c == '\n' || c == '\r'; }),
                 joined.end());
    YON::YonElement rejoined;
    Check(reader.LoadXDLTree(&rejoined, std::move(joined), index) == 1,
          "the text without line ends was refused");
    Check(root.IsSameTree(rejoined), "the text without line ends read back to another tree");

    std::string again;
    Check(writer.SaveXDLTree(&back, again, (size & 1) != 0) == 1 && again == written,
          "writing the read tree gave another text");
    return 0;
}
