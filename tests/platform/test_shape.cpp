// Run-length shapes: drawing plain, clipped, remapped, rotated, scaled and
// mirrored; bank accessors and palette blocks; the encoder; the bank check.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "platform/shape.h"
#include "tests/platform/gfx_canvas.h"
#include "tests/support/res_fixtures.h"

namespace {

using fixture::Bytes;
using Rows = std::vector<std::string>;

const ShapeBank* AsBank(const Bytes& b) { return reinterpret_cast<const ShapeBank*>(b.data()); }
ShapeBank* AsBank(Bytes& b) { return reinterpret_cast<ShapeBank*>(b.data()); }

int32_t I32At(const Bytes& b, size_t at) {
  int32_t v;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}

// A 6 x 2 shape whose drawing point is its top-left pixel. Row 0: run of two
// 1s, skip 1, literal 2 3 4. Row 1: literal 5 6, run of four 7s.
Bytes SixByTwo() {
  return fixture::Shape(0, 0, 5, 1, {4, 1, 1, 1, 7, 2, 3, 4, 0, 5, 5, 6, 8, 7, 0});
}

class ShapeDraw : public ::testing::Test {
 protected:
  Bytes bank_ = fixture::Bank({SixByTwo()});
  const ShapeBank* bank() const { return AsBank(bank_); }
};

TEST_F(ShapeDraw, UnclippedDrawsRunsSkipsAndLiterals) {
  Canvas canvas(8, 4);
  EXPECT_EQ(GfxDrawShape(canvas.view(), bank(), 0, 1, 1), 0);
  EXPECT_EQ(canvas.Rows(), (Rows{"........", ".11.234.", ".567777.", "........"}));
}

TEST_F(ShapeDraw, HotSpotOffsetsTheRectangle) {
  // The same rows with x0 = -2, y0 = -1: the drawing point lies inside.
  Bytes b = fixture::Bank({fixture::Shape(-2, -1, 3, 0, {4, 1, 1, 1, 7, 2, 3, 4, 0, 5, 5, 6, 8, 7, 0})});
  Canvas canvas(8, 4);
  EXPECT_EQ(GfxDrawShape(canvas.view(), AsBank(b), 0, 3, 2), 0);
  EXPECT_EQ(canvas.Rows(), (Rows{"........", ".11.234.", ".567777.", "........"}));
  EXPECT_EQ(GfxShapeHotSpot(AsBank(b), 0), static_cast<int32_t>(0xFFFEFFFF));
  EXPECT_EQ(GfxShapeSize(AsBank(b), 0), (6 << 16) | 2);
}

TEST_F(ShapeDraw, ClippedPathMatchesUnclippedInsideAndCutsExactColumns) {
  // Straddling the left edge by 0..5 columns loses exactly those columns,
  // whether they come from a run, a skip or a literal; the same for the
  // right edge and the top and bottom rows.
  Canvas whole(8, 4);
  GfxDrawShape(whole.view(), bank(), 0, 1, 1);
  for (int32_t cut = 0; cut <= 5; ++cut) {
    Canvas left(8, 4), right(8, 4);
    const View lv = left.ViewOf(1 + cut, 0, 7, 3);
    const View rv = right.ViewOf(0, 0, 6 - cut, 3);
    EXPECT_EQ(GfxDrawShape(&lv, bank(), 0, -cut, 1), 0);
    EXPECT_EQ(GfxDrawShape(&rv, bank(), 0, 1, 1), 0);
    for (int32_t y = 0; y < 4; ++y)
      for (int32_t x = 0; x < 8; ++x) {
        EXPECT_EQ(left.At(x, y), x >= 1 + cut ? whole.At(x, y) : 0) << cut << " " << x;
        EXPECT_EQ(right.At(x, y), x <= 6 - cut ? whole.At(x, y) : 0) << cut << " " << x;
      }
  }
  Canvas top(8, 4), bottom(8, 4);
  const View tv = top.ViewOf(0, 2, 7, 3), bv = bottom.ViewOf(0, 0, 7, 1);
  GfxDrawShape(&tv, bank(), 0, 1, -1);
  GfxDrawShape(&bv, bank(), 0, 1, 1);
  EXPECT_EQ(top.Rows(), (Rows{"........", "........", ".567777.", "........"}));
  EXPECT_EQ(bottom.Rows(), (Rows{"........", ".11.234.", "........", "........"}));
}

TEST_F(ShapeDraw, ResultsForEmptyOutsideAndBadViews) {
  Bytes empty = fixture::Bank({fixture::Shape(0, 0, -1, 0, {0})});
  Canvas canvas(8, 4);
  EXPECT_EQ(GfxDrawShape(canvas.view(), AsBank(empty), 0, 0, 0), GFX_ERR_EMPTY);
  EXPECT_EQ(GfxDrawShape(canvas.view(), bank(), 0, 1, -2), GFX_ERR_OUTSIDE);  // wholly above
  EXPECT_EQ(GfxDrawShape(canvas.view(), bank(), 0, 8, 0), GFX_ERR_OUTSIDE);
  EXPECT_EQ(GfxDrawShape(canvas.view(), bank(), 1, 0, 0), GFX_ERR_EMPTY);   // past the directory
  EXPECT_EQ(GfxDrawShape(canvas.view(), bank(), -1, 0, 0), GFX_ERR_EMPTY);
  const View beside = canvas.ViewOf(20, 0, 30, 3);
  EXPECT_EQ(GfxDrawShape(&beside, bank(), 0, 0, 0), GFX_ERR_EMPTY_CLIP);
  Bitmap none = {canvas.bitmap()->pixels, -1, 3, 0, 0};
  const View bad = {&none, 0, 0, 7, 3};
  EXPECT_EQ(GfxDrawShape(&bad, bank(), 0, 0, 0), GFX_ERR_BAD_BITMAP);
  EXPECT_EQ(canvas.Rows(), Rows(4, "........"));
}

TEST_F(ShapeDraw, ColourTwoFiftyFiveIsOpaqueInThePlainDrawOnly) {
  Bytes b = fixture::Bank({fixture::Shape(0, 0, 2, 1, {6, 255, 0, 7, 1, 255, 2, 0})});
  Canvas plain(4, 3, 0), turned(4, 3, 0);
  GfxDrawShape(plain.view(), AsBank(b), 0, 0, 0);
  EXPECT_EQ(plain.At(0, 0), 255);
  EXPECT_EQ(plain.At(1, 1), 255);
  // Mirrored about the drawing point: 255 pixels leave the view unchanged.
  std::vector<uint8_t> work(6);
  EXPECT_EQ(GfxDrawShapeXform(turned.view(), AsBank(b), 0, 2, 0, work.data(), 0, -65536, 65536, 0), 0);
  EXPECT_EQ(turned.Rows(), (Rows{"....", "2.1.", "...."}));
}

TEST_F(ShapeDraw, RemappedDrawThroughXformFlag) {
  uint8_t table[256];
  for (int32_t i = 0; i < 256; ++i) table[i] = static_cast<uint8_t>(i);
  table[1] = 9;
  table[4] = 8;
  table[7] = 0;  // no value is transparent: 0 is drawn
  GfxSetShapeRemap(table);
  Canvas canvas(8, 4, 3);
  EXPECT_EQ(GfxDrawShapeXform(canvas.view(), bank(), 0, 1, 1, nullptr, 0, 65536, 65536,
                              SHAPE_XFORM_REMAP), 0);
  EXPECT_EQ(canvas.Rows(), (Rows{"33333333", "39932383", "356....3", "33333333"}));
  // Clipped remapped path.
  Canvas clipped(8, 4, 3);
  const View v = clipped.ViewOf(2, 0, 7, 3);
  GfxDrawShapeRemapped(&v, bank(), 0, -1, 1);
  EXPECT_EQ(clipped.Rows(), (Rows{"33333333", "33932383", "336....3", "33333333"}));
  for (int32_t i = 0; i < 256; ++i) table[i] = static_cast<uint8_t>(i);
  GfxSetShapeRemap(table);
}

TEST_F(ShapeDraw, XformIdentityIsThePlainDraw) {
  Canvas a(8, 4), b(8, 4);
  const View av = a.ViewOf(2, 0, 7, 3), bv = b.ViewOf(2, 0, 7, 3);
  EXPECT_EQ(GfxDrawShape(&av, bank(), 0, -1, 1), 0);
  EXPECT_EQ(GfxDrawShapeXform(&bv, bank(), 0, -1, 1, nullptr, 0, 65536, 65536, 0), 0);
  EXPECT_EQ(a.Rows(), b.Rows());
  EXPECT_EQ(GfxDrawShapeXform(&bv, bank(), 0, 1, -5, nullptr, 0, 65536, 65536, 0), GFX_ERR_OUTSIDE);
}

// A 4 x 2 shape, top row 1 2 3 4, bottom row 5 6 7 8, drawing point top-left.
Bytes FourByTwo() { return fixture::Bank({fixture::Shape(0, 0, 3, 1, {9, 1, 2, 3, 4, 0, 9, 5, 6, 7, 8, 0})}); }

TEST(ShapeXform, QuarterAndHalfTurnsAboutTheDrawingPoint) {
  const Bytes b = FourByTwo();
  std::vector<uint8_t> work(8);
  struct Case {
    int32_t angle;
    Rows rows;
  };
  const Case cases[] = {
      // Top row down column 8 from row 8, bottom row down column 7.
      {900, {"....51..", "....62..", "....73..", "....84.."}},
      // Top row leftwards along row 8 from column 8, bottom row above it.
      {1800, {"..8765..", "..4321..", "........", "........"}},
      {-900, {".....48.", ".....37.", ".....26.", ".....15."}},
  };
  for (const Case& c : cases) {
    Canvas canvas(12, 12);
    EXPECT_EQ(GfxDrawShapeXform(canvas.view(), AsBank(b), 0, 8, 8, work.data(), c.angle, 65536,
                                65536, 0), 0);
    Rows got = canvas.Rows();
    const int32_t first = c.angle == 1800 ? 7 : (c.angle == 900 ? 8 : 5);
    Rows window;
    for (int32_t y = first; y < first + 4; ++y) window.push_back(got[y].substr(3, 8));
    EXPECT_EQ(window, c.rows) << c.angle;
  }
}

TEST(ShapeXform, ScaledAndMirrored) {
  const Bytes b = FourByTwo();
  std::vector<uint8_t> work(8);
  Canvas doubled(12, 6);
  GfxDrawShapeXform(doubled.view(), AsBank(b), 0, 1, 1, work.data(), 0, 2 * 65536, 2 * 65536, 0);
  // Corners land at 0, 6 across and 0, 2 down: a 7 x 3 quadrilateral.
  // Texel centres step by half a texel: the corners map to the corners.
  EXPECT_EQ(doubled.Rows(), (Rows{"............", ".1223344....", ".5667788....", ".5667788....",
                                  "............", "............"}));
  Canvas mirrored(12, 4);
  GfxDrawShapeXform(mirrored.view(), AsBank(b), 0, 8, 1, work.data(), 0, -65536, 65536, 0);
  EXPECT_EQ(mirrored.Rows(), (Rows{"............", ".....4321...", ".....8765...", "............"}));
}

TEST(ShapeXform, PreparedWorkIsReusedAndClippingIsExact) {
  const Bytes b = FourByTwo();
  std::vector<uint8_t> work(8);
  Canvas full(12, 12);
  GfxDrawShapeXform(full.view(), AsBank(b), 0, 8, 8, work.data(), 450, 65536, 65536, 0);
  // The same turn through the prepared work buffer into clipped views gives
  // the same pixels inside each view.
  for (const View& v : {full.ViewOf(0, 0, 7, 11), full.ViewOf(8, 9, 11, 11), full.ViewOf(-3, -3, 8, 9)}) {
    Canvas part(12, 12);
    View pv = v;
    pv.bitmap = part.bitmap();
    EXPECT_EQ(GfxDrawShapeXform(&pv, AsBank(b), 0, 8 - v.x0, 8 - v.y0, work.data(), 450, 65536,
                                65536, SHAPE_XFORM_PREPARED), 0);
    for (int32_t y = 0; y < 12; ++y)
      for (int32_t x = 0; x < 12; ++x) {
        const bool inside = x >= std::max(v.x0, 0) && x <= v.x1 && y >= std::max(v.y0, 0) && y <= v.y1;
        EXPECT_EQ(part.At(x, y), inside ? full.At(x, y) : 0) << x << "," << y;
      }
  }
  // Far away, huge or degenerate transforms draw nothing and never fail.
  Canvas canvas(12, 12);
  EXPECT_EQ(GfxDrawShapeXform(canvas.view(), AsBank(b), 0, 5000, 5000, work.data(), 300, 65536, 65536, 0), 0);
  EXPECT_EQ(GfxDrawShapeXform(canvas.view(), AsBank(b), 0, 5, 5, work.data(), 300, 0, 0, 0), 0);
  EXPECT_EQ(GfxDrawShapeXform(canvas.view(), AsBank(b), 0, 5, 5, work.data(), 300, INT32_MAX / 2, 65536, 0), 0);
  const View beside = canvas.ViewOf(40, 0, 50, 3);
  EXPECT_EQ(GfxDrawShapeXform(&beside, AsBank(b), 0, 5, 5, work.data(), 300, 65536, 65536, 0), GFX_ERR_EMPTY_CLIP);
}

TEST(ShapeBankAccess, CountWordsPalettesAndDistinctEntries) {
  Bytes shape = fixture::Shape(1, 2, 3, 2, {7, 1, 2, 3, 0});
  fixture::PutI32(shape, 0, 0x00090004);
  fixture::PutI32(shape, 4, 0x00020003);
  Bytes b = fixture::Bank({shape, fixture::Shape(0, 0, 0, 0, {2, 5, 0}), shape},
                          {{3, 10, 20, 30, 255, 1, 2, 3}, {}, {}});
  // Entry 2 shares entry 0's shape and palette block.
  fixture::PutI32(b, 8 + 16, I32At(b, 8));
  fixture::PutI32(b, 12 + 16, I32At(b, 12));
  ASSERT_TRUE(GfxBankCheck(b.data(), static_cast<int32_t>(b.size())));
  const ShapeBank* bank = AsBank(b);
  EXPECT_EQ(GfxBankCount(bank), 3);
  EXPECT_EQ(GfxShapeFrameWord(bank, 0), 0x00090004);
  EXPECT_EQ(GfxShapeAnchorWord(bank, 0), 0x00020003);
  EXPECT_EQ(GfxShapeSize(bank, 5), 0);

  uint8_t palette[768] = {};
  GfxBankPaletteApply(bank, 0, palette);
  EXPECT_EQ(palette[9], 10);
  EXPECT_EQ(palette[11], 30);
  EXPECT_EQ(palette[765], 1);
  EXPECT_EQ(palette[767], 3);
  uint8_t entries[8] = {};
  EXPECT_EQ(GfxBankPaletteGet(bank, 0, entries), 2);
  EXPECT_EQ(entries[4], 255);
  EXPECT_EQ(GfxBankPaletteGet(bank, 1, nullptr), 0);
  const uint8_t replaced[8] = {4, 1, 1, 1, 5, 2, 2, 2};
  EXPECT_EQ(GfxBankPaletteSet(AsBank(b), 2, replaced), 2);  // the shared block
  EXPECT_EQ(GfxBankPaletteGet(bank, 0, entries), 2);
  EXPECT_EQ(entries[4], 5);

  int32_t first[3] = {-1, -1, -1};
  EXPECT_EQ(GfxBankDistinctShapes(bank, first), 2);
  EXPECT_EQ(first[0], 0);
  EXPECT_EQ(first[1], 1);
  EXPECT_EQ(GfxBankDistinctPalettes(bank, nullptr), 2);  // the block and offset 0
}

TEST(ShapeBankAccess, BoundsCountDrawnPixelsAndMirror) {
  // Row 0: skip 2, one pixel; row 1: only a skip; row 2: run of 3.
  Bytes b = fixture::Bank({fixture::Shape(-1, -1, 3, 1, {1, 2, 3, 9, 0, 1, 4, 0, 6, 4, 0}),
                           fixture::Shape(0, 0, 1, 0, {1, 2, 0})});
  int32_t l, t, r, bt;
  GfxShapeBounds(AsBank(b), 0, 10, 20, 0, &l, &t, &r, &bt);
  EXPECT_EQ((std::vector<int32_t>{l, t, r, bt}), (std::vector<int32_t>{9, 19, 12, 21}));
  GfxShapeBounds(AsBank(b), 0, 10, 20, SHAPE_BOUNDS_MIRROR_X | SHAPE_BOUNDS_MIRROR_Y, &l, &t, &r, &bt);
  EXPECT_EQ((std::vector<int32_t>{l, t, r, bt}), (std::vector<int32_t>{8, 19, 11, 21}));
  GfxShapeBounds(AsBank(b), 1, 10, 20, 0, &l, &t, &r, &bt);
  EXPECT_EQ((std::vector<int32_t>{l, t, r, bt}), (std::vector<int32_t>{0, 0, 0, 0}));
}

TEST(ShapeBankAccess, RecolourRewritesRunsAndLiteralsNotSkips) {
  Bytes b = fixture::Bank({SixByTwo()});
  uint8_t table[256];
  for (int32_t i = 0; i < 256; ++i) table[i] = static_cast<uint8_t>(i + 1);
  GfxSetShapeRemap(table);
  EXPECT_EQ(GfxRecolourShape(AsBank(b), 0), 0);
  Canvas canvas(8, 4);
  GfxDrawShape(canvas.view(), AsBank(b), 0, 1, 1);
  EXPECT_EQ(canvas.Rows(), (Rows{"........", ".22.345.", ".678888.", "........"}));
  for (int32_t i = 0; i < 256; ++i) table[i] = static_cast<uint8_t>(i);
  GfxSetShapeRemap(table);
}

// Encodes a canvas whole; the row codes after the header.
Bytes Encode(Canvas& canvas, int32_t key, int32_t ax = 0, int32_t ay = 0) {
  const int32_t n = GfxEncodeShape(canvas.view(), key, ax, ay, nullptr);
  Bytes out(static_cast<size_t>(n), 0xEE);
  EXPECT_EQ(GfxEncodeShape(canvas.view(), key, ax, ay, out.data()), n);
  return out;
}

TEST(ShapeEncode, RowCoderCases) {
  struct Case {
    Rows picture;  // 'A'+.. colours as Canvas spells them; key 'Z' (35)
    int32_t x0, x1;
    Bytes rows;
  };
  const Case cases[] = {
      {{"5578889"}, 0, 6, {4, 5, 3, 7, 6, 8, 3, 9, 0}},
      {{"7559"}, 0, 3, {9, 7, 5, 5, 9, 0}},
      {{"ZZ4"}, 2, 2, {3, 4, 0}},
      {{"456", "ZZ4"}, 0, 2, {7, 4, 5, 6, 0, 1, 2, 3, 4, 0}},
      {{"1Z2ZZ"}, 0, 2, {3, 1, 1, 1, 3, 2, 0}},
  };
  for (const Case& c : cases) {
    Canvas canvas(c.picture);
    const Bytes out = Encode(canvas, 35);
    EXPECT_EQ(I32At(out, 8), c.x0);
    EXPECT_EQ(I32At(out, 16), c.x1);
    EXPECT_EQ(Bytes(out.begin() + 24, out.end()), c.rows) << c.picture[0];
  }
  Canvas first(Rows{"5578889"});
  EXPECT_EQ(Encode(first, -1).size(), 33u);
}

TEST(ShapeEncode, LongRunsAndSkipsArePiecedAndTrailingSkipsDropped) {
  Canvas canvas(602, 1, 255);
  for (int32_t x = 0; x < 300; ++x) canvas.At(x, 0) = 4;
  canvas.At(600, 0) = 6;  // 300 key pixels between, then 6, then one key
  canvas.At(601, 0) = 255;
  const Bytes out = Encode(canvas, -1);
  EXPECT_EQ(I32At(out, 16), 600);
  EXPECT_EQ(Bytes(out.begin() + 24, out.end()),
            (Bytes{254, 4, 254, 4, 92, 4, 1, 255, 1, 45, 3, 6, 0}));
}

TEST(ShapeEncode, KeyOnlyRectangleIsAnEmptyShape) {
  Canvas canvas(5, 3, 255);
  const Bytes out = Encode(canvas, -1);
  ASSERT_EQ(out.size(), 24u);
  Bytes bank = fixture::Bank({out});
  EXPECT_EQ(GfxDrawShape(canvas.view(), AsBank(bank), 0, 0, 0), GFX_ERR_EMPTY);
}

TEST(ShapeEncode, EncodingThenDrawingGivesThePictureBack) {
  // A picture with runs, literals, long key stretches and pixels of 255 as
  // key; encoded relative to an anchor inside, drawn back at that anchor.
  Canvas picture(300, 7, 255);
  for (int32_t y = 1; y < 7; ++y)
    for (int32_t x = 3; x < 297; ++x) {
      const int32_t band = (x / 7 + y) % 5;
      if (band == 0) continue;  // key
      picture.At(x, y) = static_cast<uint8_t>(band == 1 ? 17 : band == 2 ? x % 250 : 40 + y);
    }
  const View inner = picture.ViewOf(1, 0, 299, 6);  // view corner not at 0
  const int32_t n = GfxEncodeShape(&inner, -1, 40, 3, nullptr);
  Bytes shape(static_cast<size_t>(n));
  ASSERT_EQ(GfxEncodeShape(&inner, -1, 40, 3, shape.data()), n);
  EXPECT_EQ(I32At(shape, 0), (298 << 16) | 6);
  EXPECT_EQ(I32At(shape, 4), (40 << 16) | 3);
  Bytes bank = fixture::Bank({shape});
  ASSERT_TRUE(GfxBankCheck(bank.data(), static_cast<int32_t>(bank.size())));
  Canvas back(300, 7, 255);
  const View backView = back.ViewOf(1, 0, 299, 6);
  EXPECT_EQ(GfxDrawShape(&backView, AsBank(bank), 0, 40, 3), 0);
  EXPECT_EQ(back.pixels(), picture.pixels());
}

TEST(ShapeBankCheck, RefusesBanksThatLeadOutOfTheImage) {
  const Bytes good = fixture::Bank({SixByTwo()}, {{1, 2, 3, 4}});
  ASSERT_TRUE(GfxBankCheck(good.data(), static_cast<int32_t>(good.size())));
  struct Case {
    const char* what;
    Bytes bank;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}});
  cases.push_back({"truncated header", Bytes(good.begin(), good.begin() + 6)});
  for (size_t cut = 9; cut < good.size(); cut += 3)
    cases.push_back({"truncated", Bytes(good.begin(), good.begin() + static_cast<long>(cut))});
  auto with = [&](size_t at, int32_t v) {
    Bytes b = good;
    fixture::PutI32(b, at, v);
    return b;
  };
  cases.push_back({"negative count", with(4, -1)});
  cases.push_back({"count past the end", with(4, 1000)});
  cases.push_back({"shape offset past the end", with(8, static_cast<int32_t>(good.size()))});
  cases.push_back({"shape offset negative", with(8, -16)});
  cases.push_back({"shape inside directory header", with(8, 2)});
  cases.push_back({"palette past the end", with(12, static_cast<int32_t>(good.size()) - 2)});
  cases.push_back({"palette count too large", with(static_cast<size_t>(I32At(good, 12)), 2)});
  cases.push_back({"rows past the end", with(16 + 20, 9)});  // y1: ten rows
  cases.push_back({"row wider than the shape", with(16 + 16, 4)});  // x1 = 4
  cases.push_back({"huge rectangle", with(16 + 16, 70000)});
  Bytes runaway = fixture::Bank({fixture::Shape(0, 0, 3, 0, {1, 200, 7, 1})});  // literal cut
  cases.push_back({"literal past the end", runaway});
  for (const Case& c : cases)
    EXPECT_FALSE(GfxBankCheck(c.bank.data(), static_cast<int32_t>(c.bank.size()))) << c.what;
  // A trailing skip beyond the width draws nothing and is accepted.
  Bytes skip = fixture::Bank({fixture::Shape(0, 0, 1, 0, {4, 3, 1, 200, 0})});
  EXPECT_TRUE(GfxBankCheck(skip.data(), static_cast<int32_t>(skip.size())));
}

TEST(ShapeBankCheck, RefusesBanksWhoseWritersWouldChangeWhatIsRead) {
  // Recolouring and setting palette blocks change colours and entries only;
  // where those bytes are also a header, a row code, a block count or the
  // directory, a write could turn the bank into one that leads outside it.
  struct Case {
    const char* what;
    Bytes bank;
  };
  std::vector<Case> cases;
  {  // Shape 1 lies in the literal pixels of shape 0.
    const Bytes inner = fixture::Shape(0, 0, 1, 0, {4, 9, 0});
    Bytes rows = {static_cast<uint8_t>(2 * inner.size() + 1)};
    rows.insert(rows.end(), inner.begin(), inner.end());
    rows.push_back(0);
    Bytes b = fixture::Bank({fixture::Shape(0, 0, static_cast<int32_t>(inner.size()) - 1, 0, rows), SixByTwo()});
    fixture::PutI32(b, 16, I32At(b, 8) + SHAPE_HEADER_BYTES + 1);
    cases.push_back({"shape inside another's pixels", b});
  }
  {  // A one-entry block whose entry is the shape's anchor word.
    Bytes b = fixture::Bank({SixByTwo()}, {{1, 2, 3, 4}});
    fixture::PutI32(b, I32At(b, 8), 1);
    fixture::PutI32(b, 12, I32At(b, 8));
    cases.push_back({"palette entries over a shape header", b});
  }
  {  // Entry 1's block count is the last entry of entry 0's block.
    Bytes b = fixture::Bank({SixByTwo(), SixByTwo()}, {{1, 2, 3, 4, 0, 0, 0, 0}});
    fixture::PutI32(b, I32At(b, 12) + 8, 0);
    fixture::PutI32(b, 20, I32At(b, 12) + 8);
    cases.push_back({"palette entries over a block count", b});
  }
  {  // Two entries: shape 1 starts in the directory's second entry.
    Bytes b = fixture::Bank({SixByTwo(), SixByTwo()});
    fixture::PutI32(b, 16, 12);
    cases.push_back({"shape inside the directory", b});
  }
  for (const Case& c : cases)
    EXPECT_FALSE(GfxBankCheck(c.bank.data(), static_cast<int32_t>(c.bank.size()))) << c.what;
}

TEST(ShapeBankCheck, MutatedBanksThatPassTheCheckDrawInsideTheirImages) {
  // Every bank the check accepts is drawn every way; under the sanitizers a
  // read outside the image or a write outside the bitmap fails the run.
  const Bytes base = fixture::Bank({SixByTwo(), fixture::Shape(-3, -2, 4, 1, {3, 9, 1, 2, 6, 8, 0, 0, 5, 1, 2, 3, 0, 1, 9, 0})},
                                   {{1, 2, 3, 4}, {}});
  uint32_t seed = 99;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return seed >> 8;
  };
  int32_t accepted = 0;
  std::vector<uint8_t> work(1 << 16);
  for (int32_t round = 0; round < 3000; ++round) {
    Bytes b = base;
    for (int32_t k = 0; k < 1 + round % 4; ++k) b[next() % b.size()] = static_cast<uint8_t>(next());
    if (round % 7 == 0) b.resize(next() % b.size());
    // The image on the heap at its exact size, so any overread is caught.
    std::vector<uint8_t> image(b.begin(), b.end());
    if (!GfxBankCheck(image.data(), static_cast<int32_t>(image.size()))) continue;
    ++accepted;
    const ShapeBank* bank = reinterpret_cast<const ShapeBank*>(image.data());
    Canvas canvas(10, 6);
    const View clipped = canvas.ViewOf(2, 1, 7, 4);
    for (int32_t i = 0; i < GfxBankCount(bank); ++i) {
      const uint32_t size = static_cast<uint32_t>(GfxShapeSize(bank, i));
      if ((size >> 16) * (size & 0xFFFF) > work.size()) continue;  // the caller sizes the work
      GfxDrawShape(canvas.view(), bank, i, 4, 3);
      GfxDrawShape(&clipped, bank, i, 1, 0);
      GfxDrawShapeXform(&clipped, bank, i, 2, 2, work.data(), 300, 70000, 50000, 1);
      int32_t l, t, r, bt;
      GfxShapeBounds(bank, i, 0, 0, 3, &l, &t, &r, &bt);
      uint8_t palette[768];
      GfxBankPaletteApply(bank, i, palette);
    }
  }
  EXPECT_GT(accepted, 100);
}

}  // namespace
