// midigen: composes the game's music from the piece descriptions.
// Usage: midigen <pieces.txt> <output folder>
#include "composer.h"
#include "piece.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: midigen <pieces.txt> <output folder>\n";
        return 2;
    }
    try {
        for (const Piece& piece : readPieces(argv[1]))
            composePiece(piece, std::string(argv[2]) + "/" + piece.file);
    } catch (const std::exception& e) {
        std::cerr << "midigen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
