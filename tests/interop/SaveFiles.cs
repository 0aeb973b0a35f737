// The game's save-file records as Mono's BinaryFormatter sees them: the same class, member
// and enum names, types and declaration order as the game's records. Compiled together with
// Interop.cs, which declares the records both programs use (MonsterStats, EquipmentAttribute,
// SavedWeapon, SavedShield, and the enums ChallengeType and EquipmentAttributeType: they name
// only some values, but an enum carries any value), into the assembly Ashcrondel, version
// 1.0.0.0, as our streams name the library, with this file's Main:
//
//   mono Ashcrondel.exe roundtrip IN OUT   reads the record in IN and writes it again to OUT
//   mono Ashcrondel.exe settings FILE      prints the SavedSettings in FILE, one member a line
//   mono Ashcrondel.exe write-settings FILE writes the settings that SaveFilesInteropTest expects

using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public enum Language {
  Null = 0, English = 1, Spanish = 2, French = 3, PortugueseBrazil = 4, Japanese = 5, German = 6,
  Turkish = 7, Italian = 8, Dutch = 9, Danish = 10, Finnish = 11, Bulgarian = 12, Czech = 13,
  Greek = 14, Hungarian = 15, Korean = 16, Norwegian = 17, Polish = 18, Portuguese = 19,
  Russian = 20, Romanian = 21, Swedish = 22, ChineseSimplified = 23, ChineseTraditional = 24,
  Thai = 25, Ukrainian = 26, Slovenian = 27, Latin = 28
}

public enum MobileMovementTouchType { Slider = 0, Static = 1 }

[Serializable]
public class SavedSettings {
  public bool lockCursorToWindow = true;
  public bool allowBlood;
  public MobileMovementTouchType mobileMovementTouchType;
  public float mobileStaticMovementPositionX = 0.18f;
  public float mobileStaticMovementPositionY = 0.25f;
  public Language language;
  public bool languageHasBeenSet;
}

[Serializable]
public class SavedPassives {
  public int critChance, extraCoins, extraHealthDropChance, extraSouls, reducedStunDuration,
      acidResistance, fireResistance, lightningResistance, physicalResistance, resistAll,
      healthRegen, healthOnKill;
}

[Serializable]
public class SavedConsumable {
  public string consumableType;
  public int quantity;
  public bool isEquipped;
  public int weaponWheelSlotIndex = -1;
}

[Serializable]
public class SavedHat : SavedShield {}

[Serializable]
public class SavedOutfit : SavedShield {}

[Serializable]
public class SavedHero {
  public int baseDamage, smallKeys, health, maxHealth, kittensSacrificed, eventsCompleted, coins,
      souls, maxSouls;
  public int jumps, coinsEarned, coinsSpent, enemiesSlain, treasureChestsOpened, damageTaken,
      damageDealt, attacksPerformed, healthRecovered, shieldBlocks, itemsGainedFromChests,
      itemsPurchased, itemsSold, soulsEarned;
  public int soulGroupsTurnedIn, soulGroups;
  public SavedPassives savedPassives = new SavedPassives();
  public List<SavedConsumable> savedConsumables = new List<SavedConsumable>();
  public List<SavedWeapon> savedWeapons = new List<SavedWeapon>();
  public List<SavedShield> savedShields = new List<SavedShield>();
  public List<SavedHat> savedHats = new List<SavedHat>();
  public List<SavedOutfit> savedOutfits = new List<SavedOutfit>();
}

[Serializable]
public class SavedGame {
  public int savedGameVersion;
  public int roomsCleared;
  public float timeElapsed;
  public ChallengeType challengeType;
  public List<SavedHero> savedHeroes = new List<SavedHero>();
  public List<string> roomSequencesCompleted = new List<string>();
  public List<int> roomNumbersToLevelUpEnemyStats = new List<int>();
  public MonsterStats archerStats = new MonsterStats(), conductorStats = new MonsterStats(),
      fireMageStats = new MonsterStats(), ogreStats = new MonsterStats(),
      zaerieStats = new MonsterStats(), leaperStats = new MonsterStats(),
      flailKnightStats = new MonsterStats(), feelerStats = new MonsterStats(),
      bloatStats = new MonsterStats(), hydraStats = new MonsterStats(),
      didorStats = new MonsterStats(), biggunsStats = new MonsterStats(),
      poisonTrapStats = new MonsterStats(), spikeTrapStats = new MonsterStats(),
      pinwheelStats = new MonsterStats();
  public int numberOfTimesEnemiesHaveLevelledUp;
}

[Serializable]
public class SavedChallenge {
  public ChallengeType challengeType;
  public double timeAchieved;
  public int highestRoomReached;
}

[Serializable]
public class SavedChallenges {
  public List<SavedChallenge> savedChallenges = new List<SavedChallenge>();
}

[Serializable]
public class HighScore {
  public int enemiesSlain, soulsAcquired, roomsCleared, secondsPlayed, kittensSacrificed,
      eventsCompleted, weaponsObtained, punishmentsActivated, coinsLeftover, ashcrondelVersion;
  public DateTime dateTime;
}

[Serializable]
public class HighScoreList {
  public int kittensSacrificed;
  public List<HighScore> highScores = new List<HighScore>();
}

[Serializable]
public class SavedLocalAchievement {
  public string title;
  public double timeAchieved;
}

[Serializable]
public class SavedLocalAchievements {
  public List<SavedLocalAchievement> earnedAchievements = new List<SavedLocalAchievement>();
}

public static class SaveFiles {
  static object Read(string file) {
    using (var stream = File.OpenRead(file)) return new BinaryFormatter().Deserialize(stream);
  }

  static void Write(string file, object record) {
    using (var stream = File.Create(file)) new BinaryFormatter().Serialize(stream, record);
  }

  static string Text(float value) { return value.ToString("R", CultureInfo.InvariantCulture); }

  public static int Main(string[] args) {
    try {
      if (args.Length == 3 && args[0] == "roundtrip") {
        Write(args[2], Read(args[1]));
        return 0;
      }
      if (args.Length == 2 && args[0] == "settings") {
        var s = (SavedSettings)Read(args[1]);
        Console.WriteLine("lockCursorToWindow=" + s.lockCursorToWindow);
        Console.WriteLine("allowBlood=" + s.allowBlood);
        Console.WriteLine("mobileMovementTouchType=" + s.mobileMovementTouchType);
        Console.WriteLine("mobileStaticMovementPositionX=" + Text(s.mobileStaticMovementPositionX));
        Console.WriteLine("mobileStaticMovementPositionY=" + Text(s.mobileStaticMovementPositionY));
        Console.WriteLine("language=" + s.language);
        Console.WriteLine("languageHasBeenSet=" + s.languageHasBeenSet);
        return 0;
      }
      if (args.Length == 2 && args[0] == "write-settings") {
        var s = new SavedSettings();
        s.lockCursorToWindow = false;
        s.allowBlood = true;
        s.mobileMovementTouchType = MobileMovementTouchType.Static;
        s.mobileStaticMovementPositionX = 0.42f;
        s.mobileStaticMovementPositionY = 0.07f;
        s.language = Language.Romanian;
        s.languageHasBeenSet = true;
        Write(args[1], s);
        return 0;
      }
      Console.Error.WriteLine("usage: roundtrip IN OUT | settings FILE | write-settings FILE");
      return 2;
    } catch (Exception error) {
      Console.WriteLine(error.GetType().Name + ": " + error.Message);
      return 1;
    }
  }
}
