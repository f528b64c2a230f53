// The flag bridge's GROUND COMBAT panel of a contested base: the defenders'
// orders and the two forces' troops and supplies.
#include <cstdio>
#include <cstring>

#include "core/msg.h"
#include "core/world/world.h"
#include "map/fb.h"
#include "platform/ctl.h"
#include "platform/gfx.h"

namespace {

// Shows and changes the state of the ground fight at the current base. The controls read the base
// directly through Value and FbGroundCombatRadio, so nothing has to be copied into the panel.
// FbGroundRefresh compares the base with the values last seen and asks for a redraw only when one
// differs; FbGroundReset forgets those values.
char gText[16];

Base* CurrentBase() {
  const int32_t b = FbCurrentBase();
  return b >= 0 ? &gBases[b] : nullptr;
}
// Makes a separate callback for each Base field, since the control passes no field of its own. All
// of them share gText, so a returned text holds only until the next call.
template <int32_t Base::*kField>
const char* Value(Control*) {
  const Base* b = CurrentBase();
  std::snprintf(gText, sizeof gText, "%d", static_cast<int>(b == nullptr ? 0 : b->*kField));
  return gText;
}

// The item's index is stored as defenderStance, so DEFEND is 0 and OFFENSIVE is 3; the order must
// not change.
RadioItem gOrders[4] = {{70, 54, "\x0b" "DEFEND", 0xFF00 | 'D', 0}, {70, 69, "\x0bPROBE", 0xFF00 | 'P', 0},
                        {70, 84, "\x0b" "ATTACK", 0xFF00 | 'A', 0}, {70, 99, "\x0bOFFENSIVE", 0xFF00 | 'O', 0}};

struct Controls {
  CtlTitleBar title{{nullptr, CTL_TITLE_BAR}, "GROUND COMBAT", nullptr};
  CtlFrame frames[3] = {{{nullptr, CTL_FRAME}, 7, 39, 202, 124, "ORDERS"},
                        {{nullptr, CTL_FRAME}, 7, 132, 202, 174, "ENEMY"},
                        {{nullptr, CTL_FRAME}, 7, 182, 202, 224, "FRIENDLY"}};
  CtlRadioGroup orders{{nullptr, CTL_RADIO_GROUP}, 4, gOrders, FbGroundCombatRadio};
  CtlLabel labels[4] = {{{nullptr, CTL_LABEL}, 35, 142, "SUPPLIES:", 0, 0},
                        {{nullptr, CTL_LABEL}, 125, 142, "TROOPS:", 0, 0},
                        {{nullptr, CTL_LABEL}, 35, 192, "SUPPLIES:", 0, 0},
                        {{nullptr, CTL_LABEL}, 125, 192, "TROOPS:", 0, 0}};
  CtlFrame boxes[4] = {{{nullptr, CTL_FRAME}, 32, 154, 88, 166, nullptr},
                       {{nullptr, CTL_FRAME}, 117, 154, 173, 166, nullptr},
                       {{nullptr, CTL_FRAME}, 32, 204, 88, 216, nullptr},
                       {{nullptr, CTL_FRAME}, 117, 204, 173, 216, nullptr}};
  CtlDynamicText values[4] = {
      {{nullptr, CTL_DYNAMIC_TEXT}, 33, 157, 87, 164, Value<&Base::landedSupplies>, 0, 0, CTL_ALIGN_RIGHT},
      {{nullptr, CTL_DYNAMIC_TEXT}, 118, 157, 172, 164, Value<&Base::landedTroops>, 0, 0, CTL_ALIGN_RIGHT},
      {{nullptr, CTL_DYNAMIC_TEXT}, 33, 207, 87, 214, Value<&Base::supplies>, 0, 0, CTL_ALIGN_RIGHT},
      {{nullptr, CTL_DYNAMIC_TEXT}, 118, 207, 172, 214, Value<&Base::troops>, 0, 0, CTL_ALIGN_RIGHT}};

  // Links the members into one chain with the title at its head. The links point into this very
  // object, so it must not be copied or moved.
  Controls() {
    Control* last = &title;
    auto add = [&last](Control* c) {
      last->next = c;
      last = c;
    };
    for (CtlFrame& f : frames) add(&f);
    add(&orders);
    for (int i = 0; i < 4; ++i) {
      add(&labels[i]);
      add(&boxes[i]);
      add(&values[i]);
    }
    last->next = nullptr;
  }
};
Controls gControls;

// Five fields of one type leave no padding, which is what lets FbGroundRefresh compare with
// memcmp.
struct Watched {
  int32_t order, troops, supplies, landedTroops, landedSupplies;
};
Watched gWatched{-1, -1, -1, -1, -1};

}  // namespace

Dialog gFbGroundPanel{429, 19, 211, 420, &gControls.title, &gScreenView, nullptr};

// Returns the stance in force, whether or not it was just changed, and 0 without a base.
int32_t FbGroundCombatRadio(int32_t set, Control*, int32_t item) {
  Base* b = CurrentBase();
  if (b == nullptr) return 0;
  if (set != 0 && item >= 0 && item < 4) {
    b->defenderStance = static_cast<int8_t>(item);
    MsgShowPopup(48, -1, -1, -1);
  }
  return b->defenderStance;
}

// The snapshot does not record which base it came from. After a change of base, this makes the
// next refresh redraw even if the new base has the same five values.
void FbGroundReset() { gWatched = Watched{-1, -1, -1, -1, -1}; }

void FbGroundRefresh() {
  const Base* b = CurrentBase();
  if (b == nullptr) return;
  const Watched now{b->defenderStance, b->troops, b->supplies, b->landedTroops, b->landedSupplies};
  if (std::memcmp(&now, &gWatched, sizeof now) == 0) return;
  // Stored before the redraw is requested, so one change causes one redraw.
  gWatched = now;
  gFbGroundPanel.redraw = -1;
}
