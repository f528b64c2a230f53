/*
 * Turns one sequence of an XMIDI image into a flat list of events stamped with absolute ticks.
 * XmiReadSequence finds the sequence's form by walking nested chunks, takes its first event chunk,
 * decodes it and sorts the result by time. Bytes are viewed in place through spans, and each step
 * narrows the span it passes on, so a bad length cannot reach outside the enclosing chunk. Only
 * decoded values go into the caller's list, which is empty after a failure.
 */
#include "sound/ail/src/xmidi.h"

#include <algorithm>
#include <cstring>

namespace {

// A borrowed view of bytes in the image; it owns nothing.
struct Span {
  const uint8_t* p;
  uint32_t size;
};

uint32_t Be32(const uint8_t* p) { return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3]; }

// The chunk at `at` in the span: its id and body. False when it does not fit.
bool Chunk(Span in, uint32_t at, const char** id, Span* body, uint32_t* next) {
  // Comparing by subtraction avoids wrap-around in at + 8. The first test also ends a walk whose
  // last chunk had an odd length and no pad byte, where next lands one past the end.
  if (at > in.size || in.size - at < 8) return false;
  const uint32_t len = Be32(in.p + at + 4);
  if (len > in.size - at - 8) return false;
  *id = reinterpret_cast<const char*>(in.p + at);
  *body = Span{in.p + at + 8, len};
  *next = at + 8 + len + (len & 1);
  return true;
}

bool Is(const char* id, const char* want) { return std::memcmp(id, want, 4) == 0; }

// The n-th "FORM" "XMID" of the "CAT " "XMID" that the file holds.
bool FindSequence(Span file, int32_t sequence, Span* form) {
  const char* id;
  Span body;
  uint32_t next = 0;
  for (uint32_t at = 0; Chunk(file, at, &id, &body, &next); at = next) {
    // Other top-level chunks, such as the directory form, are stepped over.
    if (!Is(id, "CAT ") || body.size < 4 || !Is(reinterpret_cast<const char*>(body.p), "XMID")) continue;
    const Span forms{body.p + 4, body.size - 4};
    int32_t n = 0;
    Span inner;
    uint32_t after = 0;
    for (uint32_t f = 0; Chunk(forms, f, &id, &inner, &after); f = after) {
      if (!Is(id, "FORM") || inner.size < 4 || !Is(reinterpret_cast<const char*>(inner.p), "XMID")) continue;
      // Only XMID forms are counted, from 0, so other chunks between them do not shift the
      // numbering.
      if (n++ == sequence) {
        *form = Span{inner.p + 4, inner.size - 4};
        return true;
      }
    }
    return false;
  }
  return false;
}

// Reads seven bits a byte, high part first, until a byte below 80h: 81h 48h gives 1 * 128 + 72 =
// 200. A fourth byte that still asks for more is refused, which bounds the value to 28 bits.
bool ReadVarLen(Span s, uint32_t& at, uint32_t& value) {
  value = 0;
  for (int i = 0; i < 4; ++i) {
    if (at >= s.size) return false;
    const uint8_t b = s.p[at++];
    value = value << 7 | (b & 0x7F);
    if ((b & 0x80) == 0) return true;
  }
  return false;
}

bool ReadEvents(Span evnt, std::vector<XmiEvent>& events) {
  uint32_t tick = 0;
  uint32_t at = 0;
  while (at < evnt.size) {
    const uint8_t status = evnt.p[at++];
    if (status < 0x80) {
      // Pauses add up: 7Fh 7Fh 02h moves the time on by 256 ticks.
      tick += status;
      continue;
    }
    const uint8_t kind = status & 0xF0;
    if (status == 0xFF) {
      if (at >= evnt.size) return false;
      const uint8_t type = evnt.p[at++];
      uint32_t len = 0;
      // ReadVarLen leaves at no larger than the size, so the subtraction cannot wrap.
      if (!ReadVarLen(evnt, at, len) || len > evnt.size - at) return false;
      at += len;
      if (type == 0x2F) return true;
      continue;
    }
    if (status == 0xF0 || status == 0xF7) {
      uint32_t len = 0;
      if (!ReadVarLen(evnt, at, len) || len > evnt.size - at) return false;
      at += len;
      continue;
    }
    // The remaining F-statuses have no length known here, so decoding cannot go on past them.
    if (kind == 0xF0) return false;
    const uint32_t dataBytes = kind == 0xC0 || kind == 0xD0 ? 1 : 2;
    if (evnt.size - at < dataBytes) return false;
    const uint8_t d1 = evnt.p[at] & 0x7F;
    const uint8_t d2 = dataBytes == 2 ? evnt.p[at + 1] & 0x7F : 0;
    at += dataBytes;
    events.push_back(XmiEvent{tick, status, d1, d2});
    if (kind == 0x90) {
      uint32_t length = 0;
      if (!ReadVarLen(evnt, at, length)) return false;
      // The note's length becomes an explicit note-off: 93h at tick 240 with length 60 adds 83h at
      // tick 300. It is appended right away, out of time order, hence the sort afterwards.
      events.push_back(XmiEvent{tick + length, static_cast<uint8_t>(0x80 | (status & 0x0F)), d1, 0});
    }
  }
  return true;
}

}  // namespace

bool XmiReadSequence(const uint8_t* image, int32_t bytes, int32_t sequence, std::vector<XmiEvent>& events) {
  events.clear();
  if (image == nullptr || bytes <= 0 || sequence < 0) return false;
  Span form;
  if (!FindSequence(Span{image, static_cast<uint32_t>(bytes)}, sequence, &form)) return false;
  const char* id;
  Span body;
  uint32_t next = 0;
  for (uint32_t at = 0; Chunk(form, at, &id, &body, &next); at = next) {
    if (!Is(id, "EVNT")) continue;
    if (!ReadEvents(body, events)) {
      // Events decoded before the error are dropped, so a caller never gets half a sequence.
      events.clear();
      return false;
    }
    // Note-offs were added at their note's end: put everything in time
    // order, keeping the file's order (and an off before a later on of the
    // same tick) where times are equal.
    std::stable_sort(events.begin(), events.end(),
                     [](const XmiEvent& a, const XmiEvent& b) { return a.tick < b.tick; });
    return true;
  }
  return false;
}
