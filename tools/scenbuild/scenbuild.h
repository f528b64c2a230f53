// The scenario builder: a scenario authored as YAML becomes a scenario file
// image. Ships are named by their class as the built ship database names
// it, positions by longitude and latitude in the theatre's projection, and
// bases by their names in the theatre's built-in tables, so that nothing in
// a source depends on record order or indices.
#pragma once

#include <stdexcept>
#include <string>

#include <yaml-cpp/yaml.h>

#include "core/world/scenfile.h"

namespace scenbuild {

// A fault in a source: the builder reports it and stops the build.
struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The class of the loaded ship database whose name matches (case ignored);
// throws when none does.
int16_t FindClass(const std::string& name);

// The whole image of one source. The ship database must be loaded.
ScenarioImage Assemble(const YAML::Node& source);

}  // namespace scenbuild
