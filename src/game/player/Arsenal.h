// Every kind of bullet that the player's side fires, and the volleys that the battle and the preview have in common.
#pragma once

#include "game/player/Volley.h"

namespace belmivo::arsenal {

// Being inline, each constant here is one object shared by all the sources that include the
// header. The compiler checks the values but not whether a picture exists.
inline constexpr Ammo bolt{"bullet/hero_bullet_0.png", 1};

inline constexpr Ammo needle{"bullet/hero_bullet_1_0.png", 1};
// Takes its picture from needle, so a new picture there changes both. It must stay below needle
// for that.
inline constexpr Ammo flankNeedle{needle.picture, 1, true};
inline constexpr Ammo barb{"bullet/hero_bullet_1_1.png", 1};
inline constexpr Ammo twinRail{"bullet/hero_bullet_1_2.png", 1};
inline constexpr Ammo rail{"bullet/hero_bullet_1_3.png", 1};
inline constexpr Ammo heavyRail{"bullet/hero_bullet_1_4.png", 7};

inline constexpr Ammo fireball{"bullet/hero_bullet_2_1_0.png", 6};
inline constexpr Ammo bigFireball{"bullet/hero_bullet_2_2_0.png", 6};
inline constexpr Ammo spark{"bullet/hero_bullet_2_2_1.png", 6};
inline constexpr Ammo ember{"bullet/hero_bullet_2_3_2.png", 6};
// The only one of these fire shots with an 8 where the rest have a 6.
inline constexpr Ammo meteor{"bullet/hero_bullet_2_4_0.png", 8};
inline constexpr Ammo flare{"bullet/hero_bullet_2_4_1.png", 6};
inline constexpr Ammo bigFlare{"bullet/hero_bullet_2_4_2.png", 6};

inline constexpr Ammo outerShard{"bullet/hero_bullet_3_1.png", 4, true};
// Looks like outerShard but carries the 11 of innerShard and blizzard, and leaves out the flag.
inline constexpr Ammo firstShard{outerShard.picture, 11};
inline constexpr Ammo innerShard{"bullet/hero_bullet_3_2.png", 11};
inline constexpr Ammo blizzard{"bullet/hero_bullet_3_3.png", 11};

inline constexpr Ammo ray{"bullet/hero_bullet_4_1.png", 2};
inline constexpr Ammo bigRay{"bullet/hero_bullet_4_2.png", 2};
inline constexpr Ammo sunRay{"bullet/hero_bullet_4_5.png", 5};

inline constexpr Ammo fang{"bullet/hero_bullet_5_1.png", 3};
inline constexpr Ammo bigFang{"bullet/hero_bullet_5_2.png", 13};
/// A picture file, not a frame: one length of the dark fighter's beam.
inline constexpr std::string_view beamPicture = "hero_bullet_5_3.png";

inline constexpr Ammo wingmanFire{"bullet/wingman_bullet_2_1.png", 12};
inline constexpr Ammo wingmanBigFire{"bullet/wingman_bullet_2_2.png", 12};
inline constexpr Ammo wingmanShard{"bullet/wingman_bullet_3_1.png", 4};
inline constexpr Ammo wingmanLance{"bullet/wingman_bullet_3_3.png", 9};
inline constexpr Ammo wingmanRay{"bullet/wingman_bullet_4_1.png", 2};
inline constexpr Ammo wingmanFang{"bullet/wingman_bullet_5_0.png", 3};
inline constexpr Ammo wingmanOrb{"bullet/wingman_bullet_5_1.png", 15};
/// The laser wingman's beam starts with these pictures.
inline constexpr std::string_view wingmanBeamBase = "bullet/wingman_bullet_1_1_0.png";
// This and the base are bare picture names, not Ammo, so they cannot be put into a Volley.
inline constexpr std::string_view wingmanBeamBody = "bullet/wingman_bullet_1_1_1.png";

// From part to part the first offset goes 10 further out, the second drops by 10 and the angle
// grows by 5, which makes an even fan.
inline const Volley normalRampage{bolt(0, 100), bolt.pair(-10, 90).angled(-5), bolt.pair(-20, 80).angled(-10)};

/// Climbs half as fast again as the volley's speed.
inline const Volley flankPair{flankNeedle.pair(-50, 70).turned(-15, {-0.268f, 1.5f})};
// Gives angles alone, where flankPair also sets a vector of its own. The innermost pair, at -35,
// leans 10 and the other two 15.
inline const Volley flankStorm{flankNeedle.pair(-45, 70).angled(-15), flankNeedle.pair(-70, 70).angled(-15),
                               flankNeedle.pair(-35, 70).angled(-10)};
// An array of three volleys: the outer braces hold the volleys, the inner ones the parts of each.
// An index must stay within 0 to 2, and the volleys differ in their number of parts.
inline const Volley railStorm[]{{heavyRail(0, 70), rail.pair(-20, 60), rail.pair(-45, 55)},
                                {twinRail(0, 70), twinRail.pair(-20, 65)},
                                {heavyRail(0, 70), rail.pair(-15, 60)}};

// One meteor leads, and the flares follow in steps of 15 outward and 10 back.
inline const Volley fireStorm{meteor(0, 100), flare.pair(-35, 70), flare.pair(-50, 60), flare.pair(-65, 50)};

inline const Volley iceTrio{innerShard(0, 80), outerShard.pair(-25, 60)};
// The pairs first spread by 25 and then by only 5, where the last two widen by angle instead, 10
// and 20.
inline const Volley iceStorm{blizzard(0, 80), blizzard.pair(-25, 60), blizzard.pair(-50, 40),
                             blizzard.pair(-55, 30).angled(-10), blizzard.pair(-60, 20).angled(-20)};

// The angle is positive here, while the other volleys in this header use negative ones.
inline const Volley darkTrio{bigFang(0, 110), fang.pair(-40, 100).angled(2)};

} // namespace belmivo::arsenal
