// The blank date editor: a date typed into it is kept when the field is left, and its
// calendar opens at today's month instead of at the lowest date that stands for "empty".
#include "platform/ui/editor_data.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QShowEvent>
#include <QTest>
#include <QVBoxLayout>

namespace platform::ui {
namespace {

TEST(EditorData, ADateTypedIntoTheBlankEditorIsKeptWhenTheFieldIsLeft) {
    const struct {
        const char* digitado;
        QDate esperado;
    } casos[] = {
        {"01022026", QDate(2026, 2, 1)},
        {"15082025", QDate(2025, 8, 15)},
        // With the separators, as a date is written.
        {"15/08/2025", QDate(2025, 8, 15)},
        {"01/02/2026", QDate(2026, 2, 1)},
        {"1/2/2026", QDate(2026, 2, 1)},
        {"31/12/2026", QDate(2026, 12, 31)},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        QWidget janela;
        auto* l = new QVBoxLayout(&janela);
        auto* ed = new TEditorData(&janela);
        auto* proximo = new QLineEdit(&janela);
        l->addWidget(ed);
        l->addWidget(proximo);
        janela.show();
        QApplication::setActiveWindow(&janela);
        ed->setFocus();
        ASSERT_TRUE(ed->Vazio());
        QTest::keyClicks(ed, QString::fromLatin1(c.digitado));
        proximo->setFocus();
        EXPECT_EQ(ed->Data(), c.esperado);
    }
}

// Over a date already there the same typing replaces it, day, month and year.
TEST(EditorData, ADateTypedWithSeparatorsReplacesTheOneShown) {
    QWidget janela;
    auto* l = new QVBoxLayout(&janela);
    auto* ed = new TEditorData(&janela);
    auto* proximo = new QLineEdit(&janela);
    l->addWidget(ed);
    l->addWidget(proximo);
    ed->DefinirData(QDate(2024, 3, 9));
    janela.show();
    QApplication::setActiveWindow(&janela);
    ed->setFocus();
    ed->setCurrentSection(QDateTimeEdit::DaySection);
    ed->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(ed, QStringLiteral("15/08/2025"));
    proximo->setFocus();
    EXPECT_EQ(ed->Data(), QDate(2025, 8, 15));
}

TEST(EditorData, TheBlankEditorsCalendarOpensAtTodaysMonth) {
    TEditorData ed;
    ed.show();
    QApplication::setActiveWindow(&ed);
    ed.setFocus();
    // The drop-down shows the calendar: the same show event reaches it here.
    QCalendarWidget* calendario = ed.calendarWidget();
    QShowEvent mostrar;
    QApplication::sendEvent(calendario, &mostrar);
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(calendario->yearShown(), hoje.year());
    EXPECT_EQ(calendario->monthShown(), hoje.month());
    EXPECT_TRUE(ed.Vazio()) << "opening the calendar chooses nothing";
}

}  // namespace
}  // namespace platform::ui
