/* The host interface: everything the programs once asked of the DOS machine
 * (video driver module, console, mouse driver, BIOS keyboard buffer and
 * shift byte, timer tick, clock, free-memory query, sound output, CD-ROM
 * device), answered by a run-time module loaded from DRV/.
 *
 * A host module exports one C entry point, HOST_ENTRY_SYMBOL, that returns
 * its table. The table crosses a dlopen boundary, so this header is plain C:
 * fixed-width integers, plain structs and function pointers only.
 *
 * Threading: there is one thread. Nothing here runs behind the program's
 * back; the program calls `poll` inside every call that may wait on the
 * outside world, and the program's hooks (tick hook, mouse handler, quit,
 * cursor and audio callbacks) are only ever entered from inside `poll`, the
 * frame wait (video slot 5) or a screenshot taken by the poll. Every other
 * call only reads or changes the host's state and never enters a hook. */
#ifndef PLATFORM_HOST_HOST_H
#define PLATFORM_HOST_HOST_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The bitmap and view records of the drawing layer (platform/gfx.h). */
struct Bitmap;
struct View;

/* ---- The video driver table ------------------------------------------- */

/* Slot numbers of the 13-entry table, in table order. */
enum {
  VID_SLOT_INFO = 0,
  VID_SLOT_ENTER_MODE = 1,
  VID_SLOT_LEAVE_MODE = 2,
  VID_SLOT_WAIT_FRAME = 5,
  VID_SLOT_PUT_BITMAP = 6,
  VID_SLOT_GET_SCREEN = 7,
  VID_SLOT_GET_COLOUR = 8,
  VID_SLOT_SET_COLOUR = 9,
  VID_SLOT_PUT_VIEW_RECT = 11,
  VID_SLOT_COUNT = 13
};

/* What slot 0 points to; owned by the driver and valid for the whole run. */
typedef struct ScreenInfo {
  int32_t width;
  int32_t height;
} ScreenInfo;

/* Rectangles are inclusive on both corners. Colours are three bytes, red,
 * green, blue, each 0..63. Slots 3, 4, 10 and 12 are never called; a driver
 * fills them with a function that does nothing and returns 0. */
typedef struct VideoDriverTable {
  const ScreenInfo* (*info)(void);
  int32_t (*enterMode)(void);
  int32_t (*leaveMode)(void);
  int32_t (*unused3)(void);
  int32_t (*unused4)(void);
  /* Returns at the start of the next display frame (70 per second). Runs
   * the poll while it waits. */
  int32_t (*waitFrame)(void);
  /* The (x1-x0+1) x (y1-y0+1) pixels at the bitmap's top-left corner, rows
   * of the bitmap's full width, go to the screen rectangle. */
  int32_t (*putBitmap)(const struct Bitmap* bitmap, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
  /* The reverse: the screen rectangle into the bitmap's top-left corner. */
  int32_t (*getScreen)(struct Bitmap* bitmap, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
  int32_t (*getColour)(int32_t index, uint8_t* rgb);
  int32_t (*setColour)(int32_t index, const uint8_t* rgb);
  int32_t (*unused10)(void);
  /* The view's bitmap rectangle x0..x1, y0..y1 to the same screen place. */
  int32_t (*putViewRect)(const struct View* view, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
  int32_t (*unused12)(void);
} VideoDriverTable;

/* ---- Callbacks the program installs -------------------------------------- */

/* Run once for each 18.2 Hz timer tick that has passed. */
typedef void (*HostTickHook)(void* user);

/* The mouse driver's event handler. `conditions` holds the HOST_MOUSE_ bits
 * of this event (masked with the handler's mask), `buttons` the button
 * state after it, dx and dy the driver's motion counters (pixels of the
 * 640 x 480 screen, summed since the counters were last read with
 * mouseReadMotion; a handler that does not read them gets the same motion
 * again, with more added, in the next callback). */
typedef void (*HostMouseHandler)(void* user, int32_t conditions, int32_t buttons, int32_t dx, int32_t dy);

/* The window was closed or the script ended: the program ends the run
 * through its own exit routine. Should it return, the host exits with 0. */
typedef void (*HostQuitHandler)(void* user);

/* The program's software cursor: visible 0 takes it off the screen, 1 puts
 * it back. The host calls it around a screenshot, which must not show it. */
typedef void (*HostCursorHook)(void* user, int32_t visible);

/* Fills `count` unsigned 8-bit mono samples (128 is silence). */
typedef void (*HostAudioPull)(void* user, uint8_t* samples, int32_t count);

/* Mouse condition bits, as the driver's condition mask gives them. */
enum {
  HOST_MOUSE_MOVE = 1,
  HOST_MOUSE_LEFT_DOWN = 2,
  HOST_MOUSE_LEFT_UP = 4,
  HOST_MOUSE_RIGHT_DOWN = 8,
  HOST_MOUSE_RIGHT_UP = 16,
  HOST_MOUSE_BUTTON_LEFT = 1,
  HOST_MOUSE_BUTTON_RIGHT = 2
};

/* BIOS keyboard shift byte bits. */
enum {
  HOST_SHIFT_RIGHT = 0x01,
  HOST_SHIFT_LEFT = 0x02,
  HOST_SHIFT_CTRL = 0x04,
  HOST_SHIFT_ALT = 0x08,
  HOST_SHIFT_SCROLL_LOCK = 0x10,
  HOST_SHIFT_NUM_LOCK = 0x20,
  HOST_SHIFT_CAPS_LOCK = 0x40,
  HOST_SHIFT_INSERT = 0x80
};

/* Timer: the BIOS tick runs at 1193180 / 65536 Hz and counts
 * HOST_TICKS_PER_DAY ticks from midnight to midnight. */
#define HOST_TICKS_PER_DAY 0x1800B0u
#define HOST_CS_PER_DAY 8640000u

/* ---- The host table ------------------------------------------------------- */

#define HOST_INTERFACE_VERSION 2u
#define HOST_ENTRY_SYMBOL "HostOpen"

typedef struct HostInterface {
  uint32_t version; /* HOST_INTERFACE_VERSION */
  uint32_t size;    /* sizeof(HostInterface) */

  /* The video driver table, valid for the whole run. */
  const VideoDriverTable* video;

  /* Console and process. */
  void (*consoleWrite)(const char* text, int32_t length);
  /* Ends the process with the status. Does not return. */
  void (*exitProcess)(int32_t status);
  /* One observable event for the run's log: kind is a single word ("notice",
   * "sound", "music", "file", ...), text the rest of the line. A host
   * without a log ignores it. */
  void (*logEvent)(const char* kind, const char* text);
  void (*setQuitHandler)(HostQuitHandler handler, void* user);
  void (*setCursorHook)(HostCursorHook hook, void* user);

  /* The poll: takes the outside world's input into the keyboard buffer,
   * the shift byte and the pending mouse callbacks; runs the tick hook once
   * for each tick passed; delivers the mouse callbacks; presents the screen
   * when it changed. The SDL host's poll never sleeps: a pass of the top
   * time level polls several times and must run as fast as the machine.
   * The headless host's poll that finds nothing moves its virtual clock by
   * a centisecond, so that time passes for a program that never waits. */
  void (*poll)(void);

  /* Mouse driver. reset (function 0): -1 when a mouse driver is present,
   * else 0; it forgets the handler and enables the driver again. */
  int32_t (*mouseReset)(void);
  void (*mouseEnable)(void);                                                     /* function 20h */
  void (*mouseSetHandler)(int32_t mask, HostMouseHandler handler, void* user);  /* function 0Ch */
  int32_t (*mouseButtons)(void);                     /* function 3: HOST_MOUSE_BUTTON_ bits */
  void (*mouseReadMotion)(int32_t* dx, int32_t* dy); /* function 0Bh: read and clear */
  /* Moves the driver's pointer (the OS pointer inside the window) to the
   * screen pixel; no callback results from it. */
  void (*mouseSetPosition)(int32_t x, int32_t y);

  /* BIOS keyboard: the next word from the buffer (scan code << 8 | char),
   * removed; -1 when the buffer is empty. The buffer holds 15 words; a key
   * typed while it is full is lost. */
  int32_t (*keyRead)(void);
  uint8_t (*keyShift)(void);

  /* Timer and clock. */
  void (*setTickHook)(HostTickHook hook, void* user);
  uint32_t (*ticks)(void);         /* BIOS ticks since midnight */
  uint32_t (*timeOfDayCs)(void);   /* centiseconds since midnight */
  int64_t (*calendarSeconds)(void); /* seconds since 1970-01-01 UTC */

  /* The largest free block of memory, in bytes. */
  uint32_t (*freeMemory)(void);

  /* Sound output: one stream of unsigned 8-bit mono samples. open asks for
   * a rate and returns the rate granted (0: no sound). The pull callback is
   * entered from inside the poll for the samples due since the last one. */
  int32_t (*audioOpen)(int32_t rate, HostAudioPull pull, void* user);
  void (*audioClose)(void);

  /* CD-ROM device. cdInstallCheck: the number of CD-ROM drive letters and
   * the first one (0 = A:). cdRequest sends one device request as the
   * CD-ROM extensions define it (STOP 85h, RESUME 88h, PLAY AUDIO 84h,
   * IOCTL INPUT 3) to the drive: the request block is read and its status
   * word (offset 3) written by the device. A flat address does not fit the
   * request's segment:offset field, so the IOCTL control block is passed
   * beside it as `control` (null for the other requests). Returns 0 when
   * the request was delivered, -1 when it could not be (the carry of the
   * real-mode call). */
  void (*cdInstallCheck)(int32_t* driveCount, int32_t* firstDrive);
  int32_t (*cdRequest)(int32_t drive, uint8_t* request, uint8_t* control);

  /* A waiting loop has nothing to do until input comes or time passes: the
   * host gives the processor back for a moment (the SDL host sleeps until
   * its clock's next centisecond). Only loops that wait call it, between
   * their polls; the headless host, whose time is virtual, has nothing to
   * give back. */
  void (*idle)(void);
} HostInterface;

/* The entry point: returns the module's table, or null when the module
 * cannot serve this version or cannot start. */
typedef const HostInterface* (*HostOpenFn)(uint32_t version);

#ifdef __cplusplus
} /* extern "C" */
#endif

#ifdef __cplusplus
static_assert(sizeof(ScreenInfo) == 8, "width and height");
static_assert(offsetof(VideoDriverTable, putBitmap) == VID_SLOT_PUT_BITMAP * sizeof(void (*)(void)),
              "table slots in slot order");
static_assert(offsetof(VideoDriverTable, putViewRect) == VID_SLOT_PUT_VIEW_RECT * sizeof(void (*)(void)),
              "table slots in slot order");
static_assert(sizeof(VideoDriverTable) == VID_SLOT_COUNT * sizeof(void (*)(void)), "13 slots");

/* ---- The program's side ----------------------------------------------- */

/* The host the program runs on; null until HostBind. */
extern const HostInterface* gHost;
void HostBind(const HostInterface* host);

/* Console text and process exit through the bound host, so that the
 * headless host's log sees them; before a host is bound, stdout and exit. */
void HostConsoleWrite(const char* text);
[[noreturn]] void HostExitProcess(int32_t status);
/* A log line through the bound host; nothing without one. */
void HostLogEvent(const char* kind, const char* text);
/* The bound host's idle call, for the loops that wait on the clock or the
 * outside world; nothing without a host or an idle call. */
void HostIdle(void);

/* Loads the host module at `path` (a DOS or Linux name): reads the file
 * whole, loads it as a module, releases the image and opens the module's
 * table. Null when the file is missing, is no module, lacks the entry point
 * or refuses to start. The module stays loaded for the rest of the run. */
const HostInterface* HostLoadModule(const char* path);
/* Loads the program's host module from DRV/ beside the program file (the
 * first command-line word when the running file cannot be read): the file
 * named by PLEXA_DRIVER, a bare 8.3 name, else VESA480.DLL, kept in
 * gVidDriverFile. Without a module that loads, prints "Missing\tor invalid
 * Plexa driver" and ends the process with status 1. */
const HostInterface* HostLoadProgramDriver(const char* programWord);
#endif

#endif /* PLATFORM_HOST_HOST_H */
