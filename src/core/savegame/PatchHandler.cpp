/*
 * Upgrades an older savegame tree in place to the layout of version 8. RunPatches enters a chain
 * of steps at the stored version and runs each later step too, so a step can build on the layout
 * its predecessor left. Most steps copy nodes from old key paths to new ones and delete the old
 * branches afterwards; the largest, patch 3, moves "world.1" into the "worlds" layout. The steps
 * share nothing but the store. Pointers into its tree are used before the next write or looked up
 * again after it.
 */
#include "core/savegame/PatchHandler.h"

#include <algorithm>
#include <optional>
#include <unordered_set>
#include <vector>

#include "core/savegame/PersistentSavegame.h"
#include "core/savegame/SavegameNode.h"
#include "core/values/LocalDateTime.h"
#include "core/values/SaturatingMath.h"
#include "engine/Clock.h"
#include "engine/Log.h"

namespace game {
namespace {

using Json = PatchHandler::Json;
using KeyTable = PatchHandler::KeyTable;

// A node is present and not JSON null.
bool HoldsValue(PersistentSavegame& store, const std::string& path) {
    const Json* node = store.Item(path).Find();
    return node && !node->is_null();
}

// The stored node, or JSON null when nothing is stored (setting that stores null, as the patches want).
Json NodeAt(PersistentSavegame& store, const std::string& path) { return store.Item(path).Get(); }

// A supervisor record lies one or two keys below one of the old supervisor lists ("world.1.Farm.Supervisor",
// with or without "general." in front). Any other path, "general" or a whole list among them, would
// copy a tree into itself and double the savegame with every reference.
bool IsSupervisorRecordPath(const std::string& path) {
    // "world.1.Farm.Supervisor.7" has five parts and "general.world.1.Farm.Supervisor.0.3" has
    // seven with the prefix, so both pass; the list itself has one part too few. The size test
    // comes first because the lines below index up to the fourth part after the prefix.
    std::vector<std::string> parts = SavegameNode::SplitKeyPath(path);
    size_t at = !parts.empty() && parts[0] == "general" ? 1 : 0;
    if (parts.size() < at + 5 || parts.size() > at + 6) return false;
    if (parts[at] != "world" || parts[at + 1] != "1" || parts[at + 3] != "Supervisor") return false;
    const std::string& group = parts[at + 2];
    if (group != "Farm" && group != "Pump" && group != "Transport" && group != "Production") return false;
    for (size_t i = at + 4; i < parts.size(); ++i) {
        if (parts[i].empty()) return false;
    }
    return true;
}

// False for a missing node and for a node of another kind. The kind is tested before get_ref,
// which throws on anything but a text.
bool TextIs(PersistentSavegame& store, const std::string& path, const std::string& text) {
    const Json* node = store.Item(path).Find();
    return node && node->is_string() && node->get_ref<const std::string&>() == text;
}

// An old node that is missing or null leaves both paths as they are, so a value already at the new
// path survives. Otherwise the new path is overwritten. The node is copied before the old path is
// deleted.
void MoveKey(PersistentSavegame& store, const std::string& oldKey, const std::string& newKey) {
    if (!HoldsValue(store, oldKey)) return;
    store.SetItem(newKey, NodeAt(store, oldKey));
    store.DeleteValue(oldKey);
}

// The object at the path, created when nothing (or null) is stored there; null when something else
// is stored there or the path is blocked.
Json* ObjectAt(PersistentSavegame& store, const std::string& path) {
    const Json* stored = store.Item(path).Find();
    if (!stored || stored->is_null()) store.SetItem(path, Json::object());
    // Looked up again, because the write above may have created the node and the earlier pointer
    // does not show it.
    return store.Item(path).AsObject();
}

// Turns an id such as "0.3" into "0_3", which is one key in a key path where "0.3" would be two.
std::string Underscored(std::string text) {
    std::replace(text.begin(), text.end(), '.', '_');
    return text;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // An empty search text matches at every position, so the loop below would never end.
    if (from.empty()) return;
    // The search resumes behind the inserted text, so a new name that contains the old one is not
    // replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// Every old name replaced by its new one in every text and key below the node, rows in order.
void RenameInTexts(Json& node, const KeyTable& names) {
    // Each row works on the result of the rows before it, so a new name that contained a later
    // row's old name would be renamed twice. The table used here has no such pair.
    auto renamed = [&](std::string text) {
        for (const auto& [oldName, newName] : names) ReplaceAll(text, oldName, newName);
        return text;
    };
    if (node.is_string()) {
        node = renamed(node.get<std::string>());
    } else if (node.is_array()) {
        for (Json& item : node) RenameInTexts(item, names);
    } else if (node.is_object()) {
        // A key cannot be changed inside an object, so the object is rebuilt entry by entry, which
        // also keeps the order of the entries. Each value is renamed before it is moved across.
        Json object = Json::object();
        for (auto& entry : node.items()) {
            RenameInTexts(entry.value(), names);
            // Two keys that become one: the later value wins, in the earlier place, as a parser does.
            object[renamed(entry.key())] = std::move(entry.value());
        }
        node = std::move(object);
    }
}

}  // namespace

// Acts on versions 1 to 7 only; zero, negative and newer versions leave the tree untouched. The
// tests are cumulative: version 5 runs patches 4, 5 and 6, and version 7 runs patch 6 alone. The
// order must stay as it is, since patch 4, for instance, looks for floors where patch 3 puts them.
void PatchHandler::RunPatches(PersistentSavegame& store, int32_t fromVersion) {
    if (fromVersion <= 0 || fromVersion >= 8) return;
    if (fromVersion == 1) {
        // Without an old property this stores null under the new name.
        store.SetItem("new_property", NodeAt(store, "old_property"));
        store.DeleteValue("old_property");
    }
    if (fromVersion <= 2) Patch1::ExecutePatchOperations(store);
    if (fromVersion <= 3) Patch2::ExecutePatchOperations(store);
    if (fromVersion <= 4) Patch3::ExecutePatchOperations(store);
    if (fromVersion <= 5) Patch4::ExecutePatchOperations(store);
    if (fromVersion <= 6) Patch5::ExecutePatchOperations(store);
    Patch6::ExecutePatchOperations(store);
}

// --- patch 1 ---

const KeyTable& PatchHandler::Patch1::keyMapping_v1() {
    // Used twice: as key paths to move, and as plain text to replace wherever a path is stored as
    // a value. No old name is part of another, so the order of the rows does not matter.
    static const KeyTable table = {
        {"world.1.HireManagerControl.ProductionhireManagerCash.GenericEntityManagerItem", "world.1.Production.Supervisor"},
        {"world.1.HireManagerControl.FarmhireManagerCash.GenericEntityManagerItem", "world.1.Farm.Supervisor"},
        {"world.1.HireManagerControl.PumphireManagerCash.GenericEntityManagerItem", "world.1.Pump.Supervisor"},
        {"world.1.HireManagerControl.TransporthireManagerCash.GenericEntityManagerItem", "world.1.Transport.Supervisor"},
    };
    return table;
}

void PatchHandler::Patch1::ExecutePatchOperations(PersistentSavegame& store) {
    // Must come before the moves. The references still hold the old record paths, and the ids are
    // read through them, so the records have to be at their old places.
    AssignManagerSavegameReferences(store);
    for (const auto& [oldKey, newKey] : keyMapping_v1()) MoveKey(store, oldKey, newKey);
    // Record paths are also stored as texts (supervisor references): every text of the tree, keys
    // included, gets the new names. The old names hold only letters, digits and dots, so this is
    // the same as renaming them in the tree's JSON text, without a round trip through that text
    // that every number would have to survive exactly.
    Json tree = store.Data();
    // Renames in a copy, which replaces the store's tree once it is complete.
    RenameInTexts(tree, keyMapping_v1());
    store.SetData(std::move(tree));
}

// Builds the four supervisor entries of each group from its old control branch. An entry that
// already holds a value is kept, so only the gaps are filled.
void PatchHandler::Patch1::AssignManagerSavegameReferences(PersistentSavegame& store) {
    struct Group {
        const char* name;
        const char* cohortPart;
        bool onePerEntity;  // farms and pumps: one assignment per floor or cave
    };
    static const Group groups[] = {
        {"ProductionManager", "0", false},
        {"TransportManager", "0", false},
        {"FloorManager", "0", true},
        {"CaveManager", "_0", true},
    };
    for (const Group& group : groups) {
        // For caves, n is "world.1.CaveManager._0.SupervisorCohortControl." and o is
        // "world.1.CaveManagerControl.0.": the underscore belongs to the new path only.
        const std::string n = std::string("world.1.") + group.name + "." + group.cohortPart + ".SupervisorCohortControl.";
        const std::string o = std::string("world.1.") + group.name + "Control.0.";
        const std::string references = n + "supervisorSavegameReferences";

        if (!HoldsValue(store, references)) {
            // When the old branch has no references either, this stores null. The available list
            // below then stays empty, and ObjectAt turns the null into an object once an assigned
            // record is noted.
            store.SetItem(references, NodeAt(store, o + "availableManagersSavegameReferences"));
        }
        if (!HoldsValue(store, n + "availableSupervisors")) {
            // The values of the references are record paths, and the list takes the id found below
            // each. It is built before the assigned records are noted in the same references, so
            // those additions do not show up as available.
            Json available = Json::array();
            const Json refs = NodeAt(store, references);
            if (refs.is_object()) {
                for (const auto& entry : refs.items()) {
                    available.push_back(NodeAt(store, SavegameNode::ToText(entry.value()) + ".id"));
                }
            }
            store.SetItem(n + "availableSupervisors", std::move(available));
        }
        if (!HoldsValue(store, n + "assignedSupervisors")) {
            // The empty object has to exist before assign runs, because assign looks it up and
            // does nothing when there is none.
            store.SetItem(n + "assignedSupervisors", Json::object());
            // The id of the record at the path ("" for no record), noted in the references.
            auto idOf = [&](const std::string& recordPath) {
                if (recordPath.empty()) return std::string();
                const std::string id = SavegameNode::ToText(NodeAt(store, recordPath + ".id"));
                if (!id.empty()) {
                    // The references are looked up for each record, since they may still be null
                    // or be something other than an object. In the latter case the note is
                    // dropped, but the id is still returned and assigned.
                    if (Json* refs = ObjectAt(store, references)) (*refs)[id] = recordPath;
                }
                return id;
            };
            auto assign = [&](const std::string& entity, const std::string& id) {
                if (Json* assigned = store.Item(n + "assignedSupervisors").AsObject()) (*assigned)[entity] = id;
            };
            if (!group.onePerEntity) {
                const Json path = NodeAt(store, o + "assignedManagerSavegameReference");
                // A group with a single assignment always gets the entry "0"; with no record path
                // its id is the empty text.
                assign("0", idOf(path.is_string() ? path.get<std::string>() : std::string()));
            } else {
                const Json paths = NodeAt(store, o + "assignedManagersSavegameReferences");
                if (paths.is_object()) {
                    // The old object is keyed by floor or cave, and those keys are kept. Only the
                    // value changes, from a record path to the id of that record.
                    for (const auto& entry : paths.items()) assign(entry.key(), idOf(SavegameNode::ToText(entry.value())));
                }
            }
        }
        if (!HoldsValue(store, n + "totalHiredSupervisors")) {
            store.SetItem(n + "totalHiredSupervisors", NodeAt(store, o + "numberOfhiredManagersWithCash"));
        }
        // Deleted last, because each entry above may still read from this branch. The new entries
        // lie under the group's name without "Control", so they are not affected.
        store.DeleteValue(std::string("world.1.") + group.name + "Control");
    }
}

// --- patch 2 ---

void PatchHandler::Patch2::ExecutePatchOperations(PersistentSavegame& store) {
    // Gives a built floor that has no tree number the number 3. Floors that are missing or in
    // another build mode fail the text test and are not created by the check.
    for (int i = 0; i <= 29; ++i) {
        const std::string floor = "world.1.FloorManager.0.SingleFloor." + std::to_string(i);
        if (TextIs(store, floor + ".buildMode", "BuildupBasic") && !HoldsValue(store, floor + ".treeNumber")) {
            store.SetItem(floor + ".treeNumber", 3);
        }
    }
}

// --- patch 3 ---

const KeyTable& PatchHandler::Patch3::parameterLookupOnboarding() {
    // Copies the whole branch. parameterLookupOther additionally takes single entries out of the
    // same source, which works because the rows copy and do not move.
    static const KeyTable table = {
        {"general.OnBoardingManager.0", "worlds.WORLD_Quenchola.PC_GlimberryQuenchola.OnBoardingManager"},
    };
    return table;
}

const KeyTable& PatchHandler::Patch3::parameterLookupOther() {
    // No row reads a path that another row writes, so their order is free. The sources must still
    // be in place when the rows run, which is why the old branches are deleted only at the end of
    // the patch.
    static const KeyTable table = {
        {"general.OnBoardingManager.0.showSupercash", "worlds.WORLD_Quenchola.WorldOnboarding.showSupercash"},
        {"general.OnBoardingManager.0.showSupercashAddButton", "worlds.WORLD_Quenchola.WorldOnboarding.showSupercashAddButton"},
        {"general.OnBoardingManager.0.showCashAddButton", "worlds.WORLD_Quenchola.WorldOnboarding.showCashAddButton"},
        {"general.OnBoardingManager.0.showIdleCashAddButton", "worlds.WORLD_Quenchola.WorldOnboarding.showIdleCashAddButton"},
        {"general.OnBoardingManager.0.showIdleCash", "worlds.WORLD_Quenchola.WorldOnboarding.showIdleCash"},
        {"world.1.idleEarnings", "worlds.WORLD_Quenchola.PC_GlimberryQuenchola.idleIncome"},
        {"world.1.boostFactor", "worlds.WORLD_Quenchola.PC_GlimberryQuenchola.boostFactor"},
        {"world.1.availableIdleCash", "worlds.WORLD_Quenchola.PC_GlimberryQuenchola.collectableIdleCash"},
        {"world.1.money", "worlds.WORLD_Quenchola.cashCounter"},
        {"general.BoostManager.0.boostListDict",
         "worlds.WORLD_Quenchola.PC_GlimberryQuenchola.boostHandler.BoostHandler.0.boostListDict"},
        {"general.BoostManager.0.activeBoostReferencesSavegame",
         "worlds.WORLD_Quenchola.PC_GlimberryQuenchola.boostHandler.BoostHandler.0.activeBoostReferencesSavegame"},
        {"world.1idleSeconds", "worlds.WORLD_Quenchola.PC_GlimberryQuenchola.adBoostHandleridleSeconds"},
        {"general.OnBoardingManager.0.withShopButton", "general.GlobalOnboarding.withShopButton"},
        {"general.OnBoardingManager.0.withInventoryButton", "general.GlobalOnboarding.withInventoryButton"},
    };
    return table;
}

const KeyTable& PatchHandler::Patch3::parameterLookupTransport() {
    // Built once, on the first call. The row for the whole branch has to stay first: it replaces
    // the target node, so run later it would wipe out the entries already placed under ".model".
    // The copied branch also keeps the old entry names beside the new ones.
    static const KeyTable table = [] {
        const std::string to = std::string(CHAIN_KEY) + ".transportHandler.StandardTransportHandler";
        return KeyTable{
            {"world.1.TransportManager.0", to},
            {"world.1.TransportManager.0.buildMode", to + ".model.buildMode"},
            {"world.1.TransportManager.0.entityLevel", to + ".model.level"},
            {"world.1.TransportManager.0.cabinLoad", to + ".model.cabinLoad"},
        };
    }();
    return table;
}

const KeyTable& PatchHandler::Patch3::parameterLookupProduction() {
    // The whole branch comes first here too. "world.1.water" lies outside that branch but lands in
    // its new model, so it would also be lost if the branch were copied after it.
    static const KeyTable table = [] {
        const std::string to = std::string(CHAIN_KEY) + ".factoryHandler.StandardFactoryHandler";
        return KeyTable{
            {"world.1.ProductionManager.0", to},
            {"world.1.ProductionManager.0.buildMode", to + ".model.buildMode"},
            {"world.1.ProductionManager.0.entityLevel", to + ".model.level"},
            {"world.1.water", to + ".model.lowerInputCounter"},
            {"world.1.ProductionManager.0.fruitCounter", to + ".model.upperInputCounter"},
            {"world.1.ProductionManager.0.quencholaCounter", to + ".model.outputCounter"},
        };
    }();
    return table;
}

const KeyTable& PatchHandler::Patch3::parameterLookupBeach() {
    static const KeyTable table = {
        {"world.1.BeachManager.0.level", "worlds.WORLD_Quenchola.PC_GlimberryQuenchola.beachHandler.BeachManager.0.level"},
    };
    return table;
}

const KeyTable& PatchHandler::Patch3::parameterLookupSupervisorsFixed() {
    // Four groups with four entries each give 16 rows. Caves change from "_0" in the source to "0"
    // in the target.
    static const KeyTable table = [] {
        const std::string c = CHAIN_KEY;
        const std::pair<std::string, std::string> groups[] = {
            {"world.1.ProductionManager.0", c + ".factoryHandler.StandardFactoryHandler"},
            {"world.1.TransportManager.0", c + ".transportHandler.StandardTransportHandler"},
            {"world.1.FloorManager.0", c + ".farmHandler.FloorManager.0"},
            {"world.1.CaveManager._0", c + ".pumpHandler.CaveManager.0"},
        };
        KeyTable rows;
        for (const auto& [from, to] : groups) {
            for (const char* entry :
                 {"totalHiredSupervisors", "supervisorSavegameReferences", "assignedSupervisors", "availableSupervisors"}) {
                rows.emplace_back(from + ".SupervisorCohortControl." + entry, to + ".SupervisorCohortControl." + entry);
            }
        }
        return rows;
    }();
    return table;
}

// Fills the farm and pump tables of this run. The two fixed rows and seven entries for each of 30
// floors make 212 farm rows; two fixed rows and three for each of three caves make 11 pump rows.
// In both tables the whole branch comes first, because its copy replaces the target that the later
// rows write into.
void PatchHandler::Patch3::generateFarmsAndPumpsDictionary(Run& run) {
    const std::string c = CHAIN_KEY;
    const std::string floors = c + ".farmHandler.FloorManager.0";
    run.parameterLookupFarms = {
        {"world.1.FloorManager.0", floors},
        {"world.1.FloorManager.0.numberOfFloors", floors + ".numberOfFloors"},
    };
    // Paths relative to one floor. For floor 4, "entityLevel" ends up at
    // "SingleFloor.4.model.level". The growing time is taken out of its nested object, so the new
    // entry holds the bare value.
    static const std::pair<const char*, const char*> floorEntries[] = {
        {"buildMode", "model.buildMode"},
        {"entityLevel", "model.level"},
        {"fruitStock", "model.stock"},
        {"barrierTime", "model.barrierTime"},
        {"treeNumber", "treeHandler.treeNumber"},
        {"treeState", "treeHandler.treeState"},
        {"growingTime.TimeSpanFromSavegame.longValue", "treeHandler.growingTime"},
    };
    for (int i = 0; i <= 29; ++i) {
        const std::string from = "world.1.FloorManager.0.SingleFloor." + std::to_string(i) + ".";
        const std::string to = floors + ".SingleFloor." + std::to_string(i) + ".";
        for (const auto& [oldName, newName] : floorEntries) run.parameterLookupFarms.emplace_back(from + oldName, to + newName);
    }

    const std::string caves = c + ".pumpHandler.CaveManager.0";
    run.parameterLookupPumps = {
        {"world.1.CaveManager._0", caves},
        {"world.1.CaveManager._0.numberOfCaves", caves + ".numberOfCaves"},
    };
    for (int i = 0; i <= 2; ++i) {
        const std::string from = "world.1.CaveManager._0.SingleCave." + std::to_string(i);
        const std::string to = caves + ".Pump." + std::to_string(i) + ".model";
        // The whole cave node becomes the pump's model with its names unchanged. The next row then
        // adds the level under its new name, so this row has to run before it.
        run.parameterLookupPumps.emplace_back(from, to);
        run.parameterLookupPumps.emplace_back(from + ".entityLevel", to + ".level");
        run.parameterLookupPumps.emplace_back(from + ".barrierTime", to + ".barrierTime");
    }
}

namespace {
const char* const SUPERVISOR_GROUPS[] = {"Farm", "Pump", "Transport", "Production"};
}

// Starts from the fixed supervisor rows and adds one for each distinct record id in the old lists.
// It only collects paths; patchAndDelete does the copying. The id "0.3" among the farms gives a
// row from "general.world.1.Farm.Supervisor.0.3.readyAgain" to the same record's "workingTicker".
void PatchHandler::Patch3::generateManagerTimes(Run& run, PersistentSavegame& store) {
    run.parameterLookupSupervisors = parameterLookupSupervisorsFixed();
    for (const char* group : SUPERVISOR_GROUPS) {
        const std::string s = std::string("general.world.1.") + group + ".Supervisor";
        const Json supervisors = NodeAt(store, s);
        if (!supervisors.is_object()) continue;
        // Records sit two levels down: an id such as "0.3" is a path of two keys. A repeated id
        // would only copy the same time again (and again: one copy per record).
        std::unordered_set<std::string> seen;
        for (const auto& level : supervisors.items()) {
            if (!level.value().is_object()) continue;
            for (const auto& record : level.value().items()) {
                if (!record.value().is_object()) continue;
                // The path is built from the id stored in the record, not from the keys it was
                // found under, so a record without an id gets no row.
                auto id = record.value().find("id");
                if (id == record.value().end()) continue;
                const std::string text = SavegameNode::ToText(*id);
                if (!seen.insert(text).second) continue;
                run.parameterLookupSupervisors.emplace_back(s + "." + text + ".readyAgain", s + "." + text + ".workingTicker");
            }
        }
    }
}

int64_t PatchHandler::Patch3::getIdleSecondsFromJson(PersistentSavegame& store) {
    // Without a close time the game counts from the year 1; the idle timer's own limit applies later.
    const Json closed = store.GetValueOrDefault("general.dateTimeOnClose", Json(0));
    int64_t ticks = SavegameNode::ToLong(closed);
    // Ticks outside the calendar are treated like a missing close time.
    if (!LocalDateTime::IsValidTicks(ticks)) ticks = 0;
    return LocalDateTime::Now().SecondsSince(LocalDateTime{ticks});
}

// Converts a remaining time span into an instant on the device clock, in seconds. With 100 seconds
// remaining and 400 idle the result is now minus 300; with 500 remaining and 200 idle it is now. A
// node without the expected time span gives now as well.
PatchHandler::Json PatchHandler::Patch3::getGameTickerValueBasedOnTimeSpanObject(const Json& timeSpan, int64_t idleSeconds) {
    const int64_t now = DeviceClock().UtcNowSeconds();
    if (!timeSpan.is_object()) return now;
    auto stored = timeSpan.find("TimeSpanFromSavegame");
    if (stored == timeSpan.end()) return now;
    // A time span whose number is missing counts as zero seconds remaining.
    int64_t remaining = 0;
    if (stored->is_object()) {
        if (auto value = stored->find("longValue"); value != stored->end()) remaining = SavegameNode::ToLong(*value);
    }
    // Never later than now: every converted working time has run out.
    return SaturatingAdd(now, std::min<int64_t>(0, SaturatingSub(remaining, idleSeconds)));
}

// Replaces "timeSpan" with "workingTicker" in a single record. Anything that is no object or has
// no time span comes back unchanged, so a record that is already converted is not touched again.
PatchHandler::Json PatchHandler::Patch3::getPatchedManager(Json record, int64_t idleSeconds) {
    if (!record.is_object()) return record;
    auto timeSpan = record.find("timeSpan");
    if (timeSpan == record.end()) return record;
    // Computed before the erase, which invalidates the iterator this reads through.
    Json instant = getGameTickerValueBasedOnTimeSpanObject(*timeSpan, idleSeconds);
    record.erase("timeSpan");
    record["workingTicker"] = std::move(instant);
    return record;
}

PatchHandler::Json PatchHandler::Patch3::patchManagerListBeforeWorldKeyChange(Json list, int64_t idleSeconds) {
    // Each entry is moved out, converted and put back under its own key, so keys and order stay
    // the same.
    for (auto& entry : list.items()) entry.value() = getPatchedManager(std::move(entry.value()), idleSeconds);
    return list;
}

void PatchHandler::Patch3::patchManagersBeforeWorldKeyChange(PersistentSavegame& store, int64_t idleSeconds) {
    for (const char* group : SUPERVISOR_GROUPS) {
        const std::string key = std::string("general.world.1.") + group + ".Supervisor";
        const Json* stored = store.Item(key).Find();
        // Something other than an object is left as it is.
        if (stored && !stored->is_null() && !stored->is_object()) continue;
        // The list is copied out of the tree before the write below replaces the node the pointer
        // refers to. A missing or null list becomes an empty object.
        Json list = stored && stored->is_object() ? *stored : Json::object();
        store.SetItem(key, patchManagerListBeforeWorldKeyChange(std::move(list), idleSeconds));
    }
}

// Copies and leaves the source in place, because later rows may read entries from inside a branch
// that was already copied whole. A missing or null source leaves the target as it is.
void PatchHandler::Patch3::patchSingleParameter(const std::string& oldKey, const std::string& newKey,
                                                PersistentSavegame& store) {
    if (HoldsValue(store, oldKey)) store.SetItem(newKey, NodeAt(store, oldKey));
}

void PatchHandler::Patch3::patchIdleTickerAfterWorldKeyChange(PersistentSavegame& store, int64_t idleSeconds) {
    // Places the ticker where the clock stood at closing: at clock second 1,000,000 with 3,600
    // idle seconds it becomes 996,400.
    store.SetItem(std::string(CHAIN_KEY) + ".idleTicker", SaturatingSub(DeviceClock().UtcNowSeconds(), idleSeconds));
}

void PatchHandler::Patch3::patchAndDelete(Run& run, PersistentSavegame& store) {
    // Taken once, so the converted supervisors and the idle ticker count from the same idle time.
    const int64_t idleSeconds = getIdleSecondsFromJson(store);
    // Runs before the tables, so where a row copies "readyAgain" to "workingTicker", that value is
    // the one that stays.
    patchManagersBeforeWorldKeyChange(store, idleSeconds);
    // The supervisor rows follow the farm, pump, transport and production tables, whose first rows
    // replace the whole branches those supervisor rows write into.
    const KeyTable* tables[] = {&parameterLookupOnboarding(), &parameterLookupOther(), &run.parameterLookupFarms,
                                  &run.parameterLookupPumps, &parameterLookupTransport(), &parameterLookupProduction(),
                                  &run.parameterLookupSupervisors, &parameterLookupBeach()};
    for (const KeyTable* table : tables) {
        for (const auto& [oldKey, newKey] : *table) patchSingleParameter(oldKey, newKey, store);
    }
    patchIdleTickerAfterWorldKeyChange(store, idleSeconds);
}

// Works in three stages: collect the path tables and copy along them, rebuild the supervisor
// entries with their new ids, then delete the old branches. Paths to delete are gathered along the
// way and removed in the last loop, because the earlier stages still read from them.
void PatchHandler::Patch3::ExecutePatchOperations(PersistentSavegame& store) {
    if (ENABLE_DEBUG_LOGS) engine::Log::Info("Executing Patch 3...");
    Run run;
    generateFarmsAndPumpsDictionary(run);
    generateManagerTimes(run, store);
    patchAndDelete(run, store);

    std::vector<std::string> deletions = {"general.debugInfo"};
    if (const Json* general = store.Item("general").Find(); general && general->is_object()) {
        for (const auto& entry : general->items()) {
            // Only noted here, since deleting an entry while looping over its object would
            // invalidate the loop.
            if (entry.key().starts_with("cumulatedTime_")) deletions.push_back("general." + entry.key());
        }
    }
    deletions.push_back("general.OnBoardingManager");
    deletions.push_back("general.new_property");

    // Supervisor ids lose their dots: records move under "general.supervisors" by their new ids.
    std::unordered_set<std::string> copiedRecords;
    for (const char* part : {"farmHandler.FloorManager.0", "pumpHandler.CaveManager.0",
                             "factoryHandler.StandardFactoryHandler", "transportHandler.StandardTransportHandler"}) {
        const std::string b = std::string(CHAIN_KEY) + "." + part + ".SupervisorCohortControl";

        // Each of the three entries is rebuilt and stored even when the old one is missing or of
        // the wrong kind, so afterwards it is an empty object or array at the least.
        Json assigned = Json::object();
        if (const Json old = NodeAt(store, b + ".assignedSupervisors"); old.is_object()) {
            for (const auto& entry : old.items()) assigned[entry.key()] = Underscored(SavegameNode::ToText(entry.value()));
        }
        store.SetItem(b + ".assignedSupervisors", std::move(assigned));

        Json available = Json::array();
        if (const Json old = NodeAt(store, b + ".availableSupervisors"); old.is_array()) {
            for (const Json& id : old) available.push_back(Underscored(SavegameNode::ToText(id)));
        }
        store.SetItem(b + ".availableSupervisors", std::move(available));

        Json references = Json::object();
        if (const Json old = NodeAt(store, b + ".supervisorSavegameReferences"); old.is_object()) {
            for (const auto& entry : old.items()) {
                const std::string id = Underscored(entry.key());
                const std::string recordPath = SavegameNode::ToText(entry.value());
                // Each record is copied once at most, so the patch costs no more than the file.
                if (!IsSupervisorRecordPath(recordPath) || !copiedRecords.insert(recordPath).second) {
                    engine::Log::Warning("[PatchHandler] Skipping the supervisor reference '" + entry.key() + "' to '" +
                                         recordPath + "': it names no record of the supervisor lists, or one already moved.");
                    continue;
                }
                // A farm reference "0.3" to "general.world.1.Farm.Supervisor.0.3" becomes "0_3",
                // pointing to "general.supervisors.0_3".
                const std::string target = "general.supervisors." + id;
                store.SetItem(target, NodeAt(store, recordPath));
                // The copied record still carries its dotted id. It has to match the key it now
                // lies under and the ids in the assigned and available entries.
                store.SetItem(target + ".id", id);
                references[id] = target;
                deletions.push_back(recordPath);
            }
        }
        store.SetItem(b + ".supervisorSavegameReferences", std::move(references));
    }

    deletions.push_back("world");
    // Everything needed has been copied by now. "world" and "general.OnBoardingManager" hold the
    // sources of many table rows, so deleting them any earlier would lose those values.
    for (const std::string& key : deletions) store.DeleteValue(key);
    if (ENABLE_DEBUG_LOGS) engine::Log::Info("Patch 3 complete");
}

// --- patch 4 ---

void PatchHandler::Patch4::fixEntity(PersistentSavegame& store, const std::string& floorListKey, int32_t floorNumber) {
    // Opens the floor right above a built one. A floor missing from the list is left alone, so
    // nothing is created for it.
    const Json* floors = store.Item(floorListKey).Find();
    if (!floors || !floors->is_object() || !floors->contains(std::to_string(floorNumber))) return;
    // Floors keep their build mode in their model, where the move to the worlds layout put it.
    const std::string floor = floorListKey + "." + std::to_string(floorNumber) + ".model.buildMode";
    const std::string below = floorListKey + "." + std::to_string(floorNumber - 1) + ".model.buildMode";
    // With floors 0 to 2 built and 3 and 4 still landscape, floor 3 becomes "ReadyToBuild". Floor
    // 4 stays as it is, because the floor below it is then not "BuildupBasic".
    if (TextIs(store, floor, "OnlyLandscape") && TextIs(store, below, "BuildupBasic")) {
        store.SetItem(floor, "ReadyToBuild");
    }
}

void PatchHandler::Patch4::ExecutePatchOperations(PersistentSavegame& store) {
    // The chain paths are collected first, so that no write happens while the worlds are being
    // looped over.
    std::vector<std::string> chains;
    if (const Json* worlds = store.Item("worlds").Find(); worlds && worlds->is_object()) {
        for (const auto& world : worlds->items()) {
            if (!world.value().is_object()) continue;
            for (const auto& chain : world.value().items()) {
                if (chain.key().starts_with("PC_")) chains.push_back("worlds." + world.key() + "." + chain.key());
            }
        }
    }
    for (const std::string& chain : chains) {
        // Starts at 1 because floor 0 has no floor below it to compare with.
        for (int32_t n = 1; n <= 29; ++n) fixEntity(store, chain + ".farmHandler.FloorManager.0.SingleFloor", n);
    }
}

// --- patch 5 ---

void PatchHandler::Patch5::ExecutePatchOperations(PersistentSavegame& store) {
    // Moves the whole branch, replacing anything already stored at the new path. The remembered
    // theme holds the same name without the "PC_" prefix, so it is renamed separately, and only
    // when it is this one.
    MoveKey(store, "worlds.WORLD_Quenchola.PC_QuestionMarkQuenchola", "worlds.WORLD_Quenchola.PC_DragonfruitQuenchola");
    if (TextIs(store, "worlds.lastPcTheme", "QuestionMarkQuenchola")) store.SetItem("worlds.lastPcTheme", "DragonfruitQuenchola");
}

// --- patch 6 ---

void PatchHandler::Patch6::ExecutePatchOperations(PersistentSavegame& store) {
    const std::string raspberry = "worlds.WORLD_Quenchola.PC_RaspberryQuenchola.buildMode";
    // This build mode decides whether the patch applies at all. The last line changes it, so
    // running the patch a second time has no effect.
    if (!TextIs(store, raspberry, "OnlyLandscape")) return;
    // Overwrites the cherry chain's build mode whatever it was, and stores one when there was
    // none.
    store.SetItem("worlds.WORLD_Quenchola.PC_CherryQuenchola.buildMode", "OnlyLandscape");
    store.SetItem(raspberry, "ReadyToBuy");
}

}  // namespace game
