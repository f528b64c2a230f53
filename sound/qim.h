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

// Numbered file types: the directory and extension of QimFileMakePath.
constexpr int32_t QIM_FILE_SAMPLE = 1;  // sound directory, ".qim"
constexpr int32_t QIM_FILE_MUSIC = 2;   // music directory, ".xmi"
constexpr int32_t QIM_FILE_BANK = 3;    // sound directory, ".bnk"
constexpr int32_t QIM_FILE_TALK = 4;    // stream directory, ".tlk"

// Sample file ".qim": this header, then raw unsigned 8-bit mono PCM to the
// end of the file (its length is the file size less the header).
// Little-endian. A header's values are the file's own: the mixer clamps the
// rate and the volume into what it can play.
#pragma pack(push, 1)
struct SampleHeader {
  int32_t unused;
  int32_t rate;       // Hz; -1 = a random rate between the bounds each play
  int32_t rateHigh;   // upper bound of the random rate (not reached)
  int32_t rateLow;    // lower bound of the random rate
  int32_t loopCount;  // plays of the sample: 1 once, 0 without end
  int32_t volumeAdjust;  // added to the computed effect volume
};
static_assert(sizeof(SampleHeader) == 24);

// Bank file ".bnk": an array of these records with no header, the count the
// file size over 36; only the ids before the first -1 are loaded, and the
// loader fills the rest of each record in memory. In memory the sample is
// found by its offset in the sample heap, so the table stays a file image.
struct BankEntry {
  int32_t id;          // sound id; -1 = empty entry
  int32_t size;        // bytes of the sample file, header included
  int32_t dataOffset;  // where the sample file lies in the sample heap; -1 = none
  SampleHeader header; // a copy of the sample file's header
};
static_assert(sizeof(BankEntry) == 36);
#pragma pack(pop)
constexpr int32_t QIM_BANK_RECORD_BYTES = 36;

// The game's effect ids: the number of each sample file.
constexpr int32_t SFX_POPUP = 1;
constexpr int32_t SFX_MENU_BAR = 3;
constexpr int32_t SFX_PULLDOWN = 4;
constexpr int32_t SFX_PANEL_OPEN = 5;
constexpr int32_t SFX_OK = 6;
constexpr int32_t SFX_CANCEL = 7;
constexpr int32_t SFX_CLICK = 8;
constexpr int32_t SFX_SWITCH = 9;
constexpr int32_t SFX_PANEL_CLOSE = 12;
constexpr int32_t SFX_WEAPON_SETTING = 16;
constexpr int32_t SFX_DAMAGE_ORDER = 17;
constexpr int32_t SFX_LIST_PICK = 19;
constexpr int32_t SFX_STEP = 20;
constexpr int32_t SFX_STEP_ALT = 21;
constexpr int32_t SFX_MAP_FILTER = 22;
constexpr int32_t SFX_TIME_DIALOG = 24;
constexpr int32_t SFX_NEAR_SPLASH = 27;
constexpr int32_t SFX_GUNFIRE = 28;
constexpr int32_t SFX_MESSAGE = 30;
constexpr int32_t SFX_SCUTTLE = 33;
constexpr int32_t SFX_STATION_CHANGE = 35;
constexpr int32_t SFX_VIEW_STEP = 36;
constexpr int32_t SFX_TURRET_TRAIN = 37;
constexpr int32_t SFX_TORP_TARGET = 39;
constexpr int32_t SFX_TORP_LAUNCH = 45;
constexpr int32_t SFX_SHIP_HIT = 46;
constexpr int32_t SFX_AIR_LAUNCH = 47;
constexpr int32_t SFX_SHELLS_IN_FLIGHT = 48;
constexpr int32_t SFX_GROUND_COMBAT = 49;
constexpr int32_t SFX_GUNFIRE_ALT = 93;
constexpr int32_t SFX_ALERT_RESUME = 95;
// Spoken reports, played with the voice offset of a nation added.
constexpr int32_t SFX_VOICE_AIRCRAFT_SPOTTED = 50;
constexpr int32_t SFX_VOICE_ENEMY_SPOTTED = 51;
constexpr int32_t SFX_VOICE_TORPS_FIRED = 52;
constexpr int32_t SFX_VOICE_SHIP_SINKING = 53;
constexpr int32_t SFX_VOICE_EVADING = 54;
constexpr int32_t SFX_VOICE_TORP_SPOTTED = 55;
constexpr int32_t SFX_VOICE_OWN_SINKING_B = 57;
constexpr int32_t SFX_VOICE_OWN_SINKING_A = 58;
constexpr int32_t SFX_VOICE_RESUME = 60;  // 60..63
constexpr int32_t SFX_VOICE_FIRST_SALVO = 66;

// CD-audio tracks.
constexpr int32_t CD_TRACK_DRAW = 1;
constexpr int32_t CD_TRACK_TITLE = 2;
constexpr int32_t CD_TRACK_BATTLE = 3;      // 3..6
constexpr int32_t CD_TRACK_VICTORY = 6;
constexpr int32_t CD_TRACK_DEFEAT = 7;
constexpr int32_t CD_TRACK_BATTLE_ALT = 9;  // 9..11

// File access: read the file at path into buffer (length bytes wanted);
// size returns the file's size in bytes, 0 when it cannot be sized.
using QimReadFileFn = bool (*)(const char* path, void* buffer, int32_t length);
using QimFileSizeFn = int32_t (*)(const char* path);
// Memory: allocate returns a block or null; release returns its result.
using QimAllocFn = void* (*)(int32_t bytes);
using QimFreeFn = int32_t (*)(void* block);
// The program's random generator: 0 .. n - 1. The library draws its random
// playback rates from it, so that one seed replays every draw.
using QimRandomFn = int32_t (*)(int32_t n);

// Settings. None passes the gate; the five sizes, the slot count and the
// spare entries are refused once the library is initialised (error 36).
bool QimSetDevices(uint8_t bits);
bool QimHasDevice(uint8_t bit);
bool QimToggleDevice(uint8_t bit);
bool QimSetFormatFlags(uint8_t flags);
bool QimHasFormatFlag(uint8_t mask);
bool QimSetOutputRate(int32_t hz);
int32_t QimGetOutputRate();
bool QimSetStreamRate(int32_t hz);
int32_t QimGetStreamRate();
bool QimSetSoundHandleCount(int32_t count);
int32_t QimGetSoundHandleCount();
bool QimSetHeapSize(int32_t bytes);
int32_t QimGetHeapSize();
bool QimSetHeapSlotCount(int32_t count);
int32_t QimGetHeapSlotCount();
bool QimSetSpareBankEntries(int32_t count);
int32_t QimGetSpareBankEntries();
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
bool QimSetExtraDir1(const char* dir);
const char* QimGetExtraDir1();
bool QimSetExtraDir2(const char* dir);
const char* QimGetExtraDir2();
// Master volumes 0..100 (clamped); each returns the stored value.
int32_t QimSetSoundVolume(int32_t volume);
int32_t QimGetSoundVolume();
int32_t QimSetStreamVolume(int32_t volume);
int32_t QimGetStreamVolume();
// XMIDI volume 0..127; both pass the XMIDI gate and return the stored value.
int32_t QimSetMusicVolume(int32_t volume);
int32_t QimGetMusicVolume();
bool QimSetMuteMask(int32_t mask);
bool QimSetFileCallbacks(QimReadFileFn read, QimFileSizeFn size);
bool QimSetMemoryCallbacks(QimAllocFn alloc, QimFreeFn release);
void QimSetRandomSource(QimRandomFn below);

// Start and stop.
bool QimInit();
bool QimShutdown();

// The gate every effect, music and stream operation passes first.
bool QimIsAvailable(uint8_t kind);

// Effects: volume -1 or 0..100, pan -1 or 0..127.
bool QimPlaySound(int32_t id, int32_t volume, int32_t pan);
bool QimStopSound(int32_t id);
bool QimSetSoundVolumePan(int32_t id, int32_t volume, int32_t pan);
bool QimIsSoundPlaying(int32_t id);

// Music of type QIM_MUSIC_.
bool QimPlayMusic(int32_t number, uint8_t type);
bool QimStopMusic(uint8_t type);
bool QimIsMusicPlaying(uint8_t type);
bool QimMusicReserved1();
bool QimMusicReserved2();
bool QimMusicReserved3(int32_t value);

// The digital stream: a raw file from the stream directory, refilled by
// QimStreamService, which the caller calls often while it plays.
bool QimStreamOpen(const char* name);
bool QimStreamService();
bool QimStreamClose();
bool QimStreamSetVolumePan(int32_t volume, int32_t pan);
bool QimIsStreamPlaying();

// Numbered files and the bank.
// The path of a numbered file in one library-wide buffer (each call
// replaces the previous path); null for an unknown type (error 5) or a
// number outside -32768..32767, which would name another file.
const char* QimFileMakePath(int32_t type, int32_t number);
bool QimFileRead(int32_t type, int32_t number, void* buffer, int32_t length);
bool QimFileSize(int32_t type, int32_t number, int32_t* length);
bool QimLoadBank(int32_t bank);
// The entry that holds the id, loading the sample on demand; null when it
// cannot be had.
BankEntry* QimBankFind(int32_t id);
bool QimBankHasSound(int32_t id);
// The entry whose sample lies at `data` becomes empty (error 29 when none).
bool QimBankDetach(const void* data);
// The loaded table: its entries (spares included) and where a sample is.
int32_t QimBankEntryCount();
const BankEntry* QimBankEntries();
const uint8_t* QimBankSampleData(const BankEntry* entry);

// Memory, through the program's callbacks.
void* QimAlloc(int32_t bytes);
int32_t QimFree(void* block);
int32_t QimLock(void* block, int32_t bytes);
int32_t QimUnlock(void* block, int32_t bytes);
void* QimDefaultAlloc(int32_t bytes);
int32_t QimDefaultFree(void* block);

// The sample heap, stack-fashion in one block.
constexpr uint8_t QIM_BLOCK_FREE = 0;
constexpr uint8_t QIM_BLOCK_BANK = 1;       // permanent until the next bank load
constexpr uint8_t QIM_BLOCK_ON_DEMAND = 2;  // purgeable
#pragma pack(push, 1)
struct SampleHeapSlot {
  int32_t address;  // offset of the block in the heap; 0 with kind 0 = free slot
  int32_t size;
  uint8_t kind;     // QIM_BLOCK_
};
static_assert(sizeof(SampleHeapSlot) == 9);
#pragma pack(pop)
struct SampleHeap {
  uint8_t* base;  // null = no heap
  int32_t size;
  int32_t used;
  SampleHeapSlot* slots;
};
extern SampleHeap gSampleHeap;
bool QimHeapCreate(int32_t bytes);
bool QimHeapReset();
void* QimHeapAlloc(int32_t bytes, uint8_t kind);
int32_t QimHeapAvailable();
// Mode 1 measures the free and purgeable bytes; mode 0 gives back
// purgeable blocks, the topmost first, until `need` bytes are free.
int32_t QimHeapPurge(int32_t mode, int32_t need);
void QimHeapRelease();

// The last-error record.
void QimClearError();
void QimSetError(const char* module, int32_t line, uint8_t number, uint8_t severity);
bool QimHasError();
const QimErrorRecord* QimGetErrorRecord();
// Restores the text screen, prints the record and ends the program with
// the error number as its status. Neither program calls them.
[[noreturn]] void QimReportError();
[[noreturn]] void QimFatalError(const char* module, int32_t line, int32_t number);
void QimPrint(const char* text);
