#pragma once

#include <QColor>
#include <QMap>
#include <QString>

// Every value of the settings store, held as text for the whole run. The
// registry values are read while the main window is created and written when
// it is destroyed; the "Detail" and "Font" keys of the settings file are read
// at creation and written at close. The pages show what was read; the Office
// page texts and fonts live in their edits while the window runs and are
// handed back here before each write. SettingKeys describes every key.
struct ProgramSettings {
    // Registry values: the owner's particulars shown on the Office page.
    QString NameStr, CoDetStr;
    QString Addr1Str, Addr2Str, Addr3Str, Addr4Str, Addr5Str, Addr6Str;
    QString WebStr, HPhoneStr, WPhoneStr, MPhoneStr, FaxStr, EmailStr, ServicesStr;
    // Registry values kept in memory only.
    QString MateStr, EntryStr, PixStr;
    QString I6Str, I7Str, I8Str, I9Str;
    QString R1Str, R2Str, R3Str;
    // The colour scheme.
    QString Grad1Str, Grad2Str, Grad3Str, Grad4Str, StartColStr;
    // Fonts of the owner-name and services edits.
    QString OwnerNameColorStr, OwnerNameFontStr, OwnerNameFontStyleStr, OwnerNameSizeStr;
    QString ServicesColorStr, ServicesFontStr, ServicesFontStyleStr, ServicesSizeStr;

    // Section "Detail" of the settings file.
    QString ApplyRate;
    QString BAmtStr, BRateStr, BTermStr, StartDateStr;
    QString IAmtStr, IRateStr, ITermStr, IIntStr;
    QString RRateStr, RTermStr, RPMTStr, RIntStr;
    QString SFVStr, SRateStr, STermStr, SIntStr;
    int IInt = 0, RInt = 0, SInt = 0;
    QString Company, ABN;
    QString DateFormat;
    QString E1, E2, E3, E4, E5, E6, E7;
    QString I1, I2, I3, I4, I5;
    QString AlphaCaption, NumberCaption, MoneyCaption;
    QString TaxLabel;
    QString FiscalYr, PeriodMonths;
    QString PrintAllowStr;
    QString Estr, Ehint, Finda, Replaca, FindStr, ReplaceStr;
    QString TempDate1Str, TempDate2Str, ExpDateStr, IncDateStr;
    QString ClientPictureFolder;
    // The seventeen business-use percentages, by their key ("Expense%1",
    // "Income%Salary", ...).
    QMap<QString, QString> TaxationPercentages;

    // Section "Font": the font of the Office page's company edit and the one
    // its other edits share.
    struct EditFontValue {
        QString name;
        int size = 0; // in points
        QColor colour;
        int style = 0; // the style bits
    };
    EditFontValue CompanyFont, OthersFont;
};
