/*
 * Collects and reports what random play reached. add merges one run's Reach into another, and text
 * and fromText turn a Reach into tab-separated lines and back, so runs can be written out and
 * combined. summary and missing then read the merged result against the fixed list of screens and
 * the town names. Counts add up and sets join, so reading the same lines twice doubles the counts
 * but leaves the sets as they were.
 */
#include "reach.h"

#include "core/game_state.h"
#include "core/screen_names.h"

#include <sstream>

namespace {

// The screens that summary lists and missing demands, in the order summary prints them.
const char* const kScreens[] = {
    screens::Introduction, screens::Music,    screens::Townselection, screens::Status,  screens::Bank,
    screens::Quit,         screens::Battle,   screens::Underworld,    screens::Ending,  screens::Developer,
    screens::Dalmuth,      screens::Osgaloth, screens::Peromatica,    screens::Palleth, screens::Tyrolia,
    screens::SCircle,      screens::Ogrin,
};

} // namespace

// Counts are summed and sets joined; an entry found only in other is created here, so a screen
// seen in either run counts as reached.
void Reach::add(const Reach& other) {
    for (const auto& [k, v] : other.screenEvents)
        screenEvents[k] += v;
    for (const auto& [k, v] : other.stages)
        stages[k].insert(v.begin(), v.end());
    for (const auto& [k, v] : other.changes)
        changes[k].insert(v.begin(), v.end());
    for (const auto& [k, v] : other.boxes)
        boxes[k] += v;
    boxTexts.insert(other.boxTexts.begin(), other.boxTexts.end());
    for (const auto& [k, v] : other.milestones)
        milestones[k] += v;
}

// Lines of "kind<TAB>key<TAB>value"; texts are shortened and hold no tab or line break.
std::string Reach::text() const {
    // Each map and set is written in its own key order, so equal contents always give the same
    // text.
    std::ostringstream out;
    for (const auto& [k, v] : screenEvents)
        out << "screen\t" << k << '\t' << v << '\n';
    for (const auto& [k, v] : stages)
        for (const std::string& s : v)
            out << "stage\t" << k << '\t' << s << '\n';
    for (const auto& [k, v] : changes)
        for (const std::string& s : v)
            out << "change\t" << k << '\t' << s << '\n';
    for (const auto& [k, v] : boxes)
        out << "box\t" << k << '\t' << v << '\n';
    for (const std::string& t : boxTexts)
        out << "text\t-\t" << t << '\n';
    for (const auto& [k, v] : milestones)
        out << "milestone\t" << k << '\t' << v << '\n';
    return out.str();
}

Reach Reach::fromText(const std::string& text) {
    Reach r;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // A line needs two tabs: the kind before the first, the key between them, and the value as
        // the rest of the line, later tabs included. Shorter lines and unknown kinds are skipped.
        // A line "box<TAB>K<TAB>3" adds 3 to boxes["K"], and std::stoll throws on a count that is
        // not a number.
        const auto a = line.find('\t');
        const auto b = a == std::string::npos ? a : line.find('\t', a + 1);
        if (b == std::string::npos) continue;
        const std::string kind = line.substr(0, a), key = line.substr(a + 1, b - a - 1),
                          value = line.substr(b + 1);
        if (kind == "screen")
            r.screenEvents[key] += std::stoll(value);
        else if (kind == "stage")
            r.stages[key].insert(value);
        else if (kind == "change")
            r.changes[key].insert(value);
        else if (kind == "box")
            r.boxes[key] += std::stoll(value);
        else if (kind == "text")
            r.boxTexts.insert(value);
        else if (kind == "milestone")
            r.milestones[key] += std::stoll(value);
    }
    return r;
}

std::string Reach::summary() const {
    std::ostringstream out;
    // The share is taken against every screen that has events, listed or not; for 50 of 200 events
    // the row shows 25.0 %, and with no events at all every share is 0.0.
    std::int64_t all = 0;
    for (const auto& [k, v] : screenEvents)
        all += v;
    out << "screen            events  share\n";
    for (const char* s : kScreens) {
        const auto it = screenEvents.find(s);
        const std::int64_t n = it == screenEvents.end() ? 0 : it->second;
        char line[96];
        std::snprintf(line, sizeof line, "%-16s %7lld  %4.1f %%\n", s, static_cast<long long>(n),
                      all ? 100.0 * n / all : 0.0);
        out << line;
    }
    out << "town          stages stood at  stage changes made\n";
    for (const char* t : kTownNames) {
        const auto s = stages.find(t);
        const auto c = changes.find(t);
        char line[96];
        // Each row counts the distinct stages and distinct changes of its town, and shows zero
        // when the town has no entry.
        std::snprintf(line, sizeof line, "%-12s  %15zu  %18zu\n", t, s == stages.end() ? 0 : s->second.size(),
                      c == changes.end() ? 0 : c->second.size());
        out << line;
    }
    out << "boxes answered:";
    for (const auto& [k, v] : boxes)
        out << ' ' << k << ' ' << v << ',';
    out << ' ' << boxTexts.size() << " different texts\n";
    out << "milestones:";
    for (const auto& [k, v] : milestones)
        out << ' ' << k << ' ' << v << ',';
    out << '\n';
    return out.str();
}

std::vector<std::string> Reach::missing() const {
    std::vector<std::string> out;
    for (const char* s : kScreens) {
        // A screen counts as reached once it has an entry, even one with a count of zero.
        if (!screenEvents.count(s)) out.push_back(std::string("the screen ") + s + " was never in front");
    }
    for (const char* t : kTownNames) {
        if (!changes.count(t)) out.push_back(std::string("no quest stage changed in ") + t);
    }
    return out;
}
