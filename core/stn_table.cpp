// The game's stations by number: the one place that names their routines.
#include "core/cust_pages.h"
#include "core/stn.h"
#include "map/fb.h"
#include "map/map.h"
#include "stations/aop.h"
#include "stations/brg.h"
#include "stations/brief.h"
#include "stations/dcs.h"
#include "stations/gst.h"
#include "stations/look.h"
#include "stations/rev.h"
#include "stations/sub.h"
#include "stations/tst.h"

namespace {

// The three gun stations share one set of routines; the station number
// tells them apart.
constexpr StnRoutines kGunStation = {GstEnter, GstUpdate, GstLeave, nullptr, GstMouse, nullptr};

}  // namespace

const StnTable gStnGameTable = {
    {
        {FbEnter, FbUpdate, FbLeave, FbHandleKey, FbHandleMouse, nullptr},  // STATION_FLAG_BRIDGE
        {BrgEnter, BrgUpdate, BrgLeave, BrgKey, BrgMouse, nullptr},         // STATION_SHIP_BRIDGE
        kGunStation,                                                         // STATION_MAIN_GUNS
        kGunStation,                                                         // STATION_SEC_GUNS
        kGunStation,                                                         // STATION_TURRET
        {TstEnter, TstUpdate, TstLeave, nullptr, TstMouse, nullptr},         // STATION_TORPEDO
        {AopEnter, AopUpdate, AopLeave, AopKey, AopMouse, nullptr},          // STATION_AIR_OPS
        {DcsEnter, DcsUpdate, DcsLeave, DcsKey, DcsMouse, nullptr},          // STATION_DAMAGE
        {},                                                                  // STATION_NONE shows nothing
        {LookEnter, LookUpdate, LookLeave, LookKey, LookMouse, nullptr},     // STATION_LOOKOUT
        {BriefShipsEnter, BriefShipsUpdate, BriefShipsLeave, BriefShipsKey, BriefShipsMouse, nullptr},
        {BriefAircraftEnter, BriefAircraftUpdate, BriefAircraftLeave, BriefAircraftKey, BriefAircraftMouse,
         nullptr},
        {BriefGunsEnter, nullptr, nullptr, nullptr, nullptr, nullptr},  // STATION_BRIEF_GUNS
        {BriefTorpsEnter, nullptr, nullptr, nullptr, nullptr, nullptr},  // STATION_BRIEF_TORPS
        {RevEnter, RevUpdate, RevLeave, RevKey, RevMouse, nullptr},      // STATION_REVIEW
        {nullptr, nullptr, nullptr, nullptr, nullptr, CustRunDialog},    // STATION_CUSTOMIZER
        {nullptr, nullptr, nullptr, nullptr, nullptr, SubRunOpsDialog},  // STATION_SUB_OPS
    },
    LookUpdateEventCamera,
    MapCentreOnSelection,
};
