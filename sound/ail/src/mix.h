// Our sound kit: a software mixer of sample voices into the host's audio
// output stream (unsigned 8-bit mono), and a music player of XMIDI pieces
// whose notes a General MIDI synthesizer renders into the same mix.
//
// A voice plays one block of PCM in place (the caller keeps the block alive
// while the voice plays) at its own rate, volume and pan, a given number of
// times; or, fed buffer by buffer, a stream. The mix is made when the host
// pulls samples, which it does inside its poll: one thread, no locking.
#pragma once

#include <cstdint>

struct MixVoice;

// Voice states, as the binding reads them.
constexpr int32_t MIX_STATE_DONE = 2;     // idle: may be set up and started
constexpr int32_t MIX_STATE_PLAYING = 4;

// PCM formats of a voice.
constexpr int32_t MIX_FORMAT_U8_MONO = 0;
constexpr int32_t MIX_FORMAT_S16_MONO = 1;
constexpr int32_t MIX_FORMAT_U8_STEREO = 2;
constexpr int32_t MIX_FORMAT_S16_STEREO = 3;

constexpr int32_t MIX_VOLUME_FULL = 127;  // volumes 0..127
constexpr int32_t MIX_PAN_CENTRE = 64;    // pans 0 (left) .. 127 (right)
constexpr int32_t MIX_MAX_VOICES = 24;

// The kit as a whole: start clears every voice; stop ends every voice and
// piece, closes the output and releases what the kit holds.
void MixStartup();
void MixShutdown();

// Opens the host's output at the rate; false when there is no output.
// Without a bound host nothing is opened, but MixRender still mixes (tests).
bool MixOpenOutput(int32_t rate);
int32_t MixOutputRate();

// Voices: null when every voice is taken.
MixVoice* MixVoiceClaim();
void MixVoiceRelease(MixVoice* voice);
// Stops the voice and returns it to its defaults: unsigned 8-bit mono, no
// data, the output rate, full volume, centre pan, one play.
void MixVoiceReset(MixVoice* voice);
void MixVoiceSetFormat(MixVoice* voice, int32_t format);
void MixVoiceSetData(MixVoice* voice, const uint8_t* pcm, int32_t bytes);
void MixVoiceSetRate(MixVoice* voice, int32_t hz);  // clamped to 1000..96000
void MixVoiceSetVolume(MixVoice* voice, int32_t volume);  // clamped to 0..127
void MixVoiceSetPan(MixVoice* voice, int32_t pan);        // clamped to 0..127
void MixVoiceSetPlays(MixVoice* voice, int32_t plays);    // 0 = without end
void MixVoiceStart(MixVoice* voice);
void MixVoiceStop(MixVoice* voice);
int32_t MixVoiceState(const MixVoice* voice);
int32_t MixVoiceVolume(const MixVoice* voice);
int32_t MixVoicePan(const MixVoice* voice);
int32_t MixVoiceRate(const MixVoice* voice);

// A stream voice plays two buffers in turn. The index of a buffer that may
// be refilled (0 or 1), -1 when both still wait to play.
int32_t MixVoiceFreeBuffer(const MixVoice* voice);
// Hands a filled buffer to the voice, which starts playing if it was not;
// the bytes stay the caller's and must live until played. An empty buffer
// ends the stream once the other has played.
void MixVoiceQueueBuffer(MixVoice* voice, int32_t index, const uint8_t* pcm, int32_t bytes);

// The mix of every playing voice and the music: count samples, unsigned
// 8-bit mono, each the clipped sum of the voices' samples scaled by their
// volumes (pan does not change a mono mix).
void MixRender(uint8_t* out, int32_t count);

// Music: an XMIDI piece rendered by the synthesizer with a General MIDI
// soundfont. Opening fails when no soundfont can be loaded.
struct MixPiece;
constexpr int32_t MIX_PIECE_DONE = 2;
constexpr int32_t MIX_PIECE_PLAYING = 4;
constexpr int32_t MIX_PIECE_STOPPED = 8;
bool MixMusicOpen();
void MixMusicClose();
MixPiece* MixPieceClaim();
void MixPieceRelease(MixPiece* piece);
// Reads the piece's sequence (number 0 of the file) from the image; above
// 0 when it can start. The image must live while the piece plays.
int32_t MixPiecePrepare(MixPiece* piece, const uint8_t* image, int32_t bytes, int32_t sequence);
void MixPieceStart(MixPiece* piece);
void MixPieceStop(MixPiece* piece);
int32_t MixPieceState(const MixPiece* piece);
void MixPieceSetVolume(MixPiece* piece, int32_t volume, int32_t fadeMs);  // 0..127
int32_t MixPieceVolume(const MixPiece* piece);
int32_t MixPiecesPlaying();
