#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QVariant>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace platform::ui {

// A value shown in a grid as the sheet takes it: amounts and other numbers (Currency, double)
// as numbers in the format of the text shown, whole numbers as numbers unless they are shown
// otherwise (a code with leading zeros), dates as dates, and texts (documents, codes, anything
// typed as text) as texts whatever digits they hold, so that a CPF starting with 0 keeps it.
struct TCelulaPlanilha {
    enum { Texto, Numero, Data } Tipo = Texto;
    double Valor = 0;
    QString Formato;  // of a number; empty: the sheet's general format
    QDate Dia;
};
TCelulaPlanilha CelulaPlanilha(const QVariant& Valor, const QString& Exibido);

// The number format of a cell that shows a number as the text does: its decimals, the
// grouping when the text groups thousands ("1.234,56" gives "#,##0.00"), a trailing "%".
QString FormatoDoTexto(const QString& Exibido);

// An XLSX sheet written cell by cell in constant memory: rows must come in increasing order
// (each row leaves memory once the next begins), so the memory stays flat whatever the number
// of rows. Texts, numbers with a number format, dates with a date format, column widths in
// pixels and frozen top rows. Failures raise std::runtime_error with the library's text.
class TPlanilhaCelulas {
public:
    explicit TPlanilhaCelulas(const QString& Arquivo, const QString& NomePlanilha = "Dados");
    ~TPlanilhaCelulas();
    TPlanilhaCelulas(const TPlanilhaCelulas&) = delete;
    TPlanilhaCelulas& operator=(const TPlanilhaCelulas&) = delete;

    void Texto(int Linha, int Coluna, const QString& Valor);
    void Numero(int Linha, int Coluna, double Valor, const QString& Formato);
    void Data(int Linha, int Coluna, const QDate& Valor, const QString& Formato);
    // The cell as typed by CelulaPlanilha (a date as "dd/mm/yyyy", a text as shown).
    void Celula(int Linha, int Coluna, const TCelulaPlanilha& Celula, const QString& Exibido);
    void LarguraPixels(int Coluna, int Pixels);
    // Keeps the top rows in view while scrolling.
    void CongelarLinhas(int Linhas);
    // Writes the workbook and closes the file; without it the destructor discards the work.
    void Fechar();

private:
    lxw_format* Formato(const QString& Formato);

    lxw_workbook* livro_ = nullptr;
    lxw_worksheet* folha_ = nullptr;
    QHash<QString, lxw_format*> formatos_;
};

// A CSV field that a spreadsheet never reads as a formula: an apostrophe before a leading tab,
// CR, "+", "-", "=" or "@", inner quotes doubled, the whole in quotes.
QString CampoCsvProtegido(const QString& Texto);

}  // namespace platform::ui
