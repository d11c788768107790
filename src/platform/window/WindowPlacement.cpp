/*
 * Reads and writes the remembered window placement as a small JSON object. Load accepts a file as
 * a whole or not at all: a file too large, malformed, mistyped or out of range gives the defaults
 * and a warning. Save writes a temporary file beside the target and then renames it over the
 * target.
 */
#include "platform/window/WindowPlacement.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr std::streamsize kMaxFileBytes = 4096;  // a placement is a few dozen bytes

bool SideFits(int side, int least) {
    return side >= least && side <= WindowPlacement::kMaxSide;
}

// Negative coordinates are allowed because a display can lie left of or above the main one. With
// kMaxSide at 16384, the accepted range is -16383 to 65535, plus the centred marker.
bool PlaceFits(int coordinate) {
    return coordinate == WindowPlacement::kCentered ||
           (coordinate > -WindowPlacement::kMaxSide && coordinate < 4 * WindowPlacement::kMaxSide);
}

}  // namespace

WindowPlacement WindowPlacement::Load(const std::string& path, std::string* warning) {
    WindowPlacement defaults;
    std::ifstream in(path, std::ios::binary);
    if (!in) return defaults;
    // One byte more than the limit is requested, so a read of 4097 bytes reveals an oversized file
    // without loading all of it.
    std::string text(kMaxFileBytes + 1, '\0');
    in.read(text.data(), kMaxFileBytes + 1);
    text.resize(static_cast<size_t>(in.gcount()));
    auto refuse = [&](const std::string& why) {
        if (warning) *warning = "window placement " + path + " ignored: " + why;
        return defaults;
    };
    if (static_cast<std::streamsize>(text.size()) > kMaxFileBytes) return refuse("too large");
    // With exceptions off, a syntax error yields a discarded value, which fails the object test
    // below.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return refuse("not a JSON object");
    WindowPlacement p;
    try {
        // A missing key keeps its default; a value of an incompatible type throws, and refuse then
        // drops the fields already read.
        p.x = j.value("x", p.x);
        p.y = j.value("y", p.y);
        p.width = j.value("width", p.width);
        p.height = j.value("height", p.height);
        p.fullscreen = j.value("fullscreen", p.fullscreen);
    } catch (const nlohmann::json::exception&) {
        return refuse("a field has the wrong type");
    }
    if (!SideFits(p.width, kMinWidth) || !SideFits(p.height, kMinHeight))
        return refuse("no window has that size");
    if (!PlaceFits(p.x) || !PlaceFits(p.y)) return refuse("the place is off every desktop");
    return p;
}

bool WindowPlacement::Save(const std::string& path, std::string* error) const {
    nlohmann::ordered_json j{
        {"x", x}, {"y", y}, {"width", width}, {"height", height}, {"fullscreen", fullscreen}};
    std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << j.dump() << '\n';
        // Pushes buffered bytes out now, so that a failed write shows in the stream state tested
        // next.
        out.flush();
        if (!out) {
            if (error) *error = "cannot write " + temporary;
            std::remove(temporary.c_str());
            return false;
        }
    }
    std::error_code ec;
    // The block above has closed the stream by now, and the error_code form reports failure
    // without throwing.
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        if (error) *error = "cannot replace " + path + ": " + ec.message();
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
