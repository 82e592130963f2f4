/*
 * Reads back the first worksheet of an .xlsx file by extracting its XML parts with the external
 * unzip tool and scanning them with a stream reader. read first loads the shared-string table,
 * then walks every start element of the sheet. Each c element sets the current cell reference and
 * whether its value is a shared-string index. The following v element stores the text under that
 * reference. col elements fill widths for every column in their min..max range, and oddHeader
 * gives the header. Each element's attributes are also kept in tags, keyed by element name.
 */
#pragma once

#include <QHash>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

// What a test reads back of an .xlsx file's first sheet: the cells' texts
// (shared strings looked up), the column widths and the page set-up.
struct XlsxSheet {
    QHash<QString, QString> cells;                 // "B2" -> its text
    QMap<int, double> widths;                      // column from 1 -> width as stored
    // Only the last element of each name is kept, because a later insert under the same name
    // replaces the earlier one.
    QHash<QString, QHash<QString, QString>> tags;  // element name -> its attributes
    QString header;                                // the page header as written

    bool readable = false;

    static XlsxSheet read(const QString& path)
    {
        XlsxSheet sheet;
        const QStringList strings = sharedStrings(path);
        const QByteArray xml = entry(path, QStringLiteral("xl/worksheets/sheet1.xml"));
        // An empty extraction leaves readable false; the reader then finds no elements, so every
        // field stays empty.
        sheet.readable = !xml.isEmpty();
        QXmlStreamReader reader(xml);
        QString cell;
        bool shared = false;
        while (!reader.atEnd()) {
            reader.readNext();
            if (!reader.isStartElement())
                continue;
            const QString name = reader.name().toString();
            QHash<QString, QString> attributes;
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                attributes.insert(attribute.name().toString(), attribute.value().toString());
            sheet.tags.insert(name, attributes);
            if (name == QLatin1String("c")) {
                cell = attributes.value(QStringLiteral("r"));
                shared = attributes.value(QStringLiteral("t")) == QLatin1String("s");
            } else if (name == QLatin1String("v")) {
                const QString value = reader.readElementText();
                // For a shared cell the value is an index into strings; an index out of range
                // gives an empty text, as QStringList::value does.
                sheet.cells.insert(cell, shared ? strings.value(value.toInt()) : value);
            } else if (name == QLatin1String("col")) {
                const int first = attributes.value(QStringLiteral("min")).toInt();
                const int last = attributes.value(QStringLiteral("max")).toInt();
                for (int column = first; column <= last; ++column)
                    sheet.widths.insert(column, attributes.value(QStringLiteral("width")).toDouble());
            } else if (name == QLatin1String("oddHeader")) {
                sheet.header = reader.readElementText();
            }
        }
        return sheet;
    }

private:
    static QByteArray entry(const QString& path, const QString& name)
    {
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, name});
        // A timeout after sixty seconds or a non-zero exit gives an empty array, which read
        // reports as unreadable.
        if (!unzip.waitForFinished(60000) || unzip.exitCode() != 0)
            return {};
        return unzip.readAllStandardOutput();
    }

    static QStringList sharedStrings(const QString& path)
    {
        QStringList strings;
        QXmlStreamReader reader(entry(path, QStringLiteral("xl/sharedStrings.xml")));
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement() && reader.name() == QLatin1String("t"))
                strings << reader.readElementText();
        }
        return strings;
    }
};
