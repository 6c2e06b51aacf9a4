#include "platform/IniSettingsBackend.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString kTextTag = QStringLiteral("t:");
const QString kExpandTag = QStringLiteral("x:");
const QString kNumberTag = QStringLiteral("n:");

// Makes a file-name component safe: no separators, not "." or "..".
QString safeComponent(const QString& part)
{
    QString s = part;
    s.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (s.isEmpty() || s == QLatin1String(".") || s == QLatin1String(".."))
        s = QLatin1Char('_') + s;
    return s;
}

int hexValue(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    return -1;
}

}  // namespace

IniSettingsBackend::IniSettingsBackend(const QString& configRoot) : m_configRoot(configRoot) {}

QString IniSettingsBackend::FileFor(const QStringList& keyPath) const
{
    const QString root = m_configRoot.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        : m_configRoot;
    QStringList parts;
    if (keyPath.size() >= 4 && keyPath.first() == QLatin1String("Software")) {
        parts << safeComponent(keyPath.at(1)) << safeComponent(keyPath.at(2))
              << safeComponent(keyPath.at(3)) + QStringLiteral(".ini");
    } else {
        for (const QString& p : keyPath) parts << safeComponent(p);
        parts << QStringLiteral("settings.ini");
    }
    return root + QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

QString IniSettingsBackend::GroupFor(const QStringList& keyPath)
{
    QStringList rest;
    if (keyPath.size() >= 4 && keyPath.first() == QLatin1String("Software")) rest = keyPath.mid(4);
    // The whole remaining path is one group, so that a section name holding
    // a backslash stays one section. The empty path is the key itself.
    return EncodeName(rest.join(QLatin1Char('\\'))) + QStringLiteral(".g");
}

QString IniSettingsBackend::EncodeName(const QString& name)
{
    QString out;
    out.reserve(name.size() * 2);
    for (const QChar c : name) {
        const ushort u = c.unicode();
        if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9')) {
            out += c;
        } else if (u >= 'A' && u <= 'Z') {
            out += QLatin1Char('-');
            out += QChar(u - 'A' + 'a');
        } else if (u == ' ') {
            out += QLatin1Char('_');
        } else {
            out += QLatin1Char('.');
            out += QStringLiteral("%1").arg(u, 4, 16, QLatin1Char('0'));
        }
    }
    return out;
}

QString IniSettingsBackend::DecodeName(const QString& encoded)
{
    QString out;
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        const QChar c = encoded.at(i);
        if (c == QLatin1Char('-') && i + 1 < encoded.size()) {
            out += encoded.at(++i).toUpper();
        } else if (c == QLatin1Char('_')) {
            out += QLatin1Char(' ');
        } else if (c == QLatin1Char('.') && i + 4 < encoded.size()) {
            ushort u = 0;
            bool ok = true;
            for (int k = 1; k <= 4; ++k) {
                const int h = hexValue(encoded.at(i + k));
                if (h < 0) ok = false;
                u = ushort(u * 16 + (h < 0 ? 0 : h));
            }
            if (!ok) return QString();
            out += QChar(u);
            i += 4;
        } else {
            out += c;
        }
    }
    return out;
}

QString IniSettingsBackend::EncodeValue(const SettingValue& value)
{
    switch (value.kind) {
    case SettingValue::Kind::Text: return kTextTag + value.text;
    case SettingValue::Kind::ExpandableText: return kExpandTag + value.text;
    case SettingValue::Kind::Number: return kNumberTag + QString::number(value.number);
    case SettingValue::Kind::Missing: break;
    }
    return QString();
}

SettingValue IniSettingsBackend::DecodeValue(const QString& stored)
{
    if (stored.startsWith(kTextTag)) return SettingValue::Text(stored.mid(2));
    if (stored.startsWith(kExpandTag)) return SettingValue::Expandable(stored.mid(2));
    if (stored.startsWith(kNumberTag)) {
        bool ok = false;
        const qint32 n = stored.mid(2).toInt(&ok);
        if (ok) return SettingValue::Integer(n);
    }
    return {};
}

SettingValue IniSettingsBackend::Read(const QStringList& keyPath, const QString& name)
{
    const QString file = FileFor(keyPath);
    if (!QFileInfo(file).isFile()) return {};
    // A fresh QSettings object looks at the file again, so a value written
    // by another instance of the program is seen.
    QSettings settings(file, QSettings::IniFormat);
    const QString key = GroupFor(keyPath) + QLatin1Char('/') + EncodeName(name) + QStringLiteral(".v");
    const QVariant stored = settings.value(key);
    if (!stored.isValid()) return {};
    // A hand-edited value with bare commas comes back as a list.
    if (stored.metaType().id() == QMetaType::QStringList)
        return DecodeValue(stored.toStringList().join(QLatin1Char(',')));
    return DecodeValue(stored.toString());
}

bool IniSettingsBackend::Write(const QStringList& keyPath, const QString& name, const SettingValue& value)
{
    if (value.IsMissing()) return false;
    const QString file = FileFor(keyPath);
    const QFileInfo info(file);
    if (info.exists() && !info.isFile()) return false;
    if (!QDir().mkpath(info.absolutePath())) return false;
    QSettings settings(file, QSettings::IniFormat);
    if (!settings.isWritable()) return false;
    const QString key = GroupFor(keyPath) + QLatin1Char('/') + EncodeName(name) + QStringLiteral(".v");
    settings.setValue(key, EncodeValue(value));
    settings.sync();
    return settings.status() == QSettings::NoError;
}
