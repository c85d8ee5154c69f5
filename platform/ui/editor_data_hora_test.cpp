/*
 * Checks that the editor turns a moment into text and back, can be emptied, and still steps its
 * sections by keyboard.
 */
#include "platform/ui/editor_data_hora.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTest>

namespace platform::ui {
namespace {

TEST(EditorDataHoraTest, KeepsTheMomentToTheSecondAndMayBeEmpty) {
    TEditorDataHora e;
    EXPECT_TRUE(e.Vazio());
    EXPECT_EQ(e.text().trimmed(), "");
    // The 870 milliseconds must be gone from the value read back.
    e.DefinirDataHora(QDateTime(QDate(2026, 12, 30), QTime(14, 5, 9, 870)));
    EXPECT_EQ(e.DataHora(), QDateTime(QDate(2026, 12, 30), QTime(14, 5, 9)));
    EXPECT_EQ(e.text(), "30/12/2026 14:05:09");
    e.Limpar();
    EXPECT_TRUE(e.Vazio());
    EXPECT_FALSE(e.DataHora().isValid());
}

TEST(EditorDataHoraTest, TheKeyboardChangesTheHour) {
    TEditorDataHora e;
    e.DefinirDataHora(QDateTime(QDate(2026, 12, 30), QTime(14, 5, 9)));
    e.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
    e.setFocus();
    // The Up key steps the current section, so the hour is chosen first: 14 becomes 15.
    e.setCurrentSection(QDateTimeEdit::HourSection);
    QTest::keyClick(&e, Qt::Key_Up);
    EXPECT_EQ(e.DataHora(), QDateTime(QDate(2026, 12, 30), QTime(15, 5, 9)));
}

}  // namespace
}  // namespace platform::ui
