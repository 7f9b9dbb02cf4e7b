#pragma once

#include "SaveFileChooser.h"

/// A save dialog that answers with a fixed path (empty: cancelled) and remembers what it
/// was asked. Installed for its lifetime.
class ChosenFile : public ui::SaveFileChooser
{
public:
    explicit ChosenFile(QString path) : m_path(std::move(path)) { install(this); }
    ~ChosenFile() override { install(nullptr); }
    QString chooseSaveFile(QWidget*, const QString& filter, const QString& suffix) override
    {
        askedFilter = filter;
        askedSuffix = suffix;
        ++asked;
        return m_path;
    }

    QString askedFilter;
    QString askedSuffix;
    int asked = 0;

private:
    QString m_path;
};
