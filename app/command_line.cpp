// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "app/explain_command.h"
#include "app/practice_command.h"
#include "app/say_command.h"
#include "app/zoom_option.h"

#include <QCommandLineParser>
#include <algorithm>

namespace tarbo {

namespace {

const QString kProgram = QStringLiteral("tarbo");

const QCommandLineOption kHelp(
    {QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Mostra esta ajuda e termina."));
const QCommandLineOption kVersion(
    {QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Mostra a versão e termina."));

// Qt's own options, taken up by the application object after the command
// line has been read: accepted here, and left out of the help.
QList<QCommandLineOption> qtOptions()
{
    QList<QCommandLineOption> options;
    for (const char *name :
        {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
            "qwindowtitle", "session", "display", "geometry", "style", "stylesheet", "qmljsdebugger"})
        options.append(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("valor")));
    for (const char *name : {"reverse", "widgetcount", "nograb", "dograb", "sync"})
        options.append(QCommandLineOption(QString::fromLatin1(name), QString()));
    for (QCommandLineOption &option : options)
        option.setFlags(QCommandLineOption::HiddenFromHelp);
    return options;
}

QString optionNames(const QCommandLineOption &option)
{
    QStringList names;
    for (const QString &name : option.names())
        names.append((name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name);
    QString text = names.join(QStringLiteral(", "));
    if (!option.valueName().isEmpty())
        text += QStringLiteral(" <") + option.valueName() + u'>';
    return text;
}

QString usageLine()
{
    return QStringLiteral("Uso: ") + kProgram + QStringLiteral(" [opções]\n");
}

QString helpText(const QList<QCommandLineOption> &options)
{
    QList<QCommandLineOption> shown;
    for (const QCommandLineOption &option : options) {
        if (!(option.flags() & QCommandLineOption::HiddenFromHelp))
            shown.append(option);
    }
    // The descriptions line up in one column; a name too long for it puts
    // its description on the next line, so that the column stays narrow.
    constexpr qsizetype kLongestInColumn = 16;
    qsizetype width = 0;
    for (const QCommandLineOption &option : shown) {
        if (optionNames(option).size() <= kLongestInColumn)
            width = std::max(width, optionNames(option).size());
    }

    QString text = usageLine()
        + QStringLiteral("Tarbo - Pelmira Kurso de Esperanto: curso de Esperanto para quem fala português.\n"
                         "Sem opções, abre o curso.\n\nOpções:\n");
    for (const QCommandLineOption &option : shown) {
        const QString names = optionNames(option);
        text += QStringLiteral("  ")
            + (names.size() <= width ? names.leftJustified(width + 2)
                                     : names + u'\n' + QString(width + 4, u' '))
            + option.description() + u'\n';
    }
    return text;
}

QString versionText()
{
    return kProgram + u' ' + QStringLiteral(TARBO_VERSION)
        + QStringLiteral(
            "\nCopyright (C) 2026 Tarbo developers\n"
            "Licença GPLv3+: GNU GPL versão 3 ou posterior <https://gnu.org/licenses/gpl.html>.\n"
            "Este é um software livre: você é livre para alterá-lo e redistribuí-lo.\n"
            "NÃO HÁ QUALQUER GARANTIA, na máxima extensão permitida em lei.\n");
}

// The argument as the user wrote it that names the unknown option `name`.
QString writtenOption(const QStringList &arguments, const QString &name)
{
    for (const QString &argument : arguments.mid(1)) {
        QString bare = argument.section(u'=', 0, 0);
        while (bare.startsWith(u'-'))
            bare.remove(0, 1);
        if (argument.startsWith(u'-') && bare == name)
            return argument.section(u'=', 0, 0);
    }
    return name;
}

// The parser's complaint, in Portuguese.
QString parseError(const QCommandLineParser &parser, const QStringList &arguments)
{
    if (!parser.unknownOptionNames().isEmpty())
        return QStringLiteral("opção desconhecida: ")
            + writtenOption(arguments, parser.unknownOptionNames().first());
    const QString text = parser.errorText();
    const QString option = text.section(u'\'', 1, -2);
    if (text.startsWith(QLatin1String("Missing value")))
        return QStringLiteral("falta o valor da opção ") + option;
    if (text.startsWith(QLatin1String("Unexpected value")))
        return QStringLiteral("a opção ") + option + QStringLiteral(" não leva valor");
    return text;
}

} // namespace

int usageError(std::ostream &err, const QString &complaint)
{
    err << (kProgram + QStringLiteral(": ") + complaint + u'\n' + usageLine() + QStringLiteral("Use \"")
        + kProgram + QStringLiteral(" --help\" para ver as opções.\n"))
               .toStdString();
    return kExitUsage;
}

std::vector<CommandLineTask> programTasks()
{
    // Each task of the program's command line is added here, in the order
    // the tasks are tried.
    return {zoomOption(), sayCommand(), explainCommand(), practiceStartOption(), progressExport()};
}

std::optional<int> runCommandLine(const QStringList &arguments, const std::vector<CommandLineTask> &tasks,
    std::ostream &out, std::ostream &err)
{
    QList<QCommandLineOption> options{kHelp, kVersion};
    for (const CommandLineTask &task : tasks)
        options.append(task.options);
    options.append(qtOptions());

    QCommandLineParser parser;
    // Qt's own options are words after a single dash (-platform, -style).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(options);
    if (!parser.parse(arguments))
        return usageError(err, parseError(parser, arguments));
    if (parser.isSet(kHelp)) {
        out << helpText(options).toStdString();
        return kExitDone;
    }
    if (parser.isSet(kVersion)) {
        out << versionText().toStdString();
        return kExitDone;
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(
            err, QStringLiteral("argumento inesperado: ") + parser.positionalArguments().first());
    for (const CommandLineTask &task : tasks) {
        if (const std::optional<int> status = task.run(parser, out, err))
            return status;
    }
    return std::nullopt;
}

QStringList commandLineArguments(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace tarbo
