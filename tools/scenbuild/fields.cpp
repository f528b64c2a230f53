/*
 * Converts YAML nodes to the fixed-width fields and indices of scenario records, throwing
 * SourceError where its own checks fail. Enumerated values pass through ReadChoice and SameName,
 * so their case does not matter and the order of each name table fixes the resulting number.
 */
#include "tools/scenbuild/fields.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "data/theatres/theatre_projection.h"
#include "tools/scenbuild/scenbuild.h"

namespace scenbuild {

YAML::Node Need(const YAML::Node& node, const char* key) {
  YAML::Node value = node[key];
  // A key written with an empty value counts as present; only an absent one throws.
  if (!value) throw SourceError(std::string("missing '") + key + "'");
  return value;
}

void CopyText(char* field, size_t size, const std::string& text, const char* what, bool full) {
  // For a 20-byte field the limit is 19 characters, or 20 with full; a text of 20 then has no
  // closing 0, so readers must bound the length.
  if (text.size() > (full ? size : size - 1)) {
    throw SourceError(std::string(what) + " \"" + text + "\" is longer than " + std::to_string(full ? size : size - 1));
  }
  std::memset(field, 0, size);
  std::memcpy(field, text.data(), text.size());
}

CalendarDate ReadDate(const YAML::Node& node) {
  const std::string text = node.as<std::string>();
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // Five converted values are enough, leaving second at 0.
  const int got = std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &year, &month, &day, &hour, &minute, &second);
  const int yearIndex = year - 1939;
  // Year and month are checked before ClockDaysInMonth takes them as indices. 1942-02-12 gives
  // year 3, month 1, day 12: only the day keeps counting from 1.
  if (got < 5 || yearIndex < 0 || yearIndex >= kCalendarYears || month < 1 || month > 12 || day < 1 ||
      day > ClockDaysInMonth(yearIndex, month - 1) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59) {
    throw SourceError("date \"" + text + "\" is not a date of the calendar (YYYY-MM-DD HH:MM)");
  }
  return CalendarDate{int16_t(yearIndex), int16_t(month - 1), int16_t(day), int16_t(hour), int16_t(minute),
                      int16_t(second)};
}

TheatrePoint ReadPosition(const YAML::Node& node, const TheatreProjection& projection) {
  if (!node.IsSequence() || node.size() != 2) throw SourceError("a position is [longitude, latitude]");
  double x = 0.0, y = 0.0;
  TheatreProject(projection, node[0].as<double>(), node[1].as<double>(), &x, &y);
  return TheatrePoint{int32_t(std::lround(x)), int32_t(std::lround(y))};
}

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // toupper is undefined for most negative values, which a plain char may hold, hence the casts.
    if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

int32_t ReadChoice(const YAML::Node& node, const char* const* names, int32_t count, const char* what) {
  const std::string text = node.as<std::string>();
  for (int32_t i = 0; i < count; ++i) {
    if (SameName(text, names[i])) return i;
  }
  throw SourceError(std::string("unknown ") + what + " \"" + text + "\"");
}

int32_t ReadTheatre(const YAML::Node& node) {
  static const char* const kNames[] = {"BRITAIN/FRANCE", "MEDITERRANEAN", "NORTH CAPE", "NORTH ATLANTIC", "BALTIC"};
  return ReadChoice(node, kNames, 5, "theatre");
}

int8_t ReadRadar(const YAML::Node& node) {
  static const char* const kNames[] = {"NONE", "PRIMITIVE", "ADVANCED"};
  // Shifts the index so that NONE is -1, PRIMITIVE 0 and ADVANCED 1.
  return int8_t(ReadChoice(node, kNames, 3, "radar grade") - 1);
}

}  // namespace scenbuild
