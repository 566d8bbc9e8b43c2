#include "core/savegame/BinaryJsonTree.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <limits>
#include <new>
#include <utility>

#include "engine/FileSystem.h"
#include "engine/Settings.h"

namespace game {
namespace {

using Json = BinaryJsonTree::Json;

// UTF-8 as Unicode defines it (no overlongs, no surrogate halves, nothing above
// U+10FFFF). Gives the length of the valid sequence at p, or minus the length of the
// ill-formed bytes to replace by one U+FFFD (the maximal subpart of a sequence).
int ScanUtf8(const std::uint8_t* p, std::size_t n) {
    const std::uint8_t lead = p[0];
    if (lead < 0x80) return 1;
    int length;
    std::uint8_t low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return -1;
    }
    for (int i = 1; i < length; ++i) {
        if (static_cast<std::size_t>(i) >= n || p[i] < low || p[i] > high) return -i;
        low = 0x80;
        high = 0xBF;
    }
    return length;
}

// Length of the run of ASCII bytes at p, eight at a time: most texts are all ASCII.
std::size_t AsciiRun(const std::uint8_t* p, std::size_t n) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, p + i, 8);
        if ((word & 0x8080808080808080ull) != 0) break;
    }
    while (i < n && p[i] < 0x80) ++i;
    return i;
}

// Length of the longest well-formed prefix.
std::size_t ValidUtf8Prefix(const std::uint8_t* p, std::size_t n) {
    std::size_t i = 0;
    while (i < n) {
        if (p[i] < 0x80) {
            i += AsciiRun(p + i, n - i);
            continue;
        }
        const int step = ScanUtf8(p + i, n - i);
        if (step < 0) break;
        i += static_cast<std::size_t>(step);
    }
    return i;
}

bool IsValidUtf8(const std::string& text) {
    return ValidUtf8Prefix(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()) == text.size();
}

std::string DecodeUtf8Lossy(std::span<const std::uint8_t> bytes) {
    const auto* chars = reinterpret_cast<const char*>(bytes.data());
    const std::size_t valid = ValidUtf8Prefix(bytes.data(), bytes.size());
    if (valid == bytes.size()) return std::string(chars, bytes.size());
    std::string text;
    text.reserve(bytes.size());
    text.append(chars, valid);
    for (std::size_t i = valid, n = bytes.size(); i < n;) {
        const int step = ScanUtf8(bytes.data() + i, n - i);
        if (step > 0) {
            text.append(chars + i, static_cast<std::size_t>(step));
            i += static_cast<std::size_t>(step);
        } else {
            text.append("\xEF\xBF\xBD");
            i += static_cast<std::size_t>(-step);
        }
    }
    return text;
}

// Appends whole fields: a tag with its count, a tag with its double, a length with its
// text, each in one insert rather than a byte at a time.
class Writer {
public:
    explicit Writer(std::vector<std::uint8_t>& out) : out(out) {}

    void Node(const Json& node, int depth) {
        switch (node.type()) {
            case Json::value_t::array: {
                Open(depth);
                Header(BinaryJsonTree::TAG_ARRAY, node.size());
                for (const Json& element : node.get_ref<const Json::array_t&>()) Element(element, depth + 1);
                break;
            }
            case Json::value_t::object: {
                Open(depth);
                Header(BinaryJsonTree::TAG_OBJECT, node.size());
                for (const auto& [key, value] : node.get_ref<const Json::object_t&>()) {
                    Text(key);
                    Element(value, depth + 1);
                }
                break;
            }
            case Json::value_t::string:
                out.push_back(BinaryJsonTree::TAG_TEXT);
                Text(node.get_ref<const Json::string_t&>());
                break;
            case Json::value_t::number_integer:
                Number(static_cast<double>(node.get_ref<const Json::number_integer_t&>()));
                break;
            case Json::value_t::number_unsigned:
                Number(static_cast<double>(node.get_ref<const Json::number_unsigned_t&>()));
                break;
            case Json::value_t::number_float:
                Number(node.get_ref<const Json::number_float_t&>());
                break;
            case Json::value_t::null:
                out.push_back(BinaryJsonTree::TAG_NULL);
                break;
            case Json::value_t::boolean: {
                const std::uint8_t field[2] = {BinaryJsonTree::TAG_BOOLEAN,
                                               node.get<bool>() ? std::uint8_t{1} : std::uint8_t{0}};
                Append(field, sizeof field);
                break;
            }
            case Json::value_t::discarded:
                // The placeholder of a missing entry encodes as nothing at all.
                break;
            case Json::value_t::binary:
                throw BinaryJsonTree::EncodeError("Error serializing JSON. Binary values have no encoding");
        }
    }

private:
    // Inside a container a placeholder would leave the count wrong and the file
    // unreadable; it is stored as what storing it means, a null.
    void Element(const Json& node, int depth) {
        if (node.is_discarded()) {
            out.push_back(BinaryJsonTree::TAG_NULL);
        } else {
            Node(node, depth);
        }
    }

    static void Open(int depth) {
        if (depth >= BinaryJsonTree::MAX_DEPTH) {
            throw BinaryJsonTree::EncodeError("Error serializing JSON. Nesting deeper than " +
                                              std::to_string(BinaryJsonTree::MAX_DEPTH));
        }
    }

    void Append(const std::uint8_t* field, std::size_t size) { out.insert(out.end(), field, field + size); }

    void Header(std::uint8_t tag, std::size_t count) {
        if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
            throw BinaryJsonTree::EncodeError("Error serializing JSON. Too many entries: " + std::to_string(count));
        }
        const auto value = static_cast<std::uint32_t>(count);
        std::uint8_t field[5] = {tag};
        for (int i = 0; i < 4; ++i) field[1 + i] = static_cast<std::uint8_t>(value >> (8 * i));
        Append(field, sizeof field);
    }

    void Number(double number) {
        const auto bits = std::bit_cast<std::uint64_t>(number);
        std::uint8_t field[9] = {BinaryJsonTree::TAG_NUMBER};
        for (int i = 0; i < 8; ++i) field[1 + i] = static_cast<std::uint8_t>(bits >> (8 * i));
        Append(field, sizeof field);
    }

    void Text(const std::string& text) {
        if (!IsValidUtf8(text)) throw BinaryJsonTree::EncodeError("Error serializing JSON. Text is not valid UTF-8");
        if (text.size() > std::numeric_limits<std::uint32_t>::max()) {
            throw BinaryJsonTree::EncodeError("Error serializing JSON. Text too long");
        }
        auto length = static_cast<std::uint32_t>(text.size());
        std::uint8_t field[BinaryJsonTree::MAX_LENGTH_BYTES];
        std::size_t size = 0;
        while (length >= 0x80) {
            field[size++] = static_cast<std::uint8_t>(length | 0x80);
            length >>= 7;
        }
        field[size++] = static_cast<std::uint8_t>(length);
        Append(field, size);
        Append(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    }

    std::vector<std::uint8_t>& out;
};

// Trusts nothing it reads: every count and length is checked against the bytes
// that are left before it is used, and the nesting is limited, so a damaged file can
// only fail.
//
// Containers are built in place, reserved from their count, but only as far as the
// bytes left can hold it beside what the enclosing containers still expect: a file
// that decodes always gets its exact size, while counts that together promise more
// than the file holds (such a file is bound to fail) can never reserve more memory
// than the bytes could fill.
class Reader {
public:
    Reader(std::span<const std::uint8_t> bytes, std::uint64_t maxNodes)
        : bytes(bytes), maxNodes(maxNodes), nodesLeft(maxNodes) {}

    void Node(Json& node, int depth) {
        const std::size_t tagAt = position;
        if (nodesLeft == 0) Fail("More than " + std::to_string(maxNodes) + " nodes", tagAt);
        --nodesLeft;
        const std::uint8_t tag = Byte();
        switch (tag) {
            case BinaryJsonTree::TAG_ARRAY: {
                Open(depth, tagAt);
                node = Json::array();
                auto& array = node.get_ref<Json::array_t&>();
                const std::int32_t count = Count(ARRAY_ITEM_BYTES);
                if (count <= 0) return;
                array.reserve(Reservable(count, ARRAY_ITEM_BYTES));
                promised += static_cast<std::uint64_t>(count) * ARRAY_ITEM_BYTES;
                for (std::int32_t i = 0; i < count; ++i) {
                    promised -= ARRAY_ITEM_BYTES;
                    Node(array.emplace_back(), depth + 1);
                }
                return;
            }
            case BinaryJsonTree::TAG_OBJECT: {
                Open(depth, tagAt);
                node = Json::object();
                const std::int32_t count = Count(OBJECT_ENTRY_BYTES);
                if (count > 0) Entries(node.get_ref<Json::object_t&>(), count, depth);
                return;
            }
            case BinaryJsonTree::TAG_TEXT:
                node = Text();
                return;
            case BinaryJsonTree::TAG_NUMBER:
                node = Float64();
                return;
            case BinaryJsonTree::TAG_NULL:
                node = nullptr;
                return;
            case BinaryJsonTree::TAG_BOOLEAN:
                node = Byte() != 0;
                return;
            default:
                throw BinaryJsonTree::FormatError("Error deserializing JSON. Unknown tag: " + TagName(tag));
        }
    }

private:
    using Entries_t = Json::object_t::Container;

    // The fewest bytes an element can take: its tag. An entry: an empty key and a tag.
    static constexpr std::size_t ARRAY_ITEM_BYTES = 1;
    static constexpr std::size_t OBJECT_ENTRY_BYTES = 2;
    // Objects up to this size look a repeated key up among the hashes of their keys;
    // bigger ones get an index so that a hostile file with many keys cannot make the
    // load quadratic.
    static constexpr std::size_t INDEX_FROM = 32;

    static std::string TagName(std::uint8_t tag) {
        if (tag == 7) return "None";
        if (tag == 255) return "Custom";
        return std::to_string(tag);
    }

    std::size_t Left() const { return bytes.size() - position; }

    [[noreturn]] void Fail(const std::string& what, std::size_t at) const {
        throw BinaryJsonTree::FormatError("Error deserializing JSON. " + what + " at byte " + std::to_string(at));
    }

    void Need(std::size_t count) const {
        if (Left() < count) Fail("Unexpected end of data", bytes.size());
    }

    std::uint8_t Byte() {
        Need(1);
        return bytes[position++];
    }

    void Open(int depth, std::size_t at) const {
        if (depth >= BinaryJsonTree::MAX_DEPTH) {
            Fail("Nesting deeper than " + std::to_string(BinaryJsonTree::MAX_DEPTH), at);
        }
    }

    // A count of 0 or below means an empty container.
    std::int32_t Count(std::size_t minimumBytesPerItem) {
        const std::size_t at = position;
        Need(4);
        const std::uint8_t* p = bytes.data() + position;
        const std::uint32_t value = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                    static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
        position += 4;
        const auto count = static_cast<std::int32_t>(value);
        if (count > 0 && static_cast<std::size_t>(count) > Left() / minimumBytesPerItem) {
            Fail("Count of " + std::to_string(count) + " does not fit in the " + std::to_string(Left()) +
                     " bytes left",
                 at);
        }
        // Every item is one node at least: a count past the limit fails before anything is built.
        if (count > 0 && static_cast<std::uint64_t>(count) > nodesLeft) {
            Fail("Count of " + std::to_string(count) + " is more than the " + std::to_string(maxNodes) +
                     " nodes a tree may have",
                 at);
        }
        return count;
    }

    // How many of count items to reserve: all of them whenever the file can still hold
    // them beside what the enclosing containers expect.
    std::size_t Reservable(std::int32_t count, std::size_t minimumBytesPerItem) const {
        const std::uint64_t left = Left();
        const std::uint64_t free = left > promised ? left - promised : 0;
        return static_cast<std::size_t>(
            std::min<std::uint64_t>(static_cast<std::uint64_t>(count), free / minimumBytesPerItem));
    }

    double Float64() {
        Need(8);
        std::uint64_t bits = 0;
        for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(bytes[position + i]) << (8 * i);
        position += 8;
        return std::bit_cast<double>(bits);
    }

    std::string Text() {
        const std::size_t at = position;
        std::uint32_t length = 0;
        for (int group = 0;; ++group) {
            const std::uint8_t byte = Byte();
            // The fifth group holds only the top 4 bits of 32 and ends the length.
            if (group == BinaryJsonTree::MAX_LENGTH_BYTES - 1 && byte > 0x0F) Fail("Malformed text length", at);
            length |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * group);
            if ((byte & 0x80) == 0) break;
        }
        if (length > Left()) {
            Fail("Text of " + std::to_string(length) + " bytes does not fit in the " + std::to_string(Left()) +
                     " bytes left",
                 at);
        }
        std::string text = DecodeUtf8Lossy(bytes.subspan(position, length));
        position += length;
        return text;
    }

    // Keys are short: a few multiply-and-shift rounds beat a call into the library hash.
    static std::uint64_t Hash(const std::string& key) {
        const char* p = key.data();
        std::size_t n = key.size();
        std::uint64_t hash = 0x9E3779B97F4A7C15ull ^ n;
        for (; n >= 8; p += 8, n -= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            hash = (hash ^ word) * 0xBF58476D1CE4E5B9ull;
            hash ^= hash >> 31;
        }
        std::uint64_t tail = 0;
        for (std::size_t i = 0; i < n; ++i) {
            tail |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(p[i])) << (8 * i);
        }
        hash = (hash ^ tail) * 0x94D049BB133111EBull;
        return hash ^ (hash >> 29);
    }

    // A repeated key replaces the earlier value in its place. Each entry is added to
    // the object as it is read; the hashes of the keys so far sit on a stack shared by
    // all the objects being read, in entry order.
    void Entries(Json::object_t& object, std::int32_t count, int depth) {
        auto& entries = static_cast<Entries_t&>(object);
        entries.reserve(Reservable(count, OBJECT_ENTRY_BYTES));
        promised += static_cast<std::uint64_t>(count) * OBJECT_ENTRY_BYTES;
        const std::size_t base = keyHashes.size();
        std::vector<std::uint32_t> index;  // open addressing: entry number + 1, 0 for a free slot
        for (std::int32_t i = 0; i < count; ++i) {
            promised -= OBJECT_ENTRY_BYTES;
            std::string key = Text();
            const std::uint64_t hash = Hash(key);
            const std::uint64_t* hashes = keyHashes.data() + base;
            std::size_t found = entries.size();
            std::size_t slot = 0;
            if (index.empty()) {
                for (std::size_t e = 0; e < entries.size(); ++e) {
                    if (hashes[e] == hash && entries[e].first == key) {
                        found = e;
                        break;
                    }
                }
            } else {
                const std::size_t mask = index.size() - 1;
                for (slot = static_cast<std::size_t>(hash) & mask; index[slot] != 0; slot = (slot + 1) & mask) {
                    const std::size_t e = index[slot] - 1;
                    if (hashes[e] == hash && entries[e].first == key) {
                        found = e;
                        break;
                    }
                }
            }
            if (found < entries.size()) {
                Node(entries[found].second, depth + 1);
                continue;
            }
            if (entries.size() == entries.capacity()) Grow(entries);
            entries.emplace_back(std::move(key), nullptr);
            keyHashes.push_back(hash);
            if (!index.empty() && (entries.size() * 2 <= index.size())) {
                index[slot] = static_cast<std::uint32_t>(entries.size());
            } else if (entries.size() >= INDEX_FROM) {
                Reindex(index, base, entries.size());
            }
            Node(entries.back().second, depth + 1);
        }
        keyHashes.resize(base);
    }

    // Only a file whose counts promise more than it holds gets here. The keys are const
    // in place, so they are copied, but the values move: no subtree is copied.
    static void Grow(Entries_t& entries) {
        Entries_t bigger;
        bigger.reserve(std::max<std::size_t>(8, entries.capacity() * 2));
        for (auto& [key, value] : entries) bigger.emplace_back(key, std::move(value));
        entries.swap(bigger);
    }

    // An index at most half full, over the first size entries.
    void Reindex(std::vector<std::uint32_t>& index, std::size_t base, std::size_t size) const {
        index.assign(std::bit_ceil(size * 4), 0);
        const std::size_t mask = index.size() - 1;
        for (std::size_t e = 0; e < size; ++e) {
            std::size_t slot = static_cast<std::size_t>(keyHashes[base + e]) & mask;
            while (index[slot] != 0) slot = (slot + 1) & mask;
            index[slot] = static_cast<std::uint32_t>(e + 1);
        }
    }

    std::span<const std::uint8_t> bytes;
    std::uint64_t maxNodes;
    std::uint64_t nodesLeft;
    std::size_t position = 0;
    // Bytes the containers being read still expect for their remaining items.
    std::uint64_t promised = 0;
    std::vector<std::uint64_t> keyHashes;
};

}  // namespace

std::vector<std::uint8_t> BinaryJsonTree::Encode(const Json& root) {
    std::vector<std::uint8_t> out;
    EncodeTo(root, out);
    return out;
}

void BinaryJsonTree::EncodeTo(const Json& root, std::vector<std::uint8_t>& out) {
    out.clear();
    Writer(out).Node(root, 0);
}

BinaryJsonTree::Json BinaryJsonTree::Decode(std::span<const std::uint8_t> bytes) {
    return Decode(bytes, engine::Settings::Current().maxSavegameNodes);
}

BinaryJsonTree::Json BinaryJsonTree::Decode(std::span<const std::uint8_t> bytes, std::uint64_t maxNodes) {
    Json root;
    Reader(bytes, maxNodes).Node(root, 0);
    return root;
}

void BinaryJsonTree::WriteBinaryJsonTree(const Json& root, const std::string& path) {
    // Encode first: a tree that cannot be encoded leaves the file untouched.
    const std::vector<std::uint8_t> bytes = Encode(root);
    engine::FileSystem& files = engine::FileSystem::Current();
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (!folder.empty()) {
        if (const engine::FileResult created = files.CreateDirectories(folder); !created.Ok()) {
            throw WriteError(created.message);
        }
    }
    if (const engine::FileResult written = files.WriteAllBytes(path, bytes); !written.Ok()) {
        throw WriteError(written.message);
    }
}

BinaryJsonTree::ReadResult BinaryJsonTree::ReadBinaryJsonTree(const std::string& path) {
    ReadResult result;
    engine::ReadBytesResult file =
        engine::FileSystem::Current().ReadAllBytes(path, engine::Settings::Current().maxSavegameBytes);
    switch (file.status) {
        case engine::FileStatus::NotFound:
            result.status = ReadResult::Status::Missing;
            result.error = file.message;
            return result;
        case engine::FileStatus::IoError:
            result.status = ReadResult::Status::IoError;
            result.error = file.message;
            return result;
        case engine::FileStatus::Ok:
            break;
    }
    try {
        result.root = Decode(file.bytes);
        result.status = ReadResult::Status::Ok;
    } catch (const FormatError& error) {
        result.status = ReadResult::Status::Corrupt;
        result.error = path + ": " + error.what();
    } catch (const std::bad_alloc&) {
        result.root = Json();
        result.status = ReadResult::Status::Corrupt;
        result.error = path + ": its tree does not fit in memory";
    }
    return result;
}

}  // namespace game
