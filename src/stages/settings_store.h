// The per-user settings store: entries addressed by section and key.
#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace piko {

struct SettingEntry {
    QString section;
    QString key;
    QString value;
    bool operator==(const SettingEntry&) const = default;
};

class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    // The stored text, or `fallback` when the entry does not exist. Never writes.
    // Reads what is stored now: another copy of the game may have written since.
    virtual QString ReadSetting(const QString& section, const QString& key,
                                const QString& fallback) const = 0;
    // Stores every entry in one go: afterwards the store holds all of them or,
    // when it refused the write, none. False when it refused; the game reports nothing.
    virtual bool WriteSettings(const std::vector<SettingEntry>& entries) = 0;
    bool WriteSetting(const QString& section, const QString& key, const QString& value) {
        return WriteSettings({{section, key, value}});
    }
    // False when a write since the store was made did not reach it.
    virtual bool AllWritesStored() const { return true; }
};

// A whole number from -32768 to 32767 written as decimal text; nullopt otherwise.
std::optional<int16_t> ParseSettingNumber(const QString& text);
// A numeric entry; a missing entry or one that holds no such number gives `fallback`.
int16_t ReadSettingNumber(const SettingsStore& store, const QString& section, const QString& key,
                          int16_t fallback);
// A stage number entry: one that is missing, holds no number or a number
// below 1 gives stage 1.
int16_t ReadStageSetting(const SettingsStore& store, const QString& section, const QString& key);

// The real store: an INI file per user, ~/.config/pikotaru/ピコタルン.ini
// (under $XDG_CONFIG_HOME when set). Any text serves as a section name.
// Every read and every write goes to the file itself, so two copies of the game
// see each other's entries. Only a regular file (or a link to one) is read or
// replaced; anything else reads as no entries and refuses every write.
class QtSettingsStore : public SettingsStore {
  public:
    // The per-user file. When its folder cannot be named faithfully (a home
    // whose name is not valid in the file system's encoding) the store holds
    // nothing and refuses every write, rather than write somewhere else.
    QtSettingsStore();
    // A store in an explicit file, for tests and tools.
    explicit QtSettingsStore(const QString& iniPath);

    QString ReadSetting(const QString& section, const QString& key,
                        const QString& fallback) const override;
    bool WriteSettings(const std::vector<SettingEntry>& entries) override;
    bool AllWritesStored() const override { return !writeFailed_; }
    // Empty when the per-user file cannot be named.
    QString FilePath() const { return path_; }

  private:
    QString path_;
    bool writeFailed_ = false;
};

// An in-memory store for tests and tools.
class MemorySettingsStore : public SettingsStore {
  public:
    QString ReadSetting(const QString& section, const QString& key,
                        const QString& fallback) const override;
    bool WriteSettings(const std::vector<SettingEntry>& entries) override;

    std::map<std::pair<QString, QString>, QString> entries;
    bool refuseWrites = false;  // to test a store that fails
    int writeCount = 0;         // entries asked to be written
};

}  // namespace piko
