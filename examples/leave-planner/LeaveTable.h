// SPDX-License-Identifier: MIT
#pragma once
// The people of a team and the leave each has planned: a row a person, with the name, the
// ranges of leave (Qt::EditRole holds a QList<calstrip::DateRange>, as DateStripDelegate
// paints and edits it) and the working days they take.

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>
#include <calstrip/DateRange.h>
#include <functional>

class LeaveTable : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Person, Leave, WorkingDays, ColumnCount };

    LeaveTable(const QStringList& people, std::function<bool(QDate)> isWorkingDay, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    QString person(int row) const { return m_people.at(row).name; }
    QList<calstrip::DateRange> leave(int row) const { return m_people.at(row).leave; }
    void setLeave(int row, const QList<calstrip::DateRange>& leave);
    // The working days the row's leave takes: the days of its ranges that are working days.
    int workingDaysTaken(int row) const;

private:
    struct Entry {
        QString name;
        QList<calstrip::DateRange> leave;
    };

    QList<Entry> m_people;
    std::function<bool(QDate)> m_isWorkingDay;
};
