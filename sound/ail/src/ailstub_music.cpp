// The binding's music (XMIDI pieces and CD tracks), its digital stream and
// the library's default file callbacks.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/file.h"
#include "sound/ail/src/ailstub_state.h"
#include "sound/ail/src/qim_ail.h"
#include "sound/cd/cda.h"

namespace {

// Plays music pieces and CD tracks, streams a sound file through the mixer and reads files for the
// library. A piece is loaded whole into the music buffer and played on a single sequence handle. A
// stream is opened, then fed by repeated QimAilStreamService calls that fill whichever of two
// buffers the mixer has finished with, until it is closed. The handles and buffers live in
// gQimAilState, which QimAilStartup must have filled beforehand.
QimAilState& A() { return gQimAilState; }

// The longest path the library builds: its path buffer's 94 characters.
constexpr size_t kMaxPath = 94;

int OpenReadOnly(const char* path) {
  std::string resolved;
  if (path == nullptr || !FileResolveName(path, 0, resolved)) return -1;
  return ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC);
}

// A read may return less than asked, so it repeats until the count is met; an interrupted read is
// retried. A result below the count means the end of the file or an error.
int32_t ReadSome(int fd, uint8_t* buffer, int32_t count) {
  int32_t done = 0;
  while (done < count) {
    const ssize_t n = ::read(fd, buffer + done, static_cast<size_t>(count - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<int32_t>(n);
  }
  return done;
}

bool PlayPiece(int32_t number) {
  if (A().sequence != nullptr) {
    const int32_t state = MixPieceState(A().sequence);
    if (state == MIX_PIECE_PLAYING) MixPieceStop(A().sequence);
    // The old piece is stopped and released before the load buffer is overwritten below. A handle
    // in another state is kept and reused.
    if (state == MIX_PIECE_PLAYING || state == MIX_PIECE_DONE || state == MIX_PIECE_STOPPED) {
      MixPieceRelease(A().sequence);
      A().sequence = nullptr;
    }
  }
  if (A().sequence == nullptr) A().sequence = MixPieceClaim();
  if (A().sequence == nullptr) return false;
  int32_t size = 0;
  // A piece larger than the load buffer is refused.
  if (A().musicBuffer == nullptr || !QimFileSize(QIM_FILE_MUSIC, number, &size) ||
      size > gSoundSettings.musicBufferSize)
    return false;
  if (!QimFileRead(QIM_FILE_MUSIC, number, A().musicBuffer, size)) return false;
  if (MixPiecePrepare(A().sequence, A().musicBuffer, size, 0) <= 0) return false;
  QimSetMusicVolume(QimGetMusicVolume());
  MixPieceStart(A().sequence);
  return true;
}

}  // namespace

// Needs exactly one width flag and one channel flag: 16 bits with stereo names a format, but both
// widths together give -1, and callers then leave the voice's format alone.
int32_t QimAilStreamFormat() {
  const uint8_t f = gSoundSettings.formatFlags;
  const bool b8 = f & QIM_FORMAT_BITS8, b16 = f & QIM_FORMAT_BITS16;
  const bool mono = f & QIM_FORMAT_MONO, stereo = f & QIM_FORMAT_STEREO;
  if (b8 && !b16 && mono && !stereo) return MIX_FORMAT_U8_MONO;
  if (b16 && !b8 && mono && !stereo) return MIX_FORMAT_S16_MONO;
  if (b8 && !b16 && stereo && !mono) return MIX_FORMAT_U8_STEREO;
  if (b16 && !b8 && stereo && !mono) return MIX_FORMAT_S16_STEREO;
  return -1;
}

bool QimAilPlayMusic(int32_t number, uint8_t type) {
  if (type == QIM_MUSIC_XMIDI) return PlayPiece(number);
  if (type == QIM_MUSIC_CD) {
    CdaPlayTrack(number);
    return true;
  }
  return false;
}

bool QimAilStopMusic(uint8_t type) {
  if (type == QIM_MUSIC_XMIDI) {
    MixPieceStop(A().sequence);
    return true;
  }
  if (type == QIM_MUSIC_CD) {
    CdaStop();
    return true;
  }
  return false;
}

bool QimAilIsMusicPlaying(uint8_t type) {
  if (type == QIM_MUSIC_XMIDI) return A().musicDriver && MixPiecesPlaying() != 0;
  if (type == QIM_MUSIC_CD) return CdaIsBusy() == 1;
  return false;
}

int32_t QimAilSetMusicVolume(int32_t volume) {
  // Without a sequence handle the volume is not kept, and 0 is returned.
  if (A().sequence == nullptr) return 0;
  MixPieceSetVolume(A().sequence, volume, 0);
  return volume;
}

int32_t QimAilGetMusicVolume() { return A().sequence != nullptr ? MixPieceVolume(A().sequence) : 0; }

void QimAilMusicShutdown() {
  if (A().sequence != nullptr) MixPieceRelease(A().sequence);
  A().sequence = nullptr;
  if (A().musicBuffer != nullptr) {
    QimUnlock(A().musicBuffer, gSoundSettings.musicBufferSize);
    QimFree(A().musicBuffer);
  }
  A().musicBuffer = nullptr;
}

bool QimAilStreamOpen(const char* name) {
  // Closes an earlier file first; its descriptor would otherwise leak when streamFile is replaced.
  QimAilStreamClose();
  MixVoice* v = A().streamHandle;
  // The reset wipes the voice's settings, so format, rate and volume are set afresh below.
  // Playback starts later, with the first buffer queued with data.
  MixVoiceReset(v);
  if (QimAilStreamFormat() >= 0) MixVoiceSetFormat(v, QimAilStreamFormat());
  MixVoiceSetRate(v, gSoundSettings.streamRate);
  // A name that does not fit the path buffer with the directory is refused.
  const std::string path = std::string(gSoundSettings.streamDir) + (name != nullptr ? name : "");
  if (name == nullptr || path.size() > kMaxPath) return false;
  A().streamFile = OpenReadOnly(path.c_str());
  if (A().streamFile < 0) return false;
  int32_t volume = gSoundSettings.streamVolume > 100 ? 100 : gSoundSettings.streamVolume;
  MixVoiceSetVolume(v, volume < 10 ? 10 : volume);
  return true;
}

bool QimAilStreamService() {
  if (A().streamFile < 0) return false;
  const int32_t index = MixVoiceFreeBuffer(A().streamHandle);
  if (index < 0) return true;
  uint8_t* buffer = A().streamBuffers[index];
  // At the end of the file this gives 0 bytes; the empty buffer is queued all the same, and the
  // voice stops on reaching it. The file stays open until QimAilStreamClose.
  const int32_t got = ReadSome(A().streamFile, buffer, A().streamBufferSize);
  MixVoiceQueueBuffer(A().streamHandle, index, buffer, got);
  return true;
}

bool QimAilStreamClose() {
  if (A().streamFile < 0) return true;
  if (MixVoiceState(A().streamHandle) == MIX_STATE_PLAYING) MixVoiceStop(A().streamHandle);
  ::close(A().streamFile);
  A().streamFile = -1;
  return true;
}

bool QimAilSetStreamVolumePan(int32_t volume, int32_t pan) {
  // Goes through the effect volume setting and its floor of 10, unlike QimAilSetStreamVolume,
  // which hands the number straight to the mixer.
  if (volume != -1) MixVoiceSetVolume(A().streamHandle, QimAilKitVolume(volume, 0));
  if (pan != -1) MixVoiceSetPan(A().streamHandle, pan);
  return true;
}

int32_t QimAilSetStreamVolume(int32_t volume) {
  MixVoiceSetVolume(A().streamHandle, volume);
  return volume;
}

bool QimAilIsStreamPlaying() { return MixVoiceState(A().streamHandle) == MIX_STATE_PLAYING; }

void QimAilStreamShutdown() {
  if (A().streamHandle != nullptr) {
    // The voice holds plain pointers into the stream buffers, so it is released before they are
    // freed.
    if (MixVoiceState(A().streamHandle) == MIX_STATE_PLAYING) MixVoiceStop(A().streamHandle);
    MixVoiceRelease(A().streamHandle);
    A().streamHandle = nullptr;
  }
  if (A().streamFile >= 0) ::close(A().streamFile);
  A().streamFile = -1;
  for (uint8_t*& buffer : A().streamBuffers) {
    if (buffer == nullptr) continue;
    QimUnlock(buffer, A().streamBufferSize);
    QimFree(buffer);
    buffer = nullptr;
  }
}

bool QimDefaultReadFile(const char* path, void* buffer, int32_t length) {
  const int fd = OpenReadOnly(path);
  if (fd < 0) {
    QimSetError(QIM_MODULE_AIL, __LINE__, QIM_ERR_OPEN, QIM_SEVERITY_FAILURE);
    return false;
  }
  // A short read counts as a failure, though the buffer may already be partly filled.
  const bool ok = length >= 0 && ReadSome(fd, static_cast<uint8_t*>(buffer), length) == length;
  ::close(fd);
  if (!ok) QimSetError(QIM_MODULE_AIL, __LINE__, QIM_ERR_READ_FAILED, QIM_SEVERITY_FAILURE);
  return ok;
}

int32_t QimDefaultFileSize(const char* path) {
  const int fd = OpenReadOnly(path);
  if (fd < 0) {
    QimSetError(QIM_MODULE_AIL, __LINE__, QIM_ERR_OPEN, QIM_SEVERITY_FAILURE);
    return 0;
  }
  // Seeks to the end for the size. A failure returns 0 like an empty file, and the error set tells
  // them apart; sizes above INT32_MAX are refused.
  const off_t end = ::lseek(fd, 0, SEEK_END);
  ::close(fd);
  if (end < 0 || end > INT32_MAX) {
    QimSetError(QIM_MODULE_AIL, __LINE__, QIM_ERR_SEEK, QIM_SEVERITY_FAILURE);
    return 0;
  }
  return static_cast<int32_t>(end);
}
