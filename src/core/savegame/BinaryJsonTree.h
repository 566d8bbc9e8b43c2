#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

// The compact binary form of a JSON tree in which the savegame is kept on disk
// (whatever the ".json" of the file names suggests). One tag byte per node:
//   1 array   int32 count, then the elements
//   2 object  int32 count, then per entry a key text and a node
//   3 text    text
//   4 number  float64
//   5 null
//   6 boolean one byte, 0 false, anything else true
// int32 and float64 are little-endian; a text is its UTF-8 byte length as unsigned
// LEB128 (at most 5 bytes), then the bytes. Every number is stored as a double.
class BinaryJsonTree {
public:
    using Json = nlohmann::ordered_json;

    enum Tag : std::uint8_t {
        TAG_ARRAY = 1,
        TAG_OBJECT = 2,
        TAG_TEXT = 3,
        TAG_NUMBER = 4,
        TAG_NULL = 5,
        TAG_BOOLEAN = 6,
    };

    // Containers nested deeper than this are refused by the reader and, so that the
    // game never saves a file it cannot load again, by the writer too.
    static constexpr int MAX_DEPTH = 256;
    // A 32-bit length takes at most five 7-bit groups.
    static constexpr int MAX_LENGTH_BYTES = 5;

    // The bytes do not hold a complete, well-formed node (cut short, unknown tag,
    // malformed length, too deep). The partly read tree is discarded.
    class FormatError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // The tree cannot be encoded (a text that is not UTF-8, too deep, a binary value).
    class EncodeError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // The file could not be written; nothing but a temporary file should be affected.
    class WriteError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    struct ReadResult {
        enum class Status {
            Ok,
            Missing,  // no such file
            IoError,  // the file exists but could not be read this time: keep it
            Corrupt,  // read, but not a valid encoding: keep it for inspection
        };
        Status status = Status::Missing;
        Json root;
        std::string error;  // for the log; empty when Ok

        bool Ok() const { return status == Status::Ok; }
    };

    static std::vector<std::uint8_t> Encode(const Json& root);
    static void EncodeTo(const Json& root, std::vector<std::uint8_t>& out);
    // Decodes one node from the start; bytes after it are ignored. Throws FormatError, also for a
    // tree of more than maxNodes nodes (by default the savegame's limit of engine::Settings), which
    // is refused before its containers are built, so a hostile count cannot exhaust the memory.
    static Json Decode(std::span<const std::uint8_t> bytes);
    static Json Decode(std::span<const std::uint8_t> bytes, std::uint64_t maxNodes);

    // Creates the folder if needed and replaces the file with the encoding of the
    // tree, through engine::FileSystem::Current(). Throws EncodeError or WriteError.
    static void WriteBinaryJsonTree(const Json& root, const std::string& path);
    // Reads and decodes the file through engine::FileSystem::Current(). Never throws
    // for a bad file: the result says what was wrong.
    static ReadResult ReadBinaryJsonTree(const std::string& path);
};

}  // namespace game
