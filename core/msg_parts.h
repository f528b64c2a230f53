// The pieces from which message texts are built: names of ships, task
// forces, bases, units and air groups, appended to a bounded line.
#pragma once

#include <cstdint>

class MsgLine {
 public:
  MsgLine(char* buffer, int32_t size) : buffer_(buffer), size_(size) { buffer_[0] = '\0'; }
  MsgLine& Add(const char* text);
  MsgLine& Number(int32_t value);
  MsgLine& Ship(int32_t ship);               // as the player's side knows it
  MsgLine& TaskForce(int32_t side, int32_t index);
  MsgLine& Base(int32_t base);
  MsgLine& Unit(int32_t unit);               // base unit - 200 from 200 on, else a ship
  MsgLine& GroupHome(int32_t side, int32_t group);
  MsgLine& Group(int32_t side, int32_t group);  // home unit, a blank, the type name

 private:
  char* buffer_;
  int32_t size_;
  int32_t length_ = 0;
};
