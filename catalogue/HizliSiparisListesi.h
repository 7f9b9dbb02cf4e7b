#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

/// One code of a quick order as the user gave it, before it is looked up.
struct HizliGirdi
{
    QString kod;         // as written, blanks around it removed
    int miktar = 0;      // the whole quantity; meaningful only when the quantity is good
    QString miktarMetni; // the quantity as written (the sum for codes given more than once)
    bool miktarHatali = false;
    QList<int> satirlar; // the lines (from 1) that gave this code

    bool operator==(const HizliGirdi&) const = default;
};

/// Reads the lines of a quick order, "code; quantity", pasted or taken from a CSV file (an
/// Excel sheet comes as its first two columns joined by ";"). The code may be a barcode, an item
/// code or an OEM number. Fields are separated by
/// ";" or a tab, else by the first "," (so "2,0" after a ";" is a decimal comma), else the
/// last blank-separated word is the quantity when it is a number. A line without quantity
/// orders 1. Quantities must be whole numbers from 1 to `EnCokMiktar` ("3,0" is 3); anything
/// else marks the line as a bad quantity, kept so that the user sees it. Blank lines are
/// skipped, and so is a first line of captions (neither field holds a digit). A code given
/// more than once is one line with the quantities added up.
class HizliSiparisListesi
{
public:
    static constexpr int EnCokMiktar = 10000;

    /// The lines of a pasted text or a CSV file.
    static QList<HizliGirdi> metinden(const QString& metin);
    /// A quantity as written, when it is a whole number from 1 to `EnCokMiktar`.
    static std::optional<int> miktarOku(const QString& metin);
    /// The form codes are compared in: upper case, without blanks.
    static QString kodAnahtari(const QString& kod);

private:
    struct Ham
    {
        int satir;
        QString kod;
        QString miktar;
    };
    static QStringList alanlar(const QString& satir);
    static QList<HizliGirdi> topla(const QList<Ham>& hamlar);
};
