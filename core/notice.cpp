#include "core/notice.h"

#include <cstdio>

void UiNoticeBox(const char* line1, const char* line2, const char* line3) {
  std::fprintf(stderr, "notice: %s | %s | %s\n", line1 != nullptr ? line1 : "", line2 != nullptr ? line2 : "",
               line3 != nullptr ? line3 : "");
}
