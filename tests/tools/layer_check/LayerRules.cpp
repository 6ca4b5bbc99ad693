/*
 * Turns a table of layers into rules and holds a source tree to them, gathering complaints as text
 * in problems_ rather than stopping at the first. Construction fills the layers, the owner of each
 * folder and the allowed circles. check() then walks the tree, judging includes line by line and
 * noting which folder includes which. The search for circles works on those notes, so it comes
 * after the last file.
 */
#include "LayerRules.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

std::string joined(const std::set<std::string>& names) {
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : " ") + n;
    return out;
}

}  // namespace

LayerRules::LayerRules(const std::string& text) {
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        readLine(line, number);
    }
    if (layers_.empty()) problems_.push_back("layers.txt: no layer");
}

void LayerRules::readLine(const std::string& line, int number) {
    // "game: core ui > base" gives m[1] "game", m[2] "core ui" and m[4] "base"; without the ">"
    // part m[4] is empty and the layer stands on nothing. Names are lower-case letters only.
    static const std::regex form(R"(^([a-z]+): *([a-z ]+?) *(> *([a-z ]+?))? *$)");
    std::smatch m;
    const std::string where = "layers.txt:" + std::to_string(number) + ": ";
    if (!std::regex_match(line, m, form)) {
        problems_.push_back(where + "cannot read \"" + line + "\"");
        return;
    }
    const std::vector<std::string> folders = words(m[2]);
    if (m[1] == "circle") {
        allowed_circles_.emplace_back(folders.begin(), folders.end());
        return;
    }
    Layer layer{m[1], words(m[4]), {m[1]}};
    for (const std::string& lower : layer.below) {
        const auto it =
            std::find_if(layers_.begin(), layers_.end(), [&](const Layer& l) { return l.name == lower; });
        if (it == layers_.end()) {
            problems_.push_back(where + layer.name + " stands on " + lower +
                                ", which is not a layer listed before it");
            continue;
        }
        // The lower layer was listed earlier, so its reach is already complete and one merge
        // carries everything beneath it: with b on a and c on b, c reaches a, b and c.
        layer.reach.insert(it->reach.begin(), it->reach.end());
    }
    for (const std::string& folder : folders) {
        // emplace keeps the first owner, so a repeated folder is reported and stays where it was.
        if (!folder_layer_.emplace(folder, layer.name).second)
            problems_.push_back(where + "folder " + folder + " is in two layers");
    }
    layers_.push_back(std::move(layer));
}

const LayerRules::Layer* LayerRules::layerOf(const std::string& folder) const {
    const auto it = folder_layer_.find(folder);
    if (it == folder_layer_.end()) return nullptr;
    for (const Layer& layer : layers_)
        if (layer.name == it->second) return &layer;
    return nullptr;
}

void LayerRules::check(const std::string& src) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(src)) {
        const std::string ext = e.path().extension().string();
        if (e.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(e.path());
    }
    // Directory iteration has no set order; sorting makes the problems come out alike on each run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const fs::path relative = fs::relative(file, src);
        const std::string shown = relative.generic_string();
        // "ui/menu/A.cpp" gives "ui". A file lying directly in src gives its own name, which holds
        // a dot and so can match no folder of the table.
        const std::string folder = relative.begin()->string();
        if (!layerOf(folder)) {
            problems_.push_back(shown + ": no layer owns it (src/layers.txt names its folder in none)");
            continue;
        }
        checkFile(file.string(), shown, folder);
    }
    checkCircles();
}

void LayerRules::checkFile(const std::string& path, const std::string& shown, const std::string& folder) {
    ++files_;
    static const std::regex include(R"(^\s*#\s*include\s*"([^"/]+)/[^"]*")");
    const Layer& own = *layerOf(folder);
    std::ifstream in(path);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const std::string target = m[1];
        const Layer* layer = layerOf(target);
        if (!layer) continue;  // not a folder of src/ (a system or generated header)
        ++includes_;
        // Noted before the layer test, so forbidden includes count towards circles too; a folder's
        // includes of itself are no edge.
        if (target != folder) folder_includes_[folder].insert(target);
        if (own.reach.count(layer->name)) continue;
        problems_.push_back(shown + ":" + std::to_string(number) + ": includes " + target + "/, of layer " +
                            layer->name + ", which layer " + own.name + " does not stand on");
    }
}

void LayerRules::checkCircles() {
    // Strongly connected folders (Tarjan): each group of two or more includes itself round a circle.
    std::map<std::string, int> index, low;
    std::vector<std::string> stack;
    std::set<std::string> on_stack;
    std::vector<std::set<std::string>> circles;
    int next = 0;
    // low[f] is the earliest index found reachable from f among folders still on the stack. With a
    // and b including each other, a gets 0 and b 1; b sees a and drops to low 0, so it stays on
    // the stack until a, whose low equals its index, pops both as one group.
    std::function<void(const std::string&)> visit = [&](const std::string& f) {
        index[f] = low[f] = next++;
        stack.push_back(f);
        on_stack.insert(f);
        for (const std::string& g : folder_includes_[f]) {
            if (!index.count(g)) {
                visit(g);
                low[f] = std::min(low[f], low[g]);
            } else if (on_stack.count(g)) {
                low[f] = std::min(low[f], index[g]);
            }
        }
        if (low[f] != index[f]) return;
        std::set<std::string> group;
        for (std::string g; g != f;) {
            g = stack.back();
            stack.pop_back();
            on_stack.erase(g);
            group.insert(g);
        }
        if (group.size() > 1) circles.push_back(group);
    };
    // The names are copied because visit() adds an empty entry to folder_includes_ for a folder
    // that includes no other.
    std::vector<std::string> folders;
    for (const auto& [folder, targets] : folder_includes_)
        folders.push_back(folder);
    for (const std::string& f : folders)
        if (!index.count(f)) visit(f);

    for (const std::set<std::string>& circle : circles) {
        const bool allowed = std::any_of(
            allowed_circles_.begin(), allowed_circles_.end(),
            [&](const auto& a) { return std::includes(a.begin(), a.end(), circle.begin(), circle.end()); });
        if (!allowed) problems_.push_back("folders " + joined(circle) + " include one another in a circle");
    }
    // Above, a circle inside an allowed set passes; here the set must match exactly. If a, b and c
    // are allowed but only a and b still circle, the circle passes and the table's line is
    // reported.
    for (const std::set<std::string>& allowed : allowed_circles_) {
        const bool there =
            std::any_of(circles.begin(), circles.end(), [&](const auto& c) { return c == allowed; });
        if (!there)
            problems_.push_back("layers.txt: the circle " + joined(allowed) +
                                " is no longer there as it stands: mend or remove its line");
    }
}
