#include "EventScript.h"

#include "CCFileUtils.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <sstream>

namespace {

using Kind = RunnerEvent::Kind;

enum class Arguments {
    None,
    Coordinates,  // `numbers` of them
    RestOfLine,   // the rest of the line as the event's text
    Key,          // a key name
    Seconds,      // one non-negative number
};

struct Syntax {
    const char* name;
    Kind kind;
    Arguments arguments;
    int numbers;
};

const Syntax kSyntax[] = {
    {"background", Kind::Background, Arguments::None, 0},
    {"foreground", Kind::Foreground, Arguments::None, 0},
    {"touch", Kind::Touch, Arguments::Coordinates, 2},
    {"drag", Kind::Drag, Arguments::Coordinates, 4},
    {"down", Kind::Down, Arguments::Coordinates, 2},
    {"move", Kind::Move, Arguments::Coordinates, 2},
    {"up", Kind::Up, Arguments::Coordinates, 2},
    {"back", Kind::Back, Arguments::None, 0},
    {"key", Kind::KeyReturn, Arguments::Key, 0},
    {"context-lost", Kind::ContextLost, Arguments::None, 0},
    {"text", Kind::Text, Arguments::RestOfLine, 0},
    {"clock", Kind::Clock, Arguments::Seconds, 0},
    {"screenshot", Kind::Screenshot, Arguments::RestOfLine, 0},
    {"quit", Kind::Quit, Arguments::None, 0},
};

std::string eventNames() {
    std::string names;
    for (const Syntax& s : kSyntax) names += std::string(names.empty() ? "" : ", ") + s.name;
    return names;
}

bool wholeNumber(const std::string& word, unsigned int* out) {
    unsigned long long value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (word.empty() || ec != std::errc() || ptr != end || value > UINT_MAX) return false;
    *out = static_cast<unsigned int>(value);
    return true;
}

template <class Number>
bool finiteNumber(const std::string& word, Number* out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, *out);
    return !word.empty() && ec == std::errc() && ptr == end && std::isfinite(*out);
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Reads "EVENT ARGUMENTS" from the words left on the line into *event; the reason when it cannot.
std::string readEvent(std::istringstream& words, const std::string& missingAfter, RunnerEvent* event) {
    std::string name;
    if (!(words >> name)) return "an event is missing after " + missingAfter;
    const Syntax* syntax = nullptr;
    for (const Syntax& s : kSyntax)
        if (name == s.name) syntax = &s;
    if (!syntax) return "unknown event '" + name + "' (" + eventNames() + ")";
    event->kind = syntax->kind;
    std::string word;
    switch (syntax->arguments) {
        case Arguments::RestOfLine: {
            std::string rest;
            std::getline(words, rest);
            // One separating blank goes; the text keeps any further ones.
            if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
            if (rest.empty())
                return "'" + name + "' needs " + (syntax->kind == Kind::Text ? "a text" : "a file name");
            event->text = rest;
            return {};
        }
        case Arguments::Coordinates: {
            float* slots[] = {&event->x1, &event->y1, &event->x2, &event->y2};
            for (int i = 0; i < syntax->numbers; ++i) {
                if (!(words >> word)) return "'" + name + "' needs " + std::to_string(syntax->numbers) + " coordinates";
                if (!finiteNumber(word, slots[i])) return "'" + word + "' is not a coordinate";
            }
            break;
        }
        case Arguments::Key:
            if (!(words >> word)) return "'key' needs a key name (return)";
            if (word != "return") return "unknown key '" + word + "' (return)";
            break;
        case Arguments::Seconds:
            if (!(words >> word)) return "'clock' needs a number of seconds";
            if (!finiteNumber(word, &event->seconds) || event->seconds < 0)
                return "'" + word + "' is not a number of seconds from 0 on";
            break;
        case Arguments::None: break;
    }
    if (words >> word) return "unexpected '" + word + "' after '" + name + "'";
    return {};
}

// Reads "TEXT +N" after "when"; the reason when it cannot.
std::string readAnchor(std::istringstream& words, RunnerEvent* event) {
    std::string text, word;
    while (words >> word) {
        if (word[0] == '+') {
            if (text.empty()) return "'when' needs the start of a trace line before " + word;
            if (!wholeNumber(word.substr(1), &event->frame))
                return "'" + word + "' is not a count of frames after the trace line (+N)";
            event->anchored = true;
            event->anchorText = text;
            return {};
        }
        text += (text.empty() ? "" : " ") + word;
    }
    if (text.empty()) return "'when' needs the start of a trace line and +N";
    return "'when " + text + "' needs +N, the frames after its trace line";
}

}  // namespace

std::optional<std::vector<RunnerEvent>> EventScript::parse(const std::string& text, const std::string& origin,
                                                           std::string* error) {
    std::vector<RunnerEvent> events;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    bool anchoredBefore = false;
    auto fail = [&](const std::string& why) {
        if (error)
            *error = origin + " line " + std::to_string(number) + ": " + why + " in \"" + trimmed(raw) + "\"";
        return std::nullopt;
    };
    while (std::getline(lines, raw)) {
        ++number;
        const std::string line = trimmed(raw);
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string first;
        words >> first;
        RunnerEvent event;
        event.line = number;
        std::string why;
        if (first == "when") {
            why = readAnchor(words, &event);
            if (why.empty()) why = readEvent(words, "+" + std::to_string(event.frame), &event);
            anchoredBefore = true;
        } else if (first == "after") {
            std::string offset;
            if (!(words >> offset) || offset[0] != '+' || !wholeNumber(offset.substr(1), &event.frame))
                why = "'after' needs +N, the frames after the line before it";
            else if (!anchoredBefore)
                why = "'after' needs a 'when' line before it";
            event.anchored = true;
            if (why.empty()) why = readEvent(words, offset, &event);
        } else if (!wholeNumber(first, &event.frame)) {
            why = "'" + first + "' is not a frame number";
        } else {
            why = readEvent(words, "the frame number", &event);
        }
        if (!why.empty()) return fail(why);
        events.push_back(event);
    }
    auto anchored = std::stable_partition(events.begin(), events.end(),
                                          [](const RunnerEvent& e) { return !e.anchored; });
    std::stable_sort(events.begin(), anchored,
                     [](const RunnerEvent& a, const RunnerEvent& b) { return a.frame < b.frame; });
    return events;
}

std::optional<std::vector<RunnerEvent>> EventScript::load(const std::string& path, std::string* error) {
    std::string why;
    const std::optional<std::string> content = CCFileUtils::readWholeFile(path, &why);
    if (!content) {
        if (error) *error = "cannot read the event script '" + path + "': " + why;
        return std::nullopt;
    }
    return parse(*content, path, error);
}
