#pragma once

namespace game {

enum class ChallengeType {
  None = 0,
  ShieldChallenge = 101,
  OneHundredHealthChallenge = 102,
  DoubleSpeedChallenge = 105,
  IceWandChallenge = 201,
  AxeChallenge = 202,
  SpikedClubChallenge = 203,
  FlamethrowerChallenge = 204,
  RocketLauncherChallenge = 205,
  EmeraldDaggerChallenge = 206,
  KatanaChallenge = 207,
  GrenadeChallenge = 208,
};

}  // namespace game
