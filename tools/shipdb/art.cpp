// The art numbers of every class, in SHIP.DAT's order.
#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "tools/shipdb/hull.h"

namespace shipdb {

// Model numbers follow the class order unless a class names its own; the
// scale is the hull's length against an 800-foot model; profiles are shared
// where a class names one (by number or by an earlier class's name), else
// numbered in turn.
std::vector<ArtNumbers> ArtNumbersFor(const std::vector<NationSource>& nations) {
  std::vector<ArtNumbers> art;
  std::map<std::string, int32_t> profileOfClass;
  int32_t nextProfile = 0;
  for (const NationSource& n : nations) {
    for (const ClassSource& c : n.classes) {
      ArtNumbers a;
      const int32_t index = static_cast<int32_t>(art.size());
      const int32_t model = c.model >= 0 ? c.model : index;
      int32_t profile = c.profile;
      if (!c.profileOf.empty()) {
        const auto earlier = profileOfClass.find(c.profileOf);
        if (earlier == profileOfClass.end()) {
          throw std::runtime_error("class " + c.name + ": no earlier class " + c.profileOf + " to share a profile with");
        }
        profile = earlier->second;
      } else if (profile < 0) {
        profile = nextProfile++;
      }
      profileOfClass[c.name] = profile;
      if (model > 255 || profile >= kProfileCount || c.layout < 0 || c.layout >= kMountOrderRows) {
        throw std::runtime_error("class " + c.name + ": model, profile or layout number out of range");
      }
      a.model = static_cast<uint8_t>(model);
      a.scale = c.scale >= 0 ? c.scale : std::max(20, static_cast<int32_t>(std::lround(100.0 * c.length / 800.0)));
      a.layout = static_cast<int8_t>(c.layout);
      a.profile = static_cast<uint8_t>(profile);
      art.push_back(a);
    }
  }
  return art;
}

}  // namespace shipdb
