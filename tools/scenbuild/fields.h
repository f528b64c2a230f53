// Readers of the small values a scenario source is written in: names that
// must fit their record fields, dates, positions and the enumerations named
// as the game shows them.
#pragma once

#include <cstdint>
#include <string>

#include <yaml-cpp/yaml.h>

#include "core/world/calendar.h"
#include "data/theatres/theatre_types.h"

namespace scenbuild {

// The value at `key`, or a SourceError naming it.
YAML::Node Need(const YAML::Node& node, const char* key);

// Copies text into a fixed field, refusing what does not fit with its 0
// byte (or without it where `full` allows a field-long text).
void CopyText(char* field, size_t size, const std::string& text, const char* what, bool full = false);

// "1942-02-12 11:30" (seconds optional) as the calendar counts it.
CalendarDate ReadDate(const YAML::Node& node);

// [longitude, latitude] in degrees, projected into world coordinates.
TheatrePoint ReadPosition(const YAML::Node& node, const TheatreProjection& projection);

// A name of `names` (count entries, case ignored) as its index.
int32_t ReadChoice(const YAML::Node& node, const char* const* names, int32_t count, const char* what);

// A theatre by its name as the editor lists it.
int32_t ReadTheatre(const YAML::Node& node);

// A radar grade: NONE, PRIMITIVE or ADVANCED.
int8_t ReadRadar(const YAML::Node& node);

bool SameName(const std::string& a, const std::string& b);

}  // namespace scenbuild
