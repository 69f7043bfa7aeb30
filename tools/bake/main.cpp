/*
 * Chooses between writing a contact sheet and updating the baked art, and turns the outcome into
 * an exit code. Errors go to stderr, whether they come in the report or as an exception that
 * reaches main.
 */
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "bake/ArtBaker.h"
#include "bake/ContactSheet.h"

namespace {

constexpr const char* kUsage =
    "usage: zumblo-bake ART_DIR OUT_DIR\n"
    "       zumblo-bake --sheet ART_DIR/FOLDER OUT.png [PART_OF_A_NAME]\n";

int Run(const std::vector<std::string>& args) {
    if ((args.size() == 3 || args.size() == 4) && args[0] == "--sheet") {
        Bake::ContactSheet::Write(args[1], args[2], args.size() == 4 ? args[3] : "");
        return EXIT_SUCCESS;
    }
    // The count is tested first, so args[0] exists when it is read. A "--sheet" with too few
    // arguments also ends here.
    if (args.size() != 2 || args[0].starts_with("-")) {
        std::fputs(kUsage, stderr);
        return EXIT_FAILURE;
    }
    const Bake::ArtBaker::Report report = Bake::ArtBaker::Update(args[0], args[1]);
    for (const std::string& error : report.errors) std::fprintf(stderr, "%s\n", error.c_str());
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
