/*
 * Wraps a QCommandLineParser that always carries the help and version options. parse maps the
 * parser's result to an Outcome, and answer turns that outcome into output and an exit code.
 * helpText rewrites the first line of the generated usage so that it names the program rather than
 * the executable path.
 */
#include "CommandLine.h"

#include "BuildConfig.h"

#include <QCoreApplication>
#include <QTextStream>

namespace platform {

CommandLine::CommandLine(QString program, const QString& description, const QString& helpCaption,
                         const QString& versionCaption)
    : m_program(std::move(program)), m_parser(std::make_unique<QCommandLineParser>()),
      m_help({QStringLiteral("h"), QStringLiteral("help")}, helpCaption),
      m_version({QStringLiteral("v"), QStringLiteral("version")}, versionCaption)
{
    m_parser->setApplicationDescription(description);
    m_parser->addOption(m_help);
    m_parser->addOption(m_version);
}

CommandLine::Outcome CommandLine::parse(const QStringList& arguments)
{
    // isSet is checked whatever ok says, so "--bogus --help" yields Help even though parsing
    // failed.
    const bool ok = m_parser->parse(arguments);
    if (m_parser->isSet(m_help))
        return Outcome::Help;
    if (m_parser->isSet(m_version))
        return Outcome::Version;
    return ok ? Outcome::Run : Outcome::Error;
}

QString CommandLine::helpText() const
{
    // The parser heads the usage with the running executable's path (or a placeholder
    // without an application object); the usage names the program instead.
    QString text = m_parser->helpText();
    const QString executable = QCoreApplication::instance() != nullptr
                                   ? QCoreApplication::arguments().value(0)
                                   : QStringLiteral("<executable_name>");
    // An empty executable string would match at position 0, so it is skipped. Only a match before
    // the first line end is replaced, which leaves the same path alone if it appears in an
    // option's description.
    const qsizetype at = executable.isEmpty() ? -1 : text.indexOf(executable);
    if (at >= 0 && at < text.indexOf(u'\n'))
        text.replace(at, executable.size(), m_program);
    return text;
}

QString CommandLine::versionText() const
{
    return m_program + u' ' + QStringLiteral(OTOKORVEL_VERSION);
}

int CommandLine::answer(Outcome outcome, QTextStream& out, QTextStream& err, int errorCode) const
{
    // Run writes nothing and returns 0.
    switch (outcome) {
    case Outcome::Help:
        out << helpText();
        return 0;
    case Outcome::Version:
        out << versionText() << '\n';
        return 0;
    case Outcome::Error:
        err << m_program << ": " << errorText() << '\n' << helpText();
        return errorCode;
    case Outcome::Run:
        break;
    }
    return 0;
}

} // namespace platform
