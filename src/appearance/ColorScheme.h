#pragma once
// A colour scheme: a file in the scheme folder, named by the scheme, that
// holds one line of six whole numbers 0 to 255 in the print form: top red,
// green, blue, bottom red, green, blue.
#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

struct ColorScheme {
    std::array<int, 6> values{0, 128, 0, 128, 0, 0};  // the default scheme

    QColor Top() const { return QColor(values[0], values[1], values[2]); }
    QColor Bottom() const { return QColor(values[3], values[4], values[5]); }
    friend bool operator==(const ColorScheme&, const ColorScheme&) = default;
};

namespace colorschemes {

// A scheme file holds a few dozen characters; a larger file is not one.
inline constexpr qint64 kMaxFileSize = 4096;

// The scheme in a file; nothing when the file is missing or is not a
// scheme (not exactly six whole numbers 0 to 255, separated by blanks or
// commas).
std::optional<ColorScheme> Read(const QString& path);
// Writes the whole file at once. False when it could not be written.
bool Write(const QString& path, const ColorScheme& scheme);

// The names of every file in the scheme folder.
QStringList Names();
QString PathOf(const QString& name);

}  // namespace colorschemes
