// The records store: an SQLite file (Records.db in the working folder by default) or a
// shared PostgreSQL database, reached through Qt SQL. Opening creates the schema or upgrades
// it to this program's version; a database of a newer schema is refused. One object is one
// connection and is used on the thread that opened it.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "DeviceRecord.h"

// Where the records live, as the settings name it: empty for "Records.db" in the working
// folder, a file path (also "sqlite:PATH"), "postgresql://USER[:PASSWORD]@HOST[:PORT]/DB" or
// "postgresql://USER@/DB?host=/socket/folder" (also "postgres://"), or "none" for no records.
struct RecordsLocation {
  enum class Kind { None, SQLite, PostgreSQL };
  Kind kind = Kind::SQLite;
  QString file;                            // SQLite
  QString host, user, password, database;  // PostgreSQL; host may be a socket folder
  int port = 5432;
  QString text;  // as given (a password shown as "***"), for messages
  // How long a write waits for a file another program has locked (SQLite) or for a row or
  // table lock (PostgreSQL) before it fails with the reason.
  int lockWaitMs = 2000;
};
// False with the reason when `text` does not parse; `out` is written only on success.
bool ParseRecordsLocation(const QString& text, RecordsLocation& out, QString* error);

// One row of Device History's device list.
struct DeviceSummary {
  QString device;
  QString tag;  // the newest non-empty tag recorded for it
  qint64 lastSeenUtcMs = 0;
  qint64 records = 0;
};

class RecordStore {
 public:
  static constexpr int kSchemaVersion = 1;

  ~RecordStore();
  // Opens (and creates or upgrades) the store. Null with the reason: a file that is not a
  // database, a server that does not answer, a schema newer than kSchemaVersion.
  // `lasting` tells the two kinds of failure apart: true when trying again cannot help (no
  // store configured, a file that is not a records database, a newer schema), false when it
  // may work later (a locked file, a server that is down or refuses the login, a missing
  // folder), so a writer keeps its records and tries again.
  static std::unique_ptr<RecordStore> Open(const RecordsLocation& where, QString* error,
                                           bool* lasting = nullptr);

  // Adds the records in one transaction, in order. A record whose uid is already stored is
  // skipped, so a batch written again after a lost acknowledgement is not doubled.
  bool Append(const std::vector<DeviceRecord>& records, QString* error);

  // Every device in the store, the most recently seen first.
  std::vector<DeviceSummary> Devices(QString* error);
  // The records of `device` (all devices when empty), newest first, whose operation, detail,
  // result, tag, station or user contain `filter` (case-insensitive; empty: all), at most
  // `limit`. Images are not loaded (see Image).
  std::vector<DeviceRecord> Records(const QString& device, const QString& filter, int limit,
                                    QString* error);
  // The image kept with the record `uid`, if any.
  std::optional<QByteArray> Image(const QString& uid, QString* error);

 private:
  RecordStore();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The records as CSV: `time,station,user,device,tag,operation,detail,result`, UTF-8, lines
// ending in CR LF, time as ISO 8601 UTC with milliseconds. The header's names go through
// `headerName` when given (the program writes them in the language in force); the lines are
// the same whatever it gives.
QByteArray RecordsCsv(const std::vector<DeviceRecord>& records,
                      const std::function<QString(const char*)>& headerName = {});
