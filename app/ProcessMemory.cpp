/*
 * Reads peak and resident memory in kB from the text of Linux's process status file; parsing is
 * separate from reading, so it works on any given text.
 */
#include "app/ProcessMemory.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace game {
namespace {

// "VmHWM:\t  123456 kB": the number after the field's name.
long FieldKb(std::string_view status, std::string_view field) {
    std::size_t at = 0;
    while ((at = status.find(field, at)) != std::string_view::npos) {
        // Only a match at the start of a line is the field itself; others are skipped.
        if (at == 0 || status[at - 1] == '\n') {
            // A string_view need not end in a null, which strtol needs, so a short piece is
            // copied. strtol skips the leading tab and spaces and stops at the unit.
            const std::string rest(status.substr(at + field.size(), 32));
            return std::strtol(rest.c_str(), nullptr, 10);
        }
        at += field.size();
    }
    return 0;
}

}  // namespace

ProcessMemory ProcessMemory::FromStatus(std::string_view status) {
    return {.peakKb = FieldKb(status, "VmHWM:"), .residentKb = FieldKb(status, "VmRSS:")};
}

ProcessMemory ProcessMemory::Current() {
    std::ifstream file("/proc/self/status");
    std::ostringstream text;
    // If the file cannot be opened the text stays empty and both values come out as 0.
    text << file.rdbuf();
    return FromStatus(text.str());
}

}  // namespace game
