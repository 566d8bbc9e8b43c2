#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Wall-clock time of the device. Real in the front ends, virtual in tests and the headless runner.
class Clock {
public:
    // 100-ns ticks from 0001-01-01 00:00 to 1970-01-01 00:00.
    static constexpr int64_t TICKS_AT_UNIX_EPOCH = 621355968000000000LL;
    static constexpr int64_t TICKS_PER_SECOND = 10000000LL;

    virtual ~Clock() = default;

    // Seconds since 1970-01-01 UTC, with fraction.
    virtual double UtcNow() const = 0;
    // Offset of local time from UTC, in seconds.
    virtual int64_t LocalOffsetSeconds() const = 0;

    // Whole seconds since 1970-01-01 UTC, truncated.
    int64_t UtcNowSeconds() const;
    // 100-ns ticks since 0001-01-01, UTC and local.
    int64_t UtcNowTicks() const;
    int64_t LocalNowTicks() const;

    static int64_t UnixSecondsToTicks(double unixSeconds);
    static double TicksToUnixSeconds(int64_t ticks);
};

class RealClock final : public Clock {
public:
    double UtcNow() const override;
    int64_t LocalOffsetSeconds() const override;
};

// A clock that only moves when told: the main loop moves it as virtual time passes,
// tests can also set it, or move it backwards, directly.
class VirtualClock final : public Clock {
public:
    // 2026-01-01 00:00:00 UTC by default, so that tests do not depend on the real date.
    static constexpr double DEFAULT_START = 1767225600.0;

    explicit VirtualClock(double utcStart = DEFAULT_START, int64_t localOffsetSeconds = 0)
        : utc(utcStart), offset(localOffsetSeconds) {}

    double UtcNow() const override { return utc; }
    int64_t LocalOffsetSeconds() const override { return offset; }

    void SetUtc(double unixSeconds) { utc = unixSeconds; }
    void Advance(double seconds) { utc += seconds; }
    void SetLocalOffset(int64_t seconds) { offset = seconds; }

private:
    double utc;
    int64_t offset;
};

}  // namespace engine
