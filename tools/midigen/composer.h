// Composes one piece from its description and writes it as a MIDI file.
#pragma once

#include "piece.h"

#include <string>

// Returns the length of the piece in seconds.
double composePiece(const Piece& piece, const std::string& path);
