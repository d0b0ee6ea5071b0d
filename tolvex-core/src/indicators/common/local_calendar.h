// Calendar arithmetic on bar timestamps (milliseconds since the epoch) seen
// on a clock shifted by a UTC offset in minutes: the day number that keys a
// trading day, the seconds into that day, and the proleptic Gregorian date.
//
// A calendar date and its day number determine each other, so the day
// number serves as the day key wherever a type starts a new day.
#pragma once

#include <cstdint>

namespace tolvex {

// Division rounding towards negative infinity (b > 0): instants before the
// epoch belong to the day, second and millisecond that started before them.
constexpr int64_t floor_div(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

inline constexpr int64_t kSecondsPerDay = 86400;

// floor(time_ms / 1000) + 60 * offset_minutes: whole seconds on the local clock.
constexpr int64_t local_seconds(int64_t time_ms, int64_t offset_minutes) {
  return floor_div(time_ms, 1000) + 60 * offset_minutes;
}

// Days since 1970-01-01 on the local clock.
constexpr int64_t local_day(int64_t time_ms, int64_t offset_minutes) {
  return floor_div(local_seconds(time_ms, offset_minutes), kSecondsPerDay);
}

// Seconds since local midnight, 0 ... 86399.
constexpr int64_t seconds_into_day(int64_t time_ms, int64_t offset_minutes) {
  return local_seconds(time_ms, offset_minutes) -
         kSecondsPerDay * local_day(time_ms, offset_minutes);
}

struct CivilDate {
  int64_t year = 1970;
  int month = 1;  // 1 ... 12
  int day = 1;    // 1 ... 31
};

// The proleptic Gregorian date of a day number, exact over the whole int64
// day range that timestamps in milliseconds can reach (eras of 400 years).
constexpr CivilDate civil_from_days(int64_t days) {
  const int64_t z = days + 719468;
  const int64_t era = floor_div(z, 146097);
  const int64_t doe = z - era * 146097;                                       // [0, 146096]
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // [0, 365]
  const int64_t mp = (5 * doy + 2) / 153;  // [0, 11], March first
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return CivilDate{yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

constexpr bool is_leap_year(int64_t year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Days in the month of a date (28 ... 31).
constexpr int days_in_month(int64_t year, int month) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && is_leap_year(year) ? 29 : kDays[month - 1];
}

}  // namespace tolvex
