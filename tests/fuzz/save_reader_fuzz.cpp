// libFuzzer target for the saved-game reader. Whatever the bytes, the reader answers with
// one of its verdicts and never crashes; a file it accepts writes back as a game file that
// reads to the same game and writes again to the same bytes.
#include "core/save_file.h"
#include "map/register_screens.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "saved-game reader: %s: %s\n", what, detail.c_str());
    std::abort();
}

} // namespace

// The towns' map shapes, as the game registers them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    registerTownMapShapes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string contents(reinterpret_cast<const char*>(data), size);
    const LoadResult first = readSavedGame(contents);
    switch (first.verdict) {
    case LoadVerdict::NotASavedGame:
    case LoadVerdict::Damaged:
    case LoadVerdict::Forged:
        return 0;
    case LoadVerdict::Accepted:
        break;
    }

    const SaveText written = writeSavedGame(first.game);
    if (!written.ok) fail("an accepted game cannot be saved", written.problem);
    const LoadResult again = readSavedGame(written.text);
    if (again.verdict != LoadVerdict::Accepted) fail("a saved game is refused", again.problem);
    if (!(again.game == first.game)) fail("a saved game reads back changed", written.text);
    const SaveText rewritten = writeSavedGame(again.game);
    if (!rewritten.ok || rewritten.text != written.text) fail("saving twice gives other bytes", written.text);
    return 0;
}
