#pragma once

#include "platform/base/currency.h"

#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace registrations {

// A migration workbook that cannot be written or read: the message is the system's own text.
class EPlanilhaMigracao : public std::runtime_error {
public:
    explicit EPlanilhaMigracao(const QString& mensagem)
        : std::runtime_error(mensagem.toStdString()) {}
    QString Mensagem() const { return QString::fromUtf8(what()); }
};

enum class TMigracaoTipo { mtClientes, mtFornecedores, mtProdutos };

// "Clientes", "Fornecedores", "Produtos": the caption, the sheet name and the template's name.
QString LegendaMigracao(TMigracaoTipo tipo);
// The header names of the kind joined with ";".
QString ColunasModeloMigracao(TMigracaoTipo tipo);
// The text of the template's first row, column B.
QString InstrucoesModeloMigracao(TMigracaoTipo tipo);

// The grid every migration step works on: rows of cell texts, position 0 being column A.
// It also remembers which cells a workbook stored as numbers, whose values are written in the
// file's notation (a point as the decimal separator) rather than as the user typed them.
class TPlanilhaMigracao {
public:
    void Limpar();
    void AdicionarLinha(const QStringList& celulas = {});
    // Raises std::out_of_range outside the rows.
    const QStringList& GetLinha(int AIndice) const;
    int GetQuantidade() const { return static_cast<int>(linhas_.size()); }
    int PrimeiraLinhaDados() const;

    // Used by the reader: sets a cell, growing the row with empty cells as needed.
    void DefinirCelula(int linha, int coluna, const QString& texto, bool numerica);
    bool CelulaNumerica(int linha, int coluna) const;
    qsizetype QuantidadeCelulas() const { return celulas_; }

private:
    std::vector<QStringList> linhas_;
    std::vector<std::vector<bool>> numericas_;
    qsizetype celulas_ = 0;
};

QString ValorCelula(const QStringList& linha, int indice);
bool LinhaVazia(const QStringList& linha);

// Bijective base 26: 1 = "A", 27 = "AA"; 0 or less gives "A".
QString LetrasColuna(int numero);

// A decimal of a numeric column, to four decimals. A text cell takes "," as the decimal
// separator ("1.234,56", "12,5") and also "." when it cannot be a thousands group ("12.5",
// "0.250", "1,234.56"); a lone thousands group such as "1.234" is refused, because a Brazilian
// user who types it means 1234. A number cell is read in the file's notation.
bool LerDecimalPlanilha(const QString& texto, platform::base::Currency& valor,
                        bool celulaNumerica = false);

}  // namespace registrations
