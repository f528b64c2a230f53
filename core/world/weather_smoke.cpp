// Smoke clouds age every pass and drift with the wind.
#include "core/world/geo.h"
#include "core/world/rand.h"
#include "core/world/smoke.h"
#include "core/world/weather.h"

void EnvTickSmoke() {
  if (gSmokeActive == 0) return;
  bool counted = false;
  for (SmokeCloud& cloud : gSmokeClouds) {
    if (cloud.countdown < 0) continue;
    --cloud.countdown;
    counted = true;
  }
  if (!counted) gSmokeActive = 0;
}

void EnvDriftSmoke() {
  if (gSmokeActive == 0) return;
  const float direction = gWeather.windDirection;
  const int64_t speed = gWeather.windSpeed;
  for (SmokeCloud& cloud : gSmokeClouds) {
    if (cloud.countdown < 0) continue;
    // Wide arithmetic: a wind speed read from a file must not overflow.
    const int64_t d = speed * 200000 / 10800 + RandBelow(4);
    cloud.x += static_cast<int32_t>(static_cast<float>(d) * GeoSinDeg(direction));
    cloud.y += static_cast<int32_t>(static_cast<float>(d) * GeoCosDeg(direction));
  }
}
