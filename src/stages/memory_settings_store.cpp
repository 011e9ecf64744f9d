/*
 * Holds settings in a map keyed by the section and key pair, with a switch that makes writes fail.
 */
#include "stages/settings_store.h"

namespace piko {

QString MemorySettingsStore::ReadSetting(const QString& section, const QString& key,
                                         const QString& fallback) const {
    const auto it = entries.find({section, key});
    return it == entries.end() ? fallback : it->second;
}

bool MemorySettingsStore::WriteSettings(const std::vector<SettingEntry>& batch) {
    // Counted before the refusal, so a refused batch of three still adds 3.
    writeCount += static_cast<int>(batch.size());
    if (refuseWrites) return false;
    for (const SettingEntry& e : batch) entries[{e.section, e.key}] = e.value;
    return true;
}

}  // namespace piko
