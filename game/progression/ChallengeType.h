/*
 * Gives each challenge a fixed number whose integer division by 100 yields its group, so
 * LeaperChallenge, 305, falls in group 3; a new entry needs a free number inside its group's
 * hundred.
 */
#pragma once

#include <cstdint>

namespace game {

// The challenges; the hundreds digit is the group: 1 general, 2 weapon, 3 enemy, 4 trap.
enum class ChallengeType : int32_t {
  // Belongs to no group, and is what a value-initialised ChallengeType holds.
  None = 0,
  ShieldChallenge = 101,
  OneHundredHealthChallenge = 102,
  StunnableChallenge = 103,
  EliteChallenge = 104,
  DoubleSpeedChallenge = 105,
  IceWandChallenge = 201,
  AxeChallenge = 202,
  SpikedClubChallenge = 203,
  FlamethrowerChallenge = 204,
  RocketLauncherChallenge = 205,
  EmeraldDaggerChallenge = 206,
  KatanaChallenge = 207,
  GrenadeChallenge = 208,
  OgreChallenge = 301,
  FireMageChallenge = 302,
  ZaerieChallenge = 303,
  FlailKnightChallenge = 304,
  LeaperChallenge = 305,
  ArcherChallenge = 306,
  ConductorChallenge = 307,
  FeelerChallenge = 308,
  BloatChallenge = 309,
  AcidTrapChallenge = 401,
  SpikeChallenge = 402,
};

}  // namespace game
