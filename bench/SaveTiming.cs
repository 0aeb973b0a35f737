// Mono's BinaryFormatter on a saved run, for bench/save_files.cpp. Compiled together with
// tests/interop/Interop.cs and tests/interop/SaveFiles.cs, which declare the game's records:
//
//   mono SaveTiming.exe IN OUT ITERATIONS ROUNDS
//
// reads the record in IN (written by the game), writes it again to OUT, then times ITERATIONS
// writes to memory and ITERATIONS reads from memory, ROUNDS times over, and prints the median
// round's microseconds per write and per read and the size of what it wrote:
// "write_us read_us bytes".

using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

public static class SaveTiming {
  static byte[] Write(BinaryFormatter formatter, object record) {
    using (var stream = new MemoryStream()) {
      formatter.Serialize(stream, record);
      return stream.ToArray();
    }
  }

  static object Read(BinaryFormatter formatter, byte[] bytes) {
    using (var stream = new MemoryStream(bytes)) return formatter.Deserialize(stream);
  }

  static double Median(List<double> values) {
    values.Sort();
    return values[values.Count / 2];
  }

  public static int Main(string[] args) {
    try {
      if (args.Length != 4) {
        Console.Error.WriteLine("usage: IN OUT ITERATIONS ROUNDS");
        return 2;
      }
      var formatter = new BinaryFormatter();
      object record = Read(formatter, File.ReadAllBytes(args[0]));
      byte[] bytes = Write(formatter, record);
      File.WriteAllBytes(args[1], bytes);
      int iterations = int.Parse(args[2], CultureInfo.InvariantCulture);
      int rounds = int.Parse(args[3], CultureInfo.InvariantCulture);
      // The first round warms the JIT up and is not counted.
      var writes = new List<double>();
      var reads = new List<double>();
      for (int round = 0; round <= rounds; ++round) {
        var watch = Stopwatch.StartNew();
        for (int i = 0; i < iterations; ++i) Write(formatter, record);
        double write = watch.Elapsed.TotalMilliseconds * 1000.0 / iterations;
        watch.Restart();
        for (int i = 0; i < iterations; ++i) Read(formatter, bytes);
        double read = watch.Elapsed.TotalMilliseconds * 1000.0 / iterations;
        if (round == 0) continue;
        writes.Add(write);
        reads.Add(read);
      }
      Console.WriteLine(Median(writes).ToString("R", CultureInfo.InvariantCulture) + " " +
                        Median(reads).ToString("R", CultureInfo.InvariantCulture) + " " +
                        bytes.Length);
      return 0;
    } catch (Exception error) {
      Console.WriteLine(error.GetType().Name + ": " + error.Message);
      return 1;
    }
  }
}
