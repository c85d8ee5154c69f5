#pragma once

#include "platform/base/currency.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace finance {

// One receivable title: one row of TBCONTAR (column of each field beside it). Dates without a
// value are null; the time of day counts wherever a value carries one.
struct TTituloReceber {
    std::int64_t Codigo = 0;              // REC_IDRECEBER
    std::int32_t Cliente = 0;             // REC_IDCLIENTE
    std::int32_t Natureza = 0;            // REC_IDNATLANCAMENTO
    std::int32_t TipoDocumento = 0;       // REC_IDTIPODOCUMENTO
    std::int32_t Parcela = 0;             // REC_PARCNUMERO
    std::int32_t Parcelas = 0;            // REC_PARCQUANTIDADE
    std::int32_t BancoEmissao = 0;        // REC_IDBANCOEMISSAO
    std::int32_t BancoPagamento = 0;      // REC_IDBANCOPAGTO
    QString Situacao;                     // REC_SITUACAO: "A" open, "L" settled, "C" cancelled
    QString Documento;                    // REC_NUMDOCUMENTO
    QString Historico;                    // REC_HISTORICO
    QString TipoJuro;                     // REC_TPJURO
    QString TaxaJuro;                     // REC_TPTAXAJURO
    QString TipoDesconto;                 // REC_TPDESCONTO
    QDateTime Emissao;                    // REC_DTEMISSAO
    QDateTime Vencimento;                 // REC_DTVENCIMENTO
    QDateTime VencimentoDesconto;         // REC_DTVENCDESCONTO
    QDateTime Cadastro;                   // REC_DTCADASTRO
    QDateTime Quitacao;                   // REC_DTQUITACAO
    QDateTime Recebimento;                // REC_DTRECEBIMENTO
    platform::base::Currency Valor;       // REC_VALOR
    platform::base::Currency Juro;        // REC_VLRJURO
    platform::base::Currency Desconto;    // REC_VLRDESCONTO
    platform::base::Currency Restante;    // REC_VALOR_RESTANTE
    platform::base::Currency Amortizado;  // REC_VALOR_AMORTIZADO
};

// Whether two titles hold the same data: every field but Cadastro, compared strictly (texts
// code unit by code unit with case and blanks, moments to the millisecond, money to the
// ten-thousandth). Symmetric; changes nothing.
bool TituloReceberSemAlteracaoFinanceira(const TTituloReceber& A, const TTituloReceber& B);
// The four groups it checks, in this order.
bool TituloReceberDadosGeraisIguais(const TTituloReceber& A, const TTituloReceber& B);
bool TituloReceberDatasIguais(const TTituloReceber& A, const TTituloReceber& B);
bool TituloReceberValoresIguais(const TTituloReceber& A, const TTituloReceber& B);
bool TituloReceberParcelaBancosIguais(const TTituloReceber& A, const TTituloReceber& B);

}  // namespace finance
