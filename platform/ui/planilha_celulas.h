#pragma once

#include <QDate>
#include <QHash>
#include <QString>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace platform::ui {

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
