// Qim, the sound library: effects from a sample bank, music as CD-audio
// tracks or XMIDI pieces, its own sample heap and one last-error record.
//
// Every operation returns a result and leaves an entry in the error record
// on failure; none ends the program. The library takes its memory and its
// file access from the program through callbacks, so it needs nothing from
// the game's own modules.
#pragma once

#include <cstdint>

// Device bits of QimSetDevices / QimHasDevice.
constexpr uint8_t QIM_DEVICE_XMIDI = 1;    // music through the kit's music driver
constexpr uint8_t QIM_DEVICE_CD = 2;       // music as CD-audio tracks
constexpr uint8_t QIM_DEVICE_DIGITAL = 4;  // effects and the stream

// Digital format bits of QimSetFormatFlags.
constexpr uint8_t QIM_FORMAT_BITS8 = 1;
constexpr uint8_t QIM_FORMAT_BITS16 = 2;
constexpr uint8_t QIM_FORMAT_MONO = 4;
constexpr uint8_t QIM_FORMAT_STEREO = 8;

// Mute bits: a muted service is refused by the gate.
constexpr uint8_t QIM_MUTE_MUSIC = 1;
constexpr uint8_t QIM_MUTE_EFFECTS = 2;
constexpr uint8_t QIM_MUTE_STREAM = 4;

// Kinds asked of the gate, QimIsAvailable.
constexpr uint8_t QIM_SERVICE_XMIDI = 1;
constexpr uint8_t QIM_SERVICE_CD = 2;
constexpr uint8_t QIM_SERVICE_EFFECTS = 4;
constexpr uint8_t QIM_SERVICE_STREAM = 8;
constexpr uint8_t QIM_SERVICE_INITIALISED = 16;

// Music types of QimPlayMusic, QimStopMusic and QimIsMusicPlaying.
constexpr uint8_t QIM_MUSIC_XMIDI = 1;  // the number is an ".xmi" file number
constexpr uint8_t QIM_MUSIC_CD = 2;     // the number is a CD-audio track

// Error numbers of the last-error record.
constexpr uint8_t QIM_ERR_BAD_FILE_TYPE = 5;
constexpr uint8_t QIM_ERR_OPEN = 6;
constexpr uint8_t QIM_ERR_READ_FAILED = 7;
constexpr uint8_t QIM_ERR_SEEK = 8;
constexpr uint8_t QIM_ERR_NO_FILE_CALLBACK = 9;
constexpr uint8_t QIM_ERR_FILE_SIZE = 10;
constexpr uint8_t QIM_ERR_FILE_READ = 11;
constexpr uint8_t QIM_ERR_ALLOC = 17;
constexpr uint8_t QIM_ERR_HEAP_ALLOC = 18;
constexpr uint8_t QIM_ERR_SLOT_TABLE_ALLOC = 19;
constexpr uint8_t QIM_ERR_HEAP_FULL = 20;
constexpr uint8_t QIM_ERR_NO_HEAP = 21;
constexpr uint8_t QIM_ERR_NO_FREE_SLOT = 22;
constexpr uint8_t QIM_ERR_NOT_ENOUGH_PURGEABLE = 23;
constexpr uint8_t QIM_ERR_HEAP_ORDER = 24;
constexpr uint8_t QIM_ERR_ID_NOT_FOUND = 28;
constexpr uint8_t QIM_ERR_BLOCK_NOT_IN_BANK = 29;
constexpr uint8_t QIM_ERR_NO_FREE_ENTRY = 33;
constexpr uint8_t QIM_ERR_ALREADY_INITIALISED = 34;
constexpr uint8_t QIM_ERR_NOT_INITIALISED = 35;
constexpr uint8_t QIM_ERR_AFTER_INIT = 36;
constexpr uint8_t QIM_ERR_NULL_CALLBACK = 37;
constexpr uint8_t QIM_ERR_BAD_PURGE_MODE = 38;
constexpr uint8_t QIM_ERR_DEFAULT_FILE_CALLBACKS = 39;
constexpr uint8_t QIM_ERR_DEFAULT_MEMORY_CALLBACKS = 40;
constexpr uint8_t QIM_ERR_NO_MEMORY_CALLBACK = 41;

// Severities of the error record.
constexpr uint8_t QIM_SEVERITY_FAILURE = 1;  // an ordinary failure
constexpr uint8_t QIM_SEVERITY_SETUP = 2;    // a set-up or programming error

// The last error since the error record was last cleared.
struct QimErrorRecord {
  const char* module;  // source module that recorded it; null = no error
  int32_t line;        // source line that recorded it
  uint8_t number;      // QIM_ERR_
  uint8_t severity;    // QIM_SEVERITY_
};

// File access: read the file at path into buffer (length bytes wanted);
// size returns the file's size in bytes, 0 when it cannot be sized.
using QimReadFileFn = bool (*)(const char* path, void* buffer, int32_t length);
using QimFileSizeFn = int32_t (*)(const char* path);
// Memory: allocate returns a block or null; release returns its result.
using QimAllocFn = void* (*)(int32_t bytes);
using QimFreeFn = int32_t (*)(void* block);

// Set-up, all before QimInit.
bool QimSetDevices(uint8_t bits);
bool QimHasDevice(uint8_t bit);
bool QimSetFormatFlags(uint8_t flags);
bool QimHasFormatFlag(uint8_t mask);
bool QimSetOutputRate(int32_t hz);
int32_t QimGetOutputRate();
bool QimSetStreamRate(int32_t hz);
int32_t QimGetStreamRate();
// The size settings are refused once the library is initialised (error 36).
bool QimSetHeapSize(int32_t bytes);
int32_t QimGetHeapSize();
bool QimSetMusicBufferSize(int32_t bytes);
int32_t QimGetMusicBufferSize();
bool QimSetStreamBufferSize(int32_t bytes);
int32_t QimGetStreamBufferSize();
// Directory prefixes of the numbered files; at most 79 characters are kept.
bool QimSetSoundDir(const char* dir);
const char* QimGetSoundDir();
bool QimSetMusicDir(const char* dir);
const char* QimGetMusicDir();
bool QimSetStreamDir(const char* dir);
const char* QimGetStreamDir();
// Master volumes 0..100 (clamped); each returns the stored value.
int32_t QimSetSoundVolume(int32_t volume);
int32_t QimGetSoundVolume();
int32_t QimSetStreamVolume(int32_t volume);
int32_t QimGetStreamVolume();
bool QimSetFileCallbacks(QimReadFileFn read, QimFileSizeFn size);
bool QimSetMemoryCallbacks(QimAllocFn alloc, QimFreeFn release);

// Start and stop.
bool QimInit();
bool QimShutdown();
bool QimLoadBank(int32_t bank);

// The gate every effect and music operation passes first.
bool QimIsAvailable(uint8_t kind);

// Effects: volume -1 or 0..100, pan -1 or 0..127.
bool QimPlaySound(int32_t id, int32_t volume, int32_t pan);
bool QimIsSoundPlaying(int32_t id);

// Music of type QIM_MUSIC_.
bool QimPlayMusic(int32_t number, uint8_t type);
bool QimStopMusic(uint8_t type);
bool QimIsMusicPlaying(uint8_t type);

// The last-error record.
void QimClearError();
bool QimHasError();
const QimErrorRecord* QimGetErrorRecord();
