#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/CsvTable.h"

// What one table cell must hold for the reader that parses it: integers or numbers in a range, alone
// or as a fixed count of parts joined by "|", a text holding a given piece, or a reference into other
// tables (alone, or read by the kind named in the cell above it); optionally "x" (no value) instead.
class CsvCellForm final {
public:
    // The fault of `cell` as a message, or none. `tables` for the tables that the cell refers to.
    using Reference = std::optional<std::string> (*)(std::string_view cell, const CsvTable::Set& tables);
    // The same for a value whose form depends on the kind held in the cell above it.
    using KindReference = std::optional<std::string> (*)(std::string_view kind, std::string_view cell,
                                                         const CsvTable::Set& tables);

    // One decimal integer in [min, max].
    static CsvCellForm integer(int min, int max);
    // Exactly `parts` integers in [min, max] joined by "|"; `parts` 0: one or more.
    static CsvCellForm integers(int parts, int min, int max);
    // One finite decimal number in [min, max].
    static CsvCellForm number(double min, double max);
    // One finite decimal number above `min` and at most `max`.
    static CsvCellForm numberAbove(double min, double max);
    // Any text that holds `piece`.
    static CsvCellForm textWith(std::string_view piece);
    static CsvCellForm reference(Reference check);
    static CsvCellForm referenceUnderKind(KindReference check);
    // The same form, or "x".
    CsvCellForm orNone() const;

    // The fault of `cell`, quoting it, e.g. "\"24|x\" is not \"x\" or 2 integers from 0 to 100000 joined
    // by \"|\""; none when the cell fits. `above` is the cell above it ("" in the first row).
    std::optional<std::string> fault(std::string_view cell, const CsvTable::Set& tables,
                                     std::string_view above = {}) const;

private:
    enum class Kind { Integers, Numbers, Text, Reference, KindReference };

    bool fits(std::string_view cell) const;
    bool fitsPart(std::string_view part) const;
    std::optional<std::string> beyondFloat(std::string_view cell) const;
    std::string describe() const;

    Kind kind_ = Kind::Text;
    int parts_ = 1;
    double min_ = 0.0;
    double max_ = 0.0;
    bool minExcluded_ = false;
    bool noneAllowed_ = false;
    std::string_view piece_;
    Reference reference_ = nullptr;
    KindReference kindReference_ = nullptr;
};
