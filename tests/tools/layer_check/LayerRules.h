#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

// The layers of src/layers.txt and the check of a source tree against them: every file in a folder
// that a layer owns, every include of a folder in its own layer or one it stands on, and no circle of
// folders that include one another beyond those the table lets stand.
class LayerRules {
public:
    // Reads the table's text; what it cannot read goes to problems().
    explicit LayerRules(const std::string& text);

    // Checks the files under `src` (a folder whose first level holds the layers' folders).
    void check(const std::string& src);

    const std::vector<std::string>& problems() const { return problems_; }
    int filesChecked() const { return files_; }
    int includesChecked() const { return includes_; }

private:
    struct Layer {
        std::string name;
        std::vector<std::string> below;
        std::set<std::string> reach;  // itself and every layer under it
    };
    void readLine(const std::string& line, int number);
    void checkFile(const std::string& path, const std::string& shown, const std::string& folder);
    void checkCircles();
    const Layer* layerOf(const std::string& folder) const;

    std::vector<Layer> layers_;
    std::map<std::string, std::string> folder_layer_;
    std::vector<std::set<std::string>> allowed_circles_;
    std::map<std::string, std::set<std::string>> folder_includes_;
    std::vector<std::string> problems_;
    int files_ = 0;
    int includes_ = 0;
};
