#include "core/savegame/BinaryJsonTree.h"

#include <bit>
#include <filesystem>
#include <limits>
#include <unordered_map>
#include <utility>

#include "engine/FileSystem.h"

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

bool IsValidUtf8(const std::string& text) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(text.data());
    for (std::size_t i = 0, n = text.size(); i < n;) {
        const int step = ScanUtf8(p + i, n - i);
        if (step < 0) return false;
        i += static_cast<std::size_t>(step);
    }
    return true;
}

std::string DecodeUtf8Lossy(std::span<const std::uint8_t> bytes) {
    const auto* chars = reinterpret_cast<const char*>(bytes.data());
    std::size_t valid = 0;
    while (valid < bytes.size()) {
        const int step = ScanUtf8(bytes.data() + valid, bytes.size() - valid);
        if (step < 0) break;
        valid += static_cast<std::size_t>(step);
    }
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

class Writer {
public:
    explicit Writer(std::vector<std::uint8_t>& out) : out(out) {}

    void Node(const Json& node, int depth) {
        switch (node.type()) {
            case Json::value_t::array: {
                Open(depth);
                out.push_back(BinaryJsonTree::TAG_ARRAY);
                Count(node.size());
                for (const Json& element : node) Element(element, depth + 1);
                break;
            }
            case Json::value_t::object: {
                Open(depth);
                out.push_back(BinaryJsonTree::TAG_OBJECT);
                Count(node.size());
                for (const auto& [key, value] : node.items()) {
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
            case Json::value_t::number_unsigned:
            case Json::value_t::number_float:
                out.push_back(BinaryJsonTree::TAG_NUMBER);
                Float64(node.get<double>());
                break;
            case Json::value_t::null:
                out.push_back(BinaryJsonTree::TAG_NULL);
                break;
            case Json::value_t::boolean:
                out.push_back(BinaryJsonTree::TAG_BOOLEAN);
                out.push_back(node.get<bool>() ? 1 : 0);
                break;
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

    void Count(std::size_t count) {
        if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
            throw BinaryJsonTree::EncodeError("Error serializing JSON. Too many entries: " + std::to_string(count));
        }
        const auto value = static_cast<std::uint32_t>(count);
        for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
    }

    void Float64(double number) {
        const auto bits = std::bit_cast<std::uint64_t>(number);
        for (int shift = 0; shift < 64; shift += 8) out.push_back(static_cast<std::uint8_t>(bits >> shift));
    }

    void Text(const std::string& text) {
        if (!IsValidUtf8(text)) throw BinaryJsonTree::EncodeError("Error serializing JSON. Text is not valid UTF-8");
        if (text.size() > std::numeric_limits<std::uint32_t>::max()) {
            throw BinaryJsonTree::EncodeError("Error serializing JSON. Text too long");
        }
        auto length = static_cast<std::uint32_t>(text.size());
        while (length >= 0x80) {
            out.push_back(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        out.push_back(static_cast<std::uint8_t>(length));
        out.insert(out.end(), text.begin(), text.end());
    }

    std::vector<std::uint8_t>& out;
};

// Trusts nothing it reads: every count and length is checked against the bytes
// that are left before it is used, nothing is reserved from a count, and the
// nesting is limited, so a damaged file can only fail.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes(bytes) {}

    Json Node(int depth) {
        const std::size_t tagAt = position;
        const std::uint8_t tag = Byte();
        switch (tag) {
            case BinaryJsonTree::TAG_ARRAY: {
                Open(depth, tagAt);
                Json array = Json::array();
                const std::int32_t count = Count(1);
                for (std::int32_t i = 0; i < count; ++i) array.push_back(Node(depth + 1));
                return array;
            }
            case BinaryJsonTree::TAG_OBJECT: {
                Open(depth, tagAt);
                Json object = Json::object();
                // An entry is at least an empty key and a tag.
                const std::int32_t count = Count(2);
                Entries(object.get_ref<Json::object_t&>(), count, depth);
                return object;
            }
            case BinaryJsonTree::TAG_TEXT:
                return Text();
            case BinaryJsonTree::TAG_NUMBER:
                return Float64();
            case BinaryJsonTree::TAG_NULL:
                return nullptr;
            case BinaryJsonTree::TAG_BOOLEAN:
                return Byte() != 0;
            default:
                throw BinaryJsonTree::FormatError("Error deserializing JSON. Unknown tag: " + TagName(tag));
        }
    }

private:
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
        std::uint32_t value = 0;
        for (int shift = 0; shift < 32; shift += 8) value |= static_cast<std::uint32_t>(bytes[position++]) << shift;
        const auto count = static_cast<std::int32_t>(value);
        if (count > 0 && static_cast<std::size_t>(count) > Left() / minimumBytesPerItem) {
            Fail("Count of " + std::to_string(count) + " does not fit in the " + std::to_string(Left()) +
                     " bytes left",
                 at);
        }
        return count;
    }

    double Float64() {
        Need(8);
        std::uint64_t bits = 0;
        for (int shift = 0; shift < 64; shift += 8) bits |= static_cast<std::uint64_t>(bytes[position++]) << shift;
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

    // A repeated key replaces the earlier value in its place. Small objects look the
    // key up in place; big ones get an index so that a hostile file with many keys
    // cannot make the load quadratic. Entries are gathered in a vector of movable
    // pairs first: the object's own entries have const keys, so growing it would
    // copy every subtree read so far.
    void Entries(Json::object_t& object, std::int32_t count, int depth) {
        constexpr std::size_t INDEX_FROM = 32;
        std::vector<std::pair<std::string, Json>> entries;
        std::unordered_map<std::string, std::size_t> index;
        for (std::int32_t i = 0; i < count; ++i) {
            std::string key = Text();
            Json value = Node(depth + 1);
            std::size_t found = entries.size();
            if (entries.size() < INDEX_FROM) {
                for (std::size_t e = 0; e < entries.size(); ++e) {
                    if (entries[e].first == key) {
                        found = e;
                        break;
                    }
                }
            } else {
                if (index.empty()) {
                    for (std::size_t e = 0; e < entries.size(); ++e) index.emplace(entries[e].first, e);
                }
                if (const auto it = index.find(key); it != index.end()) found = it->second;
            }
            if (found < entries.size()) {
                entries[found].second = std::move(value);
                continue;
            }
            if (!index.empty()) index.emplace(key, entries.size());
            entries.emplace_back(std::move(key), std::move(value));
        }
        auto& target = static_cast<Json::object_t::Container&>(object);
        target.reserve(entries.size());
        for (auto& [key, value] : entries) target.emplace_back(std::move(key), std::move(value));
    }

    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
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
    return Reader(bytes).Node(0);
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
    engine::ReadBytesResult file = engine::FileSystem::Current().ReadAllBytes(path);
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
    }
    return result;
}

}  // namespace game
