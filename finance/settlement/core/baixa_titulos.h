#pragma once

#include "platform/base/currency.h"
#include "platform/base/erro.h"

#include <QDateTime>
#include <QString>
#include <QVector>
#include <cstdint>
#include <memory>

namespace finance {

// One settlement as the user decided it: the items (payable titles, or receivable titles and
// received cheques of one customer), the payment, and whether the money moves through the cash
// book (ContaBanco below 1) or an account.
struct TBaixaTitulos {
    bool Pagar = false;             // the items are payable titles
    bool LancarDiferenca = false;   // open a receivable title for the unpaid remainder
    bool Receber = false;           // the items are receivable titles
    bool ContaObrigatoria = false;  // the money goes to a bank account
    QVector<std::int64_t> Titulos;
    QVector<std::int64_t> Cheques;
    int Cliente = 0;
    int Natureza = 0;
    int ContaBanco = 0;  // TB_BANCO_CONTA.ID_BANCO_CONTA; below 1: the cash book
    int Usuario = 0;
    QString NomeUsuario;
    QString Historico;  // at most 199 characters are used
    QString TipoJuro;   // of the remainder title
    QString TaxaJuro;   // of the remainder title
    QDateTime DataPagamento;
    QDateTime VencimentoDiferenca;
    platform::base::Currency ValorTotal;  // principal + interest - discount of all items
    platform::base::Currency Valor;       // amount paid
    platform::base::Currency Juro;
    platform::base::Currency Desconto;
    platform::base::Currency Diferenca;  // Valor - ValorTotal; negative: paid less than due
    platform::base::Currency JuroDiferenca;
};

enum class TCampoInvalidoBaixa {
    cibTotal,
    cibExcesso,
    cibValor,
    cibData,
    cibNatureza,
    cibHistorico,
    cibConta
};

// The settlement was sent but its commit's outcome is unknown.
class EBaixaIndeterminada : public platform::base::EErro {
public:
    using EErro::EErro;
};

inline const QString kMsgSelecioneTitulosBaixa =
    QString::fromUtf8("Selecione os títulos ou cheques para a baixa.");
inline const QString kMsgClienteVencimentoDiferenca =
    QString::fromUtf8("Informe o cliente e o vencimento da diferença.");
inline const QString kMsgSelecaoInvalida =
    QString::fromUtf8("A seleção contém um código inválido ou repetido.");
inline const QString kMsgTituloNaoAberto = QString::fromUtf8("O título não está mais em aberto.");
inline const QString kMsgTotalRateioInvalido =
    QString::fromUtf8("O total dos títulos é inválido para rateio.");
inline const QString kMsgItemAlterado =
    QString::fromUtf8("O título ou cheque já foi alterado. Atualize a lista antes de repetir.");
inline const QString kMsgBaixaIndeterminada =
    QString::fromUtf8("Consulte os títulos e o movimento financeiro antes de repetir. ");

// Every invalid item of the request, in the order of the enumeration.
QVector<TCampoInvalidoBaixa> ValidarDadosBaixa(const TBaixaTitulos& Baixa);
QString MensagemCampoInvalidoBaixa(TCampoInvalidoBaixa Campo);
// "12, 15,31" as its codes in order; EArgumentException "A seleção contém um código inválido
// ou repetido." for an empty piece, a repeat, a code not above 0 or one that is no number.
QVector<std::int64_t> LerSelecaoTitulos(const QString& Texto);
// The codes in decimal joined by "," without blanks.
QString JuntarCodigos(const QVector<std::int64_t>& Codigos);

// One title's share of an amount apportioned over the titles' values: nothing of an amount not
// above 0; the last title takes what the others left; the others Amount / Total x Value rounded
// to cents by ABNT NBR 5891 (computed exactly: an exact half goes to the even cent). Running
// sum of the shares given so far; the shares always add up to the amount.
platform::base::Currency RatearValor(platform::base::Currency& Acumulado, bool Ultimo,
                                     platform::base::Currency Total,
                                     platform::base::Currency ValorTitulo,
                                     platform::base::Currency Montante);

class IRepositorioBaixaTitulos {
public:
    virtual ~IRepositorioBaixaTitulos() = default;
    virtual void Liquidar(const TBaixaTitulos& Baixa) = 0;
};

// Checks the request (nothing selected, the first invalid item, a remainder without customer
// or due date: EArgumentException) and hands it to the repository.
void ValidarSolicitacaoBaixa(IRepositorioBaixaTitulos& Repositorio, const TBaixaTitulos& Baixa);

}  // namespace finance
