#pragma once

#include <QString>
#include <QVector>
#include <optional>

// The rules of a note's lines while the wizard works on them: the unit values, the checks of a
// line before it is posted and the four lists of lines that stop the import.
namespace tools::nfeimport {

struct TValoresLinha {
    double QtCompra = 1;
    double QtEmbalagem = 1;
    double QtUnitaria = 0;
    double VlTotal = 0;
    double VlIpi = 0;
    double VlIcmsSt = 0;
    double VlDifal = 0;
    double VlFCP = 0;
    double VlFCPST = 0;
    // Results.
    double VlUnitario = 0;
    double VlUnitarioMaisImpostos = 0;
    double VlCustoTotal = 0;
};

// A line whose QtUnitaria is still 0 gets none (QtUnitaria and the value with taxes 0); else
// QtUnitaria = QtCompra x QtEmbalagem and the values per stock unit, the taxes (IPI, ICMS-ST,
// DIFAL, FCP and FCP-ST) spread over it. A recomputed QtUnitaria of 0 gives the three values 0.
void CalcularValoresUnitariosMercadoria(TValoresLinha& v);

struct TDadosValidacaoLinha {
    QString DescricaoCadastro;
    int CFOP = 0;
    double AliquotaIcms = 0;
    double BaseIcms = 0;
    QString Unidade;
    double QtEmbalagem = 0;
};
// The first failure in order: the field of the line to focus and the message.
struct TFalhaLinha {
    QString Campo;
    QString Mensagem;
};
std::optional<TFalhaLinha> ValidarLinhaMercadoria(const TDadosValidacaoLinha& d);

// What the four lists read of a line.
struct TLinhaVerificacao {
    int Numero = 0;
    QString DescricaoNota;
    int IdProduto = 0;
    bool PossuiGrade = false;
    double QtCompra = 0;
    double QtEmbalagem = 0;
    double QtGrade = 0;
    QString CSOSN;
    int CFOP = 0;
};
// Each: one line "%3.3d - %s" per offending line, empty when none.
QString ListarProdutosNaoCadastrados(const QVector<TLinhaVerificacao>& linhas);
// True when the bought quantity in stock units (QtCompra x QtEmbalagem) and the grade's agree
// at four places.
bool QuantidadeGradeConfere(double qtCompra, double qtEmbalagem, double qtGrade);
// The bought quantity in stock units against the grade's, compared at four places.
QString ListarProdutosSemGradeSetada(const QVector<TLinhaVerificacao>& linhas);
// Only under the Simples Nacional ("S").
QString ListarProdutosSemCSOSN(const QVector<TLinhaVerificacao>& linhas, const QString& regime);
// Output CFOPs (first digit above 4).
QString ListarProdotosComCFOPInvalido(const QVector<TLinhaVerificacao>& linhas);

}  // namespace tools::nfeimport
