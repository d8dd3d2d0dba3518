// OxDiskSave FILE TARGET: reads FILE into memory, then writes its bytes to TARGET the way SAVE writes a
// plan's text (pieces the size of the text sink's, through the file writer's threads, flushed to disk,
// renamed over TARGET), and prints "disk_ms N": what a save of that much text costs with no text to make, the
// part of a save that the disk and the system take. Exit status 1 when FILE cannot be read or TARGET not
// written, 2 for bad arguments.

#include "OxTextReplacement.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr std::size_t kPiece = std::size_t{1} << 18;

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FILE TARGET\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
        std::fprintf(stderr, "could not read %s\n", argv[1]);
        return 1;
    }
    std::string error;
    const auto begin = std::chrono::steady_clock::now();
    const bool written = OX::OxProject::OxTextReplacement::Write(
        argv[2], "save",
        [&text](const OX::OxProject::OxTextReplacement::Sink& sink) {
            for (std::size_t at = 0; at < text.size(); at += kPiece) {
                if (!sink(text.data() + at, std::min(kPiece, text.size() - at)))
                    return std::string("the text could not be written");
            }
            return std::string();
        },
        error);
    const auto end = std::chrono::steady_clock::now();
    if (!written) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::printf("disk_ms %.1f\n", std::chrono::duration<double, std::milli>(end - begin).count());
    return 0;
}
