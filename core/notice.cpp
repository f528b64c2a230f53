#include "core/notice.h"

#include <cstdio>

#include "platform/host/host.h"
#include "platform/ui_common.h"
#include "platform/vid.h"

void UiNoticeBox(const char* line1, const char* line2, const char* line3) {
  char text[3 * 128];
  std::snprintf(text, sizeof text, "%s | %s | %s", line1 != nullptr ? line1 : "", line2 != nullptr ? line2 : "",
                line3 != nullptr ? line3 : "");
  HostLogEvent("notice", text);
  // Without a display (the data-set builders, simulation tests) the notice
  // can only be told.
  if (!VidDisplayUp()) {
    std::fprintf(stderr, "notice: %s\n", text);
    return;
  }
  UiMessageBox(line1, line2, line3);
}
