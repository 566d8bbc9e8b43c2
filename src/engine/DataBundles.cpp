/*
 * Finds a bundle's folder under the assets path and reads text assets from it, giving a status and
 * a log message instead of throwing for a bad name or a missing file. Open checks the name and the
 * folder and only then creates a DataBundle, whose constructor is private; LoadTextAsset applies
 * the same name check to the asset.
 */
#include "engine/DataBundles.h"

#include <filesystem>

#include "engine/FileSystem.h"
#include "engine/Settings.h"

namespace engine {
namespace {

// Names come from code, but a name that climbs out of the assets folder is refused all the same.
bool IsPlainName(std::string_view name) {
    // An empty name or "." would stand for the containing folder itself, and ".." for its parent.
    if (name.empty() || name == "." || name == "..") return false;
    // Both slashes are refused on every platform. A NUL is refused because C file calls end the
    // path there and would open a different name from the one checked.
    return name.find_first_of("/\\") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::string Quoted(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

}  // namespace

DataBundleResult DataBundles::Open(std::string_view bundleName) {
    DataBundleResult result;
    if (!IsPlainName(bundleName)) {
        result.status = DataBundleStatus::InvalidName;
        result.message = "invalid data bundle name " + Quoted(bundleName);
        return result;
    }
    // The name has to be checked before this join: with an absolute right-hand side, path's
    // operator/ drops the assets folder altogether.
    const std::string folder =
        (std::filesystem::path(Settings::Current().assetsPath) / std::string(bundleName)).string();
    const auto info = FileSystem::Current().Stat(folder);
    // A plain file at this path counts as a missing bundle too.
    if (!info || !info->isDirectory) {
        result.status = DataBundleStatus::BundleMissing;
        result.message = "data bundle " + Quoted(bundleName) + " not found at " + folder;
        return result;
    }
    result.bundle = DataBundle(std::string(bundleName), folder);
    return result;
}

TextAssetResult DataBundle::LoadTextAsset(std::string_view assetName) const {
    TextAssetResult result;
    if (!IsPlainName(assetName)) {
        result.status = DataBundleStatus::InvalidName;
        result.message = "invalid text asset name " + Quoted(assetName) + " in data bundle " + Quoted(name);
        return result;
    }
    const std::string path = (std::filesystem::path(folder) / std::string(assetName)).string();
    auto read = FileSystem::Current().ReadAllBytes(path, Settings::Current().maxTextAssetBytes);
    if (!read.Ok()) {
        // Only NotFound becomes AssetMissing; any other failure of the read is a ReadError, so
        // callers can tell an absent asset from an unreadable one.
        const bool missing = read.status == FileStatus::NotFound;
        result.status = missing ? DataBundleStatus::AssetMissing : DataBundleStatus::ReadError;
        result.message = (missing ? "text asset " + Quoted(assetName) + " not found in data bundle "
                                  : "could not read text asset " + Quoted(assetName) + " of data bundle ") +
                         Quoted(name) + (read.message.empty() ? "" : ": " + read.message);
        return result;
    }
    result.text.assign(read.bytes.begin(), read.bytes.end());
    return result;
}

TextAssetResult DataBundles::ReadTextAsset(std::string_view bundleName, std::string_view assetName) {
    auto opened = Open(bundleName);
    // The bundle is set only when the status is Ok, so this return has to come before it is
    // dereferenced.
    if (!opened.Ok()) return {opened.status, {}, std::move(opened.message)};
    return opened.bundle->LoadTextAsset(assetName);
}

}  // namespace engine
