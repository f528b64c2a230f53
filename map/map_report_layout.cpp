// Report pop-ups from row tables: 208 x 221 at (226, 124) (the wide base
// report 460 wide at 90), rows of 12 pixels inside the group frame.
#include "map/map_report_layout.h"

namespace {

// Turns a row table into a dialog by chaining title, frame, a label and optional value for each
// row, CONTINUE and then any extra controls. The chain points at the report's own members, so a
// report must stay where it was built.
constexpr int32_t kReportY = 124, kReportHeight = 221;
// Row 12 starts at 38 + 12 * 11 = 170 and its value ends at 180, clear of CONTINUE at 193.
constexpr int32_t kRowTop = 38, kRowHeight = 12;
constexpr int32_t kLabelX = 16, kValueX0 = 96, kValueX1 = 196;

}  // namespace

// Rows beyond kMapReportMaxRows are dropped to keep within the arrays. The table is kept by
// pointer and must outlive the report.
MapReport::MapReport(const char* caption, const MapReportRow* rows, int32_t count, int32_t x, int32_t width,
                     Control* more)
    : rows_(rows),
      count_(count > kMapReportMaxRows ? kMapReportMaxRows : count),
      dialog_{x, kReportY, width, kReportHeight, &title_, nullptr, nullptr},
      title_{{&frame_, CTL_TITLE_BAR}, "REPORT", CmdCancel},
      frame_{{nullptr, CTL_FRAME}, 8, 26, 201, 186, caption},
      labels_{},
      values_{},
      continue_{{more, CTL_BUTTON}, 74, 193, 58, "CONTINUE", CmdOk, 0, 0, 0} {
  Control* previous = &frame_;
  for (int32_t i = 0; i < count_; ++i) {
    const int32_t y = kRowTop + kRowHeight * i;
    labels_[i] = CtlLabel{{nullptr, CTL_LABEL}, kLabelX, y, rows_[i].label, 0, 0};
    values_[i] = CtlDynamicText{{nullptr, CTL_DYNAMIC_TEXT}, kValueX0, y, kValueX1, y + 10, rows_[i].value, 0, 0,
                                CTL_ALIGN_LEFT};
    previous->next = &labels_[i];
    previous = &labels_[i];
    // A row without a function gets no value control in the chain, so the next label follows its
    // own label directly.
    if (rows_[i].value != nullptr) {
      previous->next = &values_[i];
      previous = &values_[i];
    }
  }
  // CONTINUE already leads to the extra controls; with no rows it follows the frame.
  previous->next = &continue_;
}

int32_t MapReport::Run() { return DlgRunModal(&dialog_); }
