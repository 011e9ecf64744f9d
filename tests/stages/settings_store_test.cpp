/*
 * Checks how the text of a setting becomes a number and how settings are kept in memory and in a
 * file. The number tests use tables and a MemorySettingsStore, whose entries they fill directly,
 * so no file is involved. Where a fixture test checks what was stored, it writes store.ini in a
 * temporary folder through one QtSettingsStore and reads a copy through another, so that a value
 * counts only once it is on disk. The last test uses the store's default path, which it expects
 * under XDG_CONFIG_HOME.
 */
#include "stages/settings_store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

#include "tests/stages/qstring_print.h"

namespace piko {
namespace {

// Spaces and tabs around the number are ignored, but a newline is not. A minus is accepted and a
// plus is not. The whole text must be a number within int16_t: 32767 parses, while 32768 gives
// nothing instead of wrapping to -32768.
TEST(SettingNumber, Parses) {
    struct Case {
        const char* text;
        std::optional<int16_t> value;
    };
    const Case cases[] = {
        {"0", 0},      {"12", 12},     {"999", 999},        {"32767", 32767}, {"-32768", -32768},
        {"-1", -1},    {" 7 ", 7},     {"\t42\t", 42},      {"007", 7},       {"-0", 0},
        {"32768", {}}, {"-32769", {}}, {"99999999999", {}}, {"", {}},         {"  ", {}},
        {"-", {}},     {"+5", {}},     {"1 2", {}},         {"12a", {}},      {"1.5", {}},
        {"0x10", {}},  {"--1", {}},    {"\n3", {}},         {"on", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseSettingNumber(QString::fromUtf8(c.text)), c.value) << '"' << c.text << '"';
    }
    // QChar::isDigit() is true for these characters, so a parser built on it would let them
    // through.
    EXPECT_EQ(ParseSettingNumber(QString::fromUtf8("１２")), std::nullopt);  // full-width digits
}

TEST(SettingNumber, ReadsTheDefaultForAnythingElse) {
    MemorySettingsStore store;
    store.entries[{"s", "ok"}] = "12";
    store.entries[{"s", "text"}] = "twelve";
    // Above 32767, so the read must give the default; cut down to 16 bits it would become -25536.
    store.entries[{"s", "big"}] = "40000";
    EXPECT_EQ(ReadSettingNumber(store, "s", "ok", 999), 12);
    EXPECT_EQ(ReadSettingNumber(store, "s", "text", 999), 999);
    EXPECT_EQ(ReadSettingNumber(store, "s", "big", 1), 1);
    EXPECT_EQ(ReadSettingNumber(store, "s", "missing", 999), 999);
    EXPECT_EQ(store.writeCount, 0);
}

// ReadStageSetting() takes no default: missing text, text that is no number and numbers below 1
// all give stage 1. Only the lower end is raised; 32767 passes unchanged.
TEST(SettingNumber, AStageBelowOneIsStageOne) {
    MemorySettingsStore store;
    const std::pair<const char*, int16_t> cases[] = {
        {"5", 5}, {"1", 1}, {"0", 1}, {"-5", 1}, {"-32768", 1}, {"abc", 1}, {"32767", 32767}};
    for (const auto& [text, stage] : cases) {
        store.entries[{"s", "stage"}] = QString::fromUtf8(text);
        EXPECT_EQ(ReadStageSetting(store, "s", "stage"), stage) << text;
    }
    EXPECT_EQ(ReadStageSetting(store, "s", "missing"), 1);
}

TEST(MemorySettingsStore, RefusedWriteStoresNothing) {
    MemorySettingsStore store;
    EXPECT_TRUE(store.WriteSetting("general", "stage", "5"));
    store.refuseWrites = true;
    EXPECT_FALSE(store.WriteSetting("general", "stage", "6"));
    EXPECT_FALSE(store.WriteSetting("general", "construct", "on"));
    // The refused "6" must leave the earlier "5" in place, and the refused new key must still read
    // as its default.
    EXPECT_EQ(store.ReadSetting("general", "stage", "1"), "5");
    EXPECT_EQ(store.ReadSetting("general", "construct", "off"), "off");
    // writeCount counts attempts, not successes: one stored write and two refused ones make 3.
    EXPECT_EQ(store.writeCount, 3);
}

class QtSettingsStoreTest : public ::testing::Test {
  protected:
    QString IniPath() const { return dir_.filePath(QStringLiteral("store.ini")); }

    // QSettings keeps a parsed file per path for the whole process; a copy
    // under a new name is parsed from disk as the next start of the game would.
    std::unique_ptr<QtSettingsStore> ReopenFromDisk() {
        const QString copy = dir_.filePath(QStringLiteral("reopened%1.ini").arg(++reopened_));
        EXPECT_TRUE(QFile::copy(IniPath(), copy));
        return std::make_unique<QtSettingsStore>(copy);
    }

    QTemporaryDir dir_;
    int reopened_ = 0;
};

TEST_F(QtSettingsStoreTest, AnyTextIsItsOwnSection) {
    const QStringList sections = {
        "pikotaru.dat",
        "/home/u/a.dat",
        "home/u/a.dat",
        "/home//u/a.dat",
        R"(C:\games\a.dat)",
        "a b",
        QString::fromUtf8("ピコ/タ.dat"),
        "x=y;[z]",
        "%2F",
        // QSettings folds these three into one group unless the store keeps them apart.
        "general",
        "General",
        "GENERAL",
    };
    {
        // The store is destroyed at the end of this block, before the file is copied.
        QtSettingsStore store(IniPath());
        for (int i = 0; i < sections.size(); ++i) {
            // Each section gets its own numbers, so two sections that fell together would
            // overwrite each other and show: general, General and GENERAL hold 109, 110 and 111
            // under the same key.
            ASSERT_TRUE(store.WriteSetting(sections[i], "3", QString::number(100 + i)));
            ASSERT_TRUE(store.WriteSetting(sections[i], "stage", QString::number(i + 1)));
        }
    }
    const auto reopened = ReopenFromDisk();
    for (int i = 0; i < sections.size(); ++i) {
        EXPECT_EQ(reopened->ReadSetting(sections[i], "3", "999"), QString::number(100 + i))
            << sections[i].toStdString();
        EXPECT_EQ(reopened->ReadSetting(sections[i], "stage", "1"), QString::number(i + 1))
            << sections[i].toStdString();
    }
    EXPECT_EQ(reopened->ReadSetting("home", "u", "none"), "none");
    // QSettings separates groups with a slash, so this section and key, joined plainly, would
    // spell the same path as section "/home/u/a.dat" with key "3". The store must keep them apart.
    EXPECT_EQ(reopened->ReadSetting("/home/u", "a.dat/3", "none"), "none");
}

TEST_F(QtSettingsStoreTest, AnyTextIsAValue) {
    // Each of these could change in an ini file without quoting or escaping: commas make lists,
    // outer spaces are trimmed, a leading @ marks a typed value and a semicolon starts a comment.
    const QStringList values = {
        R"(C:\games\a, b.dat)",
        " leading and trailing ",
        "@Variant(x)",
        "\"quoted\"",
        QString::fromUtf8("ピコタルン;=#"),
        "",
        "on",
    };
    {
        QtSettingsStore store(IniPath());
        for (int i = 0; i < values.size(); ++i) {
            ASSERT_TRUE(store.WriteSetting("general", QString::number(i), values[i]));
        }
    }
    const auto reopened = ReopenFromDisk();
    for (int i = 0; i < values.size(); ++i) {
        // The default is not empty, so the stored empty text can be told from a missing entry.
        EXPECT_EQ(reopened->ReadSetting("general", QString::number(i), "fallback"), values[i])
            << values[i].toStdString();
    }
}

TEST_F(QtSettingsStoreTest, ReadGivesTheDefaultAndCreatesNothing) {
    QtSettingsStore store(IniPath());
    EXPECT_EQ(store.ReadSetting("general", "filename", "pikotaru.dat"), "pikotaru.dat");
    EXPECT_EQ(ReadSettingNumber(store, "pikotaru.dat", "3", 999), 999);
    // With no write made there is none that failed, so the answer is true although no file exists.
    EXPECT_TRUE(store.AllWritesStored());
    EXPECT_FALSE(QFile::exists(IniPath()));
}

TEST_F(QtSettingsStoreTest, ReplacesAValue) {
    QtSettingsStore store(IniPath());
    ASSERT_TRUE(store.WriteSetting("pikotaru.dat", "3", "40"));
    ASSERT_TRUE(store.WriteSetting("pikotaru.dat", "3", "12"));
    EXPECT_EQ(ReopenFromDisk()->ReadSetting("pikotaru.dat", "3", "999"), "12");
}

TEST_F(QtSettingsStoreTest, RefusedWriteIsReportedNotThrown) {
    // Root ignores read-only permissions, but nobody can make a folder inside a file.
    const QString blocker = dir_.filePath(QStringLiteral("blocker"));
    {
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QtSettingsStore store(blocker + QStringLiteral("/store.ini"));
    // An exception would end the test here, so the failure has to come back as false.
    EXPECT_FALSE(store.WriteSetting("general", "stage", "5"));
    EXPECT_FALSE(store.AllWritesStored());
}

TEST(QtSettingsStoreDefault, LivesInThePerUserConfigFolder) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // The test deletes and rewrites the default file. Without this variable that could be the
    // settings file of whoever runs it.
    if (config == nullptr) GTEST_SKIP() << "run through CTest, which points XDG_CONFIG_HOME away";
    const QString expected =
        QDir(QString::fromLocal8Bit(config)).filePath(QString::fromUtf8("pikotaru/ピコタルン.ini"));
    // A file left by an earlier run would satisfy the checks below even if nothing were written
    // now.
    QFile::remove(expected);
    {
        QtSettingsStore store;
        EXPECT_EQ(store.FilePath(), expected);
        ASSERT_TRUE(store.WriteSetting("general", "stage", "5"));
    }
    EXPECT_TRUE(QFile::exists(expected));
    EXPECT_EQ(QtSettingsStore().ReadSetting("general", "stage", "1"), "5");
}

}  // namespace
}  // namespace piko
