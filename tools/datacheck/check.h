// datacheck: the limits and cross-references of the built data set that the
// programs rely on without checking them at every use: type indices within
// their nation's tables, arc kinds, grid sizes, counts per battery and tubes
// per mount within what the stations show, record counts and lengths, the
// art numbers recorded in the manifest, and the arena budget.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/world/world.h"

struct ShapeBank;

namespace datacheck {

using Bytes = std::vector<uint8_t>;

struct Report {
  std::vector<std::string> errors;
  void Error(const std::string& file, const std::string& what) { errors.push_back(file + ": " + what); }
  bool Ok() const { return errors.empty(); }
};

// Record counts of each nation's tables, as the type files give them.
struct TypeCounts {
  std::array<int32_t, kNationCount> aircraft{}, guns{}, torpedoes{};
  int32_t tableBytes = 0;  // arena bytes the six tables take
  int32_t tableBlocks = 0;
};

// A class's index-entry art numbers.
struct ArtEntry {
  int32_t model, scale, profile, layout;
  int32_t mounts = -1;  // the class's gun mounts, -1 while its record is unread
};

// What the ship database needs of the arena at worst: one ship slot built
// from its largest class.
struct ShipBudget {
  int32_t slotBytes = 0;
  int32_t slotBlocks = 0;
};

// The aircraft briefing lists this many types of each nation.
inline constexpr std::array<int32_t, kNationCount> kBriefedAircraft = {9, 9, 17, 7, 3};
inline constexpr int32_t kMaxAircraftTypes = 45;

void CheckAircraft(const Bytes& file, TypeCounts& counts, Report& report);
void CheckWeapons(const Bytes& file, TypeCounts& counts, Report& report);
void CheckShips(const Bytes& file, const TypeCounts& counts, std::vector<ArtEntry>& art, ShipBudget& budget,
                Report& report);

// Every class's numbers must stand in the manifest's lines
// `class K nation N "NAME" model M scale S profile P layout L`, and no more.
void CheckManifest(const std::string& manifest, const std::vector<ArtEntry>& art, Report& report);
// Every picture, bank and table the manifest lists by name under ART/ or
// DATA/ is in the game folder (names with a pattern in them are left to the
// checks of their kind).
void CheckManifestFiles(const std::string& manifest, const std::string& gameDir, Report& report);

// All of the above on a game folder (DATA/SHIP.DAT, DATA/AIRCRAFT.DAT,
// DATA/WEAPONS.DAT), with the arena budget of a full ship table; the
// manifest is checked when its path is not empty.
Report CheckGameFolder(const std::string& gameDir, const std::string& manifestPath);

// The theatre map files (land map, path grid, display map) as the loaders
// would take them or refuse them, by file and row.
void CheckLandMap(const std::string& name, const Bytes& file, Report& report);
void CheckPathGrid(const std::string& name, const Bytes& file, Report& report);
void CheckDisplayMap(const std::string& name, const Bytes& file, Report& report);

// The four map sets of a game folder (DATA/MP*.MPP, PL*.MPL, DM*.MPD); when
// they load, the built-in theatre tables on them: bases on or beside the sea
// and reachable over the path grid, routes and patrol boxes clear of land,
// operation areas on the map. Takes a new arena and the theatre map globals,
// and enters the game folder while it loads.
void CheckMaps(const std::string& gameDir, Report& report);

// The sample bank, the effects and spoken reports, and the disc's tracks.
void CheckSounds(const std::string& gameDir, Report& report);

// The bank when it is sound and holds at least `entries`; null otherwise,
// with the fault reported ("missing", "damaged shape bank", "fewer than").
const ShapeBank* CheckedBank(const std::string& name, const Bytes& file, int32_t entries, Report& report);

// The map's markers and flags (DATA/MAPICON.SHP, FLAGS.SHP) and the sprites
// of DATA/2dsprite.shp and DATA/BRDGSPR.SHP: every entry the map and the
// gauges draw, the ship markers inside the work frame, colours that dim
// with the map.
void CheckMapArt(const std::string& gameDir, Report& report);

// The outside view's art: the frame points of every ship model inside its
// pictures, the effects bank's entries, the sky pictures' sizes; and the
// damage-control bank's entries.
void CheckShipFrames(const Bytes& shapes, const Bytes& frames, Report& report);
void CheckViewArt(const std::string& gameDir, Report& report);
// The aircraft models: a picture for each of the five frames of every model
// gAirModelIndex names, each drawn about the aircraft's centre.
void CheckAircraftModels(const Bytes& file, Report& report);

// The ship band's art (DATA/NNN.shp of every class's profile, 2dships.dat,
// 2dguns.shp, 2dsprite.shp, ART/2DWATER2.PCX): each profile fits the band
// in the silhouette colours, each used slot lies on its hull and names a
// gun kind 0..15, each class has as many gun mounts as its profile has used
// slots (up to 24), the banks hold every entry the band draws with their
// drawing points where it puts them.
void CheckBandArt(const std::string& gameDir, const std::vector<ArtEntry>& art, Report& report);

// The gun stations' bank, icon font, pictures and palettes.
void CheckGunArt(const std::string& gameDir, Report& report);

// The briefings' buttons at their hot areas' sizes and their pictures at
// full screen, the ship and aircraft pictures clear of the sky's colours.
void CheckBriefArt(const std::string& gameDir, Report& report);

}  // namespace datacheck
