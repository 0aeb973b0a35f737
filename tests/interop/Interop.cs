// The peer side of the save-format checks: records shaped like the game's, serialized by
// Mono's BinaryFormatter. Compiled by the interop tests into an assembly named Ashcrondel,
// version 1.0.0.0, so that its streams name the same library ours do.
//
//   mono Ashcrondel.exe write FILE   writes the expected run to FILE
//   mono Ashcrondel.exe check FILE   reads FILE and compares it with the expected run;
//                                    exit 0 when equal, else prints each difference
//
// The expected run here and the one in MonoInteropTest.cpp must say the same thing.

using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[assembly: AssemblyVersion("1.0.0.0")]

public enum ChallengeType { None = 0, ShieldChallenge = 101, AxeChallenge = 202, SpikeChallenge = 402 }

public enum EquipmentAttributeType { Damage = 1, CritChance = 7, MaxHealth = 12, ItemRarity = 501 }

[Serializable]
public class MonsterStats {
  public int health;
  public int damage;
}

[Serializable]
public class EquipmentAttribute {
  public EquipmentAttributeType attributeType;
  public int amount;
}

[Serializable]
public class SavedWeapon {
  public string weaponType;
  public string equipmentName;
  public int rarity;
  public bool isEquipped;
  public int weaponWheelSlotIndex = -1;
  public List<EquipmentAttribute> attributes = new List<EquipmentAttribute>();
  public string stringIDForName = "";
}

[Serializable]
public class SavedShield : SavedWeapon {
  public string textID;
}

// One member of every primitive kind the format has.
[Serializable]
public class AllKinds {
  public bool flag;
  public byte octet;
  public sbyte signedOctet;
  public char letter;
  public decimal money;
  public double precise;
  public short small;
  public int number;
  public long big;
  public float single;
  public ushort smallUnsigned;
  public uint unsignedNumber;
  public ulong bigUnsigned;
  public TimeSpan span;
  public DateTime utcStamp;
  public string text;
  public string nothing;
  public string empty;
}

[Serializable]
public class SavedRun {
  public int savedGameVersion;
  public float timeElapsed;
  public ChallengeType challengeType;
  public DateTime dateTime;
  public AllKinds kinds = new AllKinds();
  public MonsterStats archerStats = new MonsterStats();
  public MonsterStats ogreStats = new MonsterStats();
  public MonsterStats missingStats;
  public List<int> roomNumbersToLevelUpEnemyStats = new List<int>();
  public List<string> roomSequencesCompleted = new List<string>();
  public List<SavedWeapon> savedWeapons = new List<SavedWeapon>();
  public List<SavedShield> savedShields = new List<SavedShield>();
  public List<int> emptyList = new List<int>();
  public Dictionary<int, string> extras = new Dictionary<int, string>();
}

public static class Interop {
  static SavedRun Expected() {
    var run = new SavedRun();
    run.savedGameVersion = 1;
    run.timeElapsed = 1234.5625f;
    run.challengeType = ChallengeType.AxeChallenge;
    run.dateTime = new DateTime(2024, 3, 9, 21, 45, 30, DateTimeKind.Local).AddTicks(1234567);

    AllKinds k = run.kinds;
    k.flag = true;
    k.octet = 200;
    k.signedOctet = -100;
    k.letter = 'é';
    k.money = -1234.5678m;
    k.precise = Math.PI;
    k.small = -32000;
    k.number = -2000000000;
    k.big = -9000000000000000000L;
    k.single = 0.18f;
    k.smallUnsigned = 65000;
    k.unsignedNumber = 4000000000u;
    k.bigUnsigned = 18000000000000000000UL;
    k.span = TimeSpan.FromTicks(-98765432100L);
    k.utcStamp = new DateTime(1999, 12, 31, 23, 59, 59, DateTimeKind.Utc);
    k.text = "Zoë \"the bold\" = 強い\n";
    k.nothing = null;
    k.empty = "";

    run.archerStats.health = 12;
    run.archerStats.damage = 3;
    run.ogreStats.health = 40;
    run.ogreStats.damage = 9;

    run.roomNumbersToLevelUpEnemyStats.Add(5);
    run.roomNumbersToLevelUpEnemyStats.Add(10);
    run.roomNumbersToLevelUpEnemyStats.Add(15);
    run.roomSequencesCompleted.Add("HydraRoomSequence");
    run.roomSequencesCompleted.Add(null);
    run.roomSequencesCompleted.Add("");
    run.roomSequencesCompleted.Add("HydraRoomSequence");
    run.roomSequencesCompleted.Add("CTFRoomSequence");

    string[] kinds = { "Axe", "Katana", null, "IceWand", "Flamethrower", "SpikedClub" };
    for (int i = 0; i < kinds.Length; i++) {
      var weapon = new SavedWeapon();
      weapon.weaponType = kinds[i];
      weapon.equipmentName = "";
      weapon.rarity = i + 1;
      weapon.isEquipped = i == 1;
      weapon.weaponWheelSlotIndex = i < 3 ? i : -1;
      for (int a = 0; a < i; a++) {
        var attribute = new EquipmentAttribute();
        attribute.attributeType = a % 2 == 0 ? EquipmentAttributeType.Damage : EquipmentAttributeType.ItemRarity;
        attribute.amount = 10 * i + a;
        weapon.attributes.Add(attribute);
      }
      weapon.stringIDForName = "Weapon_" + i;
      run.savedWeapons.Add(weapon);
    }
    var shield = new SavedShield();
    shield.rarity = 3;
    shield.isEquipped = true;
    shield.textID = "VelsorsShield";
    var block = new EquipmentAttribute();
    block.attributeType = EquipmentAttributeType.MaxHealth;
    block.amount = 25;
    shield.attributes.Add(block);
    run.savedShields.Add(shield);
    return run;
  }

  // A canonical text of a value, exact to the bit, for comparing two runs.
  static void Dump(object value, StringBuilder text, string indent) {
    if (value == null) { text.Append("null"); return; }
    Type type = value.GetType();
    if (value is string) { text.Append('"').Append(((string)value).Replace("\n", "\\n")).Append('"'); return; }
    if (value is float) { text.Append("Single ").Append(BitConverter.ToInt32(BitConverter.GetBytes((float)value), 0)); return; }
    if (value is double) { text.Append("Double ").Append(BitConverter.DoubleToInt64Bits((double)value)); return; }
    if (value is DateTime) {
      var date = (DateTime)value;
      text.Append("DateTime ").Append(date.Ticks).Append(' ').Append(date.Kind);
      return;
    }
    if (value is TimeSpan) { text.Append("TimeSpan ").Append(((TimeSpan)value).Ticks); return; }
    if (value is decimal) { text.Append("Decimal ").Append(((decimal)value).ToString(System.Globalization.CultureInfo.InvariantCulture)); return; }
    if (type.IsEnum) { text.Append(type.Name).Append(' ').Append(Convert.ToInt64(value)); return; }
    if (type.IsPrimitive) { text.Append(type.Name).Append(' ').Append(Convert.ToString(value, System.Globalization.CultureInfo.InvariantCulture)); return; }
    if (value is IDictionary) { text.Append("Dictionary count=").Append(((IDictionary)value).Count); return; }
    if (value is IList) {
      var list = (IList)value;
      int capacity = (int)type.GetProperty("Capacity").GetValue(value, null);
      text.Append(type.Name).Append(" capacity=").Append(capacity).Append(" [");
      foreach (object item in list) { text.Append('\n').Append(indent).Append("  "); Dump(item, text, indent + "  "); }
      text.Append(']');
      return;
    }
    text.Append(type.Name).Append(" {");
    foreach (FieldInfo field in type.GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic)) {
      text.Append('\n').Append(indent).Append("  ").Append(field.Name).Append(" = ");
      Dump(field.GetValue(value), text, indent + "  ");
    }
    text.Append('}');
  }

  static string Text(object value) {
    var text = new StringBuilder();
    Dump(value, text, "");
    return text.ToString();
  }

  public static int Main(string[] args) {
    try {
      if (args.Length != 2) { Console.Error.WriteLine("usage: write FILE | check FILE"); return 2; }
      var formatter = new BinaryFormatter();
      if (args[0] == "write") {
        using (var stream = File.Create(args[1])) formatter.Serialize(stream, Expected());
        return 0;
      }
      object read;
      using (var stream = File.OpenRead(args[1])) read = formatter.Deserialize(stream);
      string expected = Text(Expected());
      string actual = Text(read);
      if (expected == actual) return 0;
      string[] want = expected.Split('\n');
      string[] got = actual.Split('\n');
      for (int i = 0; i < Math.Max(want.Length, got.Length); i++) {
        string w = i < want.Length ? want[i] : "(nothing)";
        string g = i < got.Length ? got[i] : "(nothing)";
        if (w != g) Console.WriteLine("line " + (i + 1) + ": expected " + w.Trim() + " | read " + g.Trim());
      }
      return 1;
    } catch (Exception error) {
      Console.WriteLine(error.GetType().Name + ": " + error.Message);
      return 1;
    }
  }
}
