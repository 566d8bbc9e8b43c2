#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Why a data bundle or one of its text assets could not be read.
enum class DataBundleStatus { Ok, InvalidName, BundleMissing, AssetMissing, ReadError };

struct TextAssetResult {
    DataBundleStatus status = DataBundleStatus::Ok;
    std::string text;     // the asset's bytes as they stand (UTF-8); empty unless Ok
    std::string message;  // what went wrong, for the log; empty when Ok

    bool Ok() const { return status == DataBundleStatus::Ok; }
};

// A read-only data bundle shipped beside the game: one folder under the assets folder, holding one
// text file per text asset. Bundle and asset names are single path components.
class DataBundle {
public:
    const std::string& Name() const { return name; }
    const std::string& Folder() const { return folder; }

    TextAssetResult LoadTextAsset(std::string_view assetName) const;

private:
    friend class DataBundles;
    DataBundle(std::string name, std::string folder) : name(std::move(name)), folder(std::move(folder)) {}

    std::string name;
    std::string folder;
};

struct DataBundleResult {
    DataBundleStatus status = DataBundleStatus::Ok;
    std::optional<DataBundle> bundle;  // set when Ok
    std::string message;

    bool Ok() const { return status == DataBundleStatus::Ok; }
};

// Opens data bundles in Settings::Current().assetsPath through the current file system.
class DataBundles {
public:
    static DataBundleResult Open(std::string_view bundleName);
    // Open followed by LoadTextAsset; a bundle that does not open gives its status and message.
    static TextAssetResult ReadTextAsset(std::string_view bundleName, std::string_view assetName);
};

}  // namespace engine
