/*
 * Holds every help topic and answers a menu item by its object name. Each topic is a function that
 * builds its lines from FixedPaths and joins them with CR LF, and two tables pair menu items with
 * these functions. HelpMenu lists the Help table's items in table order, including those whose
 * function is null. Text searches the Help table, then the File table, and calls the function it
 * finds. Texts are built anew on every call, so any path they name is read at the time it is asked
 * for.
 */
#include "shell/windows/HelpTexts.h"

#include <QStringList>

#include "shell/FixedPaths.h"

namespace {

using TextOf = QString (*)(const FixedPaths&);

// Lines are joined, not terminated: the last line has no CR LF after it, an empty element gives a
// blank line, and an empty list gives the empty string.
QString Lines(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

// Names the manuals folder by appending "Letters" straight to ProgramFolder with no separator
// added, so the sentence names a real folder only if ProgramFolder already ends in one.
QString Beginners(const FixedPaths& p)
{
    return Lines({
        "BEGINNERS :",
        "",
        "Hover the mouse pointer over any button, box or grid to see its Hint.",
        "The same Hint is also shown in the Status Bar at the bottom of the window.",
        "",
        "Manuals (Rtf files) are found in the folder " + p.ProgramFolder + "Letters",
        "and are opened from the Manuals menu.",
        "",
        "Grid columns can be moved by dragging their title, and resized by dragging the line between two titles.",
        "",
        "Records in Key Fields (Primary Indexes) must be unique. ",
        "A blank new record left behind in a grid causes a Duplicate Record Error on the next insert,",
        "so delete the blank record, or change one of its Key Fields.",
        "",
        "The rows of each grid follow the Sort selector on the right of the top panel,",
        "and so do the reports printed from that grid.",
    });
}

// Like most topics it ignores the paths. The unnamed parameter exists only so that every topic has
// the TextOf signature the tables need.
QString Colors(const FixedPaths&)
{
    return Lines({
        "COLOURS :",
        "",
        "The colour scheme of the whole program is chosen under Menu / Configure / Colours.",
        "",
        "The fonts of the report headings, and the Name and Services fonts of the business cards,",
        "are chosen on the Office page.",
    });
}

// Points to the dialog that names the Expense and Income fields. The 40% example ties a claim's
// rate to the field of the same name.
QString Configuration(const FixedPaths&)
{
    return Lines({
        "CONFIGURATION :",
        "",
        "Menu / Configure / Program names the Expense and Income fields.",
        "",
        "The default names are recommended, as they match the usual taxation claims:",
        "for example a 40% claimable deduction goes into the 40% field.",
    });
}

// Fixed advice on screen size and task bars. Nothing here reads the actual screen.
QString Display(const FixedPaths&)
{
    return Lines({
        "DISPLAY :",
        "",
        "The screen layout needs at least 800 * 600 pixels.",
        "",
        "If the task bar overlaps the display, set the task bar to Auto-Hide.",
        "Extra task bars or tool bars may need to be removed.",
    });
}

// Lists the start-up sort order of three pages. The text states that edits are saved automatically
// only while a page keeps that order.
QString Editing(const FixedPaths&)
{
    return Lines({
        "EDITING :",
        "",
        "Edits are saved automatically only while the rows are in their start-up order.",
        "",
        "The start-up orders are :",
        "Clients : Surname, FirstName, Company, EntryDate",
        "Expenses : Date, Bus, Expense, Supplier, Invoice",
        "Income : Date, Bus, Income, Source, Ref",
    });
}

// Explains the contains-match filter with a worked example: "e" matches both "Ambrose" and
// "Melany" because each contains the letter anywhere in the field.
QString Filtering(const FixedPaths&)
{
    return Lines({
        "FILTERING :",
        "",
        "A filter keeps only the rows whose chosen field contains the typed text.",
        "For example \"e\" in FirstName finds \"Ambrose\" and \"Melany\".",
        "",
        "Different Tags, Groups or Codes give different selections of rows.",
        "",
        "To print a single row, give it a unique letter in Tag, Cat, Code or Group and filter on it.",
    });
}

// Shows the loan and annuity formulas only as text, with P the principal, R the rate per interval
// and n the number of intervals. Nothing here computes them.
QString Formulas(const FixedPaths&)
{
    return Lines({
        "FORMULAS :",
        "",
        "Annuities and loan formula used :-",
        "",
        "Borrowing : Payment = P * (R / (1 - (1 + R) ^ -n))",
        "",
        "Investing : Amount = P * ((1 + R) ^ n)",
        "",
        "Annuity - Rising : FV = PMT * (((1 + R) ^ n - 1) / R)",
        "",
        "Annuity - Sinking : PMT = FV * (R / ((1 + R) ^ n - 1))",
    });
}

// Key and mouse actions of the grids, including the red, bold title that marks the sort column and
// the double-click actions of the Names grid.
QString Grids(const FixedPaths&)
{
    return Lines({
        "GRIDS :",
        "",
        "F2 key allows cell editing.",
        "Right Mouse Click enables Copy / Cut / Paste.",
        "Control + Home Keys : go to First record",
        "Control + End Keys : go to Last record",
        "Home Key : go to First column",
        "End Key : go to Last column",
        "Enter or Tab Key : move to next column to right",
        "Shift + Tab Key : move to next column to left",
        "",
        "Columns are resized or moved with the mouse over the column titles.",
        "",
        "Clicking the title bar of the column holding the cursor sorts all tagged rows by that field;",
        "the title turns red and bold, and the reports follow that order.",
        "",
        "Names Grid : Double Click Web column to open web site in browser.",
        "Names Grid : Double Click Email column to send simple email.",
    });
}

// Partly repeats the key list of Grids in shorter form, and adds how rows are posted and how the
// Clients selector finds a person.
QString Hints(const FixedPaths&)
{
    return Lines({
        "HINTS :",
        "",
        "Hints show in the Status Bar at the bottom of the window.",
        "Double clicking a notes area appends the date and time, where its Hint says so.",
        "",
        "F2 : edit the cell.",
        "Ctrl+Home : first record.    Ctrl+End : last record.",
        "Home : first column.    End : last column.",
        "Right mouse button : Copy / Cut / Paste.",
        "Ctrl+C : Copy.    Ctrl+X : Cut.    Ctrl+V : Paste.",
        "",
        "The tick of the navigator bar posts the row, as does moving to another row.",
        "",
        "Choose Surname in the Clients selector and type the first letters to find a person.",
        "\"All\" shows every row again.",
    });
}

// Describes the two annuity kinds, borrowing and investing in words. The matching equations are in
// Formulas.
QString Loans(const FixedPaths&)
{
    return Lines({
        "LOANS :",
        "",
        "An ordinary annuity is a sequence of equal payments made at the end of each interval.",
        "Rising Annuity : the payments are made by you, and grow to a future value.",
        "Sinking Annuity : the payments are made to you, out of a future value.",
        "",
        "Borrowing repays a loan in equal instalments, with the interest reducing as the loan is repaid.",
        "",
        "Investing earns compound interest on the amount invested.",
    });
}

// The rules shared by Printing and Reports. Keeping them in one list means both topics always give
// the same wording.
QStringList PrintingRules()
{
    return {
        "Only the rows shown in the grid are printed, in the grid's last sort or search order.",
        "",
        "Previews can be saved as Text, CSV or HTML through File / SaveAs.",
        "",
        "All reports are designed for A4 paper.",
        "Make sure the correct printer is set before printing.",
    };
}

QString Printing(const FixedPaths&)
{
    // The heading and a blank line, then the shared rules unchanged.
    return Lines(QStringList{"PRINTING :", ""} + PrintingRules());
}

QString Reports(const FixedPaths&)
{
    // The shared rules come first, then the lines that only Reports adds: where heading fonts are
    // set and how to print part of a report.
    return Lines(QStringList{"REPORTS :", ""} + PrintingRules() +
                 QStringList{
                     "",
                     "The fonts of the report headings are set on the Office page.",
                     "",
                     "For a partial report, filter the rows first, or choose the pages to print",
                     "in the printer setup of the preview.",
                 });
}

// Two step-by-step recipes that combine filters with Tag All. Each ends by filtering on Tag "y",
// so the steps must be followed in the order given.
QString CleverFiltering(const FixedPaths&)
{
    return Lines({
        "CLEVER  FILTERING :",
        "",
        "On the Clients page, to find the rows meeting two conditions :",
        "1. Clear all Tags.",
        "2. Filter on the first condition and press \"Tag All\".",
        "3. Filter on the second condition and press \"Tag All\" again.",
        "4. Filter on Tag \"y\".",
        "",
        "To find all rows except a group :",
        "1. Tag all rows.",
        "2. Filter on the group and clear its Tags.",
        "3. Filter on Tag \"y\".",
    });
}

// Explains the key-uniqueness error that Beginners also warns about, including blank rows hidden
// at the top of a grid or behind a filter.
QString DuplicateRecordError(const FixedPaths&)
{
    return Lines({
        "DUPLICATE  RECORD  ERROR :",
        "",
        "The same error is also called a Key Violation or a Primary Index error.",
        "",
        "Each table has a set of Key Fields whose combination must be unique.",
        "Cure the error by deleting the row, or by changing one of its Key Fields (often the Date).",
        "",
        "Look for a blank row at the top of the grid, and for rows hidden by a filter.",
        "Two rows with blank Key Fields also collide.",
    });
}

// The fields that must be filled before an invoice or a receipt is printed, which the Outstanding
// Amounts button needs as well.
QString InvoicesReceipts(const FixedPaths&)
{
    return Lines({
        "INVOICES,  RECIEPTS :",
        "",
        "Invoices and Receipts are printed from the client rows.",
        "",
        "Before an Invoice, fill in the pay columns and \"Service Rendered\".",
        "Before a Receipt, fill in \"PaidDate\" and \"PaidWay\" as well.",
        "",
        "The Outstanding Amounts button needs these fields too.",
    });
}

QString Logo(const FixedPaths& p)
{
    return Lines({
        "LOGO :",
        "",
        "The logo printed on the reports must be a \" .JPG \" file,",
        "proportioned like 320*240 pixels (4:3), or it is distorted.",
        "",
        "Name it \"Logo.JPG\" and put it in the \\Program Files\\" + p.ProgName +
            "  directory,  replacing the existing  Logo.JPG  file.",
        " (You may wish to just move the original file so as not to lose it.)",
        // Where the program looks first: the owner's own folder when the
        // installed one is closed to them.
        "On this computer that folder is " + p.Files.ownFolder(),
    });
}

// A fixed list of the export formats of the report preview. Nothing here checks what the preview
// actually offers.
QString ReportExporting(const FixedPaths&)
{
    return Lines({
        "REPORT  EXPORTING :",
        "",
        "The File/SaveAs command of the report preview exports to :",
        "PDF (Adobe Acrobat)",
        "RTF (Rich Text)",
        "XLS (Excel / CSV)",
        "Txt (Text)",
        "HTML and XHTML (Internet)",
        "JPG",
        "BMP",
        "Gif",
        "EMF (Enhanced Metafile)",
        "WMF (Windows Metafile)",
        "",
        "Support for .txt and .Xls is limited.",
    });
}

// Short topic that links filtering to the query that selects rows and to the order drop-down.
QString StructuredQueryLanguage(const FixedPaths&)
{
    return Lines({
        "STRUCTURED  QUERY  LANGUAGE  -  SQL :",
        "",
        "Filtering runs a query that returns only the matching rows.",
        "",
        "The drop-down at the right of the top panel orders them.",
    });
}

// Page layout and font advice for the two business card reports.
QString BusinessCards(const FixedPaths&)
{
    return Lines({
        "BUSINESS  CARDS :",
        "",
        "The business cards are laid out for Avery J8413 sheets (A4).",
        "",
        "There are two business card reports, on the Diary page and on the Office page;",
        "the Office page one prints on plain A4 paper.",
        "",
        "The card fonts are chosen on the Office page.",
    });
}

// The grouping rule (a new group whenever Cat changes) and the four sort keys in priority order.
// Each set gets a count and a subtotal.
QString GroupedReports(const FixedPaths&)
{
    return Lines({
        "GROUPED  REPORTS :",
        "",
        "A new group starts when \"Cat\" changes.",
        "",
        "The rows are sorted into sets in this order :",
        "1.  Bus (Business)",
        "2.  Code",
        "3.  Cat (Category)",
        "4.  Date",
        "",
        "Every set is counted and subtotalled.",
        "",
        "Filter on a Period or a fiscal Year and print both grouped reports",
        "to give your accountant the figures.",
    });
}

// The codes of the Year and Period fields. For example "0405" is the fiscal year 2004-2005 and
// "0402" is February 2004, and the codes sort in date order.
QString PeriodYearTaxation(const FixedPaths&)
{
    return Lines({
        "PERIOD,  YEAR,  TAXATION :",
        "",
        "Calendar Year : sets field to eg \"2004\" to represent year. (Philippines)",
        "June-July Year : sets field to eg \"0405\" to represent fiscal year 2004-2005. (Australia)",
        "Monthly Period field : sets eg. \"0402\" to represent February 2004.",
        "eg \"0412\" to indicate the last month of 2004.",
        "3 Monthly Period field : sets eg. \"0402\" to represent the second quarterly period in 2004,",
        "6 Monthly Period field : sets eg. \"0402\" to represent the second half of 2004,",
        "This format keeps your data in chronological order as the years pass.",
        "",
        "Set the defaults under Menu / Configure / Program before entering data.",
        "The fields are corrected as you scroll through the grid.",
        "",
        "Filtering on Year or Period gives the tax summaries.",
        "Non-taxable rows are left out by the filters.",
    });
}

// Names the Repair folder by appending "Repair" straight to ProgramFolder, under the same
// separator rule as Beginners.
QString RepairFaults(const FixedPaths& p)
{
    return Lines({
        "REPAIR  FAULTS :",
        "",
        "Repair tools are supplied in the " + p.ProgramFolder + "Repair folder.",
        "",
        "They can do harm if misused.",
        "Keep backups by copying the whole Data folder.",
        "Sub-folders on a server should be shared.",
        "Read the tools' own help first.",
    });
}

// How the Taxation window takes its percentages: a plain number such as 80, typed without the %
// sign.
QString TaxationBreakdown(const FixedPaths&)
{
    return Lines({
        "TAXATION  BREAKDOWN :",
        "",
        "The Taxation window splits the totals into their business shares.",
        "",
        "Enter the business percentage of each total as a number without the % sign (for example 80).",
        "The deductible expenses and the taxable income follow.",
        "",
        "The percentages are saved when the program ends.",
    });
}

// Its heading starts with a space and is in mixed case, unlike the capitalised headings of most
// other topics.
QString VistaCompatibility(const FixedPaths&)
{
    return Lines({
        " Windows Vista / Win7 Compatibility :",
        "",
        "Under Windows Vista and 7 run the program in compatibility mode for Windows XP (Service Pack 2) :",
        "Right-click the program file, choose Properties, then Compatibility.",
    });
}

// The File menu's Save item. Its first line is a sentence rather than a capitalised heading.
QString Save(const FixedPaths&)
{
    return Lines({
        "This software AUTOMATICALLY saves your data when you Exit.",
        "",
        "Your data is saved as you work, and again when you exit.",
        "It lives in the Data folder.",
        "",
        "Back it up regularly, as whole sets of files,",
        "preferably right after starting the program.",
    });
}

// Joins ProgramFolder and ProgName with nothing between them for the shortcut target. The last
// path line puts a space between ProgramFolder and "Letters".
QString SplashScreen(const FixedPaths& p)
{
    return Lines({
        " WINDOWS COMPATIBILITY :",
        "",
        "Windows settings this software needs :",
        "",
        "Regional date settings as dd/mm/yy (not dd-mm-yy).",
        "",
        "Access permissions on the product's Data folder : in Explorer, Properties/Security,",
        "allow \"All Application Packages\" and Users.",
        "",
        "Shortcuts to " + p.ProgramFolder + p.ProgName + " should have their \"Start In\" set to " +
            p.ProgramFolder,
        "",
        "Before first use read the deployment document in " + p.ProgramFolder + " Letters.",
        "especially under Windows Vista.",
    });
}

// One menu item and the function that builds its text. The tables below are arrays of these,
// searched by item name.
struct Entry {
    HelpTexts::Item item;
    TextOf text; // null: the item does nothing
};

// Help menu items in menu order, since HelpMenu copies them as they stand. Of the 33 entries, nine
// have no text. Names must differ from each other and from the File table's names, because a
// lookup stops at the first match.
const Entry kHelpMenu[] = {
    {{"HelpBeginners", "Beginners"}, Beginners},
    {{"HelpColors", "Colors"}, Colors},
    {{"HelpConfiguration", "Configuration"}, Configuration},
    {{"HelpDisplay", "Display"}, Display},
    {{"HelpEditing", "Editing"}, Editing},
    {{"HelpFiltering", "Filtering"}, Filtering},
    {{"HelpFormulas", "Formulas"}, Formulas},
    {{"HelpGrids", "Grids"}, Grids},
    {{"HelpHints", "Hints"}, Hints},
    {{"HelpLANServer", "LAN Server"}, nullptr},
    {{"HelpLoans", "Loans"}, Loans},
    {{"HelpPrinting", "Printing"}, Printing},
    {{"HelpReports", "Reports"}, Reports},
    {{"HelpCleverFiltering", "Clever Filtering"}, CleverFiltering},
    {{"HelpDuplicateRecordError", "Duplicate Record Error"}, DuplicateRecordError},
    {{"HelpInvoicesReceipts", "Invoices, Receipts"}, InvoicesReceipts},
    {{"HelpKeyFields", "Key Fields"}, nullptr},
    {{"HelpLogo", "Logo"}, Logo},
    {{"HelpReportExporting", "Report Exporting"}, ReportExporting},
    {{"HelpStructuredQueryLanguage", "Structured Query Language"}, StructuredQueryLanguage},
    {{"HelpDiaryPage", "Diary Page"}, nullptr},
    {{"HelpClientPage", "Client Page"}, nullptr},
    {{"HelpExpensesPage", "Expenses Page"}, nullptr},
    {{"HelpIncomePage", "Income Page"}, nullptr},
    {{"HelpInventoryPage", "Inventory Page"}, nullptr},
    {{"HelpWagesPage", "Wages Page"}, nullptr},
    {{"HelpOfficePage", "Office Page"}, nullptr},
    {{"HelpBusinessCards", "Business Cards"}, BusinessCards},
    {{"HelpGroupedReports", "Grouped Reports"}, GroupedReports},
    {{"HelpPeriodYearTaxation", "Period, Year, Taxation"}, PeriodYearTaxation},
    {{"HelpRepairFaults", "Repair Faults"}, RepairFaults},
    {{"HelpTaxationBreakdown", "Taxation Breakdown"}, TaxationBreakdown},
    {{"HelpWindowsVistaCompatibility", "Windows Vista Compatibility"}, VistaCompatibility},
};

// These items are not in HelpMenu and can be reached only through Text. Text searches them only
// after the Help table, so a name in both tables would get the Help text.
const Entry kFileMenu[] = {
    {{"Save1", "Save"}, Save},
    {{"SplashScreen1", "Splash Screen"}, SplashScreen},
};

} // namespace

// Returns the same vector on every call. Entries with a null text are still listed, so the menu
// offers them.
const std::vector<HelpTexts::Item>& HelpTexts::HelpMenu()
{
    // Built once, on the first call, by the lambda. Static local initialisation in C++ runs only
    // once even if calls race.
    static const std::vector<Item> items = [] {
        std::vector<Item> all;
        for (const Entry& e : kHelpMenu)
            all.push_back(e.item);
        return all;
    }();
    return items;
}

// Unknown names and items whose text is null both end in an empty QString. For example,
// "HelpKeyFields" finds a null in the Help table, is not in the File table, and so returns empty.
QString HelpTexts::Text(const QString& itemName, const FixedPaths& paths)
{
    // A generic lambda, so the one search works for both arrays even though their sizes differ.
    auto find = [&](const auto& table) -> TextOf {
        for (const Entry& e : table)
            if (itemName == QLatin1String(e.item.name))
                return e.text;
        return nullptr;
    };
    // A null result here means either "not found" or "found without a text". Either way the File
    // table is tried next.
    TextOf text = find(kHelpMenu);
    if (!text)
        text = find(kFileMenu);
    // The paths are touched only when a text function was found.
    return text ? text(paths) : QString();
}
