#pragma once
// Whether the bytes of a MIDI file hold a whole Standard MIDI File: a header, as many
// tracks as it announces, each a run of well-formed events that ends with its end-of-track
// event. A file cut short or overwritten fails; the synthesiser is never handed one.
#include <string_view>

namespace platform {

bool midiFileIsWhole(std::string_view bytes);

} // namespace platform
