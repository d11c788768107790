#pragma once

#include <string>
#include <vector>

// The forms a Gregorian calendar's month and day names take.
enum class GregorianCalendarTypes {
    Localized = 1,
    USEnglish = 2,
    MiddleEastFrench = 9,
    Arabic = 10,
    TransliteratedEnglish = 11,
    TransliteratedFrench = 12,
};

const char* ToString(GregorianCalendarTypes type);

// A calendar as the culture settings name it ("System.Globalization.GregorianCalendar").
struct Calendar {
    std::string typeName;
    GregorianCalendarTypes calendarType = GregorianCalendarTypes::Localized;  // Gregorian ones only
};

// The calendar a culture uses now and the ones it may switch to.
struct CultureInfo {
    std::string name;
    Calendar calendar;
    std::vector<Calendar> optionalCalendars;
};

// Culture-settings helper: finds out whether a culture can use a calendar and switches to it.
class CalendarUtilities {
  public:
    Calendar newCal;
    bool isGregorian = false;

    explicit CalendarUtilities(Calendar cal);

    bool CalendarExists(const Calendar& calendar) const;
    static void ChangeCalendar(CultureInfo& culture, const Calendar& calendar);
    static std::string ShowCalendarName(const Calendar& calendar);
};
