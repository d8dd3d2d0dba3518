#include "OxQtRowDelegate.h"

#include "OxQtTreeModelAdapter.h"
#include "OxTreeColumn.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QSpinBox>

#include <climits>

namespace OX::OxGui {

namespace {

/// The text form of dates between the editor and the column's functions.
const QString c_strDateForm = QStringLiteral("yyyy-MM-dd");
/// The property of an editor that keeps the text it was given, to tell whether the user changed it.
const char* const c_strShown = "oxShownValue";

OxTreeColumn::Editor EditorOf(const QModelIndex& index) {
    const auto* adapter = dynamic_cast<const OxQtTreeModelAdapter*>(index.model());
    const OxTreeColumn* column = adapter ? adapter->ExtraColumn(index.column()) : nullptr;
    return column ? column->enmEditor : OxTreeColumn::OxTextEditor;
}

/// The editor's value in the column's text form.
QString ValueOf(QWidget* editor) {
    if (auto* date = qobject_cast<QDateEdit*>(editor))
        return date->date().toString(c_strDateForm);
    if (auto* number = qobject_cast<QSpinBox*>(editor))
        return QString::number(number->value());
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        return line->text();
    return QString();
}

} // namespace

OxQtRowDelegate::OxQtRowDelegate(int rowHeight, QObject* parent)
    : QStyledItemDelegate(parent), m_intRowHeight(rowHeight) {}

QSize OxQtRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(m_intRowHeight);
    return size;
}

QWidget* OxQtRowDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
    switch (EditorOf(index)) {
    case OxTreeColumn::OxDateEditor: {
        auto* editor = new QDateEdit(parent);
        editor->setDisplayFormat(c_strDateForm);
        editor->setCalendarPopup(true);
        editor->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
        return editor;
    }
    case OxTreeColumn::OxNumberEditor: {
        auto* editor = new QSpinBox(parent);
        editor->setRange(INT_MIN, INT_MAX);
        return editor;
    }
    case OxTreeColumn::OxTextEditor:
    case OxTreeColumn::OxNoEditor:
        break;
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void OxQtRowDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* date = qobject_cast<QDateEdit*>(editor)) {
        const QDate value = QDate::fromString(text, c_strDateForm);
        date->setDate(value.isValid() ? value : date->minimumDate());
    } else if (auto* number = qobject_cast<QSpinBox*>(editor)) {
        number->setValue(text.toInt());
    } else {
        QStyledItemDelegate::setEditorData(editor, index);
    }
    // What the editor shows now, after a date or number it cannot show was brought into its range.
    editor->setProperty(c_strShown, ValueOf(editor));
}

void OxQtRowDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                   const QModelIndex& index) const {
    const QString value = ValueOf(editor);
    if (value == editor->property(c_strShown).toString())
        return;
    model->setData(index, value, Qt::EditRole);
}

} // namespace OX::OxGui
