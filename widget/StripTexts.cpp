// SPDX-License-Identifier: MIT
#include "StripTexts.h"

#include <QCache>
#include <QDateTime>
#include <QFontMetrics>
#include <QHashFunctions>
#include <algorithm>
#include <chrono>

#include "StripWords.h"

namespace calstrip {

namespace {

// Each cache holds what a program of many strips in a few locales and fonts shows at once.
constexpr int KeptCaptions = 64;
constexpr int KeptLabels = 32;
constexpr int KeptWeekends = 16;

// Equality must cover all that shapes the caption, or one month would show another's words; the
// hash may use only fields that equality compares.
struct CaptionKey {
    QLocale locale;
    int year;
    int month;

    friend bool operator==(const CaptionKey&, const CaptionKey&) = default;
    friend size_t qHash(const CaptionKey& key, size_t seed = 0)
    {
        return qHashMulti(seed, key.locale, key.year, key.month);
    }
};

struct LabelsKey {
    QLocale locale;
    QFont font;
    // Part of the key because the width decides the form of the names. Each width a resize paints
    // at makes its own entry, and the least recently used fall out beyond KeptLabels.
    int width;

    friend bool operator==(const LabelsKey&, const LabelsKey&) = default;
    friend size_t qHash(const LabelsKey& key, size_t seed = 0)
    {
        return qHashMulti(seed, key.locale, key.font, key.width);
    }
};

// The value kept under key, made by make when there is none.
template <typename Key, typename Value, typename Make> Value kept(QCache<Key, Value>& cache, const Key& key, Make make)
{
    if (const Value* value = cache.object(key))
        return *value;
    Value value = make();
    // The cache owns this copy and may drop it at a later insert, so callers get the value itself,
    // not a pointer into the cache.
    cache.insert(key, new Value(value));
    return value;
}

}  // namespace

QString captionOf(const QLocale& locale, int year, int month)
{
    static QCache<CaptionKey, QString> captions(KeptCaptions);
    return kept(captions, CaptionKey{locale, year, month}, [&] { return monthCaption(locale, year, month); });
}

std::array<QString, 7> weekdayLabelsOf(const QLocale& locale, const QFont& font, int width)
{
    static QCache<LabelsKey, std::array<QString, 7>> labels(KeptLabels);
    return kept(labels, LabelsKey{locale, font, width},
                [&] { return weekdayLabels(locale, QFontMetrics(font), width); });
}

std::array<bool, 7> weekendOf(const QLocale& locale)
{
    static QCache<QLocale, std::array<bool, 7>> weekends(KeptWeekends);
    return kept(weekends, locale, [&] {
        std::array<bool, 7> weekend{};
        const QList<Qt::DayOfWeek> workdays = locale.weekdays();
        // Index 0 is Monday, which Qt numbers 1. With workdays Monday to Friday, indexes 5 and 6
        // become true.
        for (std::size_t weekday = 0; weekday < weekend.size(); ++weekday)
            weekend[weekday] = !workdays.contains(static_cast<Qt::DayOfWeek>(weekday + 1));
        return weekend;
    });
}

QDate today()
{
    using namespace std::chrono;
    static QDate kept;
    static steady_clock::time_point until;
    const steady_clock::time_point now = steady_clock::now();
    // The validity test makes the first call read the date whatever the steady clock shows.
    if (now >= until || !kept.isValid()) {
        const QDateTime current = QDateTime::currentDateTime();
        kept = current.date();
        const auto toMidnight = milliseconds(24 * 60 * 60 * 1000 - current.time().msecsSinceStartOfDay());
        // At 23:59:30 toMidnight is 30000 ms, so the date is kept for 30 seconds; at noon the
        // minute is shorter. The wait runs on the steady clock, so setting the system clock can't
        // stretch it.
        until = now + std::min<milliseconds>(toMidnight, minutes(1));
    }
    return kept;
}

}  // namespace calstrip
