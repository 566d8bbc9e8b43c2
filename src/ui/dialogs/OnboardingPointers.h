#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Rx.h"

namespace game {

// The onboarding pointers the tutorial steps ask for, each keyed by its step's name and an index.
// The animation manager shows what is published here.
class OnboardingPointers {
public:
    struct Request {
        // Hidden and destroyed rather than shown.
        bool hide = false;
        // "stepName_idx".
        std::string key;
        // The world point pointed at (the pointer sits a little above it).
        float x = 0, y = 0, z = 0;
    };

    static std::string Key(const std::string& stepName, int32_t idx);
    // Shows a pointer at that world position for the step and index; one shown earlier under the same
    // key goes.
    static void Show(float x, float y, float z, const std::string& stepName, int32_t idx);
    // Hides the pointer of that step and index; nothing when there is none.
    static void Hide(const std::string& stepName, int32_t idx);
    // The pointers shown now, by key.
    static std::vector<Request> Shown();
    static engine::rx::Observable<Request> Requests();
};

}  // namespace game
