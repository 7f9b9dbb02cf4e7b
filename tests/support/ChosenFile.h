#pragma once

#include "SaveFileChooser.h"

/// Answers the save and open dialogs with a fixed path and remembers what it was asked;
/// installed for its lifetime.
class ChosenFile : public ui::SaveFileChooser
{
public:
    explicit ChosenFile(QString path) : m_path(std::move(path)) { install(this); }
    ~ChosenFile() override { install(nullptr); }
    QString chooseSaveFile(QWidget*, const QString& filter, const QString& suffix) override
    {
        askedFilter = filter;
        askedSuffix = suffix;
        return m_path;
    }
    QString chooseOpenFile(QWidget*, const QString& filter) override
    {
        askedFilter = filter;
        return m_path;
    }
    QString askedFilter;
    QString askedSuffix;

private:
    QString m_path;
};
