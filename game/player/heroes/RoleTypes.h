#pragma once

namespace orvane {

constexpr int kHeroCount = 12;

// A slot: the crystal, or a hero from 1 to 12. The server calls it "pedestalType". From a number: ROLE_BASE_TYPE{n}.
enum ROLE_BASE_TYPE : int { kNoRole = -1, kCrystalRole = 0, kFirstHero = 1, kLastHero = kHeroCount };

// A skin, from 1 (Aries) to 12 (Pisces): the look that a hero is recruited with. The server calls it "skinType".
enum ROLE_APPEND_TYPE : int { kNoSkin = -1, kFirstSkin = 1, kLastSkin = kHeroCount };

// What `doOpenSkill` gives when no skill opened.
constexpr int kNoSkill = -1;
// The last skill of a star, which starts the next one.
constexpr int kRebirthSkill = 10007;

} // namespace orvane
