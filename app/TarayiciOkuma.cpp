/*
 * Counts a burst of typed characters, each arriving within EnUzunAra ms of the one before. Enter
 * counts as a scan only when it is itself fast, the burst has at least EnAzUzunluk characters and
 * the burst covers the box's whole text.
 */
#include "TarayiciOkuma.h"

#include <QElapsedTimer>

namespace {

qint64 gecenSure()
{
    // One static timer, started at its first use, serves every instance that has no clock of its
    // own.
    static QElapsedTimer saat = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return saat.elapsed();
}

} // namespace

TarayiciOkuma::TarayiciOkuma(Saat saat) : m_saat(saat ? std::move(saat) : Saat(&gecenSure)) {}

void TarayiciOkuma::setSaat(Saat saat)
{
    m_saat = saat ? std::move(saat) : Saat(&gecenSure);
    // Times from the old clock cannot be compared with the new one, so any running burst is
    // dropped.
    m_dizi = 0;
}

bool TarayiciOkuma::hizli()
{
    const qint64 simdi = m_saat();
    // For example, keys at 0, 10, 20 and 30 ms followed by Enter at 40 ms over a 4-character box
    // give true. The same burst over 5 characters gives false.
    const bool hizli = m_dizi > 0 && simdi - m_son <= EnUzunAra;
    m_son = simdi;
    return hizli;
}

void TarayiciOkuma::harf()
{
    // The first character of a burst has no gap to measure.
    m_dizi = hizli() ? m_dizi + 1 : 1;
}

void TarayiciOkuma::kes()
{
    m_dizi = 0;
}

bool TarayiciOkuma::enter(int uzunluk)
{
    const bool tarandi = hizli() && m_dizi >= EnAzUzunluk && m_dizi == uzunluk;
    m_dizi = 0;
    return tarandi;
}
