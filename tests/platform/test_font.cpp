// Glyphs, text and the font check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/font.h"
#include "platform/gfx.h"
#include "tests/platform/gfx_canvas.h"
#include "tests/support/res_fixtures.h"

namespace {

using fixture::Bytes;
using Rows = std::vector<std::string>;

// Height 2, background colour 1. 'A' is 3 wide (2 1 2 / 1 2 1), 'B' 2 wide
// (3 3 / 1 3), 'i' 1 wide (4 / 4); every other byte has width 0.
Bytes TestFont() {
  return fixture::Font(2, 1, {{'A', 3, {2, 1, 2, 1, 2, 1}}, {'B', 2, {3, 3, 1, 3}}, {'i', 1, {4, 4}}});
}

class FontTest : public ::testing::Test {
 protected:
  Bytes image_ = TestFont();
  const Font* font() const { return reinterpret_cast<const Font*>(image_.data()); }
  // Maps the background (1) to 255: transparent; 2 to 7.
  uint8_t table_[256];
  void SetUp() override {
    for (int32_t i = 0; i < 256; ++i) table_[i] = static_cast<uint8_t>(i);
    table_[1] = 255;
    table_[2] = 7;
  }
};

TEST_F(FontTest, HeaderAndWidths) {
  ASSERT_TRUE(GfxFontCheck(image_.data(), static_cast<int32_t>(image_.size())));
  EXPECT_EQ(GfxFontHeight(font()), 2);
  EXPECT_EQ(GfxFontBackground(font()), 1);
  EXPECT_EQ(GfxGlyphWidth(font(), 'A'), 3);
  EXPECT_EQ(GfxGlyphWidth(font(), 'B'), 2);
  EXPECT_EQ(GfxGlyphWidth(font(), 'z'), 0);
  EXPECT_EQ(GfxGlyphWidth(font(), 'A' + 256), 3);  // only the byte counts
}

TEST_F(FontTest, OpaqueAndTranslatedStrings) {
  Canvas opaque(10, 3, 9), translated(10, 3, 9);
  GfxDrawString(opaque.view(), 1, 0, font(), "AzBi", nullptr);
  // 'z' has width 0: invisible and does not move the pen.
  EXPECT_EQ(opaque.Rows(), (Rows{"9212334999", "9121134999", "9999999999"}));
  GfxDrawString(translated.view(), 1, 1, font(), "AB", table_);
  EXPECT_EQ(translated.Rows(), (Rows{"9999999999", "9797339999", "9979939999"}));
}

TEST_F(FontTest, GlyphClippedOnEveryEdgeStillAdvancesFully) {
  struct Case {
    View view;
    int32_t x, y;
    Rows rows;
  };
  Canvas probe(6, 4);
  const Case cases[] = {
      {probe.ViewOf(0, 0, 3, 3), 2, 1, {"......", "..21..", "..12..", "......"}},   // right edge
      {probe.ViewOf(2, 0, 5, 3), -1, 1, {"......", "..12..", "..21..", "......"}},  // left edge
      {probe.ViewOf(0, 1, 5, 3), 1, -1, {"......", ".121..", "......", "......"}},  // top edge
      {probe.ViewOf(0, 0, 5, 1), 1, 1, {"......", ".212..", "......", "......"}},   // bottom edge
      {probe.ViewOf(0, 0, 5, 3), 9, 1, Rows(4, "......")},                          // wholly out
  };
  for (const Case& c : cases) {
    Canvas canvas(6, 4);
    View v = c.view;
    v.bitmap = canvas.bitmap();
    EXPECT_EQ(GfxDrawGlyph(&v, c.x, c.y, font(), 'A', nullptr), 3);
    EXPECT_EQ(canvas.Rows(), c.rows) << c.x << "," << c.y;
  }
  // A string half outside the right edge: the next glyph lands where it
  // would without clipping (here wholly outside).
  Canvas canvas(6, 2);
  const View narrow = canvas.ViewOf(0, 0, 3, 1);
  GfxDrawString(&narrow, 1, 0, font(), "AB", nullptr);
  EXPECT_EQ(canvas.Rows(), (Rows{".212..", ".121.."}));
}

TEST_F(FontTest, EmptyTextBadViewsAndZeroWidth) {
  Canvas canvas(4, 2, 5);
  GfxDrawString(canvas.view(), 0, 0, font(), "", nullptr);
  EXPECT_EQ(canvas.Rows(), Rows(2, "5555"));
  EXPECT_EQ(GfxDrawGlyph(canvas.view(), 0, 0, font(), 'q', nullptr), 0);
  const View beside = canvas.ViewOf(10, 0, 12, 1);
  EXPECT_EQ(GfxDrawGlyph(&beside, 0, 0, font(), 'A', nullptr), GFX_ERR_EMPTY_CLIP);
  Bitmap none = {canvas.bitmap()->pixels, 3, -1, 0, 0};
  const View bad = {&none, 0, 0, 3, 1};
  EXPECT_EQ(GfxDrawGlyph(&bad, 0, 0, font(), 'A', nullptr), GFX_ERR_BAD_BITMAP);
  EXPECT_EQ(canvas.Rows(), Rows(2, "5555"));
}

TEST_F(FontTest, PenAtTheEndsOfTheRangeDoesNotWrap) {
  // Past the largest x every glyph lies right of any view; a failing view
  // check draws nothing at any x. Neither may wrap the pen into the view.
  Canvas canvas(4, 2, 5);
  GfxDrawString(canvas.view(), INT32_MAX - 4, 0, font(), "AAAAA", nullptr);
  Bitmap none = {canvas.bitmap()->pixels, 3, -1, 0, 0};
  const View bad = {&none, 0, 0, 3, 1};
  GfxDrawString(&bad, INT32_MIN + 1, 0, font(), "AAAA", nullptr);
  EXPECT_EQ(canvas.Rows(), Rows(2, "5555"));
}

TEST(FontCheck, RefusesFontsThatLeadOutOfTheImage) {
  const Bytes good = TestFont();
  auto with = [&](size_t at, int32_t v) {
    Bytes b = good;
    fixture::PutI32(b, at, v);
    return b;
  };
  int32_t offsetA;
  std::memcpy(&offsetA, good.data() + 16 + 4 * 'A', 4);
  std::vector<std::pair<const char*, Bytes>> cases = {
      {"empty", {}},
      {"header only", Bytes(good.begin(), good.begin() + 16)},
      {"table cut", Bytes(good.begin(), good.begin() + 1000)},
      {"last glyph cut", Bytes(good.begin(), good.end() - 1)},
      {"negative height", with(8, -2)},
      {"tall height", with(8, 1000)},
      {"offset past the end", with(16 + 4 * 'B', static_cast<int32_t>(good.size()))},
      {"negative offset", with(16 + 4 * 'B', -4)},
      {"negative width", with(static_cast<size_t>(offsetA), -3)},
      {"width past the end", with(static_cast<size_t>(offsetA), 1 << 30)},
  };
  // With no rows a glyph holds no pixels, so only the width limit stops a
  // pen advance no screen could show.
  Bytes flat = with(8, 0);
  fixture::PutI32(flat, static_cast<size_t>(offsetA), INT32_MAX);
  cases.push_back({"height 0, largest width", flat});
  fixture::PutI32(flat, static_cast<size_t>(offsetA), 641);
  cases.push_back({"height 0, wider than the screen", flat});
  for (const auto& [what, bytes] : cases)
    EXPECT_FALSE(GfxFontCheck(bytes.data(), static_cast<int32_t>(bytes.size()))) << what;
  EXPECT_TRUE(GfxFontCheck(good.data(), static_cast<int32_t>(good.size())));
  fixture::PutI32(flat, static_cast<size_t>(offsetA), 640);
  EXPECT_TRUE(GfxFontCheck(flat.data(), static_cast<int32_t>(flat.size())));
}

TEST(FontCheck, MutatedFontsThatPassTheCheckDrawInsideTheirImages) {
  const Bytes base = TestFont();
  uint32_t seed = 5;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return seed >> 8;
  };
  int32_t accepted = 0;
  for (int32_t round = 0; round < 2000; ++round) {
    Bytes b = base;
    // Mostly the height and the glyph table and glyphs, where damage matters.
    for (int32_t k = 0; k < 1 + round % 3; ++k) {
      const size_t at = round % 2 == 0 ? 8 + next() % 8 : next() % b.size();
      b[at] = static_cast<uint8_t>(next() % 4 == 0 ? next() : b[at] + next() % 3 - 1);
    }
    std::vector<uint8_t> image(b.begin(), b.end());
    if (!GfxFontCheck(image.data(), static_cast<int32_t>(image.size()))) continue;
    ++accepted;
    const Font* font = reinterpret_cast<const Font*>(image.data());
    Canvas canvas(8, 4);
    const View clipped = canvas.ViewOf(1, 1, 5, 2);
    GfxDrawString(canvas.view(), 0, 0, font, "AB iA", nullptr);
    GfxDrawString(&clipped, -1, -1, font, "BAi", nullptr);
  }
  EXPECT_GT(accepted, 100);
}

}  // namespace
