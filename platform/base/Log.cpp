/*
 * Filters lines by level and hands them to one process-wide sink, or to stderr when none is set.
 * LogCapture swaps in its own sink and puts the old one back when destroyed, so nested captures
 * must end in reverse order.
 */
#include "platform/base/Log.h"

#include <cstdio>

namespace platform {
namespace {

// Held inside a function so that it is constructed on first use, even by code that logs during
// static initialisation.
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

LogLevel& MinimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    if (level < MinimumLevel()) {
        return;
    }
    if (const Sink& sink = CurrentSink()) {
        sink(level, text);
        return;
    }
    // The length is passed explicitly because a string_view need not end in a null character.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::SetMinimumLevel(LogLevel level) {
    MinimumLevel() = level;
}

LogCapture::LogCapture() {
    // The sink holds this object's address, so the capture must stay where it was built.
    previous = Log::SetSink([this](LogLevel, std::string_view text) { lines.emplace_back(text); });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous));
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const std::string& line : lines) {
        if (line.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace platform
