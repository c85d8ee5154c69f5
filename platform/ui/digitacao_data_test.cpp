// Dates typed into the date editors, as a user types them: Home, then the digits, over the date
// shown; an impossible date is refused by name and never kept as another day.
#include "platform/ui/digitacao_data.h"

#include "platform/ui/editor_data.h"
#include "platform/ui/editor_data_hora.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>
#include <functional>
#include <memory>

namespace platform::ui {
namespace {

// One editor of each kind, with what it holds and the hint it gave.
struct TEditorCaso {
    const char* nome;
    std::function<QDateTimeEdit*(QWidget*)> criar;
    std::function<QDate(QDateTimeEdit*)> data;
    std::function<QString(QDateTimeEdit*)> recusa;
};

const TEditorCaso kEditores[] = {
    {"TEditorData", [](QWidget* p) { return new TEditorData(p); },
     [](QDateTimeEdit* e) { return static_cast<TEditorData*>(e)->Data(); },
     [](QDateTimeEdit* e) { return static_cast<TEditorData*>(e)->UltimaRecusa(); }},
    {"TEditorDataHora", [](QWidget* p) { return new TEditorDataHora(p); },
     [](QDateTimeEdit* e) { return static_cast<TEditorDataHora*>(e)->DataHora().date(); },
     [](QDateTimeEdit* e) { return static_cast<TEditorDataHora*>(e)->UltimaRecusa(); }},
};

struct TDigitacaoCaso {
    QDate inicial;  // invalid: the editor starts blank
    const char* digitado;
    QDate esperada;
    const char* recusa;  // the hint named, empty when the date is taken
};

const TDigitacaoCaso kCasos[] = {
    // Home, then the digits, over the date shown replace it.
    {QDate(2027, 1, 31), "15012027", QDate(2027, 1, 15), ""},
    {QDate(2027, 1, 31), "15/01/2027", QDate(2027, 1, 15), ""},
    {QDate(2027, 1, 31), "1/2/2026", QDate(2026, 2, 1), ""},
    // A day beyond the month shown is kept until the month is typed.
    {QDate(2027, 2, 1), "31031990", QDate(1990, 3, 31), ""},
    {QDate(2027, 1, 1), "29022024", QDate(2024, 2, 29), ""},
    {QDate(), "30/04/2026", QDate(2026, 4, 30), ""},
    // Impossible dates: refused by name, the editor keeps what it held.
    {QDate(), "31021990", QDate(), "A data 31/02/1990 não existe."},
    {QDate(2027, 1, 10), "31/02/1990", QDate(2027, 1, 10), "A data 31/02/1990 não existe."},
    {QDate(2027, 1, 10), "29022027", QDate(2027, 1, 10), "A data 29/02/2027 não existe."},
    {QDate(2027, 1, 10), "31042026", QDate(2027, 1, 10), "A data 31/04/2026 não existe."},
};

// The editor in a window, with a field after it to leave it for.
struct TJanelaEditor {
    TJanelaEditor(const TEditorCaso& editor, const QDate& inicial) {
        auto* l = new QVBoxLayout(&janela);
        ed = editor.criar(&janela);
        proximo = new QLineEdit(&janela);
        l->addWidget(ed);
        l->addWidget(proximo);
        Definir(ed, inicial);
        janela.show();
        QApplication::setActiveWindow(&janela);
        ed->setFocus();
    }
    static void Definir(QDateTimeEdit* e, const QDate& d);
    QWidget janela;
    QDateTimeEdit* ed = nullptr;
    QLineEdit* proximo = nullptr;
};

void TJanelaEditor::Definir(QDateTimeEdit* e, const QDate& d) {
    if (auto* data = qobject_cast<TEditorData*>(e))
        data->DefinirData(d);
    else
        static_cast<TEditorDataHora*>(e)->DefinirDataHora(d.isValid() ? QDateTime(d, QTime(9, 30))
                                                                      : QDateTime());
}

TEST(DigitacaoData, EveryDateEditorTakesTypedDigitsAndRefusesAnImpossibleDateNamingIt) {
    for (const TEditorCaso& editor : kEditores) {
        for (const TDigitacaoCaso& c : kCasos) {
            SCOPED_TRACE(std::string(editor.nome) + " " + c.digitado + " over " +
                         c.inicial.toString(QStringLiteral("dd/MM/yyyy")).toStdString());
            TJanelaEditor j(editor, c.inicial);
            QToolTip::hideText();
            QTest::keyClick(j.ed, Qt::Key_Home);
            QTest::keyClicks(j.ed, QString::fromLatin1(c.digitado));
            j.proximo->setFocus();
            EXPECT_EQ(editor.data(j.ed), c.esperada);
            EXPECT_EQ(editor.recusa(j.ed), QString::fromUtf8(c.recusa));
            if (*c.recusa) {
                EXPECT_EQ(QToolTip::text(), QString::fromUtf8(c.recusa));
            }
        }
    }
}

// Left by Tab before the year is typed, the day typed over a February is not kept as the 28th.
TEST(DigitacaoData, LeavingTheFieldRefusesTheImpossibleDateTypedSoFar) {
    for (const TEditorCaso& editor : kEditores) {
        SCOPED_TRACE(editor.nome);
        TJanelaEditor j(editor, QDate(1990, 1, 5));
        QTest::keyClick(j.ed, Qt::Key_Home);
        QTest::keyClicks(j.ed, QStringLiteral("3102"));
        j.proximo->setFocus();
        EXPECT_EQ(editor.data(j.ed), QDate(1990, 1, 5));
        EXPECT_EQ(editor.recusa(j.ed), QString::fromUtf8("A data 31/02/1990 não existe."));
    }
}

}  // namespace
}  // namespace platform::ui
