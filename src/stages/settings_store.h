// The per-user settings store: entries addressed by section and key.
#pragma once

#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

class QSettings;

namespace piko {

class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    // The stored text, or `fallback` when the entry does not exist. Never writes.
    virtual QString ReadSetting(const QString& section, const QString& key,
                                const QString& fallback) const = 0;
    // False when the store refused the write; the game reports nothing.
    virtual bool WriteSetting(const QString& section, const QString& key, const QString& value) = 0;
    // Makes every write durable; false when that failed.
    virtual bool Sync() { return true; }
};

// A whole number from -32768 to 32767 written as decimal text; nullopt otherwise.
std::optional<int16_t> ParseSettingNumber(const QString& text);
// A numeric entry; a missing entry or one that holds no such number gives `fallback`.
int16_t ReadSettingNumber(const SettingsStore& store, const QString& section, const QString& key,
                          int16_t fallback);

// The real store: an INI file per user, ~/.config/pikotaru/ピコタルン.ini
// (under $XDG_CONFIG_HOME when set). Any text serves as a section name.
class QtSettingsStore : public SettingsStore {
  public:
    QtSettingsStore();
    // A store in an explicit file, for tests and tools.
    explicit QtSettingsStore(const QString& iniPath);
    ~QtSettingsStore() override;

    QString ReadSetting(const QString& section, const QString& key,
                        const QString& fallback) const override;
    bool WriteSetting(const QString& section, const QString& key, const QString& value) override;
    bool Sync() override;
    QString FilePath() const;

  private:
    std::unique_ptr<QSettings> settings_;
};

// An in-memory store for tests and tools.
class MemorySettingsStore : public SettingsStore {
  public:
    QString ReadSetting(const QString& section, const QString& key,
                        const QString& fallback) const override;
    bool WriteSetting(const QString& section, const QString& key, const QString& value) override;

    std::map<std::pair<QString, QString>, QString> entries;
    bool refuseWrites = false;  // to test a store that fails
    int writeCount = 0;
};

}  // namespace piko
