// An in-memory settings store that keeps every write in order, so that a test
// can tell what was written, in which order, how often and in which batches.
#pragma once

#include <vector>

#include "stages/settings_store.h"

namespace piko {

class RecordingSettingsStore : public MemorySettingsStore {
  public:
    using Write = SettingEntry;

    bool WriteSettings(const std::vector<SettingEntry>& entries) override {
        writes.insert(writes.end(), entries.begin(), entries.end());
        batches.push_back(entries);
        return MemorySettingsStore::WriteSettings(entries);
    }

    std::vector<Write> writes;                // every entry, batches run together
    std::vector<std::vector<Write>> batches;  // one per call of WriteSettings
};

}  // namespace piko
