// Every test process gets a temporary folder of its own, so fixtures that name their folders after
// the test do not collide with the same test run by another build tree at the same moment.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "quenchola-test-XXXXXX").string();
    const char* own = error ? nullptr : mkdtemp(pattern.data());
    if (own) setenv("TMPDIR", own, 1);
    const int result = RUN_ALL_TESTS();
    if (own) std::filesystem::remove_all(own, error);
    return result;
}
