// SPDX-License-Identifier: MIT
#include <calstrip/DateRangeEdit.h>

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <calstrip/DateStrip.h>

#include "QuotedText.h"
#include "RangePopup.h"
#include "RangePresets.h"
#include "RangeText.h"

namespace calstrip {

namespace {

// Lets the user type a range of dates in a line edit or pick it in a popup. Typed text, a picked
// range, a range set by the program and changed bounds all end in setRangeValue, which clips the
// range, rewrites the text and emits rangeChanged on a change. Typed text is read only by
// takeText: on Enter, on losing the focus or before the popup opens. Until then it differs from
// shownText(), which is how the code knows of an unfinished edit. The bounds and the month count
// are held by the popup's strip alone.
constexpr int defaultMonthsShown = 2;

// A label's text as a name: its mnemonic marks taken out ("&Period" is "Period").
QString withoutMnemonics(const QString& text)
{
    QString name;
    for (qsizetype at = 0; at < text.size(); ++at) {
        // The character after a mark is copied unseen, so a doubled mark gives one: "R&&D" becomes
        // "R&D". A mark at the very end is kept.
        if (text[at] == u'&' && at + 1 < text.size())
            ++at;
        name += text[at];
    }
    return name;
}

}  // namespace

class DateRangeEditPrivate {
public:
    explicit DateRangeEditPrivate(DateRangeEdit* owner);

    DateTextForm form() const;
    QString shownText() const { return writeRangeText(range, form()); }
    void showRange();
    void markInvalid(const QString& why);
    void clearMark();
    // Takes the typed text: false when it does not read (the field is marked then).
    bool takeText();
    // Sets the range clipped to the bounds, emitting rangeChanged when it changed; false
    // when a slot deleted the field.
    bool setRangeValue(const DateRange& value);
    QString faultText(const RangeReading& reading, const QString& typed) const;
    void followLabelName();
    void retranslate();
    void openPopup();

    DateRangeEdit* q;
    QLineEdit* text;
    QToolButton* button;
    RangePopup* popup;
    // Made from text, so text must stay declared above it: members are initialised in the order of
    // their declaration.
    QAction* warning;
    DateRange range;
    QString format;  // empty: the locale's short format
    QList<RangePreset> presets;
    bool presetsAreDefault = true;
};

// Runs while the field's own d is still unset, so nothing called here may reach a method of the
// field that reads d, such as displayFormat() and, through form(), showRange().
DateRangeEditPrivate::DateRangeEditPrivate(DateRangeEdit* owner)
    : q(owner)
    , text(new QLineEdit(owner))
    , button(new QToolButton(owner))
    , popup(new RangePopup(owner))
    , warning(text->addAction(owner->style()->standardIcon(QStyle::SP_MessageBoxWarning), QLineEdit::LeadingPosition))
{
    warning->setVisible(false);
    button->setArrowType(Qt::DownArrow);
    button->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QHBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(text, 1);
    layout->addWidget(button);
    // Focus given to the field goes to the line edit, so key and focus events arrive there and
    // reach the field through eventFilter.
    owner->setFocusProxy(text);
    owner->setSizePolicy(text->sizePolicy());
    text->installEventFilter(owner);
    retranslate();
}

DateTextForm DateRangeEditPrivate::form() const
{
    return {q->locale(),
            q->displayFormat(),
            range.isValid() ? range.first : QDate::currentDate(),
            {QStringLiteral("to"), DateRangeEdit::tr("to")}};
}

void DateRangeEditPrivate::showRange()
{
    text->setText(shownText());
    clearMark();
}

void DateRangeEditPrivate::markInvalid(const QString& why)
{
    warning->setToolTip(why);
    warning->setVisible(true);
    text->setToolTip(why);
    text->setAccessibleDescription(why);
}

void DateRangeEditPrivate::clearMark()
{
    warning->setVisible(false);
    text->setToolTip({});
    text->setAccessibleDescription({});
}

QString DateRangeEditPrivate::faultText(const RangeReading& reading, const QString& typed) const
{
    const DateTextForm shown = form();
    const QDate today = QDate::currentDate();
    switch (reading.fault) {
    case RangeTextFault::Empty:
        return DateRangeEdit::tr("Enter a date or two dates, as in %1.")
            .arg(writeRangeText({today, today.addDays(4)}, shown));
    case RangeTextFault::TooLong:
        return DateRangeEdit::tr("“%1” is too long for a date range.").arg(quotedText(typed));
    case RangeTextFault::NoFirstDate:
        return DateRangeEdit::tr("“%1” has no first date.").arg(quotedText(typed));
    case RangeTextFault::NoLastDate:
        return DateRangeEdit::tr("“%1” has no last date.").arg(quotedText(typed));
    case RangeTextFault::NotADate:
    case RangeTextFault::None:
        break;
    }
    // Both values go in with one arg call: chained calls would take a "%2" in the typed text for a
    // place to fill.
    return DateRangeEdit::tr("“%1” is not a date as in %2.")
        .arg(quotedText(reading.unread), shown.locale.toString(today, shown.format));
}

bool DateRangeEditPrivate::takeText()
{
    const QString typed = text->text();
    // A text still as written is not read again, so a format that leaves out part of a date can't
    // alter the range when the focus merely passes through.
    if (typed == shownText()) {
        clearMark();
        return true;
    }
    const RangeReading reading = readRangeText(typed, form());
    if (reading.fault != RangeTextFault::None) {
        markInvalid(faultText(reading, typed));
        return false;
    }
    // Clipped before it is set, since a range wholly outside the bounds is reported and the old
    // one kept, while one partly outside is cut. With bounds 1 to 31 July, 28 July to 3 August is
    // taken as 28 to 31 July.
    const DateRange clipped = clippedRange(reading.range, q->minimumDate(), q->maximumDate());
    if (!clipped.isValid()) {
        markInvalid(DateRangeEdit::tr("%1 lies outside %2 – %3.")
                        .arg(writeRangeText(reading.range, form()),
                             q->locale().toString(q->minimumDate(), q->displayFormat()),
                             q->locale().toString(q->maximumDate(), q->displayFormat())));
        return false;
    }
    return setRangeValue(clipped);
}

bool DateRangeEditPrivate::setRangeValue(const DateRange& value)
{
    const DateRange clipped = clippedRange(value, q->minimumDate(), q->maximumDate());
    // Compared before range is overwritten. The text is rewritten either way, so an edit that
    // means the same range still gets the standard form, without a signal.
    const bool changed = clipped != range;
    range = clipped;
    showRange();
    if (!changed)
        return true;
    // The range and the text are already new when slots run, so a slot that reads the field agrees
    // with the signal's argument. A slot may also delete the field; false then tells the caller to
    // touch no member.
    const QPointer<DateRangeEdit> alive(q);
    Q_EMIT q->rangeChanged(range);
    return !alive.isNull();
}

void DateRangeEditPrivate::followLabelName()
{
    // The focus sits in the line edit while the label's buddy is the field, so the name has to be
    // handed on. A name set on the field itself wins over a label; of several labels with this
    // buddy the last found counts.
    QString name = q->accessibleName();
    if (name.isEmpty() && q->parentWidget()) {
        for (const QLabel* label : q->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (label->buddy() == q)
                name = withoutMnemonics(label->text());
        }
    }
    text->setAccessibleName(name);
}

void DateRangeEditPrivate::retranslate()
{
    button->setAccessibleName(DateRangeEdit::tr("Choose dates"));
    button->setToolTip(DateRangeEdit::tr("Choose dates"));
    popup->presetList()->setAccessibleName(DateRangeEdit::tr("Presets"));
    // The program's own presets are left alone. The lambda reads the field's locale when it is
    // called, not when it is made.
    if (presetsAreDefault)
        presets = defaultRangePresets([owner = q] { return owner->locale().firstDayOfWeek(); });
}

void DateRangeEditPrivate::openPopup()
{
    // A typed text that reads is taken first; one that does not is marked, and the popup
    // opens on the range kept.
    if (text->text() != shownText())
        takeText();
    QList<RangePopup::Row> rows;
    // Presets are worked out at each opening, so that they follow the current day and bounds.
    const QDate today = QDate::currentDate();
    for (const RangePreset& preset : presets)
        rows.append({preset.name, presetRange(preset, today, q->minimumDate(), q->maximumDate())});
    popup->setLocale(q->locale());
    popup->setLayoutDirection(q->layoutDirection());
    popup->prepare(rows, range);
    popup->openAt(q);
}

DateRangeEdit::DateRangeEdit(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<DateRangeEditPrivate>(this))
{
    connect(d->button, &QToolButton::clicked, this, &DateRangeEdit::showPopup);
    connect(d->popup, &RangePopup::rangeChosen, this, [this](const DateRange& chosen) {
        // Hidden first, since a slot of rangeChanged may delete the field, after which nothing of
        // it can be used.
        hidePopup();
        if (d->setRangeValue(chosen))
            Q_EMIT editingFinished();
    });
    connect(d->popup, &RangePopup::closed, this, [this] {
        // A popup that closes because the field itself is hidden must not pull the focus back.
        if (isVisible())
            d->text->setFocus(Qt::PopupFocusReason);
    });
    // The popup's strip holds the count, as it holds the bounds, so that the field and
    // strip() never disagree; a change made through strip() is the field's change too.
    d->popup->strip()->setMonthsShown(defaultMonthsShown);
    connect(d->popup->strip(), &DateStrip::monthsShownChanged, this, &DateRangeEdit::monthsShownChanged);
}

DateRangeEdit::~DateRangeEdit() = default;

DateRange DateRangeEdit::range() const { return d->range; }
void DateRangeEdit::setRange(const DateRange& range) { d->setRangeValue(range); }

QDate DateRangeEdit::minimumDate() const { return d->popup->strip()->minimumDate(); }
void DateRangeEdit::setMinimumDate(QDate date)
{
    d->popup->strip()->setMinimumDate(date);
    // Sets the same range again to clip it to the new bounds; rangeChanged follows only if that
    // alters it.
    d->setRangeValue(d->range);
}
QDate DateRangeEdit::maximumDate() const { return d->popup->strip()->maximumDate(); }
void DateRangeEdit::setMaximumDate(QDate date)
{
    d->popup->strip()->setMaximumDate(date);
    d->setRangeValue(d->range);
}
void DateRangeEdit::setDateRange(QDate min, QDate max)
{
    d->popup->strip()->setDateRange(min, max);
    d->setRangeValue(d->range);
}

QString DateRangeEdit::displayFormat() const
{
    return d->format.isEmpty() ? locale().dateFormat(QLocale::ShortFormat) : d->format;
}
void DateRangeEdit::setDisplayFormat(const QString& format)
{
    d->format = format;
    // Writes the range in the new format; a typed text not yet taken is lost.
    d->showRange();
    updateGeometry();
}
void DateRangeEdit::resetDisplayFormat() { setDisplayFormat({}); }

int DateRangeEdit::monthsShown() const { return d->popup->strip()->monthsShown(); }
void DateRangeEdit::setMonthsShown(int months) { d->popup->strip()->setMonthsShown(months); }

bool DateRangeEdit::isReadOnly() const { return d->text->isReadOnly(); }
void DateRangeEdit::setReadOnly(bool readOnly)
{
    d->text->setReadOnly(readOnly);
    // This stops the mouse; the keys that open the popup are stopped by the test in showPopup.
    d->button->setEnabled(!readOnly);
    if (readOnly)
        hidePopup();
}

void DateRangeEdit::addPreset(const QString& name, std::function<DateRange(QDate today)> range)
{
    // The new preset joins the default ones, which from now on keep their names through a language
    // change. Calling clearPresets first gives a list of the program's own only.
    d->presetsAreDefault = false;
    d->presets.append({name, std::move(range)});
}

void DateRangeEdit::clearPresets()
{
    d->presetsAreDefault = false;
    d->presets.clear();
}

QStringList DateRangeEdit::presetNames() const
{
    QStringList names;
    for (const RangePreset& preset : d->presets)
        names.append(preset.name);
    return names;
}

bool DateRangeEdit::isPopupVisible() const { return d->popup->isVisible(); }
DateStrip* DateRangeEdit::strip() const { return d->popup->strip(); }

void DateRangeEdit::showPopup()
{
    if (!isReadOnly() && isEnabled() && isVisible() && !isPopupVisible())
        d->openPopup();
}

void DateRangeEdit::hidePopup() { d->popup->hide(); }

QSize DateRangeEdit::sizeHint() const
{
    // Wide enough for a range of two long dates beside the warning icon and the button.
    const QLineEdit& text = *d->text;
    const QFontMetrics metrics = text.fontMetrics();
    // QLineEdit's hint is 17 x's wide plus its margins, so this leaves the margins: with an x of 7
    // pixels and a hint of 137, 137 - 119 = 18.
    const int around = text.sizeHint().width() - 17 * metrics.horizontalAdvance(u'x');
    const QString sample = writeRangeText({QDate(2026, 12, 28), QDate(2026, 12, 31)}, d->form());
    const int textWidth = metrics.horizontalAdvance(sample) + around + text.sizeHint().height();
    const QSize laidOut = QWidget::sizeHint();
    return {std::max(laidOut.width(), textWidth + layout()->spacing() + d->button->sizeHint().width()),
            laidOut.height()};
}

QSize DateRangeEdit::minimumSizeHint() const { return QWidget::minimumSizeHint(); }

bool DateRangeEdit::event(QEvent* event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::ParentChange)
        d->followLabelName();
    return QWidget::event(event);
}

bool DateRangeEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != d->text)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride: {
        // Escape over a changed text puts the range back rather than closing a dialog.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && d->text->text() != d->shownText()) {
            // An accepted override makes Qt send Escape as a key press instead of firing a
            // shortcut. The KeyPress case below then restores the text, so the two tests must stay
            // alike.
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Down && key->modifiers() == Qt::AltModifier) || key->key() == Qt::Key_F4) {
            showPopup();
            return true;
        }
        if (key->key() == Qt::Key_Escape && d->text->text() != d->shownText()) {
            d->showRange();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // False means a marked text or a deleted field; either way the key ends here and no
            // member is touched.
            if (!d->takeText())
                return true;
            const QPointer<DateRangeEdit> alive(this);
            Q_EMIT editingFinished();
            // The line edit leaves the key to the window, as QDateEdit does.
            return !alive;
        }
        break;
    }
    case QEvent::FocusIn:
        d->followLabelName();
        break;
    case QEvent::FocusOut:
        // Opening the popup may take the focus too, but does not end the edit. Otherwise a text
        // that reads ends it with editingFinished, even when the range stays the same; one that
        // does not read stays in the field, marked.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && !isPopupVisible() && d->takeText())
            Q_EMIT editingFinished();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void DateRangeEdit::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::LocaleChange:
        d->showRange();
        updateGeometry();
        break;
    case QEvent::LanguageChange:
        d->retranslate();
        break;
    case QEvent::EnabledChange:
        // The event also comes when a parent is disabled, so an open popup closes then too.
        if (!isEnabled())
            hidePopup();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

}  // namespace calstrip
