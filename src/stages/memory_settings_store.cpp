#include "stages/settings_store.h"

namespace piko {

QString MemorySettingsStore::ReadSetting(const QString& section, const QString& key,
                                         const QString& fallback) const {
    const auto it = entries.find({section, key});
    return it == entries.end() ? fallback : it->second;
}

bool MemorySettingsStore::WriteSetting(const QString& section, const QString& key,
                                       const QString& value) {
    ++writeCount;
    if (refuseWrites) return false;
    entries[{section, key}] = value;
    return true;
}

}  // namespace piko
