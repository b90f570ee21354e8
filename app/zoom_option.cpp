// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/zoom_option.h"

#include <QCommandLineParser>
#include <QtGlobal>

namespace tarbo {

namespace {

const QCommandLineOption kZoom(QStringLiteral("zoom"),
    QStringLiteral("Mostra o programa ampliado a N por cento, de 100 a 300 (por exemplo 150)."),
    QStringLiteral("N"));

// An empty result lets the start go on, whether the option is absent or was applied; only a bad
// value returns usageError()'s code.
std::optional<int> zoom(const QCommandLineParser &parsed, std::ostream &, std::ostream &err)
{
    if (!parsed.isSet(kZoom))
        return std::nullopt;
    const std::optional<int> percent = zoomPercent(parsed.value(kZoom));
    if (!percent)
        return usageError(err,
            QStringLiteral("--zoom pede um número inteiro de %1 a %2, não \"%3\"")
                .arg(kMinimumZoom)
                .arg(kMaximumZoom)
                .arg(parsed.value(kZoom)));
    applyZoom(*percent);
    return std::nullopt;
}

} // namespace

std::optional<int> zoomPercent(const QString &value)
{
    // Trimming comes first so that a final percent sign is seen: " 150% " becomes "150%", then
    // "150". Only one sign is dropped, so "150%%" is refused.
    QString digits = value.trimmed();
    if (digits.endsWith(u'%'))
        digits.chop(1);
    bool number = false;
    // toInt() gives 0 for text such as "abc" or "150.5", so `number` tells a failed reading from a
    // real value.
    const int percent = digits.toInt(&number);
    if (!number || percent < kMinimumZoom || percent > kMaximumZoom)
        return std::nullopt;
    return percent;
}

// Dividing by 100.0 keeps the fraction: 125 is written as "1.25", where whole-number division
// would give 1.
void applyZoom(int percent)
{
    // Qt's own scale factor scales the device-independent pixels of every
    // window, font and picture alike; the layouts keep their numbers.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(percent / 100.0, 'g', 4));
}

CommandLineTask zoomOption()
{
    return {{kZoom}, zoom};
}

} // namespace tarbo
