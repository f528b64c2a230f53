// The environment of a battle: the weather and its hourly random walk, the
// day's light times, and the visual ranges that sighting reads, which follow
// from both; also the ageing and drift of smoke clouds.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// The weather block, stored as the scenario files and saved games hold it.
struct Weather {
  uint8_t windForce;    // Beaufort 0..8 in play (a scenario may give up to 10)
  int16_t cloudCover;   // 0 CLEAR, 1 PARTLY CLOUDY, 2 CLOUDY, 3 OVERCAST
  float windDirection;  // degrees
  int32_t windSpeed;    // knots, inside the band of the force
};
static_assert(sizeof(Weather) == 11);
static_assert(offsetof(Weather, cloudCover) == 1);
static_assert(offsetof(Weather, windDirection) == 3);
static_assert(offsetof(Weather, windSpeed) == 7);

#pragma pack(pop)

inline constexpr int32_t kWindForceCount = 11;  // the scale the bands cover
inline constexpr int32_t kWindForcePlayMax = 8;
inline constexpr int32_t kCloudCoverMax = 3;

extern Weather gWeather;

// Wind speed in knots allowed for each force: [force][0] minimum, [1] maximum.
extern const int32_t gBeaufortBands[kWindForceCount][2];

// First light, sunrise, sunset, last light as (hour, minute).
enum DaylightTime : int32_t {
  DAYLIGHT_FIRST_LIGHT = 0,
  DAYLIGHT_SUNRISE = 1,
  DAYLIGHT_SUNSET = 2,
  DAYLIGHT_LAST_LIGHT = 3,
};
extern int16_t gDaylight[4][2];

// By month x 3 + third of the month: the four light times as hours x 100 +
// minutes.
extern const int32_t gDaylightTable[36][4];

// Visual ranges in world units by the observer's and the target's size
// class (0 large, 1 medium, 2 small); entry [0][0], between two large ships,
// is the longest and bounds the smoke scan of the line-of-sight test.
inline constexpr int32_t kSizeClassCount = 3;
extern const int32_t gVisualRangeBase[kSizeClassCount][kSizeClassCount];
// Visibility in percent by wind force 0..12.
extern const int32_t gWeatherVisFactor[13];
// The current ranges, recomputed every game minute.
extern int32_t gVisualRange[kSizeClassCount][kSizeClassCount];

// Sets the light times for the clock's date, then the visual ranges.
void EnvSetDaylight();
// Recomputes gVisualRange from the base ranges, weather and light.
void EnvUpdateVisibility();
// The hourly weather change; the clock's hour is the hour that is ending.
void EnvWeatherHourly();
// 255 from sunrise (inclusive) to sunset (exclusive), else 0.
uint8_t EnvIsDaylight();

// Per pass while smoke exists: every cloud's countdown runs down.
void EnvTickSmoke();
// Moves every cloud with the wind.
void EnvDriftSmoke();
