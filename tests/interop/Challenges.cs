// The challenges file as Mono's BinaryFormatter sees it, with the records of SaveFiles.cs and
// Interop.cs compiled into the same assembly:
//
//   mono Ashcrondel.exe list FILE    prints each saved challenge of FILE, one a line
//   mono Ashcrondel.exe write FILE   writes the challenges that ChallengesInteropTest expects

using System;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public static class ChallengesPeer {
  public static int Main(string[] args) {
    try {
      if (args.Length == 2 && args[0] == "list") {
        SavedChallenges saved;
        using (var stream = File.OpenRead(args[1])) {
          saved = (SavedChallenges)new BinaryFormatter().Deserialize(stream);
        }
        foreach (var c in saved.savedChallenges) {
          Console.WriteLine((int)c.challengeType + " room=" + c.highestRoomReached + " time=" +
                            c.timeAchieved.ToString("R", CultureInfo.InvariantCulture));
        }
        return 0;
      }
      if (args.Length == 2 && args[0] == "write") {
        var saved = new SavedChallenges();
        saved.savedChallenges.Add(new SavedChallenge {
          challengeType = ChallengeType.AxeChallenge, timeAchieved = 1709294400.25,
          highestRoomReached = 20 });
        saved.savedChallenges.Add(new SavedChallenge {
          challengeType = (ChallengeType)303, timeAchieved = 0, highestRoomReached = 4 });
        using (var stream = File.Create(args[1])) new BinaryFormatter().Serialize(stream, saved);
        return 0;
      }
      Console.Error.WriteLine("usage: list FILE | write FILE");
      return 2;
    } catch (Exception error) {
      Console.WriteLine(error.GetType().Name + ": " + error.Message);
      return 1;
    }
  }
}
