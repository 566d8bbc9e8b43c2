/*
 * Routes log lines to an installed sink or, without one, to standard error. All of them pass
 * through Write, which copies the sink under a mutex and then works without the lock. The level
 * threshold applies to standard error alone. LogCapture is built on SetSink: it installs its own
 * sink and puts the former one back when destroyed, so nested captures must end in reverse order.
 */
#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// A static inside a function is built on first use, so logging also works during another file's
// static initialisation.
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

std::atomic<LogLevel>& Threshold() {
    static std::atomic<LogLevel> level{LogLevel::Info};
    return level;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Trace: return "[trace] ";
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}

}  // namespace

void Log::Trace(std::string_view text) { Write(LogLevel::Trace, text); }
void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    // The sink runs on a copy, after the mutex is released: a sink that logs or calls SetSink
    // itself would otherwise deadlock.
    Sink sink;
    {
        std::lock_guard<std::mutex> lock(SinkMutex());
        sink = CurrentSink();
    }
    std::string line(text);
    if (sink) {
        sink(level, line);
        return;
    }
    // Relies on the order of the enum: with the threshold at Warning, Trace and Info compare lower
    // and are dropped.
    if (level < Threshold().load()) return;
    std::fprintf(stderr, "%s%s\n", Prefix(level), line.c_str());
}

void Log::SetLevel(LogLevel level) { Threshold() = level; }

LogLevel Log::Level() { return Threshold().load(); }

bool Log::ParseLevel(std::string_view text, LogLevel& out) {
    constexpr std::pair<std::string_view, LogLevel> NAMES[] = {
        {"error", LogLevel::Error}, {"warn", LogLevel::Warning}, {"info", LogLevel::Info}, {"trace", LogLevel::Trace}};
    for (const auto& [name, level] : NAMES) {
        if (text == name) {
            out = level;
            return true;
        }
    }
    return false;
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard<std::mutex> lock(SinkMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

LogCapture::LogCapture() {
    // The closure holds a pointer to this object, so the destructor has to take it out of Log
    // before lines is gone.
    previous = Log::SetSink([this](LogLevel level, const std::string& text) { lines.push_back({level, text}); });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous)); }

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

int LogCapture::Count(std::string_view fragment) const {
    int n = 0;
    for (const auto& l : lines) {
        if (l.text.find(fragment) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace engine
