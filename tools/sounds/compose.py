#!/usr/bin/env python3
"""Our own music: eleven pieces for the CD-audio tracks and one XMIDI piece,
composed by rule from a seed so that the same command always writes the same
notes. Writes OUT_DIR/TRACKnn.mid (Standard MIDI, format 1) and OUT_DIR/1.xmi.

Usage: compose.py OUT_DIR
"""
import random
import struct
import sys

TPQ = 480  # MIDI ticks per quarter note

# General MIDI programs.
STRINGS, TREMOLO, PIZZ, TRUMPET, TROMBONE, HORN, TUBA, BRASS = 48, 44, 45, 56, 57, 60, 58, 61
TIMPANI, FLUTE, OBOE, CLARINET, BASSOON, CELLO, CONTRABASS, HARP, CHOIR, PIANO = 47, 73, 68, 71, 70, 42, 43, 46, 52, 0
DRUMS = 9  # the percussion channel
SNARE, BASS_DRUM, CRASH, CYMBAL_ROLL = 38, 36, 49, 51

MINOR = [0, 2, 3, 5, 7, 8, 10]
MAJOR = [0, 2, 4, 5, 7, 9, 11]
DORIAN = [0, 2, 3, 5, 7, 9, 10]


class Piece:
    def __init__(self, tempo):
        self.tempo = tempo  # quarter notes a minute
        self.notes = []     # (start tick, length, channel, key, velocity)
        self.programs = {}  # channel -> program
        self.volumes = {}

    def voice(self, channel, program, volume=100):
        self.programs[channel] = program
        self.volumes[channel] = volume

    def note(self, start, length, channel, key, velocity):
        if 0 <= key <= 127:
            self.notes.append((int(start), max(1, int(length)), channel, key, max(1, min(127, int(velocity)))))


def degree(root, scale, d):
    """The key of scale degree d (0-based, may be negative or above 6)."""
    octave, step = divmod(d, 7)
    return root + 12 * octave + scale[step]


def chord(root, scale, d):
    return [degree(root, scale, d), degree(root, scale, d + 2), degree(root, scale, d + 4)]


def compose(seed, tempo, root, scale, progression, bars, mood):
    """One piece: a progression of chords, one a bar, under a melody that
    walks the scale and leans on the chord tones, over bass and drums."""
    rnd = random.Random(seed)
    p = Piece(tempo)
    bar = 4 * TPQ
    p.voice(0, {"march": TRUMPET, "battle": HORN, "dark": HORN, "lament": OBOE, "calm": FLUTE, "triumph": TRUMPET}[mood], 110)
    p.voice(1, {"march": STRINGS, "battle": TREMOLO, "dark": TREMOLO, "lament": STRINGS, "calm": HARP, "triumph": BRASS}[mood], 85)
    p.voice(2, {"march": TUBA, "battle": CONTRABASS, "dark": CONTRABASS, "lament": CELLO, "calm": CELLO, "triumph": TROMBONE}[mood], 100)
    p.voice(3, TIMPANI, 100)
    p.voice(4, {"march": TROMBONE, "battle": TRUMPET, "dark": BASSOON, "lament": CLARINET, "calm": CLARINET, "triumph": HORN}[mood], 80)
    melody_at = 7  # the melody's scale degree
    for b in range(bars):
        t0 = b * bar
        d = progression[b % len(progression)]
        last_bar = b == bars - 1
        tones = chord(root + 12, scale, d)
        # Harmony: held chords, or repeated eighths when the piece drives.
        if mood in ("battle", "dark"):
            for e in range(8):
                for k in tones:
                    p.note(t0 + e * TPQ // 2, TPQ // 2 - 20, 1, k, 70 + (12 if e % 4 == 0 else 0))
        elif mood == "calm":
            for e in range(8):
                p.note(t0 + e * TPQ // 2, TPQ, 1, tones[e % 3] + (12 if e >= 4 else 0), 60)
        else:
            for k in tones:
                p.note(t0, bar - 30, 1, k, 62)
        # Bass: the chord's root, on each beat or on the first and third.
        bass = degree(root - 12, scale, d)
        beats = 4 if mood in ("march", "battle", "dark", "triumph") else 2
        for q in range(beats):
            p.note(t0 + q * bar // beats, bar // beats - 40, 2, bass + (7 if q % 2 and mood == "march" else 0), 90)
        # Timpani and drums.
        if mood in ("march", "triumph"):
            p.note(t0, TPQ, 3, bass + 12, 100)
            p.note(t0 + 2 * TPQ, TPQ, 3, bass + 19, 85)
            for e in range(8):
                p.note(t0 + e * TPQ // 2, 60, DRUMS, SNARE, 70 + (30 if e in (0, 4) else 0) + rnd.randint(-5, 5))
        elif mood in ("battle", "dark"):
            for s in range(16 if b % 4 == 3 else 4):
                step = bar // (16 if b % 4 == 3 else 4)
                p.note(t0 + s * step, step, 3, bass + 12, 70 + 3 * s if b % 4 == 3 else 95)
            p.note(t0, 120, DRUMS, BASS_DRUM, 100)
            if b % 8 == 0:
                p.note(t0, bar, DRUMS, CRASH, 90)
        elif mood == "lament" and b % 2 == 0:
            p.note(t0, bar, 3, bass + 12, 55)
        # Melody: two to eight notes a bar.
        pattern = rnd.choice({
            "march": [[2, 1, 1], [1, 1, 1, 1], [1.5, 0.5, 2], [3, 1]],
            "battle": [[1, 1, 1, 1], [0.5, 0.5, 1, 2], [2, 2], [1, 0.5, 0.5, 2]],
            "dark": [[2, 2], [3, 1], [4], [1, 1, 2]],
            "lament": [[3, 1], [2, 2], [4], [2, 1, 1]],
            "calm": [[2, 2], [1, 1, 2], [4], [3, 1]],
            "triumph": [[1, 1, 2], [0.5, 0.5, 1, 2], [2, 1, 1], [1.5, 0.5, 2]],
        }[mood])
        if last_bar:
            pattern = [4]
        t = t0
        chord_degrees = [d, d + 2, d + 4]
        for i, beats_long in enumerate(pattern):
            if i == 0 or last_bar:
                # On the beat, the chord tone nearest the line.
                melody_at = min((c + 7 * o for c in chord_degrees for o in (0, 1, 2)), key=lambda x: abs(x - melody_at))
            else:
                melody_at += rnd.choice([-2, -1, -1, 1, 1, 2])
                melody_at = max(3, min(13, melody_at))
            length = int(beats_long * TPQ)
            vel = 100 if i == 0 else 88
            p.note(t, length - 30, 0, degree(root + 12, scale, melody_at), vel + rnd.randint(-6, 6))
            if mood in ("march", "triumph", "battle") and i == 0:
                p.note(t, length - 30, 4, degree(root, scale, melody_at - 2), 80)
            t += length
        if mood in ("lament", "calm", "dark") and b % 2 == 1:
            p.note(t0 + 2 * TPQ, 2 * TPQ, 4, degree(root, scale, d + 4), 60)
    # A last chord held out.
    end = bars * bar
    for k in chord(root + 12, scale, progression[0]):
        p.note(end, 2 * bar, 1, k, 70)
    p.note(end, 2 * bar, 2, degree(root - 12, scale, progression[0]), 80)
    p.note(end, 2 * bar, 0, degree(root + 12, scale, 7), 90)
    if mood in ("march", "triumph", "battle"):
        p.note(end, bar, DRUMS, CRASH, 100)
        p.note(end, TPQ, 3, degree(root - 12, scale, 0) + 12, 110)
    return p


# The tracks: draw, title, four battles (the fourth also the victory),
# defeat, an interlude, three more battles.
TRACKS = {
    1: dict(seed=101, tempo=72, root=57, scale=DORIAN, progression=[0, 3, 5, 4, 0, 6, 3, 4], bars=18, mood="calm"),
    2: dict(seed=202, tempo=104, root=50, scale=MINOR, progression=[0, 5, 3, 4, 0, 5, 6, 4], bars=28, mood="march"),
    3: dict(seed=303, tempo=138, root=52, scale=MINOR, progression=[0, 0, 5, 6, 0, 0, 3, 4], bars=32, mood="battle"),
    4: dict(seed=404, tempo=144, root=55, scale=MINOR, progression=[0, 6, 5, 4, 0, 6, 5, 6], bars=32, mood="battle"),
    5: dict(seed=505, tempo=132, root=48, scale=DORIAN, progression=[0, 3, 0, 4, 5, 3, 6, 4], bars=30, mood="battle"),
    6: dict(seed=606, tempo=120, root=50, scale=MAJOR, progression=[0, 3, 4, 0, 5, 3, 1, 4], bars=28, mood="triumph"),
    7: dict(seed=707, tempo=60, root=53, scale=MINOR, progression=[0, 5, 3, 4, 0, 3, 4, 0], bars=14, mood="lament"),
    8: dict(seed=808, tempo=80, root=55, scale=MAJOR, progression=[0, 4, 5, 3, 0, 3, 4, 4], bars=16, mood="calm"),
    9: dict(seed=909, tempo=116, root=45, scale=MINOR, progression=[0, 0, 6, 6, 5, 5, 4, 4], bars=26, mood="dark"),
    10: dict(seed=1010, tempo=126, root=47, scale=MINOR, progression=[0, 5, 0, 6, 3, 5, 4, 4], bars=28, mood="dark"),
    11: dict(seed=1111, tempo=108, root=44, scale=DORIAN, progression=[0, 6, 5, 6, 0, 3, 4, 6], bars=24, mood="dark"),
}
# The XMIDI piece: a short march of its own.
XMIDI_PIECE = dict(seed=1212, tempo=112, root=53, scale=MINOR, progression=[0, 5, 6, 4], bars=12, mood="march")


def varlen(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


def chunk(tag, body):
    """An IFF chunk (XMIDI): padded to an even length."""
    return tag + struct.pack(">I", len(body)) + body + (b"\0" if len(body) % 2 else b"")


def smf_chunk(tag, body):
    """A Standard MIDI File chunk: never padded."""
    return tag + struct.pack(">I", len(body)) + body


def channel_setup(p):
    """Program and volume changes at the start of every channel used."""
    events = []
    for ch, prog in sorted(p.programs.items()):
        events.append((0xC0 | ch, [prog]))
        events.append((0xB0 | ch, [7, p.volumes[ch]]))
    events.append((0xB0 | DRUMS, [7, 100]))
    return events


def write_midi(p, path):
    tracks = []
    tempo = 60000000 // p.tempo
    tracks.append(b"\0\xFF\x51\x03" + struct.pack(">I", tempo)[1:] + b"\0\xFF\x2F\0")
    for ch in sorted(set(n[2] for n in p.notes)):
        ev = []
        for status, data in channel_setup(p):
            if status & 0x0F == ch:
                ev.append((0, 0, bytes([status] + data)))
        for start, length, c, key, vel in p.notes:
            if c == ch:
                ev.append((start, 1, bytes([0x90 | ch, key, vel])))
                ev.append((start + length, 0, bytes([0x80 | ch, key, 0])))
        ev.sort(key=lambda e: (e[0], e[1]))
        body = b""
        now = 0
        for t, _, data in ev:
            body += varlen(t - now) + data
            now = t
        body += b"\0\xFF\x2F\0"
        tracks.append(body)
    head = smf_chunk(b"MThd", struct.pack(">HHH", 1, len(tracks), TPQ))
    with open(path, "wb") as f:
        f.write(head + b"".join(smf_chunk(b"MTrk", t) for t in tracks))


def write_xmidi(p, path):
    """XMIDI: 120 ticks a second, note-ons carrying their lengths, pauses as
    bytes below 80h."""
    per_tick = 60.0 / (p.tempo * TPQ)  # seconds a MIDI tick

    def xt(t):
        return int(round(t * per_tick * 120))

    ev = [(0, bytes([s] + d)) for s, d in channel_setup(p)]
    for start, length, ch, key, vel in p.notes:
        ev.append((xt(start), bytes([0x90 | ch, key, vel]) + varlen(max(1, xt(start + length) - xt(start)))))
    ev.sort(key=lambda e: e[0])
    body = b""
    now = 0
    for t, data in ev:
        gap = t - now
        while gap > 0:
            body += bytes([min(gap, 127)])
            gap -= min(gap, 127)
        body += data
        now = t
    body += b"\xFF\x2F\x00"
    timb = struct.pack("<H", len(p.programs)) + b"".join(bytes([prog, 0]) for _, prog in sorted(p.programs.items()))
    form = chunk(b"FORM", b"XMID" + chunk(b"TIMB", timb) + chunk(b"EVNT", body))
    xdir = chunk(b"FORM", b"XDIR" + chunk(b"INFO", struct.pack("<H", 1)))
    with open(path, "wb") as f:
        f.write(xdir + chunk(b"CAT ", b"XMID" + form))


def main():
    out = sys.argv[1]
    for n, spec in TRACKS.items():
        write_midi(compose(**spec), f"{out}/TRACK{n:02d}.mid")
    write_xmidi(compose(**XMIDI_PIECE), f"{out}/1.xmi")


if __name__ == "__main__":
    main()
