// Data bundle and text asset names as any bytes (bundle name, a line feed, asset name): a name
// either names a plain entry of the assets folder or is refused; nothing outside it is ever read.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "engine/DataBundles.h"
#include "engine/Settings.h"

namespace {

constexpr std::string_view INSIDE = "inside";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    // Every file in the assets folder says "inside"; the ones around it do not.
    const auto root = fuzz::FreshDir("bundles");
    const auto assets = root / "assets";
    fuzz::WriteFile(assets / "worldinputdata" / "worlds", INSIDE);
    fuzz::WriteFile(assets / "a" / "b", INSIDE);
    fuzz::WriteFile(root / "secret", "outside");
    fuzz::WriteFile(root / "a" / "secret", "outside");
    fuzz::WriteFile(root / "assets.bak" / "secret", "outside");
    engine::Settings::Current().assetsPath = assets.string();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::Text(data, size);
    const std::size_t cut = input.find('\n');
    const std::string_view bundle = input.substr(0, cut);
    const std::string_view asset = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);

    const auto opened = engine::DataBundles::Open(bundle);
    FUZZ_CHECK(opened.Ok() == opened.bundle.has_value());
    FUZZ_CHECK(opened.Ok() == opened.message.empty());
    const auto read = engine::DataBundles::ReadTextAsset(bundle, asset);
    if (read.Ok()) {
        FUZZ_CHECK(opened.Ok());
        FUZZ_CHECK(read.text == INSIDE);
    } else {
        FUZZ_CHECK(read.text.empty() && !read.message.empty());
    }
    return 0;
}
