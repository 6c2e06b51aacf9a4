/*
 * Supplies the choices of the number window and starts the chosen deal. The digit count from the
 * options sets the largest number, and through it the range text, the refusal message and the
 * check on typed text. Select ties these together: it checks the number first, and only then saves
 * the player and starts the game.
 */
#include "mainwindow/NumberChooser.h"

#include "core/App.h"
#include "core/GameCatalogue.h"
#include "game/Game.h"
#include "game/NewGameNumber.h"
#include "engine/GameNumber.h"
#include "platform/IPrompts.h"
#include "settings/OptionSettings.h"
#include "stats/PlayerList.h"
#include "stats/PlayerRoster.h"

#include <QLocale>

#include <algorithm>

namespace NumberChooser {

namespace {

// Game numbers have 1 to 15 digits.
int digits() { return std::clamp<int>(OptionSettings::RangeIndex.Get(), 1, 15); }

// "##,###": the digits grouped by thousands.
QString grouped(qint64 n)
{
    QLocale locale;
    // Clears the option to omit group separators, which the C locale has set by default; the range
    // would otherwise lack its thousands marks there.
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(n);
}

}  // namespace

qint64 LargestNumber()
{
    qint64 power = 1;
    // Six digits give 1000000 - 1 = 999999. The clamp to 15 digits keeps the product well inside
    // qint64.
    for (int i = 0; i < digits(); ++i) power *= 10;
    return power - 1;
}

QString RangeText() { return QStringLiteral("0 and ") + grouped(LargestNumber()); }

QString RefusalMessage() { return QStringLiteral("Please enter a number between ") + RangeText(); }

std::optional<qint64> AcceptedNumber(const QString& text)
{
    const QString digitsText = text.trimmed();
    // More digits than any game number has cannot be below the largest.
    if (digitsText.isEmpty() || digitsText.size() > 18) return std::nullopt;
    // Signs, inner blanks and separators are refused too: "1,234" fails, while "007" passes as 7.
    for (const QChar c : digitsText)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    const qint64 value = digitsText.toLongLong();
    // Both ends are excluded: with six digits, 1 to 999998 are accepted. The conversion cannot
    // overflow, as at most 18 digits get here.
    if (value <= 0 || value >= LargestNumber()) return std::nullopt;
    return value;
}

QString NewNumberText() { return QString::number(RandomGameNumber(digits())); }

QStringList GameNames()
{
    const GameCatalogue& data = app::catalogue();
    QStringList names;
    // Catalogue ids start at 1, so the list index is the id minus 1.
    for (qint16 id = 1; id <= data.TotalGames(); ++id) names << data.GetGName(id);
    return names;
}

int InitialGameIndex()
{
    const Game& session = app::game();
    if (session.Game_Status() == Game::NoGame) return 0;
    // A name missing from the list gives -1, which max turns into the first game.
    return std::max<int>(GameNames().indexOf(session.GameName()), 0);
}

QStringList PlayerNames() { return PlayerRoster::Names(); }

int CurrentPlayerIndex() { return PlayerNames().indexOf(PlayerSettings::CurrentPlayer()); }

bool Select(const QString& gameName, const QString& playerName, const QString& numberText)
{
    const std::optional<qint64> number = AcceptedNumber(numberText);
    if (!number) {
        app::prompts().Message(RefusalMessage(), MsgIcon::Information, MsgButtons::Ok);
        return false;
    }
    // Saved before the deal, so the option already holds the chosen player when PlayNumber runs.
    // An empty name keeps the present player.
    if (!playerName.isEmpty()) PlayerSettings::CurPlayer.Save(playerName);
    app::game().PlayNumber(gameName, *number);
    return true;
}

}  // namespace NumberChooser
