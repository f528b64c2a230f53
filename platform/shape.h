// Run-length shapes and shape banks: sprites, icons, ship models and GUI
// pieces. A bank is kept in memory exactly as its file stores it
// (little-endian):
//
//   0        int32  not read
//   4        int32  count of directory entries
//   8 + 8i   int32  offset of shape i
//   12 + 8i  int32  offset of entry i's palette block, 0 when none
//
// A shape is a 24-byte header (frame word, anchor word, x0, y0, x1, y1, the
// pixel rectangle relative to the drawing point) and y1 - y0 + 1 rows of
// codes: 0 ends a row, 1 n skips n pixels, an even c is a run of c / 2
// pixels of the next byte, an odd c >= 3 is c / 2 literal bytes. A palette
// block is an int32 n and n entries of colour index, red, green, blue.
//
// Banks read from files are checked whole by GfxBankCheck before anything
// draws from them, so the drawing code trusts offsets and row codes; an index
// outside the directory draws nothing and reads as an empty shape.
#pragma once

#include <cstdint>

#include "platform/gfx.h"

// A shape-bank image. Only ever handled by pointer: the bytes are the file.
struct ShapeBank;

// Bytes of a shape's header, before its rows.
inline constexpr int32_t SHAPE_HEADER_BYTES = 24;
// The largest coordinate a shape's rectangle may use, so that its size and
// hot spot fit their 16-bit halves.
inline constexpr int32_t SHAPE_COORD_LIMIT = 32767;

// True when the image of `size` bytes is a bank that every operation here can
// walk without leaving it: the directory, every shape header and row, and
// every palette block lie inside the image, shapes and blocks after the
// directory, and no row draws beyond its shape's width. Entries may share
// shapes and blocks, but no colour or palette entry that GfxRecolourShape or
// GfxBankPaletteSet changes may be a byte that a walk reads (the directory,
// a shape's header or row codes, a block's count), so the writers keep the
// bank sound.
bool GfxBankCheck(const void* image, int32_t size);

// The colour table of the remapped draws, filled by GfxSetShapeRemap.
extern uint8_t gGfxRemap[256];
void GfxSetShapeRemap(const uint8_t* table);

// Draws the shape with its drawing point at view point (x, y). 0 when drawn
// (whole or clipped), GFX_ERR_OUTSIDE when wholly outside the clip,
// GFX_ERR_EMPTY when empty (or the index is outside the directory), or the
// view check's failure.
int32_t GfxDrawShape(const View* view, const ShapeBank* bank, int32_t index,
                     int32_t x, int32_t y);
// As GfxDrawShape, every colour c drawn as gGfxRemap[c].
int32_t GfxDrawShapeRemapped(const View* view, const ShapeBank* bank,
                             int32_t index, int32_t x, int32_t y);

inline constexpr int32_t SHAPE_XFORM_REMAP = 1;     // draw through gGfxRemap
inline constexpr int32_t SHAPE_XFORM_PREPARED = 2;  // work already holds it
// Draws the shape turned by `angle` (tenths of a degree, clockwise) and
// scaled by the 16.16 factors about its drawing point, placed at (x, y).
// `work` holds at least width x height bytes of the shape's rectangle.
// Untransformed it is GfxDrawShape (or the remapped draw) and returns its
// result; otherwise the view check's failure or 0.
int32_t GfxDrawShapeXform(const View* view, const ShapeBank* bank, int32_t index,
                          int32_t x, int32_t y, uint8_t* work, int32_t angle,
                          int32_t xScale, int32_t yScale, int32_t flags);

// Width in the high and height in the low 16 bits.
int32_t GfxShapeSize(const ShapeBank* bank, int32_t index);
// x0 in the high and y0 in the low 16 bits.
int32_t GfxShapeHotSpot(const ShapeBank* bank, int32_t index);
int32_t GfxShapeFrameWord(const ShapeBank* bank, int32_t index);
int32_t GfxShapeAnchorWord(const ShapeBank* bank, int32_t index);
int32_t GfxBankCount(const ShapeBank* bank);

// Palette blocks. Entries are 4 bytes: colour index, red, green, blue.
void GfxBankPaletteApply(const ShapeBank* bank, int32_t index, uint8_t* palette);
int32_t GfxBankPaletteGet(const ShapeBank* bank, int32_t index, uint8_t* dest);
int32_t GfxBankPaletteSet(ShapeBank* bank, int32_t index, const uint8_t* source);

// The number of different shape (palette-block) offsets in the directory;
// `dest`, when not null, receives the index of the first entry of each.
int32_t GfxBankDistinctShapes(const ShapeBank* bank, int32_t* dest);
int32_t GfxBankDistinctPalettes(const ShapeBank* bank, int32_t* dest);

inline constexpr int32_t SHAPE_BOUNDS_MIRROR_X = 1;
inline constexpr int32_t SHAPE_BOUNDS_MIRROR_Y = 2;
// The box of the pixels the shape writes when drawn at (x, y): left, top,
// right + 1 and bottom. Returns 0.
int32_t GfxShapeBounds(const ShapeBank* bank, int32_t index, int32_t x, int32_t y,
                       int32_t flags, int32_t* left, int32_t* top, int32_t* right,
                       int32_t* bottom);

// Replaces every colour of the shape in memory by its gGfxRemap entry.
int32_t GfxRecolourShape(ShapeBank* bank, int32_t index);

// Encodes the pixels of the view's clip rectangle that are not the key colour
// (-1 means 255) as one shape whose drawing point is the anchor (view
// coordinates). Writes it to `out` when not null; returns its length in bytes
// either way, or the view check's failure.
int32_t GfxEncodeShape(const View* view, int32_t key, int32_t anchorX,
                       int32_t anchorY, uint8_t* out);
