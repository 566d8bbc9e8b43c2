#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

class PersistentSavegame;

// The patches that bring a savegame tree of an older layout to the current one, each rewriting keys
// and values of the store's tree in place. The store's load runs them, in ascending order, from the
// tree's stored version (see PersistentSavegame::patchSavegame).
class PatchHandler {
public:
    using Json = nlohmann::ordered_json;
    using KeyTable = std::vector<std::pair<std::string, std::string>>;

    // Runs the patches due for a tree of that version (1 to 7; later versions need none).
    static void RunPatches(PersistentSavegame& store, int32_t fromVersion);

    // Supervisor hiring entries become cohort entries; supervisor record paths get their new names.
    class Patch1 {
    public:
        static const KeyTable& keyMapping_v1();
        static void ExecutePatchOperations(PersistentSavegame& store);
        static void AssignManagerSavegameReferences(PersistentSavegame& store);
    };

    // Built floors of the first layout get their three trees.
    class Patch2 {
    public:
        static void ExecutePatchOperations(PersistentSavegame& store);
    };

    // The single-world layout ("world.1") moves to the worlds layout.
    class Patch3 {
    public:
        static constexpr const char* CHAIN_KEY = "worlds.WORLD_Quenchola.PC_GlimberryQuenchola";
        static constexpr bool ENABLE_DEBUG_LOGS = false;

        static const KeyTable& parameterLookupOnboarding();
        static const KeyTable& parameterLookupOther();
        static const KeyTable& parameterLookupTransport();
        static const KeyTable& parameterLookupProduction();
        static const KeyTable& parameterLookupBeach();
        static const KeyTable& parameterLookupSupervisorsFixed();

        static void ExecutePatchOperations(PersistentSavegame& store);

        // The tables of one run: floors and caves, and the supervisor rows with the working times.
        struct Run {
            KeyTable parameterLookupFarms;
            KeyTable parameterLookupPumps;
            KeyTable parameterLookupSupervisors;
        };
        static void generateFarmsAndPumpsDictionary(Run& run);
        static void generateManagerTimes(Run& run, PersistentSavegame& store);
        static void patchAndDelete(Run& run, PersistentSavegame& store);
        static int64_t getIdleSecondsFromJson(PersistentSavegame& store);
        static void patchManagersBeforeWorldKeyChange(PersistentSavegame& store, int64_t idleSeconds);
        static Json patchManagerListBeforeWorldKeyChange(Json list, int64_t idleSeconds);
        static Json getPatchedManager(Json record, int64_t idleSeconds);
        static Json getGameTickerValueBasedOnTimeSpanObject(const Json& timeSpan, int64_t idleSeconds);
        static void patchSingleParameter(const std::string& oldKey, const std::string& newKey, PersistentSavegame& store);
        static void patchIdleTickerAfterWorldKeyChange(PersistentSavegame& store, int64_t idleSeconds);
    };

    // Farm floors left showing only their landscape behind a built floor become ready to build.
    class Patch4 {
    public:
        static void ExecutePatchOperations(PersistentSavegame& store);
        static void fixEntity(PersistentSavegame& store, const std::string& floorListKey, int32_t floorNumber);
    };

    // The question-mark chain becomes the dragonfruit chain.
    class Patch5 {
    public:
        static void ExecutePatchOperations(PersistentSavegame& store);
    };

    // With raspberry not bought, cherry is not available either.
    class Patch6 {
    public:
        static void ExecutePatchOperations(PersistentSavegame& store);
    };
};

}  // namespace game
