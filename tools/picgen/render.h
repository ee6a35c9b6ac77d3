// Turns an art block into a finished picture of a given size.
#pragma once

#include "art_source.h"
#include "canvas.h"

#include <QImage>
#include <map>
#include <string>

class Renderer {
  public:
    Renderer(const Palette& palette, const std::map<std::string, ArtBlock>& blocks);

    // The block "name@Screen" if there is one, else "name".
    const ArtBlock& blockFor(const ManifestEntry& entry) const;

    QImage render(const ManifestEntry& entry) const;

  private:
    void run(Canvas& canvas, const ArtBlock& block, bool shapesOnly, int depth) const;

    const Palette& palette_;
    const std::map<std::string, ArtBlock>& blocks_;
};
