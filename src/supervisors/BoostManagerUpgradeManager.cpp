/*
 * Works out a supervisor's rank, boost strength and durations from the level, the hire and sales
 * prices, and the random make-up of a new candidate. Values by level go through a bracket or a
 * clamp, so a level out of range still gets an answer. Prices start from the number of cash hires
 * so far, and the sales price is a share of the current hire price. Random picks walk tables of
 * running totals that are built once, on first use. Draw methods with an engine::Random parameter
 * do the work; their overloads without one pass in the current generator.
 */
#include "supervisors/BoostManagerUpgradeManager.h"

#include <algorithm>
#include <cmath>

#include "core/values/ObservableType.h"
#include "engine/Random.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "supervisors/SupervisorCohortControl.h"

namespace game {
namespace {

using ApplicationField = SupervisorModel::ApplicationField;
using BoostFunction = SupervisorModel::BoostFunction;

// Index of the rank bracket: tested against the last three promotion levels.
size_t Bracket(int32_t level) {
    // The first promotion level is not read: everything below the second, negative levels
    // included, is bracket 0. The result is 0 to 3 and serves both as a rank and as an index into
    // the duration tables, so these have to keep an entry for each bracket.
    const auto& p = BoostManagerUpgradeManager::promotionLevels;
    if (level < p[1]) return 0;
    if (level < p[2]) return 1;
    if (level < p[3]) return 2;
    return 3;
}

// Each further hire multiplies the price by 100: Growth(1) is 3,000,000 and Growth(2) is
// 300,000,000.
GigaNumber Growth(int32_t exponent) {
    return GigaNumber(30000.0 * std::pow(100.0, static_cast<double>(exponent)));
}

}  // namespace

// --- by level ---

SupervisorModel::SupervisorRank BoostManagerUpgradeManager::GetSupervisorRankByLevel(int32_t level) {
    // The cast relies on the ranks being numbered from 0 in the order of the brackets.
    return static_cast<SupervisorRank>(Bracket(level));
}

std::string BoostManagerUpgradeManager::GetManagementPosition(int32_t level) {
    // at() throws for a rank that has no entry, so a new rank needs its title in the lookup as
    // well.
    return SupervisorModel::rankLookup().at(GetSupervisorRankByLevel(level));
}

float BoostManagerUpgradeManager::GetCurrentBoostValue(int32_t level, BoostValueType boostValueType) {
    // Levels below 0 would give factors of 0 or less (a division by zero in the step times) and
    // discounts below 0; above 20 every level is the top one anyway.
    const int32_t clamped = std::clamp(level, 0, maxLevel);
    switch (boostValueType) {
        case BoostValueType::Performance:
            // Below the top the factor grows by 0.5 a level: level 0 gives 1, which changes
            // nothing, and level 4 gives 3. The top level does not follow this line but takes the
            // fixed maximum.
            if (clamped >= maxLevel) return SupervisorModel::MAX_BOOST_LEVEL;
            return 1.0f + 0.5f * static_cast<float>(clamped);
        case BoostValueType::Money: {
            // Returned directly, so that rounding in the steps below cannot make the top level
            // miss the maximum.
            if (clamped >= maxLevel) return ClampDiscount(maxBoostValue);
            // The range between the two discounts is split evenly over the levels. Level 1 gets
            // exactly minBoostValue; level 0 comes out one step lower, and ClampDiscount keeps it
            // from going below 0.
            const float step = (maxBoostValue - minBoostValue) / static_cast<float>(maxLevel - minLevel);
            return ClampDiscount(minBoostValue + step * static_cast<float>(clamped - 1));
        }
    }
    // Reached only with a value outside the enum; as a factor, 1 has no effect.
    return 1.0f;
}

float BoostManagerUpgradeManager::ClampDiscount(float discount) {
    // Written as a negated test because every comparison with NaN is false. A plain discount <= 0
    // would let NaN through, and std::min would then return it.
    if (!(discount > 0.0f)) return 0.0f;  // also NaN
    return std::min(discount, maxBoostValue);
}

int64_t BoostManagerUpgradeManager::GetCurrentBoostDuration(int32_t level) {
    // Needs no clamp, unlike the boost value, since Bracket places any level in one of its four
    // brackets.
    return boostDurations[Bracket(level)];
}

int64_t BoostManagerUpgradeManager::GetCurrentCooldownDuration(int32_t level) {
    return cooldownDurations[Bracket(level)];
}

// --- prices ---

GigaNumber BoostManagerUpgradeManager::CashHirePrice(ApplicationField applicationField,
                                                     int32_t numberOfCashHires) {
    // A negative count is priced like no hires at all, which also keeps the index into the tables
    // from going below 0.
    const int32_t n = std::max(0, numberOfCashHires);
    switch (applicationField) {
        case ApplicationField::Farm: {
            // The first seven hires have listed prices: 0 earlier hires cost 150 and 6 cost
            // 50,000. With 7 the growth takes over at Growth(1), 3,000,000. The 6 below is the
            // last index of this table in both places, so a longer or shorter table means changing
            // both.
            static constexpr double rows[] = {150, 400, 1000, 3000, 7500, 30000, 50000};
            return n <= 6 ? GigaNumber(rows[n]) : Growth(n - 6);
        }
        case ApplicationField::Pump: {
            // The same scheme with a shorter table: 2 earlier hires cost 30,000 and 3 already cost
            // Growth(1), 3,000,000.
            static constexpr double rows[] = {150, 3000, 30000};
            return n <= 2 ? GigaNumber(rows[n]) : Growth(n - 2);
        }
        case ApplicationField::Transport:
        case ApplicationField::Production: {
            // Here 3 earlier hires cost 30,000, 4 cost 3,000,000 and 5 cost Growth(2),
            // 300,000,000.
            static constexpr double rows[] = {300, 1000, 3000, 30000};
            return n <= 3 ? GigaNumber(rows[n]) : Growth(n - 3);
        }
    }
    return GigaNumber();
}

GigaNumber BoostManagerUpgradeManager::SalesPrice(int32_t managerLevel, int32_t numberOfBoostFunctions,
                                                  const GigaNumber& cashHirePrice) {
    // 64 bits: a damaged record's level cannot overflow the product.
    const int64_t product = static_cast<int64_t>(managerLevel) * static_cast<int64_t>(numberOfBoostFunctions);
    // In effect the hire price times level times number of functions, divided by 1000. For level 6
    // with 2 functions and a hire price of 30,000 that is 300 times 1.2, so 360.
    GigaNumber price = cashHirePrice;
    price /= GigaNumber(100.0);
    price *= GigaNumber(static_cast<double>(product) / 10.0);
    return price;
}

std::optional<int32_t> BoostManagerUpgradeManager::CashHiresOf(const PcId& pcId,
                                                               ApplicationField applicationField) const {
    // A counter that has been set takes precedence, and the cohort is then not asked at all.
    if (cashHireCounter) return cashHireCounter(pcId, applicationField);
    const SupervisorCohortControl* cohort = SupervisorCohortControl::Of(pcId, applicationField);
    // No cohort is kept apart from a cohort with 0 hires: the latter has a first price, such as
    // 150 on a farm, while the former has none.
    if (!cohort) return std::nullopt;
    return cohort->GetNumberOfTotalHiredSupervisorsWithCash();
}

GigaNumber BoostManagerUpgradeManager::GetManagerPurchasePrice(const PcId& pcId,
                                                               ApplicationField applicationField) const {
    const std::optional<int32_t> hires = CashHiresOf(pcId, applicationField);
    // Without a count the result is a default GigaNumber and not the first price of the table.
    return hires ? CashHirePrice(applicationField, *hires) : GigaNumber();
}

std::unique_ptr<LongNumber> BoostManagerUpgradeManager::GetManagerSupercashPurchsePrice() {
    // Every call makes a new number that belongs to the caller.
    return std::make_unique<LongNumber>(SUPERCASH_HIRE_PRICE);
}

GigaNumber BoostManagerUpgradeManager::GetManagerSalesPrice(int32_t managerLevel,
                                                            int32_t numberOfBoostFunctions, const PcId& pcId,
                                                            ApplicationField applicationField) const {
    // The count is taken at the moment of the sale. The amount therefore follows what the next
    // cash hire would cost now, not what was once paid for this supervisor, and rises as more are
    // hired.
    const std::optional<int32_t> hires = CashHiresOf(pcId, applicationField);
    if (!hires) return GigaNumber();
    return SalesPrice(managerLevel, numberOfBoostFunctions, CashHirePrice(applicationField, *hires));
}

// --- candidate draws ---

BoostManagerUpgradeManager::Distribution BoostManagerUpgradeManager::InitializeDistributionFunctions(
    const std::vector<std::pair<int32_t, double>>& weights) {
    Distribution table;
    double sum = 0.0;
    for (size_t i = 0; i < weights.size(); ++i) {
        // The entries store running totals and not the single weights, because DrawFrom looks for
        // the first total above its random number. The order of the weights therefore has to be
        // kept.
        sum += weights[i].second;
        RandomVariable<int32_t> entry;
        entry.SetVariable(weights[i].first);
        // The last entry takes whatever the weights leave, so every draw finds an entry.
        entry.SetProbability(i + 1 == weights.size() ? 1.0 : sum);
        table.push_back(entry);
    }
    return table;
}

int32_t BoostManagerUpgradeManager::DrawFrom(const Distribution& distribution, engine::Random& random) {
    const double u = random.NextDouble();
    for (const RandomVariable<int32_t>& entry : distribution) {
        // Strictly greater, so that leading entries with weight 0, whose total is 0, are not
        // picked even by a draw of exactly 0.
        if (entry.Probability() > u) return entry.Variable();
    }
    // Reached only with an empty table, which gives 0, or with a draw that is not below the last
    // total of 1.
    return distribution.empty() ? 0 : distribution.back().Variable();
}

const BoostManagerUpgradeManager::Distribution&
BoostManagerUpgradeManager::distributionFunctionManagerCashLevels() {
    // Built at the first call and shared from then on. The weights add up to 1 at level 16, so
    // apart from rounding the levels above it are not drawn. A draw of 0.5 passes the total of
    // 0.491 at level 4 and gives level 5, whose total is 0.586.
    static const Distribution table = InitializeDistributionFunctions({
        {1, 0.047},  {2, 0.14},   {3, 0.15},   {4, 0.154},  {5, 0.095},  {6, 0.082},  {7, 0.07},
        {8, 0.057},  {9, 0.045},  {10, 0.037}, {11, 0.031}, {12, 0.026}, {13, 0.023}, {14, 0.02},
        {15, 0.014}, {16, 0.009}, {17, 0.0},   {18, 0.0},   {19, 0.0},   {20, 0.0},
    });
    return table;
}

const BoostManagerUpgradeManager::Distribution&
BoostManagerUpgradeManager::distributionFunctionManagerSupercashLevels() {
    // Levels 1 to 5 have a total of 0 and are never drawn. The same draw of 0.5 that gives level 5
    // for cash gives level 10 here, as the totals are 0.38 at level 9 and 0.56 at level 10.
    static const Distribution table = InitializeDistributionFunctions({
        {1, 0.0},    {2, 0.0},    {3, 0.0},    {4, 0.0},    {5, 0.0},    {6, 0.05},   {7, 0.09},
        {8, 0.11},   {9, 0.13},   {10, 0.18},  {11, 0.182}, {12, 0.046}, {13, 0.053}, {14, 0.05},
        {15, 0.034}, {16, 0.029}, {17, 0.026}, {18, 0.014}, {19, 0.003}, {20, 0.003},
    });
    return table;
}

const BoostManagerUpgradeManager::Distribution&
BoostManagerUpgradeManager::distributionNumberOfBoostFunctions() {
    // The totals are 0.665, 0.915, 0.965, 0.97 and, for the last entry, 1. A draw of 0.93
    // therefore gives 3 functions, and the 5 takes the 0.03 that the weights leave over.
    static const Distribution table =
        InitializeDistributionFunctions({{1, 0.665}, {2, 0.25}, {3, 0.05}, {4, 0.005}, {5, 0.0}});
    return table;
}

SupervisorModel::Gender BoostManagerUpgradeManager::GetGender(bool femaleManagersEnabled,
                                                              engine::Random& random) {
    // With the switch off no random number is used up, so a seeded generator continues differently
    // from here than with it on. With it on the two outcomes, 0 and 1, are equally likely.
    return femaleManagersEnabled && random.Range(0, 2) == 0 ? Gender::Female : Gender::Male;
}

SupervisorModel::Gender BoostManagerUpgradeManager::GetGender() {
    // The switch is read at each call, so a change of the setting applies from the next candidate
    // on.
    return GetGender(FeatureToggles::Instance().ENABLE_FEMALE_MANAGERS, engine::Random::Current());
}

std::string BoostManagerUpgradeManager::GetManagerName(Gender gender, engine::Random& random) {
    const std::vector<std::string>& names = gender == Gender::Female ? femaleNames() : maleNames();
    // The upper bound is not part of the range, so the index stays inside the list. Each entry has
    // the same chance, and the list must not be empty.
    return names[static_cast<size_t>(random.Range(0, static_cast<int32_t>(names.size())))];
}

std::string BoostManagerUpgradeManager::GetManagerName(Gender gender) {
    return GetManagerName(gender, engine::Random::Current());
}

int32_t BoostManagerUpgradeManager::PickManagerLevel(HireMode hireMode, engine::Random& random) {
    switch (hireMode) {
        case HireMode::WithCash:
            return DrawFrom(distributionFunctionManagerCashLevels(), random);
        case HireMode::WithSupercash:
            return DrawFrom(distributionFunctionManagerSupercashLevels(), random);
        // Other modes, the daily reward among them, get level 1 without a draw.
        default:
            return 1;
    }
}

int32_t BoostManagerUpgradeManager::PickManagerLevel(HireMode hireMode) {
    return PickManagerLevel(hireMode, engine::Random::Current());
}

int32_t BoostManagerUpgradeManager::PickNumberOfBoostFunctions(engine::Random& random) {
    return DrawFrom(distributionNumberOfBoostFunctions(), random);
}

int32_t BoostManagerUpgradeManager::PickNumberOfBoostFunctions() {
    return PickNumberOfBoostFunctions(engine::Random::Current());
}

SupervisorModel::FunctionSet BoostManagerUpgradeManager::GetInitialBoostFunctionSet(
    HireMode hireMode, ApplicationField applicationField, int32_t level, engine::Random& random) {
    // Cash hires from level 6, supercash hires from level 11 and daily rewards get exactly one
    // function. In these cases no number of functions is drawn; below those levels the table
    // decides.
    const bool single = (hireMode == HireMode::WithCash && level > 5) ||
                        (hireMode == HireMode::WithSupercash && level > 10) ||
                        hireMode == HireMode::WithDailyReward;
    const int32_t count = single ? 1 : PickNumberOfBoostFunctions(random);

    FunctionSet all = SupervisorModel::GetAllBoostFunctions(applicationField);
    // The money discount is only ever given alone: it can be drawn as a single function but leaves
    // the pool as soon as there are two or more.
    if (count > 1) all.erase(BoostFunction::MoneyDiscount);
    const std::vector<BoostFunction> pool(all.begin(), all.end());
    // The loop below ends only when it has found this many different functions, so the target must
    // not exceed the pool: a count of 5 with 3 functions left becomes 3. The lower bound of 0
    // keeps a negative count from turning into a huge unsigned one.
    const size_t target = std::min(static_cast<size_t>(std::max(count, 0)), pool.size());

    // Indices drawn again until they are new; the pool never holds more than four functions.
    FunctionSet result;
    std::vector<bool> drawn(pool.size(), false);
    while (result.size() < target) {
        const auto index = static_cast<size_t>(random.Range(0, static_cast<int32_t>(pool.size())));
        // An index that was drawn before costs a random number but adds nothing, so the number of
        // draws varies from call to call.
        if (drawn[index]) continue;
        drawn[index] = true;
        result.insert(pool[index]);
    }
    return result;
}

SupervisorModel::FunctionSet BoostManagerUpgradeManager::GetInitialBoostFunctionSet(
    HireMode hireMode, ApplicationField applicationField, int32_t level) {
    return GetInitialBoostFunctionSet(hireMode, applicationField, level, engine::Random::Current());
}

std::pair<SupervisorModel::FunctionSet, int32_t> BoostManagerUpgradeManager::FirstCashCandidate(
    ApplicationField applicationField) {
    // Fixed answers without any draw. They keep to the rule of GetInitialBoostFunctionSet: the
    // pump's money discount stands alone, and the pair for production does without it.
    switch (applicationField) {
        case ApplicationField::Farm:
            return {{BoostFunction::HarvestSpeed}, 6};
        case ApplicationField::Pump:
            return {{BoostFunction::MoneyDiscount}, 4};
        case ApplicationField::Transport:
            return {{BoostFunction::TransportSpeed}, 5};
        case ApplicationField::Production:
            return {{BoostFunction::MixingTime, BoostFunction::BatchSize}, 3};
    }
    // Only for a value outside the enum: no functions at all.
    return {{}, 1};
}

// Common English first names, written for this game.
const std::vector<std::string>& BoostManagerUpgradeManager::maleNames() {
    // Built once and returned by reference, so the list can be read for the rest of the program
    // without copying it. A name entered a second time would come up twice as often.
    static const std::vector<std::string> names = {
        "James",     "John",    "Robert",      "Michael",   "William",  "David",    "Richard",  "Joseph",
        "Thomas",    "Charles", "Christopher", "Daniel",    "Matthew",  "Anthony",  "Mark",     "Donald",
        "Steven",    "Paul",    "Andrew",      "Joshua",    "Kenneth",  "Kevin",    "Brian",    "George",
        "Timothy",   "Ronald",  "Edward",      "Jason",     "Jeffrey",  "Ryan",     "Jacob",    "Gary",
        "Nicholas",  "Eric",    "Jonathan",    "Stephen",   "Larry",    "Justin",   "Scott",    "Brandon",
        "Benjamin",  "Samuel",  "Gregory",     "Alexander", "Frank",    "Patrick",  "Raymond",  "Jack",
        "Dennis",    "Jerry",   "Tyler",       "Aaron",     "Jose",     "Adam",     "Nathan",   "Henry",
        "Douglas",   "Zachary", "Peter",       "Kyle",      "Ethan",    "Walter",   "Noah",     "Jeremy",
        "Christian", "Keith",   "Roger",       "Terry",     "Gerald",   "Harold",   "Sean",     "Austin",
        "Carl",      "Arthur",  "Lawrence",    "Dylan",     "Jesse",    "Jordan",   "Bryan",    "Billy",
        "Joe",       "Bruce",   "Gabriel",     "Logan",     "Albert",   "Willie",   "Alan",     "Juan",
        "Wayne",     "Elijah",  "Randy",       "Roy",       "Vincent",  "Ralph",    "Eugene",   "Russell",
        "Bobby",     "Mason",   "Philip",      "Louis",     "Harry",    "Howard",   "Fred",     "Martin",
        "Oliver",    "Leonard", "Liam",        "Lucas",     "Owen",     "Caleb",    "Isaac",    "Luke",
        "Hunter",    "Connor",  "Evan",        "Ian",       "Adrian",   "Aidan",    "Colin",    "Miles",
        "Wesley",    "Victor",  "Marcus",      "Dean",      "Neil",     "Simon",    "Graham",   "Oscar",
        "Leo",       "Max",     "Toby",        "Hugo",      "Felix",    "Theodore", "Julian",   "Sebastian",
        "Dominic",   "Jake",    "Joel",        "Tristan",   "Spencer",  "Grant",    "Trevor",   "Shane",
        "Derek",     "Craig",   "Curtis",      "Travis",    "Chad",     "Clarence", "Glenn",    "Stanley",
        "Leroy",     "Francis", "Earl",        "Herbert",   "Bernard",  "Cecil",    "Clifford", "Calvin",
        "Lloyd",     "Leon",    "Edwin",       "Marvin",    "Norman",   "Harvey",   "Gordon",   "Dale",
        "Allen",     "Barry",   "Lee",         "Ross",      "Reginald", "Alfred",   "Lewis",    "Stuart",
        "Rodney",    "Ben",     "Chris",       "Tom",       "Tony",     "Sam",      "Dan",      "Ray",
        "Nick",      "Ted",     "Jim",         "Bill",      "Andy",     "Phil",     "Jeff",     "Roland",
        "Morris",    "Seth",    "Troy",        "Wallace",   "Milton",
    };
    return names;
}

// "Carol", "Elizabeth" and "Mia" stand in the list twice, so they come up twice as often.
const std::vector<std::string>& BoostManagerUpgradeManager::femaleNames() {
    // GetManagerName reads the size at each draw, so names can be added or removed here without a
    // change there, as long as one remains.
    static const std::vector<std::string> names = {
        "Mary",      "Patricia", "Jennifer",  "Linda",     "Elizabeth",  "Barbara",   "Susan",
        "Jessica",   "Sarah",    "Karen",     "Lisa",      "Nancy",      "Betty",     "Margaret",
        "Sandra",    "Ashley",   "Kimberly",  "Emily",     "Donna",      "Michelle",  "Carol",
        "Amanda",    "Dorothy",  "Melissa",   "Deborah",   "Stephanie",  "Rebecca",   "Sharon",
        "Laura",     "Cynthia",  "Kathleen",  "Amy",       "Angela",     "Shirley",   "Anna",
        "Brenda",    "Pamela",   "Emma",      "Nicole",    "Helen",      "Samantha",  "Katherine",
        "Christine", "Debra",    "Rachel",    "Carolyn",   "Janet",      "Catherine", "Maria",
        "Heather",   "Diane",    "Ruth",      "Julie",     "Olivia",     "Joyce",     "Virginia",
        "Victoria",  "Kelly",    "Lauren",    "Christina", "Joan",       "Evelyn",    "Judith",
        "Megan",     "Andrea",   "Cheryl",    "Hannah",    "Jacqueline", "Martha",    "Gloria",
        "Teresa",    "Ann",      "Sara",      "Madison",   "Frances",    "Kathryn",   "Janice",
        "Jean",      "Abigail",  "Alice",     "Judy",      "Sophia",     "Grace",     "Denise",
        "Amber",     "Doris",    "Marilyn",   "Danielle",  "Beverly",    "Isabella",  "Theresa",
        "Diana",     "Natalie",  "Brittany",  "Charlotte", "Marie",      "Kayla",     "Alexis",
        "Lori",      "Mia",      "Ava",       "Chloe",     "Lily",       "Ella",      "Zoe",
        "Ruby",      "Holly",    "Lucy",      "Sophie",    "Jane",       "Rose",      "Claire",
        "Ellie",     "Molly",    "Harriet",   "Florence",  "Alison",     "Fiona",     "Caroline",
        "Gemma",     "Joanne",   "Louise",    "Paula",     "Wendy",      "Tracy",     "Vanessa",
        "Yvonne",    "Beatrice", "Clara",     "Edith",     "Eleanor",    "Eva",       "Hazel",
        "Iris",      "Irene",    "Ivy",       "Josephine", "Leah",       "Lillian",   "Lydia",
        "Mabel",     "Nora",     "Norma",     "Penelope",  "Phoebe",     "Rita",      "Rosa",
        "Stella",    "Sylvia",   "Tina",      "Vera",      "Violet",     "Audrey",    "Bella",
        "Connie",    "Daisy",    "Eileen",    "Esther",    "Faith",      "Gail",      "Hope",
        "Joy",       "Kate",     "Lorraine",  "Maureen",   "Naomi",      "Peggy",     "Robin",
        "Sally",     "Tammy",    "Valerie",   "Vivian",    "Willow",     "Amelia",    "Harper",
        "Aria",      "Layla",    "Nina",      "Elaine",    "Carmen",     "Sheila",    "Gwen",
        "Agnes",     "Carol",    "Elizabeth", "Mia",
    };
    return names;
}

}  // namespace game
