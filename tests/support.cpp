#include "support.h"

#include "ui/info.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>

#include <cstring>

namespace support {

namespace {

// Outside a BoxRecorder a box is a fault of the test; it is reported instead of waiting for a
// click that never comes.
void UnexpectedBox(errorbox::Kind, const QString& caption, const QString& text)
{
    qWarning("unexpected message box \"%s\": %s", qPrintable(caption), qPrintable(text));
}

} // namespace

BoxRecorder::BoxRecorder() : boxes_(std::make_shared<std::vector<Box>>())
{
    auto boxes = boxes_;
    errorbox::SetBoxFunction([boxes](errorbox::Kind kind, const QString& caption, const QString& text) {
        boxes->push_back({kind, caption, text});
    });
}

BoxRecorder::~BoxRecorder()
{
    errorbox::SetBoxFunction(UnexpectedBox);
}

QStringList BoxRecorder::Texts() const
{
    QStringList texts;
    for (const Box& box : *boxes_)
        texts.append(box.text);
    return texts;
}

void ResetCore()
{
    ResetNumbers();
    errorbox::SetBoxFunction(UnexpectedBox);
}

Window::Window()
{
    form_ = new TForm1();
    Form1 = form_;
    form_->show();
    if (!QTest::qWaitForWindowExposed(form_))
        qWarning("main window not exposed");
}

Window::~Window()
{
    TForm2::DestroyAll();
    delete form_;
    Form1 = nullptr;
}

void Window::SwitchPage(int index) const
{
    QTest::mouseClick(form_->PageControl1, Qt::LeftButton, {}, form_->PageControl1->TabRect(index).center());
}

void Window::ChooseSize(const QString& text, Where where) const
{
    TComboBox* combo = form_->ComboBox1;
    const int index = combo->findText(text, Qt::MatchExactly);
    if (index < 0)
        return Fail(QStringLiteral("size %1 is not listed").arg(text), where);
    // What the user's pick from the list does: the item becomes current and the choice is
    // announced once.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void Window::TypeSize(const QString& text, Where where) const
{
    QLineEdit* editor = form_->ComboBox1->lineEdit();
    if (!editor)
        return Fail(QStringLiteral("the size list is not editable"), where);
    QTest::keyClicks(editor, text);
}

void Window::ClickPitchRow(int row, Where where) const
{
    QListWidget* list = form_->ListBox1;
    QListWidgetItem* item = list->item(row);
    if (!item)
        return Fail(QStringLiteral("no pitch row %1").arg(row), where);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void Window::ClickPitch(const QString& text, Where where) const
{
    const QList<QListWidgetItem*> found = form_->ListBox1->findItems(text, Qt::MatchExactly);
    if (found.isEmpty())
        return Fail(QStringLiteral("pitch %1 is not listed").arg(text), where);
    ClickPitchRow(form_->ListBox1->row(found.first()), where);
}

void Window::Click(QWidget* widget) const
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
}

QStringList Window::Results() const
{
    QStringList texts;
    for (QLabel* label : {form_->Label1, form_->Label2, form_->Label3, form_->Label4, form_->Label5, form_->Label6,
                          form_->Label7, form_->Label8, form_->Label9, form_->Label10})
        texts.append(label->text());
    return texts;
}

QStringList Window::Sizes() const
{
    QStringList texts;
    for (int i = 0; i < form_->ComboBox1->count(); ++i)
        texts.append(form_->ComboBox1->itemText(i));
    return texts;
}

QStringList Window::Pitches() const
{
    QStringList texts;
    for (int i = 0; i < form_->ListBox1->count(); ++i)
        texts.append(form_->ListBox1->item(i)->text());
    return texts;
}

QStringList Window::Standards() const
{
    return {form_->Label11->text(), form_->Label12->text(), form_->Label13->text(), form_->Label14->text()};
}

} // namespace support
