#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <memory>

class QTextStream;

namespace platform {

/// The command line of one of the programs. Its options are declared once, on `parser()`;
/// parsing and the usage text both come from them. Every program answers "--help" (the
/// usage, on stdout) and "--version" (its name and version).
class CommandLine
{
public:
    enum class Outcome
    {
        Run,     // no help or version asked for, and nothing wrong
        Help,    // --help
        Version, // --version
        Error,   // an unknown option, a missing value …: see errorText()
    };

    /// `program` is the name the usage shows; `helpCaption` and `versionCaption` describe
    /// the two common options in the program's own language.
    CommandLine(QString program, const QString& description,
                const QString& helpCaption = QStringLiteral("Show this help and exit."),
                const QString& versionCaption = QStringLiteral("Show the version and exit."));

    QCommandLineParser& parser() { return *m_parser; }
    const QCommandLineParser& parser() const { return *m_parser; }

    /// Parses `arguments` (the program's path first). Help and version win over errors, so
    /// "--help" works next to options meant for someone else (Qt's own, for instance).
    Outcome parse(const QStringList& arguments);

    /// The usage generated from the options, headed by the program's name.
    QString helpText() const;
    /// "NAME VERSION", the version being the project's.
    QString versionText() const;
    QString errorText() const { return m_parser->errorText(); }

    /// Writes what Help, Version or Error call for (help and version to `out`, an error with
    /// the usage to `err`) and returns the exit code: 0, or `errorCode` for an error.
    int answer(Outcome outcome, QTextStream& out, QTextStream& err, int errorCode) const;

private:
    QString m_program;
    std::unique_ptr<QCommandLineParser> m_parser; // held apart, so a CommandLine can move
    QCommandLineOption m_help;
    QCommandLineOption m_version;
};

} // namespace platform
