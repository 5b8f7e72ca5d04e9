#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

// The engine's diagnostic log. Lines go to stderr unless a test or a front end installs a sink.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void         Write(LogLevel level, std::string_view text);
    static void         Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void         Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void         Error(std::string_view text) { Write(LogLevel::Error, text); }

    template <typename... Args>
    static void         Infof(fmt::format_string<Args...> format, Args&&... args) { Info(fmt::format(format, std::forward<Args>(args)...)); }
    template <typename... Args>
    static void         Warningf(fmt::format_string<Args...> format, Args&&... args) { Warning(fmt::format(format, std::forward<Args>(args)...)); }
    template <typename... Args>
    static void         Errorf(fmt::format_string<Args...> format, Args&&... args) { Error(fmt::format(format, std::forward<Args>(args)...)); }

    // Replaces the sink and returns the previous one; an empty sink restores stderr.
    static Sink         SetSink(Sink sink);
    // Lines below this level are dropped (Info by default).
    static void         SetMinimumLevel(LogLevel level);
};

// Captures log lines for the lifetime of the object; restores the previous sink afterwards.
class LogCapture {
public:
                        LogCapture();
                        ~LogCapture();
                        LogCapture(const LogCapture&) = delete;
    LogCapture&         operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines; }
    bool                Contains(std::string_view fragment) const;
    void                Clear() { lines.clear(); }

private:
    std::vector<std::string> lines;
    Log::Sink           previous;
};

}  // namespace platform
