/*
 * Converts between calendar fields and seconds since 1970 with integer arithmetic alone. A count
 * of days sits in the middle: secondsAsUtc turns its fields into days and then seconds, while
 * fromUtcSeconds splits seconds into days and a time of day. Both round down when they divide, so
 * instants before 1970 follow the same path as later ones.
 */
#include "engine/Clock.h"

namespace engine {

namespace {

// Plain division rounds toward zero; taking one off when there is a remainder and the signs differ
// makes floorDiv(-1, 86400) give -1, the day before the epoch, instead of 0.
int64_t floorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's days_from_civil).
int64_t daysFromCivil(int64_t year, int64_t month, int64_t day) {
    // The year is counted from March, which puts the leap day at its very end; January and
    // February therefore belong to the year before.
    year -= month <= 2;
    const int64_t era = floorDiv(year, 400);
    const int64_t yearOfEra = year - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

struct CivilDate {
    int64_t year;
    int month;
    int day;
};

CivilDate civilFromDays(int64_t days) {
    days += 719468;
    const int64_t era = floorDiv(days, 146097);
    const int64_t dayOfEra = days - era * 146097;
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const auto day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const auto month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    return {yearOfEra + era * 400 + (month <= 2), month, day};
}

}  // namespace

int64_t LocalDateTime::secondsAsUtc() const {
    const int64_t monthIndex = int64_t{month} - 1;
    const int64_t fullYear = year + floorDiv(monthIndex, 12);
    // Month 13 has index 12 and becomes month 1 of the next year; month 0 has index -1 and becomes
    // month 12 of the year before.
    const int64_t monthOfYear = monthIndex - floorDiv(monthIndex, 12) * 12 + 1;
    // Day 1 of the month plus an offset, so that out-of-range days carry over too.
    const int64_t days = daysFromCivil(fullYear, monthOfYear, 1) + (int64_t{day} - 1);
    return days * kSecondsPerDay + int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
}

LocalDateTime LocalDateTime::fromUtcSeconds(int64_t unixSeconds) {
    const int64_t days = floorDiv(unixSeconds, kSecondsPerDay);
    const int64_t secondOfDay = unixSeconds - days * kSecondsPerDay;
    LocalDateTime t;
    const CivilDate date = civilFromDays(days);
    t.year = static_cast<int>(date.year);
    t.month = date.month;
    t.day = date.day;
    t.hour = static_cast<int>(secondOfDay / 3600);
    t.minute = static_cast<int>(secondOfDay / 60 % 60);
    t.second = static_cast<int>(secondOfDay % 60);
    t.dayOfWeek = static_cast<int>(days + 4 - floorDiv(days + 4, 7) * 7);  // day 0 was a Thursday
    t.unixSeconds = unixSeconds;
    return t;
}

}  // namespace engine
