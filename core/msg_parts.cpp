/*
 * Builds message lines by appending names, numbers and fixed text to a buffer that the caller owns
 * and must keep alive. Each piece ends in Add, which cuts the text at the buffer's size and keeps
 * the closing zero. An index out of range or a null text adds nothing, so the rest of the line
 * still appears.
 */
#include "core/msg_parts.h"

#include <cstdio>
#include <cstring>

#include "core/txt.h"
#include "core/world/world.h"
#include "sim/air.h"

namespace {

// A name field of a record, which a file may have filled to the last byte.
template <size_t N>
const char* FieldText(const char (&field)[N], char (&out)[N + 1]) {
  // strnlen stops after N bytes, so a name without a closing zero is not read past its field; out
  // has one byte more for the zero.
  const size_t length = strnlen(field, N);
  std::memcpy(out, field, length);
  out[length] = '\0';
  return out;
}

}  // namespace

MsgLine& MsgLine::Add(const char* text) {
  if (text == nullptr) return *this;
  while (*text != '\0' && length_ < size_ - 1) buffer_[length_++] = *text++;
  buffer_[length_] = '\0';
  return *this;
}

MsgLine& MsgLine::Number(int32_t value) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%d", value);
  return Add(digits);
}

MsgLine& MsgLine::Ship(int32_t ship) {
  if (ship < 0 || ship >= gShipCount || ship >= kMaxShips) return *this;
  return Add(TxtShipLabel(gPlayerSide, static_cast<int16_t>(ship)));
}

MsgLine& MsgLine::TaskForce(int32_t side, int32_t index) {
  if (side < 0 || side >= kSideCount || index < 0 || index >= kTaskForcesPerSide) return *this;
  char name[sizeof gTaskForces[0][0].name + 1];
  return Add(FieldText(gTaskForces[side][index].name, name));
}

MsgLine& MsgLine::Base(int32_t base) {
  if (base < 0 || base >= kMaxBases) return *this;
  char name[sizeof gBases[0].name + 1];
  return Add(FieldText(gBases[base].name, name));
}

// Ships and bases share one numbering: unit kMaxShips + 3 is base 3.
MsgLine& MsgLine::Unit(int32_t unit) { return unit >= kMaxShips ? Base(unit - kMaxShips) : Ship(unit); }

MsgLine& MsgLine::GroupHome(int32_t side, int32_t group) {
  return Unit(AirGroupHomeUnit(static_cast<int16_t>(side), static_cast<int16_t>(group)));
}

MsgLine& MsgLine::Group(int32_t side, int32_t group) {
  GroupHome(side, group).Add(" ");
  return Add(AirGroupTypeName(static_cast<int16_t>(side), static_cast<int16_t>(group)));
}
