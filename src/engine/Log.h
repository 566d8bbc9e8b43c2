#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// From the most talkative to the least: a level shows its own lines and those after it.
enum class LogLevel { Trace, Info, Warning, Error };

// One sink for every log line of the game. Standard error by default; tests capture.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    // What happens step by step, for chasing a fault; hidden unless the level is Trace.
    static void Trace(std::string_view text);
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Replaces the sink; returns the previous one. An empty sink restores standard error.
    static Sink SetSink(Sink sink);
    // The least level standard error shows (Info by default); a sink of its own gets every line.
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    // "error", "warn", "info" or "trace"; false for any other text.
    static bool ParseLevel(std::string_view text, LogLevel& out);
};

// Collects every log line while alive (and still forwards nothing), for tests.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines; }
    bool Contains(std::string_view fragment) const;
    int Count(std::string_view fragment) const;
    void Clear() { lines.clear(); }

private:
    std::vector<Line> lines;
    Log::Sink previous;
};

}  // namespace engine
