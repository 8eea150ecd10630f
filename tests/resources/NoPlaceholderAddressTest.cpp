// No address of the program or its documentation points at a domain kept for examples: a
// player would be sent to a page that does not exist.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(NoPlaceholderAddress, NoSourceNamesAnExampleDomain) {
    namespace fs = std::filesystem;
    const fs::path root(TAVELUNE_SOURCE_DIR);
    // Spelled in parts, so that this file does not name them itself.
    const std::string example = std::string("exam") + "ple.";
    const std::vector<std::string> domains = {example + "org", example + "net", example + "com",
                                              std::string(".inv") + "alid/"};
    const std::vector<std::string> kinds = {".cpp", ".h", ".md", ".html", ".py", ".txt", ".sh"};
    std::vector<fs::path> files = {root / "README.md", root / "CMakeLists.txt"};
    for (const char* folder : {"common", "lexicon", "engine", "game", "startup", "board", "results",
                               "wordtools", "savedgames", "resources", "tools", "bench", "tests"})
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string kind = entry.path().extension().string();
            if (entry.is_regular_file() &&
                std::find(kinds.begin(), kinds.end(), kind) != kinds.end())
                files.push_back(entry.path());
        }
    EXPECT_GT(files.size(), 100u);
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        for (const std::string& domain : domains)
            EXPECT_EQ(text.str().find(domain), std::string::npos)
                << file.string() << " names " << domain;
    }
}

} // namespace
