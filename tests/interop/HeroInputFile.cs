// A player's bindings file as Mono's BinaryFormatter sees it: the same class, member and enum
// names, types and declaration order as the game's HeroInput and HeroInputOption. Compiled
// alone into the assembly Ashcrondel, version 1.0.0.0, as our streams name the library:
//
//   mono Ashcrondel.exe bindings FILE        prints each binding as name=key|pad, then the rest
//   mono Ashcrondel.exe write-bindings FILE  writes the bindings that HeroInputInteropTest expects
//   mono Ashcrondel.exe roundtrip IN OUT     reads the bindings in IN and writes them again to OUT

using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;

[assembly: AssemblyVersion("1.0.0.0")]

// Only the codes the tests use are named; an enum carries any value.
public enum KeyCode { None = 0, Space = 32, W = 119, E = 101, F = 102 }

public enum LocalCoopSetupInputType { Keyboard = 1, PlayStation = 2, Xbox = 3, WiiU = 4 }

[Serializable]
public class HeroInputOption {
  public KeyCode keyboardKeyCode;
  public Dictionary<KeyCode, string> keyCodesToStrings = new Dictionary<KeyCode, string>();
  public string gamepadButtonString;
}

[Serializable]
public class HeroInput {
  public HeroInputOption moveUp;
  public HeroInputOption moveDown;
  public HeroInputOption moveLeft;
  public HeroInputOption moveRight;
  public HeroInputOption jump;
  public HeroInputOption attack;
  public HeroInputOption interact;
  public HeroInputOption block;
  public HeroInputOption prevItem;
  public HeroInputOption nextItem;
  public HeroInputOption showInventory;
  public HeroInputOption combatLog;
  public HeroInputOption devConsole;
  public HeroInputOption confirm;
  public HeroInputOption goBack;
  public HeroInputOption pause;
  public HeroInputOption showWeaponWheel;
  public LocalCoopSetupInputType playerInputType;
  public bool invertDPadXAxis;
  public bool invertDPadYAxis;
  public bool invertThumbstickXAxis;
  public bool invertThumbstickYAxis;
}

public static class HeroInputFile {
  static string Show(HeroInputOption option) {
    if (option == null) return "null";
    return (int)option.keyboardKeyCode + "|" + option.gamepadButtonString + "|" +
           option.keyCodesToStrings.Count;
  }

  static HeroInputOption Option(KeyCode key, string pad) {
    var option = new HeroInputOption();
    option.keyboardKeyCode = key;
    option.gamepadButtonString = pad;
    return option;
  }

  public static int Main(string[] args) {
    try {
      if (args.Length == 2 && args[0] == "bindings") {
        HeroInput input;
        using (var stream = File.OpenRead(args[1])) {
          input = (HeroInput)new BinaryFormatter().Deserialize(stream);
        }
        foreach (FieldInfo field in typeof(HeroInput).GetFields()) {
          if (field.FieldType != typeof(HeroInputOption)) continue;
          Console.WriteLine(field.Name + "=" + Show((HeroInputOption)field.GetValue(input)));
        }
        Console.WriteLine("playerInputType=" + input.playerInputType);
        Console.WriteLine("inversions=" + input.invertDPadXAxis + "," + input.invertDPadYAxis +
                          "," + input.invertThumbstickXAxis + "," + input.invertThumbstickYAxis);
        return 0;
      }
      if (args.Length == 2 && args[0] == "write-bindings") {
        var input = new HeroInput();
        input.moveUp = Option(KeyCode.W, "P1 D-Pad Up");
        input.jump = Option(KeyCode.F, "P1 B / Circle");
        input.interact = Option(KeyCode.E, "P1 Y / Triangle");
        input.playerInputType = LocalCoopSetupInputType.Keyboard;
        input.invertDPadYAxis = true;
        using (var stream = File.Create(args[1])) new BinaryFormatter().Serialize(stream, input);
        return 0;
      }
      if (args.Length == 3 && args[0] == "roundtrip") {
        object input;
        using (var stream = File.OpenRead(args[1])) input = new BinaryFormatter().Deserialize(stream);
        using (var stream = File.Create(args[2])) new BinaryFormatter().Serialize(stream, input);
        return 0;
      }
      Console.Error.WriteLine("usage: bindings FILE | write-bindings FILE | roundtrip IN OUT");
      return 2;
    } catch (Exception error) {
      Console.WriteLine(error.GetType().Name + ": " + error.Message);
      return 1;
    }
  }
}
