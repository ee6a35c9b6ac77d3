/*
 * Renders one manifest entry: blockFor finds its art block, render picks the pixel size and makes
 * a small canvas, run executes the block's commands in order, and the finished canvas is scaled up
 * to the entry's size. Each command is a list of strings with its name first and its numbers
 * parsed by std::stod. The "use" command runs another block on the same canvas, sharing its layer,
 * frame, rotation and flags. Any bad or unknown command throws std::runtime_error, which stops the
 * whole render.
 */
#include "render.h"

#include "figures.h"
#include "textures.h"

#include <stdexcept>

namespace {

// Index 0 is the command name, so i counts from 1; std::stod also throws on text that is not a
// number.
double num(const ArtCommand& c, size_t i) {
    if (i >= c.size()) throw std::runtime_error("missing number in command: " + c[0]);
    return std::stod(c[i]);
}

// Each word is split at its first '=', so a value may itself contain '='; a repeated key keeps its
// last value.
Params keyValues(const ArtCommand& c, size_t from) {
    Params params;
    for (size_t i = from; i < c.size(); ++i) {
        const auto eq = c[i].find('=');
        if (eq == std::string::npos) throw std::runtime_error("expected key=value, got " + c[i]);
        params[c[i].substr(0, eq)] = c[i].substr(eq + 1);
    }
    return params;
}

// The longest side sets the size of one canvas pixel: 40 or less gives 1, up to 120 gives 2, else
// 3; for 100 × 60 the result is 2.
int defaultPixel(int w, int h) {
    const int longest = std::max(w, h);
    return longest <= 40 ? 1 : longest <= 120 ? 2 : 3;
}

} // namespace

Renderer::Renderer(const Palette& palette, const std::map<std::string, ArtBlock>& blocks)
    : palette_(palette), blocks_(blocks) {}

const ArtBlock& Renderer::blockFor(const ManifestEntry& entry) const {
    // Keys are matched in lower case, and the screen-specific block is tried before the plain
    // name.
    auto it = blocks_.find(lowerCase(entry.name + "@" + entry.screen));
    if (it == blocks_.end()) it = blocks_.find(lowerCase(entry.name));
    if (it == blocks_.end()) throw std::runtime_error("no art for " + entry.screen + "/" + entry.name);
    return it->second;
}

QImage Renderer::render(const ManifestEntry& entry) const {
    const ArtBlock& block = blockFor(entry);
    int pixel = defaultPixel(entry.width, entry.height);
    // The last "pixel" command in the block wins wherever it stands, and it applies before any
    // drawing.
    for (const auto& c : block.commands)
        if (c[0] == "pixel") pixel = static_cast<int>(num(c, 1));
    // Rounds up, so the canvas never falls short of the picture: width 100 with pixel 3 gives 34
    // columns.
    const int cw = std::max(1, (entry.width + pixel - 1) / pixel);
    const int ch = std::max(1, (entry.height + pixel - 1) / pixel);
    Canvas canvas(cw, ch, palette_);
    run(canvas, block, false, 0);
    const QImage small = canvas.finish();
    // FastTransformation keeps hard pixel edges; with 34 columns stretched to 100, not every
    // column comes out exactly three pixels wide.
    return small.scaled(entry.width, entry.height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// shapesOnly is set for blocks pulled in by "use", so they add shapes without repainting the
// ground or moving the frame; layer, rotation, outline, shade and mirror commands still take
// effect and stay set. depth counts nesting, so any chain deeper than nine blocks throws, circular
// or not.
void Renderer::run(Canvas& c, const ArtBlock& block, bool shapesOnly, int depth) const {
    if (depth > 8) throw std::runtime_error("art blocks use each other in a circle: " + block.key);
    const double cw = c.ground.width(), ch = c.ground.height();
    for (const ArtCommand& cmd : block.commands) {
        const std::string& op = cmd[0];
        if (op == "pixel") {
            continue;
        } else if (op == "ground" || op == "backdrop" || op == "frame" || op == "rectframe") {
            if (shapesOnly) continue;
            if (op == "ground")
                paintGround(c, cmd.at(1), cmd.size() > 2 ? std::stoi(cmd[2]) : 0);
            else if (op == "backdrop")
                paintBackdrop(c, cmd.at(1));
            else if (op == "frame") {
                // "frame" gives centre x and y as percentages of the canvas and the side as a
                // percentage of its shorter side, so the frame is square: on 50 × 34, frame 50 50
                // 80 gives side 27.2 at left 11.4, top 3.4.
                const double side = num(cmd, 3) / 100 * std::min(cw, ch);
                c.setFrame(
                    QRectF(num(cmd, 1) / 100 * cw - side / 2, num(cmd, 2) / 100 * ch - side / 2, side, side));
            } else {
                // "rectframe" gives left, top, width and height as percentages of canvas width and
                // height, so it can be any shape.
                c.setFrame(QRectF(num(cmd, 1) / 100 * cw, num(cmd, 2) / 100 * ch, num(cmd, 3) / 100 * cw,
                                  num(cmd, 4) / 100 * ch));
            }
        } else if (op == "layer") {
            // Any name other than "ground" selects the figure layer.
            c.drawOnGround = cmd.at(1) == "ground";
        } else if (op == "nooutline") {
            c.outline = false;
        } else if (op == "noshade") {
            c.shade = false;
        } else if (op == "rotate") {
            c.setRotation(num(cmd, 1));
        } else if (op == "mirror") {
            c.flipResult = true;
        } else if (op == "rect" || op == "oval") {
            (c.*(op == "rect" ? &Canvas::rect : &Canvas::oval))(cmd.at(1), num(cmd, 2), num(cmd, 3),
                                                                num(cmd, 4), num(cmd, 5));
        } else if (op == "dot") {
            c.rect(cmd.at(1), num(cmd, 2), num(cmd, 3), 1, 1);
        } else if (op == "poly") {
            std::vector<QPointF> points;
            // Numbers are read in pairs from index 2; an odd number left at the end is ignored.
            for (size_t i = 2; i + 1 < cmd.size(); i += 2)
                points.emplace_back(num(cmd, i), num(cmd, i + 1));
            c.poly(cmd.at(1), points);
        } else if (op == "line") {
            c.line(cmd.at(1), num(cmd, 2), num(cmd, 3), num(cmd, 4), num(cmd, 5), num(cmd, 6));
        } else if (op == "arc") {
            c.arc(cmd.at(1), num(cmd, 2), num(cmd, 3), num(cmd, 4), num(cmd, 5), num(cmd, 6), num(cmd, 7),
                  num(cmd, 8));
        } else if (op == "person") {
            drawPerson(c, keyValues(cmd, 1));
        } else if (op == "beast") {
            drawBeast(c, cmd.at(1), keyValues(cmd, 2));
        } else if (op == "use") {
            const auto it = blocks_.find(lowerCase(cmd.at(1)));
            if (it == blocks_.end()) throw std::runtime_error(block.key + " uses unknown art " + cmd[1]);
            // The included block draws on the same canvas, into whatever layer and frame are
            // current.
            run(c, it->second, true, depth + 1);
        } else {
            throw std::runtime_error(block.key + ": unknown command " + op);
        }
    }
}
