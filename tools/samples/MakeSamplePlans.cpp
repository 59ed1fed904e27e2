// make_sample_plans <output folder> <description>...
// Builds each sample plan description into "<file>.bp1" in the output folder.
#include "SampleFile.h"
#include "SamplePlan.h"

#include "model/Error.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::cerr << "usage: make_sample_plans <output folder> <description>...\n";
        // A usage error exits 2, apart from the 1 for failed descriptions.
        return 2;
    }
    const std::filesystem::path output = argv[1];
    std::error_code ec;
    // A folder that cannot be made is not reported here; it shows up as each plan's write failure.
    std::filesystem::create_directories(output, ec);
    int failures = 0;
    // Each description is tried even after one fails, so one run reports every broken description.
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path source = argv[i];
        std::ifstream in(source, std::ios::binary);
        if (!in) {
            std::cerr << source.string() << ": cannot be read\n";
            ++failures;
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        try {
            cindral::samples::SamplePlan sample =
                cindral::samples::BuildSamplePlan(text.str(), source.filename().string(), source.parent_path());
            const cindral::FileResult written = cindral::samples::WriteSamplePlanFile(sample, output);
            if (!written) {
                std::cerr << source.string() << ": " << written.Message << "\n";
                ++failures;
            }
        } catch (const cindral::Error& e) {
            std::cerr << e.what() << "\n";
            ++failures;
        }
    }
    // Exits 1 if any description failed to read, build or write.
    return failures == 0 ? 0 : 1;
}
