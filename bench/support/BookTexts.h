#pragma once

#include <QString>

class SeededRandom;

// The texts of the generated books: names, companies, addresses, phone
// numbers, business numbers and notes, drawn from fixed word lists so that
// filters and searches find what they would in a real office's books.
class BookTexts {
public:
    struct Place {
        QString suburb;
        QString city;
        QString state;
        QString zip;
    };

    explicit BookTexts(SeededRandom& random) : random_(random) {}

    QString firstName();
    QString surname();
    QString title();
    // "Harbour Electrical Pty Ltd", at most 50 characters.
    QString company();
    QString streetAddress();
    Place place();
    // "(02) 9555 0142" in the place's area code.
    QString landline(const Place& place);
    QString mobile();
    QString email(const QString& firstName, const QString& surname);
    QString web(const QString& company);
    // An eleven-digit business number as it is printed: "51 824 753 556".
    QString businessNumber();
    // A working-day jotting such as "Rang Mrs Nguyen about the March BAS.".
    QString jotting();
    // Jottings run together, with a line break after some of them.
    QString note(int jottings);
    QString dayTime();

    // The text cut to width characters, without a trailing space.
    static QString fit(const QString& text, int width);

private:
    SeededRandom& random_;
};
