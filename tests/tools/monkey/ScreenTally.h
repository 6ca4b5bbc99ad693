#pragma once

#include <map>
#include <string>

// How many frames the monkey spent with each screen open, so that a run tells which screens it reached.
class ScreenTally {
public:
    void count();
    // A new launch: every screen starts closed.
    void relaunch() { wasOpen_.clear(); }
    std::string summary() const;

private:
    std::map<std::string, long> frames_;
    std::map<std::string, long> opened_;  // times a screen went from closed to open
    std::map<std::string, bool> wasOpen_;
};
