#include <sys/stat.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <cerrno>
#include <optional>

#include "board/title.h"
#include "stages/regular_file.h"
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

// Far more than the entries of every stage set a player could have; a larger
// file is none the game wrote, and parsing it would stall the game.
constexpr qint64 kMaxSettingsBytes = 16 * 1024 * 1024;

// What the settings path names once its links are followed. It is checked
// before QSettings touches the path: opening a FIFO blocks until another
// program writes to it, and a write renames a new regular file over whatever
// the path names, a device node included.
PathKind SettingsFileKind(const QString& path) {
    if (path.isEmpty()) return PathKind::Other;
    const PathKind kind = KindOfPath(path);
    if (kind == PathKind::Regular && QFileInfo(path).size() > kMaxSettingsBytes)
        return PathKind::Other;
    return kind;
}

std::optional<ino_t> InodeAt(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return std::nullopt;
    return status.st_ino;
}

// An environment value that names a folder must come back unchanged from the
// trip through QString; an invalid byte turns into U+FFFD, which names a
// different folder.
bool NamesFaithfully(const char* variable) {
    const QByteArray bytes = qgetenv(variable);
    return QFile::encodeName(QFile::decodeName(bytes)) == bytes;
}

QString DefaultIniPath() {
    // The same choice as QStandardPaths makes: XDG_CONFIG_HOME when set, else HOME.
    if (!NamesFaithfully("XDG_CONFIG_HOME")) return {};
    if (!qgetenv("XDG_CONFIG_HOME").startsWith('/') && !NamesFaithfully("HOME")) return {};
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty()) return {};
    return folder + QStringLiteral("/pikotaru/") + QString::fromUtf8(kTitleUtf8) +
           QStringLiteral(".ini");
}

}  // namespace

QtSettingsStore::QtSettingsStore() : QtSettingsStore(DefaultIniPath()) {}

QtSettingsStore::QtSettingsStore(const QString& iniPath) : path_(iniPath) {}

QString QtSettingsStore::ReadSetting(const QString& section, const QString& key,
                                     const QString& fallback) const {
    if (SettingsFileKind(path_) != PathKind::Regular) return fallback;
    // A new QSettings reads the file as it is now (QSettings skips the parse
    // when the file's size and time are those it read last).
    const QSettings settings(path_, QSettings::IniFormat);
    const QVariant value = settings.value(StoreKey(section, key));
    if (!value.isValid()) return fallback;
    // A hand-edited value with commas comes back as a list.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(u", ");
    return value.toString();
}

bool QtSettingsStore::WriteSettings(const std::vector<SettingEntry>& entries) {
    if (SettingsFileKind(path_) == PathKind::Other) {
        writeFailed_ = true;
        return false;
    }
    // QSettings reads the file again under its lock before it writes, so the
    // entries another copy wrote meanwhile stay; the whole file is then
    // replaced once, with every entry of the batch in it.
    QSettings settings(path_, QSettings::IniFormat);
    for (const SettingEntry& e : entries) settings.setValue(StoreKey(e.section, e.key), e.value);
    const std::optional<ino_t> before = InodeAt(path_);
    settings.sync();
    bool stored = settings.status() == QSettings::NoError;
    if (settings.status() == QSettings::FormatError) {
        // A damaged file sets FormatError as it is read, and QSettings keeps
        // its first error, which would hide a failed write as well as a good
        // one. A good write always renames a new file into place.
        const std::optional<ino_t> after = InodeAt(path_);
        stored = after && after != before;
    }
    if (!stored) writeFailed_ = true;
    return stored;
}

}  // namespace piko
