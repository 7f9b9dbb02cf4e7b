// Writes the search texts of the search load benchmark, taken from the demo catalogue of
// ITEMS items: MIXED gets part codes, OEM numbers and multi-word names in turn, NAMES the
// multi-word names only; every text finds 5 to 100 items. Prints how many each file got.
//   bench_search_texts [--items 1000000] [--per-kind 300] MIXED NAMES
#include "SearchTextMaker.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

namespace {

bool write(const QString& path, const QStringList& lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    file.write((lines.join(u'\n') + u'\n').toUtf8());
    return file.flush();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int items = 1000000;
    int perKind = 300;
    while (args.size() > 2 && args.first().startsWith(QStringLiteral("--"))) {
        const QString option = args.takeFirst();
        const int value = args.takeFirst().toInt();
        if (option == QStringLiteral("--items"))
            items = value;
        else if (option == QStringLiteral("--per-kind"))
            perKind = value;
    }
    if (args.size() != 2 || items < 1 || perKind < 1) {
        std::fprintf(stderr, "usage: bench_search_texts [--items N] [--per-kind K] MIXED NAMES\n");
        return 3;
    }
    QStringList mixed;
    QStringList names;
    for (const SearchTextMaker::Text& t : SearchTextMaker(items).make(perKind)) {
        mixed << t.text;
        if (t.kind == SearchTextMaker::Kind::Name)
            names << t.text;
    }
    if (!write(args[0], mixed) || !write(args[1], names)) {
        std::fprintf(stderr, "bench_search_texts: cannot write the files\n");
        return 1;
    }
    std::printf("%lld mixed texts, %lld names\n", qlonglong(mixed.size()),
                qlonglong(names.size()));
    return 0;
}
