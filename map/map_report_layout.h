// A report pop-up built from a table of rows: a title bar, a frame with its
// caption, one label and one value text a row, and CONTINUE. Not for other
// modules.
#pragma once

#include <cstdint>

#include "platform/ctl.h"
#include "platform/dlg.h"

struct MapReportRow {
  const char* label;
  CtlTextFn value;  // the value in a shared static buffer; null: a label alone
};

inline constexpr int32_t kMapReportMaxRows = 14;

class MapReport {
 public:
  // rows: at most kMapReportMaxRows; x and width place the dialog; `more`
  // (a list of controls of its own) follows CONTINUE.
  MapReport(const char* caption, const MapReportRow* rows, int32_t count, int32_t x, int32_t width,
            Control* more = nullptr);
  Dialog& dialog() { return dialog_; }
  // Runs the report modally; its result.
  int32_t Run();

 private:
  const MapReportRow* rows_;
  int32_t count_;
  Dialog dialog_;
  CtlTitleBar title_;
  CtlFrame frame_;
  CtlLabel labels_[kMapReportMaxRows];
  CtlDynamicText values_[kMapReportMaxRows];
  CtlButton continue_;
};
