// XMIDI music files, read into a list of timed MIDI events.
//
// Layout (chunk lengths big-endian, chunks padded to an even length): an
// optional "FORM" "XDIR" holding "INFO" (uint16 little-endian: the number
// of sequences), then "CAT " "XMID" holding one "FORM" "XMID" per
// sequence; each holds an optional "TIMB" and an "EVNT" chunk. Events run
// at 120 ticks a second: a byte below 80h is a pause of that many ticks
// (several add up); a note-on (9n) carries key, velocity and the note's
// length in ticks as a variable-length number, and no note-off follows;
// other channel events are as in MIDI, without running status; FFh starts
// a meta event (type, variable length, data; type 2Fh ends the sequence),
// F0h and F7h a system-exclusive block (variable length, data).
// Trust begins nowhere: every length is checked against its chunk.
#pragma once

#include <cstdint>
#include <vector>

constexpr int32_t XMI_TICKS_PER_SECOND = 120;

struct XmiEvent {
  uint32_t tick;
  uint8_t status;  // 8n note-off, 9n note-on, An, Bn, Cn, Dn, En as in MIDI
  uint8_t data1;
  uint8_t data2;
};

// The events of sequence `sequence` of the file in time order, each
// note-on followed in time by its note-off. False when the file is not
// XMIDI, has no such sequence, or a length or event runs past its chunk.
bool XmiReadSequence(const uint8_t* image, int32_t bytes, int32_t sequence, std::vector<XmiEvent>& events);
