/*
 * Checks the binary savegame format from both sides: byte tables pin what Encode writes and what
 * Decode accepts, and damaged, cut and random input must end in FormatError or in a tree that can
 * be written again. Small helpers build numbers, texts and entries by hand, so that those expected
 * bytes do not come from the encoder under test. A pinned size and hash of a large random tree
 * guard the format as a whole. The file tests write to a temporary folder of their own and swap in
 * a fault-injecting file system to tell missing, unreadable and corrupt files apart.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "core/savegame/BinaryJsonTree.h"
#include "engine/FaultInjectingFileSystem.h"
#include "engine/FileSystem.h"

using game::BinaryJsonTree;
using Json = BinaryJsonTree::Json;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Number bytes of a double, least significant first.
Bytes NumberBytes(double value) {
    // The shifts take the bits from the lowest byte up, so the result is the same on a machine of
    // either byte order: one tag byte and eight value bytes.
    Bytes out = {BinaryJsonTree::TAG_NUMBER};
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int shift = 0; shift < 64; shift += 8) out.push_back(static_cast<std::uint8_t>(bits >> shift));
    return out;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

Bytes TextBytes(const std::string& text) {
    // The high bit of a length byte marks a further byte, so a single byte serves up to 127. No
    // tag is written, since a key carries none; a text value needs TAG_TEXT in front.
    Bytes out = {static_cast<std::uint8_t>(text.size())};  // lengths below 128 only
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

// A tree shaped like the game's savegame: version, game-wide state, worlds with chains,
// floors and supervisors stored under numeric keys, lists, flags and texts.
Json SampleSavegame() {
    Json root = Json::object();
    root["version"] = 8;
    // Some of these values sit at the edges of what a number node can hold: 2^64 - 1 has no exact
    // double, -0.0 equals 0.0 in a plain comparison, and denorm_min is lost by any step that
    // flushes subnormals.
    root["general"] = {{"supercash", 1250.0},
                       {"chips", 18446744073709551615ull},
                       {"playerName", "Zoë \xE2\x98\x95 \xF0\x9F\x8D\x93"},
                       {"privacyAccepted_TEST", true},
                       {"lastTicks", 638400000000000000LL},
                       {"nothing", nullptr},
                       {"negativeZero", -0.0},
                       {"tiny", std::numeric_limits<double>::denorm_min()},
                       {"huge", 1.7976931348623157e308}};
    Json& chain = root["worlds"]["WORLD_Quenchola"]["PC_GlimberryQuenchola"];
    for (int floor = 0; floor < 4; ++floor) {
        chain["floors"][std::to_string(floor)] = {{"level", floor * 7 + 1},
                                                  {"model", {{"buildMode", "BUILT"}}},
                                                  {"stock", {{"value", 12.5 * floor}, {"unity", floor}}}};
    }
    chain["boosts"] = Json::array({Json{{"factor", 2.0}, {"until", 1.7e9}}, Json::array(), Json::object()});
    chain["dots.in.key"] = "";
    chain[""] = "empty key";
    return root;
}

struct Encoding {
    const char* name;
    Json tree;
    Bytes bytes;
};

}  // namespace

TEST(BinaryJsonTreeTest, EncodesByteForByte) {
    const std::string text127(127, 'x');
    const std::string text128(128, 'y');
    const std::string text200(200, 'z');
    // Takes the length as ready bytes, so the expected prefix is written by hand. For 200 the low
    // seven bits are 72, with the high bit set 0xC8, and the rest is 200 >> 7 = 1.
    auto withLength = [](Bytes length, const std::string& text) {
        Bytes out = {BinaryJsonTree::TAG_TEXT};
        out.insert(out.end(), length.begin(), length.end());
        out.insert(out.end(), text.begin(), text.end());
        return out;
    };
    const std::vector<Encoding> cases = {
        {"worked example",
         Json{{"version", 8}, {"a", "hi"}},
         {0x02, 0x02, 0x00, 0x00, 0x00, 0x07, 0x76, 0x65, 0x72, 0x73, 0x69, 0x6F, 0x6E, 0x04,
          0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x40, 0x01, 0x61, 0x03, 0x02, 0x68, 0x69}},
        {"empty object", Json::object(), {0x02, 0x00, 0x00, 0x00, 0x00}},
        {"empty array", Json::array(), {0x01, 0x00, 0x00, 0x00, 0x00}},
        {"null", nullptr, {0x05}},
        {"true", true, {0x06, 0x01}},
        {"false", false, {0x06, 0x00}},
        {"empty text", "", {0x03, 0x00}},
        {"array in order", Json::array({nullptr, true, "a"}),
         {0x01, 0x03, 0x00, 0x00, 0x00, 0x05, 0x06, 0x01, 0x03, 0x01, 0x61}},
        {"integer as double", -1, NumberBytes(-1.0)},
        {"unsigned as double", 4294967296ull, NumberBytes(4294967296.0)},
        {"text of 127 bytes", text127, withLength({0x7F}, text127)},
        {"text of 128 bytes", text128, withLength({0x80, 0x01}, text128)},
        {"text of 200 bytes", text200, withLength({0xC8, 0x01}, text200)},
        {"non-ASCII text counts bytes", "\xC3\xA9t\xC3\xA9", {0x03, 0x05, 0xC3, 0xA9, 0x74, 0xC3, 0xA9}},
        {"non-ASCII key counts bytes", Json{{"\xE2\x82\xAC", nullptr}},
         {0x02, 0x01, 0x00, 0x00, 0x00, 0x03, 0xE2, 0x82, 0xAC, 0x05}},
        {"placeholder root writes nothing", Json(Json::value_t::discarded), {}},
    };
    for (const Encoding& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BinaryJsonTree::Encode(c.tree), c.bytes);
        // A discarded root encodes to no bytes at all, and an empty input does not decode, so
        // there is no way back to check.
        if (!c.tree.is_discarded()) {
            // An integer comes back as a double; the check still holds because the library
            // compares numbers of different types by value, -1 with -1.0.
            EXPECT_EQ(BinaryJsonTree::Decode(c.bytes), c.tree);
        }
    }
}

TEST(BinaryJsonTreeTest, LongTextLengthsUseSevenBitGroups) {
    // 16383 is the largest length that fits two groups of seven bits, 16384 the first to need
    // three and 2097152, which is 2^21, the first to need four.
    for (const std::size_t length : {16383u, 16384u, 2097152u}) {
        const Bytes bytes = BinaryJsonTree::Encode(std::string(length, 'q'));
        Bytes expected;
        for (std::size_t rest = length;; rest >>= 7) {
            // Seven bits per byte, lowest first, with the high bit set while more follow: 16384
            // gives 0x80, 0x80, 0x01.
            expected.push_back(static_cast<std::uint8_t>((rest & 0x7F) | (rest >= 0x80 ? 0x80 : 0)));
            if (rest < 0x80) break;
        }
        ASSERT_GE(bytes.size(), expected.size() + 1);
        EXPECT_EQ(Bytes(bytes.begin() + 1, bytes.begin() + 1 + static_cast<std::ptrdiff_t>(expected.size())),
                  expected)
            << length;
        EXPECT_EQ(BinaryJsonTree::Decode(bytes).get_ref<const std::string&>().size(), length);
    }
}

TEST(BinaryJsonTreeTest, DecodesWhatTheWriterNeverProduces) {
    const Bytes oneKey = TextBytes("a");
    const std::vector<Encoding> cases = {
        {"repeated key keeps the first place and the later value",
         Json{{"a", 3.0}, {"b", 2.0}},
         Concat({{0x02, 0x03, 0x00, 0x00, 0x00}, oneKey, NumberBytes(1), TextBytes("b"), NumberBytes(2), oneKey,
                 NumberBytes(3)})},
        {"bytes after the root are ignored", Json::object(), {0x02, 0x00, 0x00, 0x00, 0x00, 0x07, 0xFF, 0x01}},
        {"any non-zero boolean byte is true", true, {0x06, 0x02}},
        {"negative array count is empty", Json::array(), {0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0x05}},
        {"negative object count is empty", Json::object(), {0x02, 0x00, 0x00, 0x00, 0x80}},
        {"length in more groups than needed", "hello", {0x03, 0x85, 0x80, 0x80, 0x80, 0x00, 'h', 'e', 'l', 'l', 'o'}},
        {"2^53 + 1 stored as a number reads as 2^53", 9007199254740992.0,
         BinaryJsonTree::Encode(Json(std::int64_t{9007199254740993}))},
        // Ill-formed UTF-8 decodes with one U+FFFD per maximal ill-formed subpart.
        {"stray byte", "a\xEF\xBF\xBD" "b", {0x03, 0x03, 'a', 0xFF, 'b'}},
        {"cut sequence", "a\xEF\xBF\xBD", {0x03, 0x03, 'a', 0xE2, 0x82}},
        {"surrogate half", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD", {0x03, 0x03, 0xED, 0xA0, 0x80}},
        {"overlong slash", "\xEF\xBF\xBD\xEF\xBF\xBD", {0x03, 0x02, 0xC0, 0xAF}},
    };
    // Only the way in is checked, because Encode writes such trees differently: it emits no
    // repeated keys, no trailing bytes and no padded lengths.
    for (const Encoding& c : cases) {
        SCOPED_TRACE(c.name);
        const Json decoded = BinaryJsonTree::Decode(c.bytes);
        EXPECT_EQ(decoded, c.tree);
        EXPECT_EQ(decoded.dump(), c.tree.dump());  // also the entry order
    }
}

TEST(BinaryJsonTreeTest, BigObjectsHandleRepeatedKeysLikeSmallOnes) {
    // The count of 101 covers 100 different keys and a second "50" at the end. Its value -1 must
    // land at the place of the first "50", which is why expected takes it there at once.
    Bytes bytes = {0x02, 101, 0x00, 0x00, 0x00};
    Json expected = Json::object();
    for (int i = 0; i < 100; ++i) {
        const Bytes key = TextBytes(std::to_string(i));
        bytes.insert(bytes.end(), key.begin(), key.end());
        const Bytes value = NumberBytes(i);
        bytes.insert(bytes.end(), value.begin(), value.end());
        expected[std::to_string(i)] = i == 50 ? -1.0 : double(i);
    }
    const Bytes again = Concat({TextBytes("50"), NumberBytes(-1)});
    bytes.insert(bytes.end(), again.begin(), again.end());
    EXPECT_EQ(BinaryJsonTree::Decode(bytes).dump(), expected.dump());
}

TEST(BinaryJsonTreeTest, RejectsDamagedBytesWithAClearError) {
    struct Damaged {
        const char* name;
        Bytes bytes;
        std::string message;
    };
    Bytes tooDeep;  // arrays of one element, one inside the other
    // The loop makes 257 headers of five bytes each. The first 256 are within the limit, so the
    // error names byte 256 * 5 = 1280, where the last one starts.
    for (int i = 0; i <= BinaryJsonTree::MAX_DEPTH; ++i) tooDeep.insert(tooDeep.end(), {1, 1, 0, 0, 0});
    const std::vector<Damaged> cases = {
        {"tag 7", {0x07}, "Error deserializing JSON. Unknown tag: None"},
        {"tag 255", {0xFF}, "Error deserializing JSON. Unknown tag: Custom"},
        {"tag 0", {0x00}, "Error deserializing JSON. Unknown tag: 0"},
        {"tag 42 inside an array", {0x01, 0x01, 0x00, 0x00, 0x00, 42}, "Error deserializing JSON. Unknown tag: 42"},
        {"empty file", {}, "Error deserializing JSON. Unexpected end of data at byte 0"},
        {"cut number", {0x04, 0x00, 0x00}, "Unexpected end of data"},
        {"missing boolean byte", {0x06}, "Unexpected end of data"},
        {"length with a sixth group", {0x03, 0x80, 0x80, 0x80, 0x80, 0x80, 0x00}, "Malformed text length at byte 1"},
        {"length above 32 bits", {0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F}, "Malformed text length"},
        {"text longer than the file", {0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'a'}, "Text of 4294967295 bytes"},
        {"array count beyond the file", {0x01, 0xFF, 0xFF, 0xFF, 0x7F, 0x05}, "Count of 2147483647 does not fit"},
        {"object count beyond the file", {0x02, 0x02, 0x00, 0x00, 0x00, 0x00, 0x05}, "Count of 2 does not fit"},
        {"nesting too deep", tooDeep, "Nesting deeper than 256 at byte 1280"},
    };
    for (const Damaged& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            BinaryJsonTree::Decode(c.bytes);
            ADD_FAILURE() << "decoded";
        } catch (const BinaryJsonTree::FormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(BinaryJsonTreeTest, NestingUpToTheLimitReadsAndWrites) {
    Json deep = Json::array();
    // The innermost array is already one level, so starting at 1 gives exactly 256 nested arrays,
    // the deepest tree allowed.
    for (int i = 1; i < BinaryJsonTree::MAX_DEPTH; ++i) deep = Json::array({std::move(deep)});
    const Bytes bytes = BinaryJsonTree::Encode(deep);
    EXPECT_EQ(BinaryJsonTree::Decode(bytes), deep);

    // One more container makes 257, and the writer refuses it, so that no file is written that
    // Decode would reject for its depth.
    Json tooDeep = Json::object({{"x", std::move(deep)}});
    EXPECT_THROW(BinaryJsonTree::Encode(tooDeep), BinaryJsonTree::EncodeError);
}

TEST(BinaryJsonTreeTest, RefusesTreesItCouldNotReadBack) {
    // Decode replaces ill-formed UTF-8, so a text written this way would come back changed. Keys
    // go by the same rule as values, and a binary node is refused too.
    EXPECT_THROW(BinaryJsonTree::Encode(Json{{"name", "bad \xFF text"}}), BinaryJsonTree::EncodeError);
    EXPECT_THROW(BinaryJsonTree::Encode(Json{{"lone \xED\xA0\x80 half", 1}}), BinaryJsonTree::EncodeError);
    EXPECT_THROW(BinaryJsonTree::Encode(Json::binary({1, 2})), BinaryJsonTree::EncodeError);

    // A placeholder inside a container is stored as null so the count stays right.
    Json array = Json::array({1});
    array.push_back(Json(Json::value_t::discarded));
    EXPECT_EQ(BinaryJsonTree::Decode(BinaryJsonTree::Encode(array)), Json::array({1, nullptr}));
}

TEST(BinaryJsonTreeTest, RoundTripKeepsTreeOrderAndEveryNumberAsADouble) {
    const Json tree = SampleSavegame();
    const Json decoded = BinaryJsonTree::Decode(BinaryJsonTree::Encode(tree));
    EXPECT_EQ(decoded, tree);  // objects compare in entry order
    // The version went in as the integer 8 and comes back as a float node, so code that reads a
    // decoded tree must not test for integer nodes.
    EXPECT_TRUE(decoded["version"].is_number_float());
    // Just below 2^64 doubles lie 2048 apart, so 2^64 - 1 rounds to 2^64 itself.
    EXPECT_EQ(decoded["general"]["chips"].get<double>(), 18446744073709551616.0);
    // -0.0 == 0.0 is true, so the sign bit has to show whether the minus survived.
    EXPECT_TRUE(std::signbit(decoded["general"]["negativeZero"].get<double>()));
    EXPECT_EQ(decoded["general"]["tiny"].get<double>(), std::numeric_limits<double>::denorm_min());

    // Values JSON text cannot hold survive bit for bit.
    for (const double special : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                 -std::numeric_limits<double>::infinity()}) {
        const Bytes bytes = BinaryJsonTree::Encode(special);
        // NaN differs from itself, so the values are compared as bits.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(BinaryJsonTree::Decode(bytes).get<double>()),
                  std::bit_cast<std::uint64_t>(special));
    }
}

TEST(BinaryJsonTreeTest, EveryCutOfAFileFailsToDecode) {
    const Bytes bytes = BinaryJsonTree::Encode(SampleSavegame());
    // Runs from the empty file to one byte short of the whole; the complete file is left out
    // because it does decode.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_THROW(BinaryJsonTree::Decode(std::span(bytes).first(length)), BinaryJsonTree::FormatError)
            << "cut at " << length;
    }
}

// Random and damaged files either decode or fail with FormatError; what decodes
// can always be written and read back.
TEST(BinaryJsonTreeTest, RandomAndDamagedBytesNeverCrash) {
    // The seed is fixed and the engine's sequence is set by the standard, so a failing round can
    // be repeated with the same bytes.
    std::mt19937 random(20240611u);
    const Bytes good = BinaryJsonTree::Encode(SampleSavegame());
    // Valid tags are likely so that random input gets past the first byte.
    const std::uint8_t likely[] = {1, 2, 3, 4, 5, 6, 0x00, 0x01, 0x02, 0x7F, 0x80, 0xFF};
    int decoded = 0;
    for (int round = 0; round < 4000; ++round) {
        Bytes bytes;
        if (round % 2 == 0) {
            const std::size_t length = random() % 96;
            for (std::size_t i = 0; i < length; ++i) {
                bytes.push_back(random() % 3 == 0 ? static_cast<std::uint8_t>(random())
                                                  : likely[random() % std::size(likely)]);
            }
        } else {
            bytes = good;
            // One to four bytes are overwritten. A write may put back the old value, so a file
            // from this branch can still be a good one.
            for (int flips = 1 + static_cast<int>(random() % 4); flips > 0; --flips) {
                bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
            }
            if (random() % 4 == 0) bytes.resize(random() % bytes.size());
        }
        try {
            const Json tree = BinaryJsonTree::Decode(bytes);
            ++decoded;
            const Bytes again = BinaryJsonTree::Encode(tree);
            // The comparison is between encoded bytes, not trees, since a decoded NaN would make
            // equal trees differ. It starts from `again` because the input may hold repeated keys
            // or trailing bytes that the writer does not reproduce.
            ASSERT_EQ(BinaryJsonTree::Encode(BinaryJsonTree::Decode(again)), again) << "round " << round;
        } catch (const BinaryJsonTree::FormatError&) {
        }
    }
    EXPECT_GT(decoded, 0);  // the mutations do reach past the first failure point
}

namespace {

class BinaryJsonTreeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random number keeps parallel runs apart. The folder is named here but not created,
        // so the first write has to make it.
        folder = std::filesystem::temp_directory_path() /
                 ("quenchola-binaryjsontree-" + std::to_string(std::random_device{}()));
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::string PathOf(const std::string& name) const { return (folder / name).string(); }

    std::filesystem::path folder;
};

}  // namespace

TEST_F(BinaryJsonTreeFileTest, WritesIntoANewFolderAndReadsBack) {
    const std::string path = PathOf("deeper/savegame_data.json");
    BinaryJsonTree::WriteBinaryJsonTree(SampleSavegame(), path);
    const BinaryJsonTree::ReadResult read = BinaryJsonTree::ReadBinaryJsonTree(path);
    ASSERT_TRUE(read.Ok()) << read.error;
    EXPECT_EQ(read.root, SampleSavegame());

    // A shorter tree replaces the file as a whole.
    BinaryJsonTree::WriteBinaryJsonTree(Json::object(), path);
    // An empty object is a tag and a four-byte count; a tail left over from the longer tree would
    // make the file larger.
    EXPECT_EQ(std::filesystem::file_size(path), 5u);
}

TEST_F(BinaryJsonTreeFileTest, TellsMissingFromUnreadableFromCorrupt) {
    using Status = BinaryJsonTree::ReadResult::Status;
    const std::string good = PathOf("good.json");
    const std::string cut = PathOf("cut.json");
    BinaryJsonTree::WriteBinaryJsonTree(SampleSavegame(), good);
    const Bytes bytes = BinaryJsonTree::Encode(SampleSavegame());
    // Half of a good file is written without WriteBinaryJsonTree, into the folder that writing
    // good.json has already created.
    ASSERT_TRUE(engine::FileSystem::Current().WriteAllBytes(cut, std::span(bytes).first(bytes.size() / 2)).Ok());

    EXPECT_EQ(BinaryJsonTree::ReadBinaryJsonTree(PathOf("none.json")).status, Status::Missing);
    const BinaryJsonTree::ReadResult corrupt = BinaryJsonTree::ReadBinaryJsonTree(cut);
    EXPECT_EQ(corrupt.status, Status::Corrupt);
    EXPECT_NE(corrupt.error.find("cut.json: Error deserializing JSON. Unexpected end of data"), std::string::npos)
        << corrupt.error;

    auto faults = std::make_shared<engine::FaultInjectingFileSystem>();
    // Reads of the good file fail from here on, which shows that a file that exists but can't be
    // read is IoError and not Missing or Corrupt.
    faults->FailMatching(engine::FaultInjectingFileSystem::Operation::Read, "*good.json");
    engine::ScopedFileSystem scope(faults);
    EXPECT_EQ(BinaryJsonTree::ReadBinaryJsonTree(good).status, Status::IoError);
    faults->Clear();
    EXPECT_TRUE(BinaryJsonTree::ReadBinaryJsonTree(good).Ok());
}

TEST_F(BinaryJsonTreeFileTest, FailedWritesThrowAndUnencodableTreesTouchNothing) {
    using Operation = engine::FaultInjectingFileSystem::Operation;
    auto faults = std::make_shared<engine::FaultInjectingFileSystem>();
    engine::ScopedFileSystem scope(faults);
    const std::string path = PathOf("savegame_data.json.saving");

    faults->FailNth(Operation::Write, 1);
    EXPECT_THROW(BinaryJsonTree::WriteBinaryJsonTree(SampleSavegame(), path), BinaryJsonTree::WriteError);
    faults->FailNth(Operation::CreateDirectories, 1);
    EXPECT_THROW(BinaryJsonTree::WriteBinaryJsonTree(SampleSavegame(), path), BinaryJsonTree::WriteError);

    // The count is taken after the two failed attempts. An unencodable tree must leave it
    // unchanged, so encoding has to finish before the first write.
    const int writes = faults->Calls(Operation::Write);
    EXPECT_THROW(BinaryJsonTree::WriteBinaryJsonTree(Json{{"bad", "\xC3"}}, path), BinaryJsonTree::EncodeError);
    EXPECT_EQ(faults->Calls(Operation::Write), writes);
    EXPECT_FALSE(std::filesystem::exists(path));
}

namespace {

// A deterministic random tree with every kind of node: texts of all UTF-8 widths and
// of lengths past each length group, numbers from raw bits (NaN payloads, infinities,
// subnormals) and from integers, and objects big and small.
class RandomTree {
public:
    // One object serves one tree: Root() spends the node budget, and a second call would return an
    // empty object.
    explicit RandomTree(std::uint32_t seed) : random(seed) {}

    Json Root() {
        Json root = Json::object();
        while (nodesLeft > 0) root[Text()] = Node(1);
        return root;
    }

    Json Node(int depth) {
        // At depth 7, or once the budget is used up, the kind is 2 plus 0 to 4, which leaves out
        // both containers and ends the recursion. The budget may drop below zero, since containers
        // already begun still fill their count with leaves.
        const std::uint32_t kind = depth >= 7 || nodesLeft <= 0 ? 2 + Below(5) : Below(7);
        --nodesLeft;
        switch (kind) {
            case 0: {
                Json array = Json::array();
                for (std::uint32_t n = Count(); n > 0; --n) array.push_back(Node(depth + 1));
                return array;
            }
            case 1: {
                Json object = Json::object();
                // The right side of an assignment is evaluated first since C++17, so the value's
                // draws come before those of its key. Splitting this into key first and value
                // second would change the tree and the pinned hash. A key drawn twice replaces the
                // earlier value.
                for (std::uint32_t n = Count(); n > 0; --n) object[Text()] = Node(depth + 1);
                return object;
            }
            case 2:
                return Text();
            case 3:
                return std::bit_cast<double>(Bits());
            case 4:
                return Below(2) == 0 ? Json(static_cast<std::int64_t>(Bits())) : Json(Bits());
            case 5:
                return nullptr;
            default:
                return Below(2) == 0;
        }
    }

private:
    // A plain modulus gives the same numbers with every standard library, which the standard
    // distributions do not promise; n must not be zero.
    std::uint32_t Below(std::uint32_t n) { return random() % n; }
    std::uint64_t Bits() { return (std::uint64_t{random()} << 32) | random(); }

    std::uint32_t Count() {
        // Of 20 rolls one gives 40 to 439 children, nine give 0 to 3 and ten give 0 to 15.
        const std::uint32_t roll = Below(20);
        if (roll == 0) return 40 + Below(400);  // past the point where objects get an index
        return Below(roll < 10 ? 4 : 16);
    }

    std::string Text() {
        const std::uint32_t roll = Below(400);
        // Of 400 rolls one gives 16380 to 16387 bytes and 39 give 120 to 139, so both ranges
        // straddle a length where another group is needed, 16384 and 128. The rest ask for 0 to
        // 11.
        const std::uint32_t length = roll == 0 ? 16380 + Below(8) : roll < 40 ? 120 + Below(20) : Below(12);
        std::string text;
        // Whole characters are added until the length is reached, so a text may end up to three
        // bytes beyond it.
        while (text.size() < length) {
            std::uint32_t c;
            switch (Below(8)) {
                case 0:
                    c = 0x80 + Below(0x780);
                    break;
                case 1:
                    c = 0x800 + Below(0xF800);
                    // 0xD800 to 0xDFFF become 0xD000 to 0xD7FF; a surrogate would make the text
                    // ill-formed, and Encode would refuse the tree.
                    if (c >= 0xD800 && c < 0xE000) c -= 0x800;  // no surrogate halves
                    break;
                case 2:
                    c = 0x10000 + Below(0x100000);
                    break;
                default:
                    c = Below(0x80);
                    break;
            }
            if (c < 0x80) {
                text += static_cast<char>(c);
            } else if (c < 0x800) {
                // 0xE9 gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9; the wider forms work the same
                // way, with six bits in each following byte.
                text += static_cast<char>(0xC0 | (c >> 6));
                text += static_cast<char>(0x80 | (c & 0x3F));
            } else if (c < 0x10000) {
                text += static_cast<char>(0xE0 | (c >> 12));
                text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                text += static_cast<char>(0x80 | (c & 0x3F));
            } else {
                text += static_cast<char>(0xF0 | (c >> 18));
                text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
                text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                text += static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        return text;
    }

    std::mt19937 random;
    int nodesLeft = 20000;
};

std::uint64_t Fnv1a(const Bytes& bytes) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 0x100000001B3ull;
    return hash;
}

}  // namespace

// The size and hash were taken from the first version of the writer: a faster writer
// must not change a single byte of what is on players' disks.
TEST(BinaryJsonTreeTest, BigRandomTreeEncodesAsItAlwaysDidAndReadsBackByteForByte) {
    // The tree follows from the seed and the exact order of draws in RandomTree, so a change there
    // breaks the two numbers below even when the writer is untouched.
    const Json tree = RandomTree(20261228u).Root();
    const Bytes bytes = BinaryJsonTree::Encode(tree);
    EXPECT_EQ(bytes.size(), 810387u);
    EXPECT_EQ(Fnv1a(bytes), 14426162413683900208ull);
    EXPECT_EQ(BinaryJsonTree::Encode(BinaryJsonTree::Decode(bytes)), bytes);
}

// Whatever the size of the object, a repeated key keeps its first place and takes the
// later value, as assigning the entries one by one would.
TEST(BinaryJsonTreeTest, RepeatedKeysInObjectsOfEverySize) {
    struct Case {
        int entries;
        int distinctKeys;
    };
    std::mt19937 random(7u);
    for (const Case c :
         {Case{2, 1}, Case{31, 24}, Case{33, 30}, Case{64, 8}, Case{300, 290}, Case{3000, 2000}, Case{4000, 4000}}) {
        SCOPED_TRACE(c.entries);
        std::vector<std::string> keys;
        for (int i = 0; i < c.entries; ++i) {
            // The last entry repeats the first key, so every object has at least one repeat.
            const int pick = i == 0 || i == c.entries - 1 ? 0 : static_cast<int>(random() % c.distinctKeys);
            // Pick 0 is the empty key and the others are "k1", "k2" and so on. With Case{2, 1}
            // both entries have the empty key, with values 0 and 1, so a single entry of 1.0 must
            // remain.
            keys.push_back(pick == 0 ? std::string() : "k" + std::to_string(pick));
        }
        Bytes bytes = {BinaryJsonTree::TAG_OBJECT};
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(c.entries >> shift));
        Json expected = Json::object();
        for (int i = 0; i < c.entries; ++i) {
            const Bytes entry = Concat({TextBytes(keys[i]), NumberBytes(i)});
            bytes.insert(bytes.end(), entry.begin(), entry.end());
            expected[keys[i]] = double(i);
        }
        EXPECT_EQ(BinaryJsonTree::Decode(bytes).dump(), expected.dump());
    }
}

// Counts that each fit in the bytes left but not all together: the file is refused
// where the bytes run out, as any cut file is.
TEST(BinaryJsonTreeTest, NestedCountsThatPromiseMoreThanTheFileHolds) {
    auto header = [](std::uint8_t tag, std::uint32_t count) {
        Bytes out = {tag};
        for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(count >> shift));
        return out;
    };
    // An object of three entries whose first value is an array of 40 nulls, then nothing.
    Bytes shortObject = Concat({header(BinaryJsonTree::TAG_OBJECT, 3), TextBytes("a"),
                                header(BinaryJsonTree::TAG_ARRAY, 40), Bytes(40, BinaryJsonTree::TAG_NULL)});
    // Objects nested 200 deep, each claiming as many entries as the bytes left could hold.
    Bytes deepClaims;
    // The outermost object claims 600 entries with 1595 bytes behind its header, and each level
    // claims three fewer than the one around it, so every count passes the check on its own.
    for (int level = 0; level < 200; ++level) {
        const Bytes entry = Concat({header(BinaryJsonTree::TAG_OBJECT, (200 - level) * 3), TextBytes("")});
        deepClaims.insert(deepClaims.end(), entry.begin(), entry.end());
    }
    deepClaims.insert(deepClaims.end(), 400, BinaryJsonTree::TAG_NULL);
    // The first input ends after 5 + 2 + 5 + 40 = 52 bytes, where the second key should start. The
    // second has 200 * 6 bytes of headers and empty keys plus 400 more, which makes 1600.
    const std::pair<Bytes, std::string> cases[] = {
        {shortObject, "Error deserializing JSON. Unexpected end of data at byte 52"},
        {deepClaims, "Error deserializing JSON. Unexpected end of data at byte 1600"},
    };
    for (const auto& [bytes, message] : cases) {
        try {
            BinaryJsonTree::Decode(bytes);
            ADD_FAILURE() << "decoded";
        } catch (const BinaryJsonTree::FormatError& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

// The node limit counts every node, containers included, and a count that alone promises more
// nodes than are left fails before its container is built.
TEST(BinaryJsonTreeTest, TreesOfMoreNodesThanTheLimitAreRefused) {
    const Json tree = {{"a", Json::array({1, nullptr, "x"})}, {"b", true}};  // 6 nodes
    const Bytes bytes = BinaryJsonTree::Encode(tree);
    // The limit itself is allowed: the root, the array, its three elements and the flag make 6,
    // and a limit of 5 is one short.
    EXPECT_EQ(BinaryJsonTree::Decode(bytes, 6), tree);
    EXPECT_THROW(BinaryJsonTree::Decode(bytes, 5), BinaryJsonTree::FormatError);
    // Arrays of 1001 and of a million nulls against a limit of 1000.
    Bytes huge = {BinaryJsonTree::TAG_ARRAY, 0xE9, 0x03, 0x00, 0x00};
    // The nulls are really there, so the count fits the bytes left and the node limit has to be
    // what refuses the input.
    huge.resize(huge.size() + 1001, BinaryJsonTree::TAG_NULL);
    Bytes million = {BinaryJsonTree::TAG_ARRAY, 0x40, 0x42, 0x0F, 0x00};
    million.resize(million.size() + 1000000, BinaryJsonTree::TAG_NULL);
    for (const Bytes* refused : {&huge, &million}) {
        try {
            BinaryJsonTree::Decode(*refused, 1000);
            ADD_FAILURE() << "decoded";
        } catch (const BinaryJsonTree::FormatError& e) {
            EXPECT_NE(std::string(e.what()).find("nodes a tree may have"), std::string::npos) << e.what();
        }
    }
    // The limit is one more than a million, as the array itself is a node.
    EXPECT_EQ(BinaryJsonTree::Decode(million, 1000001).size(), 1000000u);
}
