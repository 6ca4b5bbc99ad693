/*
 * Describes what a cell may hold and words the message when it does not fit. A form is built by
 * one of the static functions, optionally widened by orNone, and from then on only read. fault is
 * the entry point: it settles "x" and the reference forms first, then lets fits judge text and
 * numbers, and only for a misfit builds a message from beyondFloat and describe. The forms keep
 * views and function pointers, so a piece given to textWith must outlive its form.
 */
#include "core/CsvCellForm.h"

#include <cstdio>
#include <limits>
#include <vector>

#include "core/CsvCell.h"

namespace {

// Ten significant digits print every int bound in full, where plain %g would turn 1000000 into
// 1e+06.
std::string decimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

std::string shortDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2g", value);
    return text;
}

}  // namespace

CsvCellForm CsvCellForm::integer(int min, int max) {
    return integers(1, min, max);
}

CsvCellForm CsvCellForm::integers(int parts, int min, int max) {
    CsvCellForm form;
    form.kind_ = Kind::Integers;
    form.parts_ = parts;
    form.min_ = min;
    form.max_ = max;
    return form;
}

CsvCellForm CsvCellForm::number(double min, double max) {
    CsvCellForm form;
    form.kind_ = Kind::Numbers;
    form.min_ = min;
    form.max_ = max;
    return form;
}

// Differs from number only in the flag, which fitsPart reads for the comparison and describe for
// the wording; the two must stay in step.
CsvCellForm CsvCellForm::numberAbove(double min, double max) {
    CsvCellForm form = number(min, max);
    form.minExcluded_ = true;
    return form;
}

CsvCellForm CsvCellForm::textWith(std::string_view piece) {
    CsvCellForm form;
    form.piece_ = piece;
    return form;
}

CsvCellForm CsvCellForm::reference(Reference check) {
    CsvCellForm form;
    form.kind_ = Kind::Reference;
    form.reference_ = check;
    return form;
}

CsvCellForm CsvCellForm::referenceUnderKind(KindReference check) {
    CsvCellForm form;
    form.kind_ = Kind::KindReference;
    form.kindReference_ = check;
    return form;
}

// Works on a copy, so the form it is called on keeps refusing "x".
CsvCellForm CsvCellForm::orNone() const {
    CsvCellForm form = *this;
    form.noneAllowed_ = true;
    return form;
}

std::optional<std::string> CsvCellForm::fault(std::string_view cell, const CsvTable::Set& tables,
                                              std::string_view above) const {
    // An exact comparison, without trimming: " x" does not count as no value. It comes before the
    // references, so their functions never see an allowed "x".
    if (noneAllowed_ && cell == CsvCell::kNoValue) return std::nullopt;
    // Reference functions return the whole message themselves; fits and describe have no case for
    // these two kinds.
    if (kind_ == Kind::Reference) return reference_(cell, tables);
    if (kind_ == Kind::KindReference) return kindReference_(above, cell, tables);
    if (fits(cell)) return std::nullopt;
    const std::string wanted = (noneAllowed_ ? CsvCell::quoted(CsvCell::kNoValue) + " or " : "") + describe();
    // With number(0, 5), the cell "1e39" is told as too large to be kept, followed by "; wants a
    // number from 0 to 5", instead of "is not a number from 0 to 5".
    if (auto beyond = beyondFloat(cell)) return CsvCell::quoted(cell) + *beyond + "; wants " + wanted;
    return CsvCell::quoted(cell) + " is not " + wanted;
}

// A number the game cannot keep is told as such: it is no fault of the range the cell wants.
std::optional<std::string> CsvCellForm::beyondFloat(std::string_view cell) const {
    // Integers are parsed as int, so the limits of a float say nothing about them.
    if (kind_ != Kind::Numbers) return std::nullopt;
    for (std::string_view part : CsvCell::split(cell, CsvCell::kPartSeparator)) {
        const CsvCell::FloatReach reach = CsvCell::floatReach(part);
        if (reach == CsvCell::FloatReach::Within) continue;
        // The part is named only when the cell has several, as the message already starts with the
        // whole cell.
        const std::string which = part == cell ? "" : " (the part " + CsvCell::quoted(part) + ")";
        if (reach == CsvCell::FloatReach::Below)
            return which + " is a number too close to 0 to be kept (it would read as 0)";
        return which + " is a number too large to be kept (the largest is " +
               shortDecimal(std::numeric_limits<float>::max()) + ")";
    }
    return std::nullopt;
}

bool CsvCellForm::fits(std::string_view cell) const {
    if (kind_ == Kind::Text) return cell.find(piece_) != std::string_view::npos;
    const std::vector<std::string_view> parts = CsvCell::split(cell, CsvCell::kPartSeparator);
    // A count of 0 takes any number of parts. An empty cell still fails, because split returns one
    // empty part and that does not parse.
    if (parts_ > 0 && parts.size() != static_cast<size_t>(parts_)) return false;
    for (std::string_view part : parts)
        if (!fitsPart(part)) return false;
    return true;
}

bool CsvCellForm::fitsPart(std::string_view part) const {
    // A double holds every int and every float exactly, so one comparison serves both kinds.
    std::optional<double> value;
    if (kind_ == Kind::Integers) {
        if (auto v = CsvCell::toInt(part)) value = *v;
    } else if (auto v = CsvCell::toFloat(part)) {
        value = *v;
    }
    if (!value) return false;
    const bool aboveMin = minExcluded_ ? *value > min_ : *value >= min_;
    return aboveMin && *value <= max_;
}

// Words the form to follow "is not" or "wants": numberAbove(0, 5) gives "a number above 0 up to
// 5".
std::string CsvCellForm::describe() const {
    if (kind_ == Kind::Text) return "a text holding " + CsvCell::quoted(piece_);
    const bool whole = kind_ == Kind::Integers;
    std::string count;
    if (parts_ == 1) count = whole ? "an integer" : "a number";
    if (parts_ > 1) count = std::to_string(parts_) + (whole ? " integers" : " numbers");
    if (parts_ == 0) count = whole ? "integers" : "numbers";
    const std::string range = minExcluded_ ? " above " + decimal(min_) + " up to " + decimal(max_)
                                           : " from " + decimal(min_) + " to " + decimal(max_);
    const std::string joined = parts_ == 1 ? "" : " joined by " + CsvCell::quoted(CsvCell::kPartSeparator);
    return count + range + joined;
}
