// hartctl: a small command-line HART master on the program's own link layer, for
// scripting and diagnostics.
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "Commands.h"
#include "Encoding.h"
#include "FrameText.h"
#include "PcapTrace.h"
#include "PortFactory.h"

#ifdef HARTCTL_RECORDS
#include <QFileInfo>
#include <QRegularExpression>

#include "RecordStore.h"
#include "RecordWriter.h"
#endif

namespace {

const char kUsage[] =
    "usage: hartctl [--port NAME] [--address N] [--broadcast] [--trace FILE]"
#ifdef HARTCTL_RECORDS
    " [--records WHERE]"
#endif
    " COMMAND [ARGS]\n"
    "  NAME         COMn, a device path, hartip://HOST[:PORT] or hartip+tcp://HOST[:PORT];\n"
    "               default COM3\n"
    "  --address N  polling address to identify (0-15, default 0); every command but\n"
    "               identify first identifies the device there and then uses its long address\n"
    "  --broadcast  no identification; long frames go to the all-zero address\n"
    "  --trace FILE every frame both ways into FILE, a pcap capture for Wireshark/tshark\n"
#ifdef HARTCTL_RECORDS
    "  --records WHERE  record the device identified and every write into the device\n"
    "               records: an SQLite file (Records.db), sqlite:PATH,\n"
    "               postgresql://USER[:PASSWORD]@HOST[:PORT]/DB or\n"
    "               postgresql://USER@/DB?host=/socket/folder\n"
#endif
    "commands:\n"
    "  identify | pv | loop | output | message [TEXT] | assembly [N] | damping SECONDS\n"
    "  range UNITCODE UPPER LOWER | fixed-current MA | reset | transfer CODE\n"
    "  raw CMD [HEXBYTE...]   any command as a long frame\n"
#ifdef HARTCTL_RECORDS
    "  history [--records WHERE] [LONG-ADDRESS]   the records as CSV, newest first, of all\n"
    "               devices or one (26-05-0A0001); WHERE defaults to Records.db\n"
#endif
    ;

#ifndef HARTCTL_RECORDS
const char kNoRecords[] = "this hartctl was built without the device records (no Qt SQL)";
#endif

int Usage(const char* problem) {
  if (problem) std::fprintf(stderr, "hartctl: %s\n", problem);
  std::fputs(kUsage, stderr);
  return 2;
}

bool ParseLong(const char* text, long low, long high, long& out, int base = 10) {
  errno = 0;
  char* end = nullptr;
  const long v = std::strtol(text, &end, base);
  if (errno || end == text || *end || v < low || v > high) return false;
  out = v;
  return true;
}

bool ParseFloat(const char* text, float& out) {
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(text, &end);
  if (errno || end == text || *end || !std::isfinite(v) || std::fabs(v) > 3.4e38) return false;
  out = static_cast<float>(v);
  return true;
}

// Fails with the result text on standard error.
int Fail(const HartResult& result) {
  std::fprintf(stderr, "%s\n", HartResultText(result).c_str());
  return 1;
}

const char* UnitText(int code) {
  const char* label = HartUnitLabel(code);
  return *label ? label : "?";
}

#ifdef __GNUC__
std::string Printed(const char* format, ...) __attribute__((format(printf, 1, 2)));
#endif
std::string Printed(const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

std::string HexText(const uint8_t* bytes, int n) {
  std::string text;
  for (int i = 0; i < n; ++i)
    text += Printed("%s%02X", i ? " " : "", bytes[i]);
  return text;
}

// What hartctl did to a device, for the device records: plain text, so it is noted in every
// build and stored where the records are built in.
struct Note {
  long long timeMs;
  std::string device;  // "26-05-0A0001"; empty for the broadcast address
  std::string kind;    // as the records name kinds: identify, write, calibration, maintenance
  std::string detail;
  std::string result;  // "OK" or the failure text printed
};

struct Notes {
  std::string operation;  // "hartctl damping"
  std::string device;
  std::vector<Note> list;

  void Add(const char* kind, std::string detail, const HartResult& result) {
    const long long now = std::chrono::duration_cast<std::chrono::milliseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    list.push_back({now, device, kind, std::move(detail),
                    result == HART_OK ? std::string("OK") : HartResultText(result)});
  }
  // A value written: "Damping Time -> 3.3000 s (device: 3.3000 s)"; the device's echo only
  // when it answered.
  void Write(const char* kind, const std::string& name, const std::string& value,
             const std::string& echo, const HartResult& result) {
    Add(kind, name + " -> " + value + (result == HART_OK ? " (device: " + echo + ")" : ""), result);
  }
};

std::string RangeText(int unit, float upper, float lower) {
  const char* label = HartUnitLabel(unit);
  return Printed("%.4f..%.4f ", lower, upper) + (*label ? label : Printed("unit %d", unit));
}

std::string CurrentText(float mA) {
  return mA == 0.0f ? std::string("off") : Printed("%.3f mA", mA);
}

struct Options {
  std::string port;
  long address = 0;
  bool broadcast = false;
  std::string trace;
  bool recording = false;  // --records given
  std::string records;
  std::vector<const char*> args;  // the command and its arguments
};

// The command and its arguments, checked and converted.
struct Plan {
  std::string command;
  size_t argc = 0;  // arguments after the command
  long number = 0;
  float value = 0, upper = 0, lower = 0;
  std::vector<uint8_t> raw;
  std::string text;
};

// Checks the command and its arguments before anything is opened or created: 0 and the
// plan when they are good, else the usage exit code.
int CheckCommand(const Options& o, Plan& plan) {
  const std::string& command = plan.command = o.args[0];
  const size_t argc = plan.argc = o.args.size() - 1;
  auto arg = [&](size_t i) { return o.args[i]; };
  auto wantArgs = [&](size_t low, size_t high) { return argc >= low && argc <= high; };
  long& number = plan.number;
  float &value = plan.value, &upper = plan.upper, &lower = plan.lower;
  std::vector<uint8_t>& raw = plan.raw;
  std::string& text = plan.text;
  if (command == "identify" || command == "pv" || command == "loop" || command == "output" ||
      command == "reset") {
    if (!wantArgs(0, 0)) return Usage("this command takes no arguments");
  } else if (command == "message") {
    if (!wantArgs(0, 1)) return Usage("message takes at most one TEXT");
    if (argc == 1) {
      text = arg(1);
      if (text.size() > 32) {
        std::fprintf(stderr, "hartctl: message cut to 32 characters\n");
        text.resize(32);
      }
      bool lowered = false;
      for (char& c : text) {
        const char form = PackedAsciiForm(c);
        if (!form)
          return Usage(
              "message: packed ASCII carries only space, digits, upper-case letters and "
              "!\"#$%&'()*+,-./:;<=>?@[\\]^_");
        lowered = lowered || form != c;
        c = form;
      }
      if (lowered) std::fprintf(stderr, "hartctl: lower-case letters go as upper case\n");
      text.resize(32, ' ');
    }
  } else if (command == "assembly") {
    if (!wantArgs(0, 1)) return Usage("assembly takes at most one number");
    if (argc == 1 && !ParseLong(arg(1), 0, 0xFFFFFF, number))
      return Usage("assembly: N must be a whole number from 0 to 16777215");
  } else if (command == "damping" || command == "fixed-current") {
    if (!wantArgs(1, 1) || !ParseFloat(arg(1), value))
      return Usage("a number is needed (for example 2.5)");
  } else if (command == "range") {
    if (!wantArgs(3, 3) || !ParseLong(arg(1), 0, 255, number) || !ParseFloat(arg(2), upper) ||
        !ParseFloat(arg(3), lower))
      return Usage("range: UNITCODE (0-255) UPPER LOWER");
  } else if (command == "transfer") {
    if (!wantArgs(1, 1) || !ParseLong(arg(1), 0, 255, number))
      return Usage("transfer: CODE must be 0-255");
  } else if (command == "raw") {
    if (!wantArgs(1, 33) || !ParseLong(arg(1), 0, 255, number))
      return Usage("raw: CMD must be 0-255, followed by at most 32 hex bytes");
    for (size_t i = 2; i <= argc; ++i) {
      long byte = 0;
      if (!ParseLong(arg(i), 0, 255, byte, 16)) return Usage("raw: data bytes are hex, 00-FF");
      raw.push_back(static_cast<uint8_t>(byte));
    }
  } else {
    return Usage("unknown command");
  }
  return 0;
}

int Run(DeviceState& ds, const Options& o, const Plan& plan, Notes& notes) {
  const std::string& command = plan.command;
  const size_t argc = plan.argc;
  const long number = plan.number;
  const float value = plan.value, upper = plan.upper, lower = plan.lower;
  const std::string& text = plan.text;

  if (!o.port.empty()) ds.portNameOverride = o.port;
  if (!HartOpenPort(ds)) {
    // The port names itself and why: "COM3 (/dev/ttyS2): no such port".
    const std::string reason = ds.port ? ds.port->LastError() : std::string();
    std::fprintf(stderr, "Communication Port Error%s%s\n", reason.empty() ? "" : ": ",
                 reason.c_str());
    return 1;
  }

  if (command == "identify" || !o.broadcast) {
    HartIdentity id{};
    const HartResult result = HartCmd0(ds, static_cast<uint8_t>(o.address), id);
    if (result != HART_OK) return Fail(result);
    notes.device = IdentityAddressText(id);
    notes.Add("identify", IdentityText(static_cast<int>(o.address), id), result);
    if (command == "identify") {
      std::printf("Polling address: %ld\n", o.address);
      std::printf("Manufacturer id: 0x%02X\nDevice type: 0x%02X\nDevice id: 0x%06X\n",
                  id.manufacturerId, id.deviceType, id.deviceId);
      std::printf("Preambles wanted: %u\nUniversal revision: %u\nDevice revision: %u\n",
                  id.minPreambles, id.universalRevision, id.deviceRevision);
      std::printf("Software revision: %u\nHardware revision: %u\nPhysical signaling: %u\n",
                  id.softwareRevision, id.hardwareRevision, id.physicalSignaling);
      std::printf("Flags: 0x%02X\n", id.flags);
      return 0;
    }
  } else {
    UseBroadcastAddress(ds);
  }

  HartResult result = HART_OK;
  if (command == "pv") {
    HartPvReading pv{};
    if ((result = HartCmd1(ds, pv)) != HART_OK) return Fail(result);
    std::printf("PV: %.4f %s (unit code %u)\n", pv.pv, UnitText(pv.unitCode), pv.unitCode);
  } else if (command == "loop") {
    HartLoopReading loop{};
    if ((result = HartCmd2(ds, loop)) != HART_OK) return Fail(result);
    std::printf("Loop current: %.4f mA\nPercent of range: %.4f %%\n", loop.current, loop.percent);
  } else if (command == "output") {
    HartOutputInfo info{};
    if ((result = HartCmd15(ds, info)) != HART_OK) return Fail(result);
    std::printf("Alarm selection: %u\nTransfer function: %u\n", info.alarmCode,
                info.transferFunction);
    std::printf("Range units: %s (unit code %u)\n", UnitText(info.rangeUnits), info.rangeUnits);
    std::printf("Upper range value: %.4f\nLower range value: %.4f\nDamping: %.4f s\n",
                info.upperRange, info.lowerRange, info.damping);
    std::printf("Write protect: %u\nDistributor: %u\n", info.writeProtect, info.distributor);
  } else if (command == "message") {
    char message[32];
    if (argc == 1) {
      std::memcpy(message, text.data(), 32);
      result = HartCmd17(ds, message);
      auto quoted = [](const char* t) {
        std::string q(t, 32);
        q.erase(q.find_last_not_of(' ') + 1);
        return "'" + q + "'";
      };
      notes.Write("write", "Message", quoted(text.c_str()), quoted(message), result);
    } else {
      result = HartCmd12(ds, message);
    }
    if (result != HART_OK) return Fail(result);
    std::printf("Message: %.32s\n", message);
  } else if (command == "assembly") {
    uint32_t assembly = static_cast<uint32_t>(number);
    result = argc == 1 ? HartCmd19(ds, assembly) : HartCmd16(ds, assembly);
    if (argc == 1)
      notes.Write("write", "Final Assembly Number", std::to_string(number),
                  std::to_string(assembly), result);
    if (result != HART_OK) return Fail(result);
    std::printf("Final assembly number: %u\n", assembly);
  } else if (command == "damping") {
    HartFloatEcho damping{value, 0};
    result = HartCmd34(ds, damping);
    notes.Write("write", "Damping Time", Printed("%.4f s", value),
                Printed("%.4f s", damping.actual), result);
    if (result != HART_OK) return Fail(result);
    std::printf("Damping: %.4f s\n", damping.actual);
  } else if (command == "range") {
    HartRangeValues range{static_cast<uint8_t>(number), upper, lower};
    result = HartCmd35(ds, range);
    notes.Write("write", "PV range", RangeText(static_cast<int>(number), upper, lower),
                RangeText(range.unitCode, range.upperRange, range.lowerRange), result);
    if (result != HART_OK) return Fail(result);
    std::printf(
        "Range units: %s (unit code %u)\nUpper range value: %.4f\nLower range value: %.4f\n",
        UnitText(range.unitCode), range.unitCode, range.upperRange, range.lowerRange);
  } else if (command == "fixed-current") {
    HartFloatEcho current{value, 0};
    result = HartCmd40(ds, current);
    notes.Write("calibration", "Fixed current", CurrentText(value), CurrentText(current.actual),
                result);
    if (result != HART_OK) return Fail(result);
    if (current.actual == 0.0f)
      std::printf("Fixed current mode left\n");
    else
      std::printf("Loop current fixed at: %.4f mA\n", current.actual);
  } else if (command == "reset") {
    result = HartCmd42(ds);
    notes.Add("maintenance", "Device reset", result);
    if (result != HART_OK) return Fail(result);
    std::printf("Device reset\n");
  } else if (command == "transfer") {
    uint8_t code = static_cast<uint8_t>(number);
    result = HartCmd47(ds, code);
    notes.Write("write", "Transfer function", std::to_string(number), std::to_string(code), result);
    if (result != HART_OK) return Fail(result);
    std::printf("Transfer function: %u\n", code);
  } else if (command == "raw") {
    HartResponse reply{};
    result = HartExchange(ds, static_cast<uint8_t>(number), plan.raw.data(),
                          static_cast<uint8_t>(plan.raw.size()), 0, reply);
    // hartctl cannot tell a raw command that writes from one that reads: each is recorded.
    std::string detail = Printed("Command %ld", number);
    if (!plan.raw.empty())
      detail += ", data " + HexText(plan.raw.data(), static_cast<int>(plan.raw.size()));
    if (result == HART_OK || result == HART_DEVICE_ERROR) {
      std::printf("Response code: %u\nDevice status: 0x%02X\nData (%d bytes): ", reply.responseCode,
                  reply.deviceStatus, reply.byteCount - 2);
      std::printf("%s\n", HexText(reply.data, reply.byteCount - 2).c_str());
      detail += Printed(" (device: response code %u, status 0x%02X", reply.responseCode,
                        reply.deviceStatus);
      if (reply.byteCount > 2) detail += ", data " + HexText(reply.data, reply.byteCount - 2);
      detail += ")";
    }
    notes.Add("write", detail, result);
    if (result != HART_OK) return Fail(result);
  }
  return 0;
}

#ifdef HARTCTL_RECORDS
// Records not yet stored when hartctl ends wait here, for the next run with --records.
const char kJournal[] = "Records.journal";

// The --records text, checked before anything is opened: 0 and the location, or the usage
// exit code.
int CheckRecords(const std::string& text, RecordsLocation& where) {
  QString error;
  if (ParseRecordsLocation(QString::fromLocal8Bit(text.c_str()), where, &error)) return 0;
  return Usage(("--records " + error.toStdString()).c_str());
}

bool IsLongAddress(const std::string& text) {
  static const QRegularExpression form(
      QStringLiteral("^[0-9A-Fa-f]{2}-[0-9A-Fa-f]{2}-[0-9A-Fa-f]{6}$"));
  return form.match(QString::fromStdString(text)).hasMatch();
}

// history [--records WHERE] [LONG-ADDRESS]: the stored records as CSV on standard output.
int History(const Options& o) {
  std::string location = o.records, device;
  for (size_t k = 1; k < o.args.size(); ++k) {
    const std::string arg = o.args[k];
    if (arg == "--records" && k + 1 < o.args.size()) {
      location = o.args[++k];
    } else if (device.empty() && IsLongAddress(arg)) {
      device = arg;
      for (char& c : device)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    } else {
      return Usage("history takes [--records WHERE] and a long address like 26-05-0A0001");
    }
  }
  RecordsLocation where;
  if (const int refused = CheckRecords(location, where)) return refused;
  if (where.kind == RecordsLocation::Kind::None)
    return Usage("history: --records none keeps no records");
  // Reading the records never creates a database.
  if (where.kind == RecordsLocation::Kind::SQLite && !QFileInfo::exists(where.file)) {
    std::fprintf(stderr, "hartctl: %s: no such file (no records here)\n",
                 where.file.toLocal8Bit().constData());
    return 1;
  }
  QString error;
  auto store = RecordStore::Open(where, &error);
  std::vector<DeviceRecord> records;
  if (store) records = store->Records(QString::fromStdString(device), QString(), INT_MAX, &error);
  if (!error.isEmpty()) {
    std::fprintf(stderr, "hartctl: %s\n", error.toLocal8Bit().constData());
    return 1;
  }
  const QByteArray csv = RecordsCsv(records);
  std::fwrite(csv.constData(), 1, static_cast<size_t>(csv.size()), stdout);
  return 0;
}

// Hands what hartctl noted to the records and waits until they are stored; when they could
// not be, says so (they stay in the journal). The exit code stays the command's.
void StoreNotes(RecordWriter& writer, const Notes& notes) {
  for (const Note& note : notes.list) {
    DeviceRecord r = NewDeviceRecord();
    r.timeUtcMs = note.timeMs;
    r.device = QString::fromStdString(note.device);
    r.operation = QString::fromStdString(notes.operation);
    r.kind = QString::fromStdString(note.kind);
    r.detail = QString::fromStdString(note.detail);
    r.result = QString::fromStdString(note.result);
    writer.Add(std::move(r));
  }
  if (writer.Flush(5000)) return;
  writer.Close(0);
  const RecordWriter::Status status = writer.CurrentStatus();
  std::fprintf(stderr, "hartctl: %d record%s not stored (%s); kept in %s for the next run\n",
               status.pending, status.pending == 1 ? "" : "s",
               status.reason.toLocal8Bit().constData(), kJournal);
}
#endif

}  // namespace

int main(int argc, char** argv) {
  Options o;
  int i = 1;
  for (; i < argc && std::strncmp(argv[i], "--", 2) == 0; ++i) {
    const std::string opt = argv[i];
    if (opt == "--port" && i + 1 < argc) {
      o.port = argv[++i];
    } else if (opt == "--address" && i + 1 < argc) {
      if (!ParseLong(argv[++i], 0, 15, o.address))
        return Usage("--address takes a polling address from 0 to 15");
    } else if (opt == "--trace" && i + 1 < argc) {
      o.trace = argv[++i];
    } else if (opt == "--broadcast") {
      o.broadcast = true;
    } else if (opt == "--records" && i + 1 < argc) {
#ifndef HARTCTL_RECORDS
      return Usage(kNoRecords);
#endif
      o.recording = true;
      o.records = argv[++i];
    } else if (opt == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else {
      return Usage(("unknown option " + opt).c_str());
    }
  }
  if (i >= argc) return Usage("no command given");
  for (; i < argc; ++i)
    o.args.push_back(argv[i]);
#ifdef HARTCTL_RECORDS
  if (std::strcmp(o.args[0], "history") == 0) return History(o);
  RecordsLocation recordsWhere;
  if (o.recording) {
    if (const int refused = CheckRecords(o.records, recordsWhere)) return refused;
  }
#else
  if (std::strcmp(o.args[0], "history") == 0) return Usage(kNoRecords);
#endif
  Plan plan;
  if (const int refused = CheckCommand(o, plan)) return refused;
  Notes notes;
  notes.operation = "hartctl " + plan.command;

  // Only a command line that is good in full creates the capture.
  PcapTrace trace;  // outlives the link, which may still write as it closes
  std::string problem;
  if (!o.trace.empty() && !trace.Open(o.trace, &problem)) {
    std::fprintf(stderr, "hartctl: %s\n", problem.c_str());
    return 1;
  }
#ifdef HARTCTL_RECORDS
  // Without --records nothing is recorded. The writer opens the store while the device works.
  std::optional<RecordWriter> records;
  if (o.recording) records.emplace(recordsWhere, QString::fromLatin1(kJournal));
#endif
  int status = 0;
  {
    DeviceState ds;
    ds.portIndex = 2;  // COM3 unless --port says otherwise
    if (trace.IsOpen()) ds.observer = &trace;
    status = Run(ds, o, plan, notes);
  }  // the port closes: a HART-IP session is ended and its end answered
#ifdef HARTCTL_RECORDS
  if (records) StoreNotes(*records, notes);
#endif
  if (trace.IsOpen() && !trace.Finish(&problem)) {
    std::fprintf(stderr, "hartctl: capture not saved: %s\n", problem.c_str());
    return status != 0 ? status : 1;
  }
  return status;
}
