// Runs a fuzz target over its corpus, so that an ordinary build and test run
// guards every input the fuzzer ever kept.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// The linked fuzz target defines this; the main below takes the place of libFuzzer's own driver.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const fs::path arg(argv[i]);
        if (fs::is_directory(arg)) {
            // Not recursive: files in subfolders are skipped.
            for (const auto& entry : fs::directory_iterator(arg)) {
                if (entry.is_regular_file()) inputs.push_back(entry.path());
            }
        } else {
            // A missing path lands here too and fails at the open below.
            inputs.push_back(arg);
        }
    }
    // Directory order is unspecified; sorting replays the same paths in the same order each run.
    std::sort(inputs.begin(), inputs.end());
    // An empty corpus fails, or a run that tested nothing would pass.
    if (inputs.empty()) {
        std::fprintf(stderr, "no corpus inputs given\n");
        return 1;
    }
    for (const fs::path& path : inputs) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", path.c_str());
            return 1;
        }
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in),
                                      std::istreambuf_iterator<char>()};
        // The result is ignored, so a target must end the process to report a failure. An empty
        // file arrives with size 0 and perhaps a null pointer.
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu inputs replayed\n", inputs.size());
    return 0;
}
