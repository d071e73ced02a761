// A recording or sound read from any bytes, as a scene opens it and the speaker plays it: as a stream, read to its
// end, and whole.

#include <cstdlib>

#include "engine/clip.h"
#include "fuzz/folder.h"

using namespace plinkadoo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = documents() / "recording1";
    put(file, asText(data, size));

    const auto whole = Clip::open(file, Loading::whole);
    const auto stream = Clip::open(file, Loading::stream);
    if (whole && !stream) std::abort();
    if (!stream) return 0;
    StreamReader reader{*stream, false};
    std::size_t played = 0;
    for (Samples piece = reader.read(4096); !piece.empty(); piece = reader.read(4096)) played += piece.size();
    // A header may claim more than there is, so only what was read whole is known.
    if (whole && played != whole->samples.size()) std::abort();
    return 0;
}
