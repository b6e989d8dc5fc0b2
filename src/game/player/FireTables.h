// How fast each fighter's main gun fires, in battle and in the preview.
#pragma once

#include <array>

namespace belmivo {

/// Entries 0 to 4: seconds between volleys at levels 1 to 5. Entries 5 to 9: speeds in units per tick.
using FireTable = std::array<float, 10>;

inline constexpr FireTable normalBullet{0.12f, 0.08f, 0.10f, 0.10f, 0.10f, 15, 20, 20, 20, 20};
inline constexpr FireTable noAttributeBullet{0.10f, 0.10f, 0.13f, 0.13f, 0.08f, 15, 15, 20, 20, 25};
inline constexpr FireTable fireBullet{0.20f, 0.20f, 0.20f, 0.14f, 0.13f, 14, 20, 20, 20, 5};
inline constexpr FireTable iceBullet{0.15f, 0.15f, 0.13f, 0.13f, 0.07f, 20, 20, 20, 20, 20};
inline constexpr FireTable lightBullet{0.10f, 0.10f, 0.10f, 0.10f, 0.15f, 20, 20, 20, 20, 25};
inline constexpr FireTable darkBullet{0.15f, 0.11f, 0.11f, 0.11f, 0.50f, 20, 20, 20, 20, 5};

/// By the fighter's model.
inline constexpr std::array fireTables{normalBullet, noAttributeBullet, fireBullet, iceBullet, lightBullet, darkBullet};

} // namespace belmivo
