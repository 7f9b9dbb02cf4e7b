#pragma once

#include <QtGlobal>
#include <functional>

/// Tells a barcode scanner from a typist by the time between keys. A scanner types a code
/// and Enter a few milliseconds per key; a person, even a fast one, leaves far longer gaps.
/// A text counts as scanned when every key of it, Enter included, came within `EnUzunAra`
/// of the one before, and it is at least `EnAzUzunluk` characters long.
class TarayiciOkuma
{
public:
    /// The clock in milliseconds; tests give one of their own.
    using Saat = std::function<qint64()>;

    static constexpr qint64 EnUzunAra = 30;
    static constexpr int EnAzUzunluk = 4;

    explicit TarayiciOkuma(Saat saat = {});

    /// A character was typed into the box.
    void harf();
    /// Anything else that changes the box (deleting, pasting) ends a burst.
    void kes();
    /// Enter was pressed over a box holding `uzunluk` characters: true when all of them and
    /// the Enter came as one burst. Starts afresh either way.
    bool enter(int uzunluk);
    void setSaat(Saat saat);

private:
    /// Whether the key now came soon enough after the one before.
    bool hizli();

    Saat m_saat;
    qint64 m_son = 0;
    int m_dizi = 0; // characters of the burst so far; 0 when none runs
};
