// The picture sequence between start-up and the main menu.
#pragma once

#include <cstdint>

// The publisher logo for two seconds, then the title picture and a
// slideshow that loops until the player presses a key or a mouse button.
// A key pressed earlier waits in the queue and ends the sequence as soon as
// the title picture is up.
void GameTitle();

// The slideshow after the title, in order, with the seconds each stays.
struct TitleSlide {
  const char* picture;
  int32_t seconds;
};
inline constexpr int32_t kTitleSlides = 6;
extern const TitleSlide gTitleSlides[kTitleSlides];
