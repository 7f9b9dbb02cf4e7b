#pragma once

#include <QFile>
#include <QTemporaryDir>

/// Points the desktop's Documents folder at a folder of its own for its lifetime.
class DocumentsFolder
{
public:
    DocumentsFolder() : m_saved(qgetenv("XDG_CONFIG_HOME"))
    {
        QFile dirs(m_config.filePath("user-dirs.dirs"));
        dirs.open(QIODevice::WriteOnly);
        dirs.write("XDG_DOCUMENTS_DIR=\"" + m_documents.path().toUtf8() + "\"\n");
        dirs.close();
        qputenv("XDG_CONFIG_HOME", m_config.path().toUtf8());
    }
    ~DocumentsFolder()
    {
        if (m_saved.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_saved);
    }
    QString path() const { return m_documents.path(); }
    /// The file `name` in the folder.
    QString file(const QString& name) const { return m_documents.filePath(name); }
    QString receipt(int sirano) const
    {
        return file(QStringLiteral("sanalposodeme%1.pdf").arg(sirano));
    }

private:
    QByteArray m_saved;
    QTemporaryDir m_config;
    QTemporaryDir m_documents;
};
