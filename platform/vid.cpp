/*
 * Holds the program's own copy of the driver table and judges from two of its entries whether a
 * display can be used.
 */
#include "platform/vid.h"

#include <cstring>

VideoDriverTable gVidTable = {};
char gVidDriverFile[VID_DRIVER_FILE_BYTES] = {};

void VidBindDriver(const VideoDriverTable* table) { std::memcpy(&gVidTable, table, sizeof gVidTable); }

const char* VidDriverName(const VideoDriverTable* table) {
  // The buffer is shared, so the next call overwrites the text returned before.
  static char name[sizeof(ScreenInfo) + 1];
  const ScreenInfo* info = table->info();
  const char* text = reinterpret_cast<const char*>(info);
  size_t n = 0;
  while (n < sizeof(ScreenInfo) && text[n] != '\0') ++n;
  std::memcpy(name, text, n);
  name[n] = '\0';
  return name;
}

bool VidDisplayUp() { return gVidTable.getScreen != nullptr && gVidTable.putBitmap != nullptr; }
