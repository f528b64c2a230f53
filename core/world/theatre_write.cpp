#include "core/world/theatre_write.h"

#include <map>

#include "core/world/theatre.h"

namespace {

constexpr size_t kMapCells = size_t(kLandMapColumns) * kLandMapRows;

void PutLe(std::vector<uint8_t>& out, size_t at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + i] = uint8_t(value >> (8 * i));
}

void AppendLe16(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(uint8_t(value));
  out.push_back(uint8_t(value >> 8));
}

// Lays out a map file: the run-data length, the row index (entries of
// indexEntryBytes, each row's position in words, -1 for a row without words)
// and the run data. rowWords(r) gives row r's run words; identical rows are
// stored once. Empty when a position would pass maxPosition.
template <typename RowFn>
std::vector<uint8_t> LayOutRows(int32_t indexEntryBytes, int64_t maxPosition, RowFn rowWords) {
  const size_t header = 4 + size_t(indexEntryBytes) * kLandMapRows;
  std::vector<uint8_t> out(header, 0);
  std::vector<uint8_t> runs;
  std::map<std::vector<uint16_t>, int64_t> stored;
  for (int32_t r = 0; r < kLandMapRows; ++r) {
    std::vector<uint16_t> words = rowWords(r);
    int64_t position = -1;
    if (!words.empty()) {
      auto found = stored.find(words);
      if (found != stored.end()) {
        position = found->second;
      } else {
        position = int64_t(runs.size() / 2);
        if (position > maxPosition) return {};
        for (uint16_t w : words) AppendLe16(runs, w);
        stored.emplace(std::move(words), position);
      }
    }
    PutLe(out, 4 + size_t(r) * indexEntryBytes, uint32_t(position), indexEntryBytes);
  }
  PutLe(out, 0, uint32_t(runs.size()), 4);
  out.insert(out.end(), runs.begin(), runs.end());
  return out;
}

}  // namespace

std::vector<uint8_t> TheatreEncodeLandMap(std::span<const uint8_t> land) {
  if (land.size() != kMapCells) return {};
  return LayOutRows(2, INT16_MAX, [&](int32_t r) {
    const uint8_t* row = land.data() + size_t(r) * kLandMapColumns;
    std::vector<uint16_t> words;
    bool anyLand = false;
    for (int32_t c = 0; c < kLandMapColumns;) {
      const bool isLand = row[c] != 0;
      int32_t n = 0;
      while (c < kLandMapColumns && (row[c] != 0) == isLand) ++c, ++n;
      anyLand |= isLand;
      words.push_back(uint16_t(int16_t(isLand ? -n : n)));
    }
    if (!anyLand) words.clear();  // the index marks an all-sea row; it has no runs
    return words;
  });
}

std::vector<uint8_t> TheatreEncodePathGrid(std::span<const int16_t> cells) {
  if (cells.size() != size_t(kPathGridColumns) * kPathGridRows) return {};
  std::vector<uint8_t> out;
  out.reserve(kPathGridBytes);
  for (int16_t v : cells) AppendLe16(out, uint16_t(v));
  return out;
}

std::vector<uint8_t> TheatreEncodeDisplayMap(std::span<const uint8_t> classes) {
  if (classes.size() != kMapCells) return {};
  for (uint8_t k : classes) {
    if (k > 3) return {};
  }
  return LayOutRows(4, INT32_MAX, [&](int32_t r) {
    const uint8_t* row = classes.data() + size_t(r) * kLandMapColumns;
    std::vector<uint16_t> words;
    for (int32_t c = 0; c < kLandMapColumns;) {
      const uint8_t k = row[c];
      int32_t n = 0;
      // Classes 0..2 hold at most 4095 cells a word; a row is shorter than that.
      while (c < kLandMapColumns && row[c] == k) ++c, ++n;
      words.push_back(uint16_t(k * kDisplayRunClassStep + n));
    }
    return words;
  });
}
