// The records location as Morvane.ini's Records= key and hartctl's --records give it.
#include <gtest/gtest.h>

#include "RecordStore.h"

namespace {

using Kind = RecordsLocation::Kind;

TEST(RecordsLocation, FilesNoneAndDefault) {
  RecordsLocation loc;
  ASSERT_TRUE(ParseRecordsLocation("", loc, nullptr));
  EXPECT_EQ(loc.kind, Kind::SQLite);
  EXPECT_EQ(loc.file, "Records.db");
  ASSERT_TRUE(ParseRecordsLocation("  /var/lib/line 3/records.db ", loc, nullptr));
  EXPECT_EQ(loc.file, "/var/lib/line 3/records.db");
  ASSERT_TRUE(ParseRecordsLocation("sqlite:shared.db", loc, nullptr));
  EXPECT_EQ(loc.file, "shared.db");
  ASSERT_TRUE(ParseRecordsLocation(R"(C:\Line3\Records.db)", loc, nullptr));
  EXPECT_EQ(loc.file, R"(C:\Line3\Records.db)");
  ASSERT_TRUE(ParseRecordsLocation("None", loc, nullptr));
  EXPECT_EQ(loc.kind, Kind::None);
}

TEST(RecordsLocation, PostgresForms) {
  RecordsLocation loc;
  QString error;
  ASSERT_TRUE(
      ParseRecordsLocation("postgresql://line3:s%40cret@db.plant.local:5433/records", loc, &error))
      << error.toStdString();
  EXPECT_EQ(loc.kind, Kind::PostgreSQL);
  EXPECT_EQ(loc.user, "line3");
  EXPECT_EQ(loc.password, "s@cret");
  EXPECT_EQ(loc.host, "db.plant.local");
  EXPECT_EQ(loc.port, 5433);
  EXPECT_EQ(loc.database, "records");
  EXPECT_EQ(loc.text, "postgresql://line3:***@db.plant.local:5433/records");

  ASSERT_TRUE(ParseRecordsLocation("postgres://tech@/records?host=/run/postgresql", loc, &error));
  EXPECT_EQ(loc.host, "/run/postgresql");
  EXPECT_EQ(loc.port, 5432);
  EXPECT_EQ(loc.user, "tech");
  EXPECT_TRUE(loc.password.isEmpty());

  ASSERT_TRUE(ParseRecordsLocation("postgresql://u@[::1]:6000/r", loc, &error));
  EXPECT_EQ(loc.host, "::1");
  EXPECT_EQ(loc.port, 6000);
}

TEST(RecordsLocation, RefusalsNameWhatIsWrong) {
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"postgresql://u@db:99999/r", "port 99999 is not a number from 1 to 65535"},
      {"postgresql://u@db:/r", "port (nothing)"},
      {"postgresql://u@db", "no database name"},
      {"postgresql://u@db/", "no database name"},
      {"postgresql://u@/r", "no host"},
      {"postgresql://u@db/r?sslmode=require", "unknown parameter 'sslmode=require'"},
      {"postgresql://u@[::1/r", "'[' without ']'"},
      {"mysql://u@db/r", "mysql:// is not a kind of database"},
      {"sqlite:", "sqlite: needs a file path"},
      {"records/", "names a folder"},
  };
  for (const auto& c : cases) {
    RecordsLocation loc;
    loc.file = "untouched";
    QString error;
    EXPECT_FALSE(ParseRecordsLocation(c.text, loc, &error)) << c.text;
    EXPECT_TRUE(error.startsWith(QString(c.text) + ": ")) << error.toStdString();
    EXPECT_TRUE(error.contains(c.says)) << c.text << " -> " << error.toStdString();
    EXPECT_EQ(loc.file, "untouched");
  }
}

}  // namespace
