// The outside view's model of each aircraft type: shapes 5m .. 5m + 4 of
// DATA/3dair_4.shp show model m. Rows are the nations (NATION_), columns the
// types in the order of each navy's aircraft list in data/navies; types that
// look alike share a model. The art tool draws each model from the list of
// types it stands for (tools/art/art_aircraft.cpp) and refuses a type whose
// model does not name it.
#pragma once

#include <cstdint>

inline constexpr int32_t kAirModelTypeColumns = 45;
inline constexpr int32_t kAirModelCount = 54;
inline constexpr int32_t kAirFramesPerModel = 5;

inline constexpr int32_t gAirModelIndex[5][kAirModelTypeColumns] = {
    // Germany: Ar 196, Bf 109 T, Ju 87 C, Fi 167, Bf 109 E, Bf 110, Ju 87 B,
    // Ju 88, He 111, Fw 200, He 115, BV 138, Bf 109 F, Fw 190.
    {0, 1, 2, 3, 1, 4, 2, 5, 6, 7, 8, 9, 1, 10},
    // Italy: Ro.43, Re.2001 OR, Re.2001 G, CR.42, MC.200, MC.202, SM.79,
    // SM.84, BR.20, Ju 87 B, Z.506, Z.1007.
    {11, 12, 12, 13, 14, 15, 16, 17, 18, 2, 19, 20},
    // Britain: Swordfish, Albacore, Skua, Fulmar, Sea Gladiator, Sea
    // Hurricane, Martlet, Walrus, Hurricane, Spitfire I, Beaufighter,
    // Blenheim, Wellington, Beaufort, Sunderland, Hudson, Maryland,
    // Gladiator, Catalina, Spitfire V.
    {21, 22, 23, 24, 25, 26, 27, 28, 26, 29, 30, 31, 32, 33, 34, 35, 36, 25, 37, 29},
    // France: Loire 130, LN 401, D.376, PL.7, MS.406, D.520, LeO 451,
    // Laté 298, MB.174, Martin 167F.
    {38, 39, 40, 41, 42, 43, 44, 45, 46, 36},
    // Soviet Union: KOR-1, I-16, DB-3F, MBR-2, Pe-2, Yak-1, SB-2.
    {47, 48, 49, 50, 51, 52, 53},
};
