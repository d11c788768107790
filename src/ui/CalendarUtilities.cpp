/*
 * Compares calendars by type name, and by calendar type as well when they are Gregorian, and uses
 * that test to switch a culture. ChangeCalendar wraps the wanted calendar in a temporary object
 * and runs its CalendarExists on the culture's current calendar, then on the optional ones.
 * ShowCalendarName stands apart and only builds a display text.
 */
#include "ui/CalendarUtilities.h"

#include <string_view>

namespace {
constexpr std::string_view kNamespace = "System.Globalization.";

bool IsGregorian(const Calendar& calendar) {
    return calendar.typeName.find("Gregorian") != std::string::npos;
}
}  // namespace

const char* ToString(GregorianCalendarTypes type) {
    switch (type) {
        case GregorianCalendarTypes::Localized:
            return "Localized";
        case GregorianCalendarTypes::USEnglish:
            return "USEnglish";
        case GregorianCalendarTypes::MiddleEastFrench:
            return "MiddleEastFrench";
        case GregorianCalendarTypes::Arabic:
            return "Arabic";
        case GregorianCalendarTypes::TransliteratedEnglish:
            return "TransliteratedEnglish";
        case GregorianCalendarTypes::TransliteratedFrench:
            return "TransliteratedFrench";
    }
    return "Unknown";
}

// newCal is declared before isGregorian, so it is filled first and the check reads the member, not
// the moved-from parameter.
CalendarUtilities::CalendarUtilities(Calendar cal)
    : newCal(std::move(cal)), isGregorian(IsGregorian(newCal)) {}

bool CalendarUtilities::CalendarExists(const Calendar& calendar) const {
    if (calendar.typeName != newCal.typeName) return false;
    return !isGregorian || calendar.calendarType == newCal.calendarType;
}

// A calendar that the culture does not list leaves the culture unchanged, and the caller is not
// told.
void CalendarUtilities::ChangeCalendar(CultureInfo& culture, const Calendar& calendar) {
    CalendarUtilities wanted(calendar);
    if (wanted.CalendarExists(culture.calendar)) return;
    for (const Calendar& optional : culture.optionalCalendars) {
        if (!wanted.CalendarExists(optional)) continue;
        culture.calendar = calendar;
        return;
    }
}

// "System.Globalization.GregorianCalendar" with USEnglish gives "GregorianCalendar, Type
// USEnglish".
std::string CalendarUtilities::ShowCalendarName(const Calendar& calendar) {
    std::string_view name = calendar.typeName;
    if (name.starts_with(kNamespace)) name.remove_prefix(kNamespace.size());
    std::string shown(name);
    if (IsGregorian(calendar)) shown += std::string(", Type ") + ToString(calendar.calendarType);
    return shown;
}
