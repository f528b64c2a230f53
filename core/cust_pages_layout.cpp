// The four customizer pages, laid out from the settings' table: each page
// shows its title, the CHOOSE SIDE and MODES frames, a frame of five values
// for each of its settings, and LOAD, SAVE, CANCEL and OK.
#include <utility>

#include "core/cust_pages.h"
#include "platform/gfx.h"

const CustFramePlace kCustFramePlaces[CUST_COUNT] = {
    {150, 45},   // GUN ACCURACY
    {270, 45},   // GUN DAMAGE
    {390, 45},   // TORP DUD RATE
    {510, 45},   // TORP DAMAGE
    {150, 155},  // BOMB ACCURACY
    {270, 155},  // BOMB DAMAGE
    {390, 155},  // AIR TORP DUD RATE
    {510, 155},  // AIR TORP DAMAGE
    {510, 45},   // DAMAGE CONTROL
    {270, 45},   // SIGHT REACTION
    {390, 45},   // STRUCTURAL DMG
    {150, 45},   // RADAR
    {150, 45},   // READY TIME
    {270, 45},   // CAP
    {390, 45},   // SEARCH
    {150, 45},   // GROUND COMBAT
    {150, 155},  // LOADING
    {270, 155},  // UNLOADING
    {390, 45},   // REPAIR
    {270, 45},   // BOMBARDMENT
    {510, 45},   // REINFORCEMENTS
    {270, 155},  // RELOAD TIME
    {150, 155},  // TORP EVADE
    {150, 265},  // AAA EFFECTIVENESS
    {510, 45},   // CAP RANGE
    {390, 155},  // SUB OPS
};

namespace {

constexpr int32_t kPages = 4;
constexpr int32_t kMaxSettingsOnAPage = 9;
constexpr int32_t kFrameWidth = 110;
constexpr int32_t kFrameHeight = 95;
constexpr int32_t kValueIndent = 21;
constexpr int32_t kValuePitch = 15;
constexpr int32_t kButtonWidth = 58;
constexpr int32_t kModesButtonWidth = 68;

template <size_t... S>
constexpr std::array<CtlRadioFn, CUST_COUNT> ValueCallbacks(std::index_sequence<S...>) {
  return {CustValue<static_cast<int32_t>(S)>...};
}
constexpr std::array<CtlRadioFn, CUST_COUNT> kValueCallbacks =
    ValueCallbacks(std::make_index_sequence<CUST_COUNT>());

const char* const kPageTitles[kPages] = {"WEAPONS CUSTOMIZER", "TACTICAL CUSTOMIZER",
                                         "CAMPAIGN CUSTOMIZER", "AIR OPS CUSTOMIZER"};

// The MODES buttons in their order; each page leaves its own out.
struct ModeButton {
  int32_t page;
  const char* label;
  CtlResultFn callback;
};
constexpr ModeButton kModes[kPages] = {{CUST_PAGE_AIR_OPS, "AIR OPS", CustPageAirOps},
                                       {CUST_PAGE_CAMPAIGN, "CAMPAIGN", CustPageCampaign},
                                       {CUST_PAGE_TACTICAL, "TACTICAL", CustPageTactical},
                                       {CUST_PAGE_WEAPONS, "WEAPONS", CustPageWeapons}};

RadioItem gSideItems[2] = {{21, 60, "AXIS", 0, 0}, {21, 75, "ALLIED", 0, 0}};
RadioItem gValueItems[CUST_COUNT][CUST_VALUE_COUNT];

struct PageControls {
  CtlTitleBar title{{nullptr, CTL_TITLE_BAR}, nullptr, nullptr};
  CtlFrame sideFrame{{nullptr, CTL_FRAME}, 15, 45, 100, 95, "CHOOSE SIDE"};
  CtlRadioGroup sideGroup{{nullptr, CTL_RADIO_GROUP}, 2, gSideItems, CustSelectSide};
  CtlFrame modesFrame{{nullptr, CTL_FRAME}, 15, 135, 100, 225, "MODES"};
  CtlButton modes[kPages - 1];
  CtlFrame frames[kMaxSettingsOnAPage];
  CtlRadioGroup groups[kMaxSettingsOnAPage];
  CtlButton load{{nullptr, CTL_BUTTON}, 20, 430, kButtonWidth, "LOAD", CustLoadButton, 0, 0, 0};
  CtlButton save{{nullptr, CTL_BUTTON}, 20, 450, kButtonWidth, "SAVE", CustSaveButton, 0, 0, 0};
  CtlButton cancel{{nullptr, CTL_BUTTON}, 500, 450, kButtonWidth, "CANCEL", CmdCancel, 0, 0, 0};
  CtlButton ok{{nullptr, CTL_BUTTON}, 570, 450, kButtonWidth, "OK", CmdOk, 0, 0, 0};
};

PageControls gPageControls[kPages];
Dialog gPages[kPages];

// Appends a control to the list that `tail` ends.
void Append(Control**& tail, Control* control) {
  *tail = control;
  control->next = nullptr;
  tail = &control->next;
}

void LayOut(int32_t page) {
  PageControls& c = gPageControls[page - 1];
  Dialog& d = gPages[page - 1];
  d = Dialog{0, 0, GFX_SCREEN_WIDTH, GFX_SCREEN_HEIGHT, nullptr, &gScreenView, CustRedraw};
  Control** tail = &d.controls;
  c.title.title = kPageTitles[page - 1];
  Append(tail, &c.title);
  Append(tail, &c.sideFrame);
  Append(tail, &c.sideGroup);
  Append(tail, &c.modesFrame);
  int32_t mode = 0;
  for (const ModeButton& m : kModes) {
    if (m.page == page) continue;
    c.modes[mode] = CtlButton{{nullptr, CTL_BUTTON}, 20, 150 + 20 * mode, kModesButtonWidth, m.label,
                              m.callback, 0, 0, 0};
    Append(tail, &c.modes[mode++]);
  }
  int32_t n = 0;
  for (int32_t s = 0; s < CUST_COUNT && n < kMaxSettingsOnAPage; ++s) {
    if (kCustSettings[s].page != page) continue;
    const CustFramePlace at = kCustFramePlaces[s];
    c.frames[n] = CtlFrame{{nullptr, CTL_FRAME}, at.x, at.y, at.x + kFrameWidth, at.y + kFrameHeight,
                           kCustSettings[s].label};
    for (int32_t v = 0; v < CUST_VALUE_COUNT; ++v)
      gValueItems[s][v] = RadioItem{at.x + kValueIndent, at.y + kValuePitch * (v + 1),
                                    kCustSettings[s].valueLabels[v], 0, 0};
    c.groups[n] = CtlRadioGroup{{nullptr, CTL_RADIO_GROUP}, CUST_VALUE_COUNT, gValueItems[s], kValueCallbacks[s]};
    Append(tail, &c.frames[n]);
    Append(tail, &c.groups[n]);
    ++n;
  }
  Append(tail, &c.load);
  Append(tail, &c.save);
  Append(tail, &c.cancel);
  Append(tail, &c.ok);
}

}  // namespace

Dialog* CustPageDialog(int32_t page) {
  if (page < CUST_PAGE_WEAPONS || page > CUST_PAGE_AIR_OPS) return nullptr;
  static const bool laidOut = [] {
    for (int32_t p = CUST_PAGE_WEAPONS; p <= CUST_PAGE_AIR_OPS; ++p) LayOut(p);
    return true;
  }();
  (void)laidOut;
  return &gPages[page - 1];
}
