// Checks the includes of a source tree against its src/layers.txt: wuxia-layer-check ROOT.
#include <fstream>
#include <iostream>
#include <sstream>

#include "LayerRules.h"

// Exits 0 when nothing is wrong, 1 when problems were printed, 2 when the argument count is wrong
// or the table cannot be opened.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: wuxia-layer-check ROOT (the folder that holds src/layers.txt)\n";
        return 2;
    }
    const std::string src = std::string(argv[1]) + "/src";
    std::ifstream table(src + "/layers.txt");
    if (!table) {
        std::cerr << "layers: cannot read " << src << "/layers.txt\n";
        return 2;
    }
    std::stringstream text;
    text << table.rdbuf();
    LayerRules rules(text.str());
    // Any problem in the table keeps the tree from being checked, since half-read rules could
    // blame sound includes; the summary then shows 0 files and 0 includes.
    if (rules.problems().empty()) rules.check(src);
    for (const std::string& problem : rules.problems())
        std::cout << problem << "\n";
    std::cout << "layers: " << rules.filesChecked() << " files, " << rules.includesChecked() << " includes, "
              << rules.problems().size() << " problems\n";
    return rules.problems().empty() ? 0 : 1;
}
