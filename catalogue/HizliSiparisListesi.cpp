/*
 * Turns pasted or file text into quick-order entries. metinden splits the text into lines and
 * drops a trailing carriage return from each. It cuts each line into code and quantity with
 * alanlar, unquotes both fields and numbers the lines from 1. topla then skips blank lines and a
 * caption line, checks quantities with miktarOku and merges repeated codes compared by their
 * kodAnahtari form.
 */
#include "HizliSiparisListesi.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

bool rakamVar(const QString& metin)
{
    return std::any_of(metin.begin(), metin.end(), [](QChar c) { return c.isDigit(); });
}

QString tirnaksiz(QString alan)
{
    alan = alan.trimmed();
    // Removes CSV quotes and turns doubled quotes back into one, so "\"A\"\"1\"" becomes A"1.
    if (alan.size() >= 2 && alan.startsWith(QLatin1Char('"')) && alan.endsWith(QLatin1Char('"')))
        alan = alan.mid(1, alan.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return alan.trimmed();
}

bool sayiMi(const QString& metin)
{
    bool ok = false;
    // A decimal comma is read as a point, so "2,5" counts as a number.
    QString(metin).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok;
}

} // namespace

QStringList HizliSiparisListesi::alanlar(const QString& satir)
{
    // ";" is tried before a tab, so a line holding both is split on ";".
    for (const QChar ayrac : {QLatin1Char(';'), QLatin1Char('\t')}) {
        if (satir.contains(ayrac))
            return satir.split(ayrac);
    }
    // Only the first comma separates, so "AB,2,0" gives "AB" and "2,0", and that quantity later
    // reads as 2.
    const int virgul = satir.indexOf(QLatin1Char(','));
    if (virgul >= 0)
        return {satir.left(virgul), satir.mid(virgul + 1)};
    static const QRegularExpression bosluk(QStringLiteral("\\s+"));
    QStringList kelimeler = satir.trimmed().split(bosluk, Qt::SkipEmptyParts);
    // "ABC 12 5" gives "ABC 12" and "5". A single word, or a last word that is not a number, stays
    // a code without a quantity.
    if (kelimeler.size() > 1 && sayiMi(kelimeler.constLast())) {
        const QString miktar = kelimeler.takeLast();
        return {kelimeler.join(QLatin1Char(' ')), miktar};
    }
    return {satir};
}

QList<HizliGirdi> HizliSiparisListesi::metinden(const QString& metin)
{
    QList<Ham> hamlar;
    const QStringList satirlar = metin.split(QLatin1Char('\n'));
    for (int i = 0; i < satirlar.size(); ++i) {
        QString satir = satirlar[i];
        if (satir.endsWith(QLatin1Char('\r')))
            satir.chop(1);
        const QStringList a = alanlar(satir);
        hamlar << Ham{i + 1, tirnaksiz(a.value(0)), tirnaksiz(a.value(1))};
    }
    return topla(hamlar);
}

std::optional<int> HizliSiparisListesi::miktarOku(const QString& metin)
{
    bool ok = false;
    const double sayi =
        QString(metin).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    // The 1e-9 tolerance accepts "3,0" as 3 but rejects "2,5".
    if (!ok || !std::isfinite(sayi) || std::abs(sayi - std::round(sayi)) > 1e-9)
        return std::nullopt;
    const long long tam = std::llround(sayi);
    if (tam < 1 || tam > EnCokMiktar)
        return std::nullopt;
    return static_cast<int>(tam);
}

QString HizliSiparisListesi::kodAnahtari(const QString& kod)
{
    QString anahtar;
    for (const QChar c : kod) {
        if (!c.isSpace())
            anahtar += c;
    }
    return anahtar.toUpper();
}

QList<HizliGirdi> HizliSiparisListesi::topla(const QList<Ham>& hamlar)
{
    QList<HizliGirdi> girdiler;
    QHash<QString, qsizetype> iyiler; // code → its line with a good quantity
    bool ilk = true;
    for (const Ham& ham : hamlar) {
        if (ham.kod.isEmpty() && ham.miktar.isEmpty())
            continue;
        // A first line of captions ("Kod;Miktar") is no order line.
        if (std::exchange(ilk, false) && !ham.miktar.isEmpty() && !rakamVar(ham.kod) &&
            !rakamVar(ham.miktar))
            continue;
        // A missing quantity orders 1.
        const QString miktarMetni = ham.miktar.isEmpty() ? QStringLiteral("1") : ham.miktar;
        const std::optional<int> miktar = miktarOku(miktarMetni);
        const QString anahtar = kodAnahtari(ham.kod);
        // Only lines with good quantities merge. "ab 2" and "AB 3" become one entry with quantity
        // 5, text "5" and lines {1, 2}, and that entry is marked bad if the sum exceeds
        // EnCokMiktar.
        if (miktar && iyiler.contains(anahtar)) {
            HizliGirdi& g = girdiler[iyiler.value(anahtar)];
            g.miktar += *miktar;
            g.miktarMetni = QString::number(g.miktar);
            g.satirlar << ham.satir;
            g.miktarHatali = g.miktar > EnCokMiktar;
            continue;
        }
        // A bad quantity gives its own entry with quantity 0, and later lines are never merged
        // into it.
        HizliGirdi g{ham.kod, miktar.value_or(0), miktarMetni, !miktar, {ham.satir}};
        // An empty code is never registered, so lines without a code stay separate.
        if (miktar && !anahtar.isEmpty())
            iyiler.insert(anahtar, girdiler.size());
        girdiler << g;
    }
    return girdiler;
}
