// Numbered files: a directory prefix, the number in decimal and the type's
// extension, read through the program's file callbacks.
#include <cstdio>

#include "sound/api/src/qim_internal.h"

namespace {

// The library-wide path buffer: a prefix of at most 79 characters, a sign,
// five digits and a four-character extension fit.
char gPath[95];

}  // namespace

const char* QimFileMakePath(int32_t type, int32_t number) {
  const char* dir = nullptr;
  const char* ext = nullptr;
  switch (type) {
    case QIM_FILE_SAMPLE: dir = gSoundSettings.soundDir; ext = ".qim"; break;
    case QIM_FILE_MUSIC: dir = gSoundSettings.musicDir; ext = ".xmi"; break;
    case QIM_FILE_BANK: dir = gSoundSettings.soundDir; ext = ".bnk"; break;
    case QIM_FILE_TALK: dir = gSoundSettings.streamDir; ext = ".tlk"; break;
    default:
      QimSetError(QIM_MODULE_FILE, __LINE__, QIM_ERR_BAD_FILE_TYPE, QIM_SEVERITY_FAILURE);
      return nullptr;
  }
  // A number is a signed 16-bit value; a larger one would name the file of
  // another number.
  if (number < -32768 || number > 32767) {
    QimSetError(QIM_MODULE_FILE, __LINE__, QIM_ERR_BAD_FILE_TYPE, QIM_SEVERITY_FAILURE);
    return nullptr;
  }
  std::snprintf(gPath, sizeof gPath, "%s%d%s", dir, static_cast<int>(number), ext);
  return gPath;
}

bool QimFileRead(int32_t type, int32_t number, void* buffer, int32_t length) {
  QimClearError();
  const char* path = QimFileMakePath(type, number);
  if (path == nullptr) return false;
  if (gSoundSettings.readFile == nullptr) {
    QimSetError(QIM_MODULE_FILE, __LINE__, QIM_ERR_NO_FILE_CALLBACK, QIM_SEVERITY_SETUP);
    return false;
  }
  return gSoundSettings.readFile(path, buffer, length);
}

bool QimFileSize(int32_t type, int32_t number, int32_t* length) {
  const char* path = QimFileMakePath(type, number);
  if (path == nullptr) return false;
  if (gSoundSettings.fileSize == nullptr) {
    QimSetError(QIM_MODULE_FILE, __LINE__, QIM_ERR_NO_FILE_CALLBACK, QIM_SEVERITY_SETUP);
    return false;
  }
  const int32_t size = gSoundSettings.fileSize(path);
  if (length != nullptr) *length = size;
  return size > 0;
}
