// The outside view's aircraft (DATA/3dair_4.shp): every model of
// gAirModelIndex built from its type's figures (span, length, wings,
// engines, tail, floats) as a few solids, and drawn in five views from
// slightly below, tail-on round to head-on, nose to the left, at the view's
// 0.564 feet a pixel, about the aircraft's centre.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <sstream>

#include "core/world/air_models.h"
#include "tools/art/art.h"
#include "tools/shipdb/source.h"

namespace {

using namespace pal;

constexpr double kPi = 3.14159265358979323846;
// Turns feet into pixels, about 1.77 to the foot: the Ar196's span of 40.8 feet comes to 72
// pixels. Body spacing, part sizes and canvas sizes all depend on it, so they change together.
constexpr double kPxPerFoot = 1.0 / (0.188 * 3.0);
constexpr double kElevation = 10.0 * kPi / 180.0;  // seen from a little below
// The view of each frame, from behind (0) round to ahead (180).
constexpr double kFrameAzimuth[kAirFramesPerModel] = {0, 45, 90, 135, 180};

enum class Wing { LOW, MID, HIGH, PARASOL, GULL, BIPLANE };
// HULL means the fuselage itself floats: Fuselage makes it wider and deeper, Tail lifts the
// tailplane, and FloatsAndGear adds just the small floats near the wing tips.
enum class Floats { NONE, TWIN, CENTRAL, HULL };

struct Plane {
  const char* keys;  // the navies' aircraft keys this model stands for
  double span, length;  // feet
  Wing wing;
  // Engines handles 1 to 4; any other number draws no airscrew at all. The value also sets the
  // fuselage's thickness and the wing's chord.
  int32_t engines;  // 1 in the nose; 3 with one in the nose
  bool twinFin;
  Floats floats;
  // Consulted only when floats is NONE, so setting it on a floatplane changes nothing.
  bool fixedGear;
};

// A row's position is its model number: gAirModelIndex points into this table and the bank's
// shapes follow its order, so moving a row means changing the index too. Too few rows would still
// compile, leaving zeroed planes with null keys at the end.
const Plane kPlanes[kAirModelCount] = {
    {"Ar196", 40.8, 36.1, Wing::LOW, 1, false, Floats::TWIN, false},
    {"Bf109T Bf109E Bf109F", 32.5, 29.0, Wing::LOW, 1, false, Floats::NONE, false},
    {"Ju87C Ju87B Ju87", 45.3, 36.5, Wing::GULL, 1, false, Floats::NONE, true},
    {"Fi167", 44.3, 37.4, Wing::BIPLANE, 1, false, Floats::NONE, true},
    {"Bf110", 53.3, 39.7, Wing::LOW, 2, true, Floats::NONE, false},
    {"Ju88", 65.6, 47.2, Wing::LOW, 2, false, Floats::NONE, false},
    {"He111", 74.1, 53.8, Wing::LOW, 2, false, Floats::NONE, false},
    {"Fw200", 107.8, 78.3, Wing::LOW, 4, false, Floats::NONE, false},
    {"He115", 73.1, 56.8, Wing::MID, 2, false, Floats::TWIN, false},
    {"BV138", 88.6, 65.1, Wing::HIGH, 3, true, Floats::HULL, false},
    {"Fw190", 34.5, 29.0, Wing::LOW, 1, false, Floats::NONE, false},
    {"Ro43", 37.9, 31.8, Wing::BIPLANE, 1, false, Floats::CENTRAL, false},
    {"Re2001OR Re2001G", 36.1, 27.4, Wing::LOW, 1, false, Floats::NONE, false},
    {"CR42", 31.8, 27.1, Wing::BIPLANE, 1, false, Floats::NONE, true},
    {"MC200", 34.7, 26.8, Wing::LOW, 1, false, Floats::NONE, false},
    {"MC202", 34.7, 29.0, Wing::LOW, 1, false, Floats::NONE, false},
    {"SM79", 69.5, 53.1, Wing::LOW, 3, false, Floats::NONE, false},
    {"SM84", 68.9, 58.8, Wing::LOW, 3, true, Floats::NONE, false},
    {"BR20", 70.2, 52.8, Wing::LOW, 2, true, Floats::NONE, false},
    {"Z506", 86.9, 63.2, Wing::LOW, 3, false, Floats::TWIN, false},
    {"Z1007", 81.4, 60.2, Wing::MID, 3, false, Floats::NONE, false},
    {"Swordfish", 45.5, 36.3, Wing::BIPLANE, 1, false, Floats::NONE, true},
    {"Albacore", 50.0, 39.8, Wing::BIPLANE, 1, false, Floats::NONE, true},
    {"Skua", 46.2, 35.6, Wing::LOW, 1, false, Floats::NONE, false},
    {"Fulmar", 46.4, 40.2, Wing::LOW, 1, false, Floats::NONE, false},
    {"SeaGladiator Gladiator", 32.2, 27.4, Wing::BIPLANE, 1, false, Floats::NONE, true},
    {"SeaHurricane Hurricane", 40.0, 31.4, Wing::LOW, 1, false, Floats::NONE, false},
    {"Martlet", 38.0, 28.8, Wing::MID, 1, false, Floats::NONE, false},
    {"Walrus", 45.9, 37.6, Wing::BIPLANE, 1, false, Floats::HULL, false},
    {"Spitfire SpitfireV", 36.8, 29.9, Wing::LOW, 1, false, Floats::NONE, false},
    {"Beaufighter", 57.8, 41.3, Wing::MID, 2, false, Floats::NONE, false},
    {"Blenheim", 56.3, 42.6, Wing::MID, 2, false, Floats::NONE, false},
    {"Wellington", 86.2, 64.6, Wing::MID, 2, false, Floats::NONE, false},
    {"Beaufort", 57.8, 44.2, Wing::MID, 2, false, Floats::NONE, false},
    {"Sunderland", 112.8, 85.3, Wing::HIGH, 4, false, Floats::HULL, false},
    {"Hudson", 65.5, 44.3, Wing::MID, 2, true, Floats::NONE, false},
    {"Maryland M167F", 61.4, 46.7, Wing::MID, 2, false, Floats::NONE, false},
    {"Catalina", 104.0, 63.9, Wing::PARASOL, 2, false, Floats::HULL, false},
    {"Loire130", 52.5, 37.1, Wing::HIGH, 1, false, Floats::HULL, false},
    {"LN401", 45.9, 32.4, Wing::GULL, 1, false, Floats::NONE, true},
    {"D376", 38.5, 25.3, Wing::PARASOL, 1, false, Floats::NONE, true},
    {"PL7", 59.0, 38.0, Wing::BIPLANE, 1, false, Floats::NONE, true},
    {"MS406", 34.8, 26.8, Wing::LOW, 1, false, Floats::NONE, false},
    {"D520", 33.5, 28.7, Wing::LOW, 1, false, Floats::NONE, false},
    {"LeO451", 73.8, 56.3, Wing::MID, 2, true, Floats::NONE, false},
    {"Late298", 50.9, 41.2, Wing::LOW, 1, false, Floats::TWIN, false},
    {"MB174", 58.7, 40.1, Wing::LOW, 2, true, Floats::NONE, false},
    {"KOR1", 36.1, 29.5, Wing::BIPLANE, 1, false, Floats::CENTRAL, false},
    {"I16", 29.5, 20.1, Wing::LOW, 1, false, Floats::NONE, false},
    {"DB3F", 70.2, 48.5, Wing::LOW, 2, false, Floats::NONE, false},
    {"MBR2", 62.3, 44.3, Wing::PARASOL, 1, false, Floats::HULL, false},
    {"Pe2", 56.3, 41.5, Wing::LOW, 2, true, Floats::NONE, false},
    {"Yak1", 32.8, 27.8, Wing::LOW, 1, false, Floats::NONE, false},
    {"SB2", 66.9, 41.2, Wing::MID, 2, false, Floats::NONE, false},
};

// The origin is halfway along the fuselage on its axis, so the nose is at x = length / 2 and the
// tail at -length / 2.
struct V3 {
  double x, y, z;  // feet: x ahead, y to the left, z up
};

// One solid seen in the view: a flat panel (its corners) or a round section
// (its centre and radii across and up), with its colour, drawn far to near.
struct Part {
  // Empty corners mark a round section; Render tests this to choose between disc and polygon. A
  // panel needs exactly four corners, listed in order round its edge, because the depth average
  // divides by 4.
  std::vector<V3> corners;
  V3 centre{};
  double across = 0, up = 0;
  int32_t colour = 0;
  // Filled in by Render for each view; the Builder leaves it at 0.
  double depth = 0;
};

// Three perpendicular unit axes, so a dot product with each gives a point's place in the view in
// feet. There is no perspective: distance affects the drawing order but not the size.
struct Camera {
  V3 right, up, ahead;
  double X(const V3& p) const { return p.x * right.x + p.y * right.y + p.z * right.z; }
  // Negated because canvas rows grow downward while z grows upward.
  double Y(const V3& p) const { return -(p.x * up.x + p.y * up.y + p.z * up.z); }
  double Depth(const V3& p) const { return p.x * ahead.x + p.y * ahead.y + p.z * ahead.z; }
};

// At azimuth 0 the sight line runs along +x, so the aircraft is seen from behind. At 90 it runs
// along -y, from the aircraft's left side, and right becomes (-1, 0, 0), which puts the nose on
// the left. The positive z in ahead tilts the sight upward, showing the underside.
Camera CameraFor(double azimuthDeg) {
  const double a = azimuthDeg * kPi / 180.0, ce = std::cos(kElevation), se = std::sin(kElevation);
  const V3 facing{std::cos(a), -std::sin(a), 0};
  Camera c;
  c.right = {-std::sin(a), -std::cos(a), 0};
  c.ahead = {facing.x * ce, facing.y * ce, se};
  c.up = {-facing.x * se, -facing.y * se, ce};
  return c;
}

// The solids of a plane, in feet about its centre.
class Builder {
 public:
  // Keeps a reference to the plane, which must outlive the Builder. The radius comes from the
  // length: 6 percent of it for a single engine, 5.5 percent otherwise, and most heights and
  // thicknesses below are multiples of it.
  explicit Builder(const Plane& p) : p_(p), r_(p.length * (p.engines == 1 ? 0.06 : 0.055)) {}

  // Meant for one call per Builder, since the parts pile up in parts_ and a second call would add
  // them all again. The order of the steps matters little, as Render sorts by depth; it settles
  // just the ties.
  std::vector<Part> Build() {
    Fuselage();
    Wings();
    Tail();
    Engines();
    FloatsAndGear();
    return parts_;
  }

 private:
  void Panel(std::vector<V3> corners, int32_t colour) {
    Part part;
    part.corners = std::move(corners);
    part.colour = colour;
    parts_.push_back(part);
  }
  void Section(V3 centre, double radius, double height, int32_t colour) {
    Part part;
    part.centre = centre;
    part.across = radius;
    part.up = height;
    part.colour = colour;
    parts_.push_back(part);
  }
  // A body of round sections from `nose` back over `length` feet.
  void Body(V3 nose, double length, double radius, double height, int32_t colour, bool bluntNose) {
    // Places a section about every two pixels, so that neighbouring discs merge into a solid side
    // view; a 29-foot fuselage gets 25 steps. The floor of 8 keeps the taper of short bodies
    // smooth.
    const int32_t steps = std::max(8, static_cast<int32_t>(length * kPxPerFoot / 2));
    for (int32_t i = 0; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      // The thickness factor along the body: it swells from 0.8 (blunt) or 0.45 (pointed) at the
      // nose to 1 at 15 percent, holds to 45 percent, then narrows evenly to 0.18 at the tail.
      double f = 1.0;
      if (t < 0.15) f = (bluntNose ? 0.8 : 0.45) + (bluntNose ? 0.2 : 0.55) * t / 0.15;
      if (t > 0.45) f = 1.0 - 0.82 * (t - 0.45) / 0.55;
      Section({nose.x - t * length, nose.y, nose.z}, radius * f, height * f, colour);
    }
  }
  void Fuselage() {
    const bool hull = p_.floats == Floats::HULL;
    const bool radial = p_.engines == 1 && (p_.wing == Wing::BIPLANE || p_.wing == Wing::PARASOL);
    Body({p_.length / 2, 0, 0}, p_.length, r_ * (hull ? 1.3 : 1.0), r_ * (hull ? 1.8 : 1.0), kShip + 7, radial || hull);
    // The cockpit's glazing on the back, a third of the way along.
    Section({p_.length * 0.14, 0, r_ * 0.75}, r_ * 0.5, r_ * 0.45, kShip + 13);
  }
  // Draws a mirrored pair of panels from fromY out to tipY, with x as the root's leading edge. The
  // tip chord is chord * taper, three tenths of the loss coming off the front and seven tenths off
  // the back: chord 10 and taper 0.5 give a tip set back 1.5 in front and 3.5 forward behind, so 5
  // wide.
  void WingPanel(double rootZ, double tipZ, double tipY, double chord, double x, double taper, double fromY) {
    for (int32_t side : {-1, 1}) {
      Panel({{x, side * fromY, rootZ},
             {x - chord * (1 - taper) * 0.3, side * tipY, tipZ},
             {x - chord + chord * (1 - taper) * 0.7, side * tipY, tipZ},
             {x - chord, side * fromY, rootZ}},
            kShip + 8);
    }
  }
  void Wings() {
    const double half = p_.span / 2, chord = p_.span * (p_.engines > 1 ? 0.15 : 0.17);
    const double lead = p_.length * 0.22, dihedral = half * 0.08;
    switch (p_.wing) {
      case Wing::BIPLANE: {
        // The upper wing sits at 1.56 radii above the axis and a fifth of a chord ahead of the
        // lower one. The struts below reuse gap * 0.6 and -r_ * 0.7 to reach both, so change these
        // heights together.
        const double gap = r_ * 2.6;
        WingPanel(gap * 0.6, gap * 0.6 + dihedral * 0.3, half, chord * 0.85, lead + chord * 0.2, 0.9, 0);
        WingPanel(-r_ * 0.8, -r_ * 0.8 + dihedral * 0.4, half * 0.92, chord * 0.8, lead, 0.9, 0);
        for (int32_t side : {-1, 1}) {
          Panel({{lead - chord * 0.2, side * half * 0.7, -r_ * 0.7},
                 {lead - chord * 0.2, side * half * 0.7, gap * 0.6},
                 {lead - chord * 0.3, side * half * 0.7, gap * 0.6},
                 {lead - chord * 0.3, side * half * 0.7, -r_ * 0.7}},
                kShip + 3);
        }
        break;
      }
      case Wing::GULL:
        // The inner panel slopes down to 30 percent of the half span and the outer one rises from
        // there. The second call starts at the first one's end height, span and 0.95 chord, so the
        // two join without a visible step.
        WingPanel(-r_ * 0.5, -r_ * 1.1, half * 0.3, chord, lead, 0.95, 0);
        WingPanel(-r_ * 1.1, -r_ * 1.1 + dihedral * 1.4, half, chord * 0.95, lead - chord * 0.02, 0.55, half * 0.3);
        break;
      case Wing::PARASOL:
        WingPanel(r_ * 2.2, r_ * 2.2 + dihedral * 0.2, half, chord, lead, 0.7, 0);
        // A pylon on the centreline joining the fuselage to the raised wing. Seen from straight
        // behind or ahead it has no width, and shows through the edge lines Render draws.
        Panel({{lead - chord * 0.3, 0, r_ * 0.6}, {lead - chord * 0.3, 0, r_ * 2.2},
               {lead - chord * 0.6, 0, r_ * 2.2}, {lead - chord * 0.6, 0, r_ * 0.6}},
              kShip + 5);
        break;
      default: {
        const double z = p_.wing == Wing::LOW ? -r_ * 0.6 : p_.wing == Wing::HIGH ? r_ * 0.8 : 0.0;
        WingPanel(z, z + dihedral, half, chord, lead, 0.5, 0);
      }
    }
  }
  void Tail() {
    // The 1.1 chord offset puts the fin's rear bottom corner, at x - 1.1 * chord, exactly at the
    // fuselage's end, -length / 2.
    const double half = p_.span * 0.17, chord = p_.length * 0.13, x = -p_.length / 2 + chord * 1.1;
    const double z = p_.floats == Floats::HULL ? r_ * 1.2 : r_ * 0.2;
    WingPanel(z, z, half, chord, x, 0.7, 0);
    const double height = p_.length * 0.17;
    // Twin fins stand at the tailplane's tips and their rear corner reaches below it by 0.3 of the
    // height; a single fin stands on the centreline and ends at the tailplane.
    for (double y : p_.twinFin ? std::vector<double>{-half, half} : std::vector<double>{0.0}) {
      Panel({{x - chord * 0.1, y, z}, {x - chord * 0.55, y, z + height}, {x - chord * 1.0, y, z + height},
             {x - chord * 1.1, y, z - height * (p_.twinFin ? 0.3 : 0.0)}},
            kShip + 6);
    }
  }
  // An airscrew: its spinner and two blades across, thin enough to read as
  // a blur turning in front of the engine.
  void Airscrew(V3 hub, double radius) {
    // The half width never falls below 0.3 feet, so a blade is at least 0.6 feet wide, about one
    // pixel at this scale.
    const double w = std::max(0.3, radius * 0.06);
    Panel({{hub.x, hub.y - w, hub.z - radius}, {hub.x, hub.y + w, hub.z - radius}, {hub.x, hub.y + w, hub.z + radius},
           {hub.x, hub.y - w, hub.z + radius}},
          kShip + 4);
    Panel({{hub.x, hub.y - radius, hub.z - w}, {hub.x, hub.y + radius, hub.z - w}, {hub.x, hub.y + radius, hub.z + w},
           {hub.x, hub.y - radius, hub.z + w}},
          kShip + 4);
    Section({hub.x + 0.2, hub.y, hub.z}, radius * 0.16, radius * 0.16, kShip + 11);
  }
  // Engines in the wing, each with its airscrew; a single engine's is at the
  // nose.
  void Engines() {
    const double lead = p_.length * 0.22;
    if (p_.engines == 1 || p_.engines == 3) Airscrew({p_.length / 2 + 0.3, 0, 0}, p_.span * 0.14);
    // Distances out from the centreline, each used on both sides. Three engines take the nose
    // airscrew plus the two-engine position; for the Fw200's four they are about 17.2 and 33.4
    // feet.
    std::vector<double> at;
    if (p_.engines == 2 || p_.engines == 3) at = {p_.span * 0.19};
    if (p_.engines == 4) at = {p_.span * 0.16, p_.span * 0.31};
    // Follows the wing's height for each layout so the nacelles stay attached to it; a change of
    // wing height in Wings needs the same change here.
    const double z = p_.wing == Wing::LOW ? -r_ * 0.5 : p_.wing == Wing::HIGH ? r_ * 0.8
                     : p_.wing == Wing::PARASOL ? r_ * 2.2 : 0.0;
    for (double y : at) {
      for (int32_t side : {-1, 1}) {
        Body({lead + p_.length * 0.1, side * y, z}, p_.length * 0.24, r_ * 0.6, r_ * 0.6, kShip + 5, true);
        Airscrew({lead + p_.length * 0.1 + 0.3, side * y, z}, p_.span * 0.07);
      }
    }
  }
  void FloatsAndGear() {
    const double lead = p_.length * 0.22;
    switch (p_.floats) {
      case Floats::TWIN:
        for (int32_t side : {-1, 1}) {
          Body({lead + p_.length * 0.15, side * p_.span * 0.12, -r_ * 3.6}, p_.length * 0.62, r_ * 0.4, r_ * 0.4, kShip + 6, false);
          Panel({{lead - p_.length * 0.05, side * p_.span * 0.12, -r_ * 3.3}, {lead - p_.length * 0.05, side * p_.span * 0.12, -r_ * 0.6},
                 {lead - p_.length * 0.1, side * p_.span * 0.12, -r_ * 0.6}, {lead - p_.length * 0.1, side * p_.span * 0.12, -r_ * 3.3}},
                kShip + 3);
        }
        break;
      case Floats::CENTRAL:
        Body({lead + p_.length * 0.2, 0, -r_ * 3.2}, p_.length * 0.65, r_ * 0.5, r_ * 0.45, kShip + 6, false);
        // The central float needs the same small wing floats as a hull, so it goes on into that
        // case.
        [[fallthrough]];
      case Floats::HULL:
        for (int32_t side : {-1, 1}) {
          Body({lead, side * p_.span * 0.42, -r_ * 1.3}, p_.length * 0.12, r_ * 0.25, r_ * 0.25, kShip + 6, false);
        }
        break;
      case Floats::NONE:
        if (!p_.fixedGear) break;
        for (int32_t side : {-1, 1}) {
          Section({lead - p_.length * 0.02, side * r_ * 1.6, -r_ * 2.4}, r_ * 0.35, r_ * 0.6, kShip + 3);
        }
        break;
    }
  }

  const Plane& p_;
  double r_;  // the fuselage's radius
  std::vector<Part> parts_;
};

// Draws the solids far to near, each first in a dark rim a pixel wider.
void Render(Canvas& c, std::vector<Part> parts, const Camera& cam, double cx, double cy) {
  for (Part& p : parts) {
    if (p.corners.empty()) {
      p.depth = cam.Depth(p.centre);
    } else {
      V3 mid{0, 0, 0};
      for (const V3& v : p.corners) mid = {mid.x + v.x / 4, mid.y + v.y / 4, mid.z + v.z / 4};
      p.depth = cam.Depth(mid);
    }
  }
  // A stable sort keeps the build order for equal depths, such as an airscrew's two crossed
  // blades, so the picture comes out the same each time.
  std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.depth > b.depth; });
  // The whole aircraft is drawn dark and enlarged before any part gets its colour. The coloured
  // pass then covers the inner rims, leaving the dark line around the outer silhouette; doing both
  // passes part by part would outline every section.
  for (int32_t pass = 0; pass < 2; ++pass) {
    for (const Part& p : parts) {
      const int32_t colour = pass == 0 ? kShip + 1 : p.colour;
      if (p.corners.empty()) {
        // A round section seen at an angle: its width across the line of
        // sight, its height foreshortened by the elevation.
        const double across = std::hypot(cam.right.y, cam.right.z), up = std::hypot(cam.up.y, cam.up.z);
        // Side-on, a section's width shrinks to nothing, so the floor of 0.5, which lround takes
        // to 1, keeps a radius of one pixel and the body's row of sections unbroken.
        const double rx = std::max(0.5, p.across * across * kPxPerFoot), ry = std::max(0.5, p.up * up * kPxPerFoot);
        const int32_t grow = pass == 0 ? 1 : 0;
        ArtDisc(c, static_cast<int32_t>(std::lround(cx + cam.X(p.centre) * kPxPerFoot)),
                static_cast<int32_t>(std::lround(cy + cam.Y(p.centre) * kPxPerFoot)),
                static_cast<int32_t>(std::lround(rx)) + grow, static_cast<int32_t>(std::lround(ry)) + grow, colour);
        continue;
      }
      std::vector<int32_t> xy;
      double mx = 0, my = 0;
      for (const V3& v : p.corners) {
        // The panel's middle on the canvas, from which the dark pass pushes each corner one pixel
        // outward in x and in y.
        mx += (cx + cam.X(v) * kPxPerFoot) / p.corners.size();
        my += (cy + cam.Y(v) * kPxPerFoot) / p.corners.size();
      }
      for (const V3& v : p.corners) {
        double x = cx + cam.X(v) * kPxPerFoot, y = cy + cam.Y(v) * kPxPerFoot;
        if (pass == 0) {
          x += x > mx ? 1 : -1;
          y += y > my ? 1 : -1;
        }
        xy.push_back(static_cast<int32_t>(std::lround(x)));
        xy.push_back(static_cast<int32_t>(std::lround(y)));
      }
      ArtPolygon(c, xy, colour);
      // Its edges too, so that a wing seen edge-on still shows as a line.
      for (size_t i = 0; i < xy.size(); i += 2) {
        const size_t j = (i + 2) % xy.size();
        ArtLine(c, xy[i], xy[i + 1], xy[j], xy[j + 1], colour);
      }
    }
  }
}

// Compares whole words, so "Ju87B" finds its row but "Ju8" does not; an empty key matches nothing.
bool Names(const Plane& p, const std::string& key) {
  std::istringstream keys(p.keys);
  std::string k;
  while (keys >> k)
    if (k == key) return true;
  return false;
}

}  // namespace

// Checks first, draws second: every type in the navies' files must lead through gAirModelIndex to
// a row of kPlanes that lists its key, or nothing is written. Then each plane is built once,
// rendered in every view onto its own canvas and added to the bank.
bool ArtWriteAircraft(const std::string& dataDir, const std::vector<std::string>& navyFiles) {
  try {
    for (const std::string& f : navyFiles) {
      const shipdb::NationSource n = shipdb::ReadNation(f);
      for (size_t t = 0; t < n.aircraft.size(); ++t) {
        // The nation and the type's position in its file are the table's subscripts, so both are
        // checked before the lookup. An unlisted type becomes -1 and fails the next test, which
        // also checks m before using it on kPlanes.
        const bool listed = n.nation >= 0 && n.nation < 5 && t < static_cast<size_t>(kAirModelTypeColumns);
        const int32_t m = listed ? gAirModelIndex[n.nation][t] : -1;
        if (m < 0 || m >= kAirModelCount || !Names(kPlanes[m], n.aircraft[t].key)) {
          std::fprintf(stderr, "art: aircraft %s of nation %d has no model of its own in gAirModelIndex\n",
                       n.aircraft[t].key.c_str(), n.nation);
          return false;
        }
      }
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "art: %s\n", e.what());
    return false;
  }
  BankBuilder bank;
  for (const Plane& p : kPlanes) {
    const std::vector<Part> parts = Builder(p).Build();
    // The longer of span and length in pixels, plus 16 for a margin of about 8 on each side: the
    // Ar196 gets 72 + 16 = 88, with its centre at 44.
    const int32_t size = static_cast<int32_t>(std::max(p.span, p.length) * kPxPerFoot) + 16;
    for (double azimuth : kFrameAzimuth) {
      // Filled with the transparent key, so pixels the aircraft leaves untouched are not encoded.
      Canvas c(size, size, kKey);
      Render(c, parts, CameraFor(azimuth), size / 2.0, size / 2.0);
      // Entries run plane by plane and view by view, so frame f of model m is entry m *
      // kAirFramesPerModel + f. The anchor is the canvas's middle, which places the shape by the
      // aircraft's centre.
      bank.Add(c, size / 2, size / 2);
    }
  }
  const std::vector<uint8_t> image = bank.Build();
  // An empty image means the bank failed its check; the function then returns false without
  // touching the file.
  return !image.empty() && ArtWriteFile(dataDir + "/3dair_4.shp", image);
}
