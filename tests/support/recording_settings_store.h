// An in-memory settings store that keeps every write in order, so that a test
// can tell what was written, in which order and how often.
#pragma once

#include <vector>

#include "stages/settings_store.h"

namespace piko {

class RecordingSettingsStore : public MemorySettingsStore {
  public:
    struct Write {
        QString section;
        QString key;
        QString value;
        bool operator==(const Write&) const = default;
    };

    bool WriteSetting(const QString& section, const QString& key, const QString& value) override {
        writes.push_back({section, key, value});
        return MemorySettingsStore::WriteSetting(section, key, value);
    }
    bool Sync() override {
        ++syncCount;
        return true;
    }

    std::vector<Write> writes;
    int syncCount = 0;
};

}  // namespace piko
