#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include "board/title.h"
#include "stages/settings_store.h"

namespace piko {
namespace {

// QSettings splits names at "/" and "\" and folds repeated separators, so every
// section and key reaches it as one percent-encoded name. Plain names such as
// "pikotaru.dat" stay readable in the file.
QString StoreName(const QString& text) {
    if (text.isEmpty()) return QStringLiteral("%");  // never produced by the encoding
    QString name = QString::fromLatin1(QUrl::toPercentEncoding(text));
    // QSettings writes a group named "general" in any case as "%General" and
    // reads it back as "General": the game's own section would be lost. An
    // escaped first letter is still a valid encoding of the same text.
    if (name.compare(u"general", Qt::CaseInsensitive) == 0) {
        name.replace(0, 1, u'%' + QString::number(name[0].unicode(), 16).toUpper());
    }
    return name;
}

QString StoreKey(const QString& section, const QString& key) {
    return StoreName(section) + u'/' + StoreName(key);
}

QString DefaultIniPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/pikotaru/") + QString::fromUtf8(kTitleUtf8) + QStringLiteral(".ini");
}

}  // namespace

QtSettingsStore::QtSettingsStore() : QtSettingsStore(DefaultIniPath()) {}

QtSettingsStore::QtSettingsStore(const QString& iniPath)
    : settings_(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {}

QtSettingsStore::~QtSettingsStore() = default;

QString QtSettingsStore::ReadSetting(const QString& section, const QString& key,
                                     const QString& fallback) const {
    const QVariant value = settings_->value(StoreKey(section, key));
    if (!value.isValid()) return fallback;
    // A hand-edited value with commas comes back as a list.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u", ");
    return value.toString();
}

bool QtSettingsStore::WriteSetting(const QString& section, const QString& key,
                                   const QString& value) {
    settings_->setValue(StoreKey(section, key), value);
    // Written at once: a best record must survive whatever happens next.
    return Sync();
}

bool QtSettingsStore::Sync() {
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

QString QtSettingsStore::FilePath() const {
    return settings_->fileName();
}

}  // namespace piko
