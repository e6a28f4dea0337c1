/*
 * Produces random but reproducible text for generated books: names, companies, addresses, phone
 * numbers, mail and web addresses, and free-form notes. Every draw goes through the shared random_
 * generator, so the same seed and the same order of calls give the same text. Composite pieces
 * call simpler ones in turn: jotting calls surname, company and dayTime, and note strings jottings
 * together. The fixed tables hold UTF-8 literals, including accented and apostrophed names, so
 * that callers meet non-ASCII text. fit cuts results to the widths the callers pass.
 */
#include "support/BookTexts.h"

#include <QStringList>
#include <array>

#include "support/SeededRandom.h"

namespace {

constexpr std::array firstNames{
    "James",       "Olivia",    "William", "Charlotte", "Jack",     "Amelia", "Noah",   "Isla",
    "Thomas",      "Mia",       "Lucas",   "Grace",     "Henry",    "Chloe",  "Oliver", "Emily",
    "Liam",        "Sophie",    "Ethan",   "Ruby",      "Samuel",   "Zoe",    "Daniel", "Hannah",
    "Matthew",     "Ella",      "Joshua",  "Lily",      "Benjamin", "Ava",    "Ryan",   "Jessica",
    "Michael",     "Sarah",     "David",   "Emma",      "Peter",    "Karen",  "Robert", "Susan",
    "John",        "Margaret",  "Paul",    "Helen",     "Mark",     "Linda",  "Andrew", "Jennifer",
    "Stephen",     "Michelle",  "Anthony", "Nicole",    "Wei",      "Mei",    "Anh",    "Minh",
    "Priya",       "Rahul",     "Aisha",   "Omar",      "Giulia",   "Marco",  "Sofia",  "Nikos",
    "Eleni",       "Renée",     "José",    "Zoë",       "Siobhan",  "Declan", "Aroha",  "Tane",
    "Kirra",       "Jarrah",    "Bronwyn", "Shane",     "Darren",   "Kylie",  "Leanne", "Craig",
    "Christopher", "Alexandra",
};

constexpr std::array surnames{
    "Smith",        "Jones",     "Williams", "Brown",    "Wilson",       "Taylor",    "Johnson",
    "White",        "Martin",    "Anderson", "Thompson", "Nguyen",       "Thomas",    "Walker",
    "Harris",       "Lee",       "Ryan",     "Robinson", "Kelly",        "King",      "Davis",
    "Wright",       "Evans",     "Roberts",  "Green",    "Hall",         "Wood",      "Jackson",
    "Clarke",       "Patel",     "Khan",     "Lewis",    "James",        "Phillips",  "Mitchell",
    "Turner",       "Murphy",    "Campbell", "Baker",    "Hughes",       "Edwards",   "Stewart",
    "Moore",        "Young",     "Hill",     "Scott",    "Cooper",       "Morris",    "Ward",
    "Watson",       "Bell",      "Graham",   "Murray",   "Russell",      "Chen",      "Wang",
    "Zhang",        "Li",        "Tran",     "Pham",     "Le",           "Singh",     "Sharma",
    "Kaur",         "Rossi",     "Russo",    "Bianchi",  "Papadopoulos", "Georgiou",  "Nikolaidis",
    "O'Brien",      "O'Connor",  "O'Neill",  "D'Souza",  "McDonald",     "MacKenzie", "Fitzgerald",
    "Sullivan",     "Gallagher", "Doyle",    "Kennedy",  "Fraser",       "Hamilton",  "Gordon",
    "Reid",         "Burns",     "Duncan",   "Ferguson", "Henderson",    "Marshall",  "Simpson",
    "Ellis",        "Fisher",    "Barker",   "Lawson",   "Porter",       "Hunter",    "Grant",
    "Black",        "Webb",      "Hart",     "Mason",    "Chapman",      "Dixon",     "Lloyd",
    "Pearce",       "Holmes",    "Shaw",     "Harvey",   "Spencer",      "Stevens",   "Knight",
    "Van der Berg", "De Luca",   "Schmidt",  "Müller",   "Novak",        "Kowalski",  "Haddad",
    "Nakamura",
};

// "Mr" and "Ms" fill two of the eight slots each.
constexpr std::array titles{"Mr", "Mr", "Mrs", "Ms", "Ms", "Miss", "Dr", "Prof"};

constexpr std::array companyWords{
    "Harbour",  "Coastal",  "Summit",   "Redgum",     "Bluewater", "Southern Cross", "Ironbark",
    "Wattle",   "Eastside", "Northern", "Riverside",  "Bayview",   "Hilltop",        "Goldfields",
    "Pacific",  "Greenway", "Sunrise",  "Kookaburra", "Banksia",   "Jacaranda",      "Westgate",
    "Highland", "Outback",  "Metro",    "Parkside",   "Lakeside",  "Stringybark",    "Seaview",
};

constexpr std::array trades{
    "Plumbing",
    "Electrical",
    "Accounting",
    "Printing",
    "Catering",
    "Landscaping",
    "Building",
    "Cleaning",
    "Legal",
    "Physiotherapy",
    "Dental",
    "Motors",
    "Engineering",
    "Design",
    "Consulting",
    "Joinery",
    "Roofing",
    "Pest Control",
    "Couriers",
    "Bakery",
    "Hardware",
    "Nursery",
    "Veterinary",
    "Real Estate",
    "Tiling",
    "Air Conditioning",
    "Solar",
    "Painting",
    "Computer Services",
    "Pharmacy",
};

// "Pty Ltd" fills three slots. The empty entry means no ending, because company appends only a
// non-empty end.
constexpr std::array companyEnds{"Pty Ltd", "Pty Ltd", "Pty Ltd", "", "& Co", "Services", "Group", "& Sons"};

constexpr std::array streets{
    "George", "Victoria",    "King",     "Queen",     "Elizabeth", "Church",    "High",      "Station",
    "Park",   "Railway",     "Hill",     "Albert",    "William",   "Bridge",    "Mill",      "Forest",
    "Ocean",  "Beach",       "Main",     "Pacific",   "Princes",   "Anzac",     "Wattle",    "Banksia",
    "Acacia", "Bottlebrush", "Gum Tree", "Jacaranda", "Marine",    "Esplanade", "Riverview", "Kurrajong",
};

constexpr std::array streetTypes{"Street",   "St",    "Road", "Rd",    "Avenue", "Ave",     "Parade",
                                 "Crescent", "Drive", "Lane", "Court", "Place",  "Highway", "Terrace"};

// areaCode is read only by landline; place leaves it out of the returned Place.
struct PlaceEntry {
    const char* suburb;
    const char* city;
    const char* state;
    const char* zip;
    const char* areaCode;
};

constexpr std::array places{
    PlaceEntry{"Parramatta", "Sydney", "NSW", "2150", "02"},
    PlaceEntry{"Chatswood", "Sydney", "NSW", "2067", "02"},
    PlaceEntry{"Bondi Junction", "Sydney", "NSW", "2022", "02"},
    PlaceEntry{"Hornsby", "Sydney", "NSW", "2077", "02"},
    PlaceEntry{"Penrith", "Sydney", "NSW", "2750", "02"},
    PlaceEntry{"Newcastle West", "Newcastle", "NSW", "2302", "02"},
    PlaceEntry{"Charlestown", "Newcastle", "NSW", "2290", "02"},
    PlaceEntry{"Wollongong", "Wollongong", "NSW", "2500", "02"},
    PlaceEntry{"Wagga Wagga", "Wagga Wagga", "NSW", "2650", "02"},
    PlaceEntry{"Richmond", "Melbourne", "VIC", "3121", "03"},
    PlaceEntry{"Fitzroy", "Melbourne", "VIC", "3065", "03"},
    PlaceEntry{"St Kilda", "Melbourne", "VIC", "3182", "03"},
    PlaceEntry{"Box Hill", "Melbourne", "VIC", "3128", "03"},
    PlaceEntry{"Geelong West", "Geelong", "VIC", "3218", "03"},
    PlaceEntry{"Ballarat Central", "Ballarat", "VIC", "3350", "03"},
    PlaceEntry{"Bendigo", "Bendigo", "VIC", "3550", "03"},
    PlaceEntry{"Fortitude Valley", "Brisbane", "QLD", "4006", "07"},
    PlaceEntry{"Toowong", "Brisbane", "QLD", "4066", "07"},
    PlaceEntry{"Southport", "Gold Coast", "QLD", "4215", "07"},
    PlaceEntry{"Maroochydore", "Sunshine Coast", "QLD", "4558", "07"},
    PlaceEntry{"Townsville City", "Townsville", "QLD", "4810", "07"},
    PlaceEntry{"Cairns North", "Cairns", "QLD", "4870", "07"},
    PlaceEntry{"Glenelg", "Adelaide", "SA", "5045", "08"},
    PlaceEntry{"Norwood", "Adelaide", "SA", "5067", "08"},
    PlaceEntry{"Mount Gambier", "Mount Gambier", "SA", "5290", "08"},
    PlaceEntry{"Fremantle", "Perth", "WA", "6160", "08"},
    PlaceEntry{"Subiaco", "Perth", "WA", "6008", "08"},
    PlaceEntry{"Joondalup", "Perth", "WA", "6027", "08"},
    PlaceEntry{"Bunbury", "Bunbury", "WA", "6230", "08"},
    PlaceEntry{"Sandy Bay", "Hobart", "TAS", "7005", "03"},
    PlaceEntry{"Launceston", "Launceston", "TAS", "7250", "03"},
    PlaceEntry{"Braddon", "Canberra", "ACT", "2612", "02"},
    PlaceEntry{"Belconnen", "Canberra", "ACT", "2617", "02"},
    PlaceEntry{"Darwin City", "Darwin", "NT", "0800", "08"},
    PlaceEntry{"Alice Springs", "Alice Springs", "NT", "0870", "08"},
};

constexpr std::array mailDomains{"outmail.com.au", "netspace.net.au", "coastnet.com.au",
                                 "webmail.com",    "ozpost.net.au",   "fastmail.example"};

constexpr std::array jottingStarts{
    "Rang",        "Met",        "Emailed", "Called back",        "Visited",
    "Quoted",      "Invoiced",   "Paid",    "Left a message for", "Posted a letter to",
    "Coffee with", "Lunch with",
};

constexpr std::array jottingTopics{
    "about the March BAS",
    "re the overdue account",
    "about the new lease",
    "re the quote for the fit-out",
    "about the insurance renewal",
    "re the staff roster",
    "about the end of year accounts",
    "re the website changes",
    "about the delivery date",
    "re the loan application",
    "about the service contract",
    "re the council permit",
    "about the stocktake",
    "re the GST refund",
    "about the new price list",
    "re the warranty claim",
    "about the Christmas party",
    "re the superannuation payment",
};

constexpr std::array errands{
    "Bank the takings.",
    "Order more printer paper.",
    "Back up the computer.",
    "Renew the car registration.",
    "Pay the electricity bill.",
    "Check the tax return lodgement.",
    "Book the van in for a service.",
    "Update the client list.",
    "Chase up the unpaid invoices.",
    "Send the monthly statements.",
    "Reconcile the bank account.",
    "Pick up the new cheque book.",
    "Ring the accountant.",
    "Staff meeting at 8:30.",
    "Dentist at 4:15.",
    "Shop closed, public holiday.",
    "Stocktake today.",
};

} // namespace

QString BookTexts::firstName()
{
    // fromUtf8 keeps accented entries such as "Renée" intact.
    return QString::fromUtf8(random_.pick(firstNames));
}

QString BookTexts::surname()
{
    return QString::fromUtf8(random_.pick(surnames));
}

QString BookTexts::title()
{
    return random_.pick(titles);
}

QString BookTexts::company()
{
    // About three in ten names are built on a surname, as in "Kelly Plumbing". The rest use a
    // place word, as in "Ironbark Roofing".
    QString name;
    if (random_.percent(30))
        name = surname() + " " + random_.pick(trades);
    else
        name = QString(random_.pick(companyWords)) + " " + random_.pick(trades);
    // An end of "Pty Ltd" gives, for example, "Harbour Dental Pty Ltd".
    const QString end = random_.pick(companyEnds);
    if (!end.isEmpty())
        name += " " + end;
    return fit(name, 50);
}

QString BookTexts::streetAddress()
{
    QString address;
    // The shop prefix is drawn only when the unit prefix was not. This gives results such as "Unit
    // 12/87 George Street" or "Shop 3, 5 Main Rd".
    if (random_.percent(15))
        address = QString("Unit %1/").arg(random_.between(1, 40));
    else if (random_.percent(5))
        address = QString("Shop %1, ").arg(random_.between(1, 20));
    address += QString("%1 %2 %3")
                   .arg(random_.between(1, 480))
                   .arg(random_.pick(streets))
                   .arg(random_.pick(streetTypes));
    return address;
}

BookTexts::Place BookTexts::place()
{
    // The same table row supplies suburb, city, state and postcode, so the four always agree.
    const PlaceEntry& entry = random_.pick(places);
    return {entry.suburb, entry.city, entry.state, entry.zip};
}

QString BookTexts::landline(const Place& place)
{
    // The area code is found again by matching the suburb. The default "02" applies when the
    // suburb is not in the table.
    QString areaCode = "02";
    for (const PlaceEntry& entry : places)
        if (place.suburb == entry.suburb)
            areaCode = entry.areaCode;
    // The last group is padded to four digits, giving for example "(03) 6021 0042".
    return QString("(%1) %2 %3")
        .arg(areaCode)
        .arg(random_.between(5550, 9899))
        .arg(random_.below(10000), 4, 10, QLatin1Char('0'));
}

QString BookTexts::mobile()
{
    // Each group is zero-padded, so a draw of 7, 45 and 8 gives "0407 045 008".
    return QString("04%1 %2 %3")
        .arg(random_.below(100), 2, 10, QLatin1Char('0'))
        .arg(random_.below(1000), 3, 10, QLatin1Char('0'))
        .arg(random_.below(1000), 3, 10, QLatin1Char('0'));
}

QString BookTexts::email(const QString& firstName, const QString& surname)
{
    auto mailName = [](const QString& name) {
        QString letters;
        // NFD splits an accented letter into its base letter and a combining mark. Only ASCII
        // letters survive, so "Renée" gives "renee", "O'Brien" gives "obrien" and "Van der Berg"
        // gives "vanderberg".
        for (QChar c : name.normalized(QString::NormalizationForm_D))
            if (c.isLetter() && c.unicode() < 128)
                letters += c.toLower();
        return letters;
    };
    // About half the addresses join the two names with a dot, as in "sophie.nguyen@…", and the
    // rest run them together.
    const QString separator = random_.percent(50) ? "." : "";
    return fit(mailName(firstName) + separator + mailName(surname) + "@" + random_.pick(mailDomains), 50);
}

QString BookTexts::web(const QString& company)
{
    QString host;
    for (const QString& word : company.split(' ', Qt::SkipEmptyParts)) {
        if (word == "Pty" || word == "Ltd" || word == "&" || word == "Co")
            continue;
        for (QChar c : word)
            if (c.isLetterOrNumber() && c.unicode() < 128)
                host += c.toLower();
    }
    return fit("www." + host + ".com.au", 100);
}

QString BookTexts::businessNumber()
{
    // The format is a first group of two digits, then three zero-padded groups of three digits.
    return QString("%1 %2 %3 %4")
        .arg(random_.between(11, 99))
        .arg(random_.below(1000), 3, 10, QLatin1Char('0'))
        .arg(random_.below(1000), 3, 10, QLatin1Char('0'))
        .arg(random_.below(1000), 3, 10, QLatin1Char('0'));
}

QString BookTexts::dayTime()
{
    const int hour = random_.between(7, 17);
    // Times fall on quarter hours, and the hour is not padded, as in "9:45" or "13:00".
    const int minute = random_.below(4) * 15;
    return QString("%1:%2").arg(hour).arg(minute, 2, 10, QLatin1Char('0'));
}

QString BookTexts::jotting()
{
    // Picks one of four shapes. Errands already end in a full stop; the other three add one, as in
    // "10:30 Rang Mrs Nguyen about the new lease."
    switch (random_.below(4)) {
    case 0:
        return random_.pick(errands);
    case 1:
        return QString("%1 %2 %3 %4.")
            .arg(dayTime(), random_.pick(jottingStarts), title() + " " + surname(),
                 random_.pick(jottingTopics));
    case 2:
        return QString("%1 %2 %3.").arg(random_.pick(jottingStarts), company(), random_.pick(jottingTopics));
    default:
        return QString("%1 %2 %3 %4.")
            .arg(random_.pick(jottingStarts), firstName(), surname(), random_.pick(jottingTopics));
    }
}

QString BookTexts::note(int jottings)
{
    QString text;
    for (int i = 0; i < jottings; ++i) {
        // About three in ten later jottings start on a new line, and the rest follow after a
        // space. A count of zero or less gives an empty note.
        if (i > 0)
            text += random_.percent(30) ? "\n" : " ";
        text += jotting();
    }
    return text;
}

QString BookTexts::fit(const QString& text, int width)
{
    // The cut is trimmed, so the result can be shorter than width. For example, "Harbour Plumbing"
    // at width 8 becomes "Harbour".
    return text.size() <= width ? text : text.left(width).trimmed();
}
