#pragma once

#include <QString>
#include <QStringList>
#include <vector>

/// Search texts as dealers type them, taken from the demo catalogue of a given size: part
/// codes ("OK-10543"), OEM numbers ("48213"), and brand + model + part name ("MANN TRANSIT
/// ENJEKTÖR SET"), some in lower case. Only texts that find between 5 and 100 items by the
/// server's matching rule are kept; the counting goes over every item of the catalogue.
class SearchTextMaker
{
public:
    enum class Kind
    {
        Code,
        Oem,
        Name
    };

    struct Text
    {
        Kind kind;
        QString text;
        int hits = 0;
    };

    explicit SearchTextMaker(int items);

    /// Up to `perKind` texts of each kind, each finding 5 to 100 items.
    std::vector<Text> make(int perKind);

private:
    std::vector<Text> candidates(int perKind) const;
    /// Sets the number of items each text finds.
    void count(std::vector<Text>& texts) const;

    int m_items;
};
