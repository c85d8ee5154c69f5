#pragma once

#include "finance/receivables/core/calculos_titulo.h"
#include "framework/cadastro/core/fluxo_gravacao_cadastro.h"
#include "framework/common/core/basico.h"
#include "platform/base/currency.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace finance {

// One payable title: one row of TBCONTAP (column of each field beside it). Dates without a
// value are null.
struct TTituloPagar {
    std::int64_t Codigo = 0;            // PAG_IDPAGAR
    std::int32_t Fornecedor = 0;        // PAG_IDFORNECEDOR
    std::int32_t Natureza = 0;          // PAG_IDNATLANCAMENTO
    std::int32_t TipoDocumento = 0;     // PAG_IDTIPODOCUMENTO
    std::int32_t Parcela = 0;           // PAG_PARCNUMERO
    std::int32_t Parcelas = 0;          // PAG_PARCQUANTIDADE
    std::int32_t BancoEmissao = 0;      // PAG_IDBANCOEMISSAO
    std::int32_t BancoPagamento = 0;    // PAG_IDBANCOPAGTO (a bank account)
    QString Situacao;                   // PAG_SITUACAO: "A" open, "L" settled
    QString Documento;                  // PAG_NUMDOCUMENTO
    QString Historico;                  // PAG_HISTORICO
    QString TipoJuro;                   // PAG_TPJURO
    QString TaxaJuro;                   // PAG_TPTAXAJURO
    QString TipoDesconto;               // PAG_TPDESCONTO
    QDateTime Emissao;                  // PAG_DTEMISSAO
    QDateTime Vencimento;               // PAG_DTVENCIMENTO
    QDateTime VencimentoDesconto;       // PAG_DTVENCDESCONTO
    QDateTime Cadastro;                 // PAG_DTCADASTRO
    QDateTime Quitacao;                 // PAG_DTQUITACAO
    QDateTime Pagamento;                // PAG_DTPAGAMENTO
    platform::base::Currency Valor;     // PAG_VALOR
    platform::base::Currency Juro;      // PAG_VLRJURO
    platform::base::Currency Desconto;  // PAG_VLRDESCONTO
};

inline constexpr int kLimiteDocumentoTituloPagar = 15;

// A new title typed by hand: open, created at Momento, issued that day, due a month later,
// document type 1, instalment 1 of 1, the user's nature and defaults.
TTituloPagar NovoTituloPagar(int Natureza, const framework::TConfiguracaoInicialTitulo& Padroes,
                             const QDateTime& Momento);
// Required fields first (one "• " line each, in the record's order), then a negative value,
// the due date before the issue and the discount date outside issue..due.
QString ValidarTituloPagar(const TTituloPagar& Titulo);
// Every field but Cadastro equal.
bool TitulosPagarIguais(const TTituloPagar& A, const TTituloPagar& B);
// "A": interest to today (or the settlement) on the value and the punctuality discount
// whatever its date; "L": the amounts stored at settlement; otherwise empty.
TCamposCalculadosTitulo CalcularCamposTituloPagar(const TTituloPagar& Titulo);

// The save flow of a payable title: identified by a code above 0; edit and delete need an
// open title; the fields checked unless it is a deletion.
class TGravacaoTituloPagar : public framework::TFluxoGravacaoCadastro<TTituloPagar> {
public:
    using TFluxoGravacaoCadastro::TFluxoGravacaoCadastro;
    bool Identificar(const TTituloPagar& Dados) override { return Dados.Codigo > 0; }
    QString Preparar(framework::TAcaoCadastroSimples Acao, const TTituloPagar& Original,
                     TTituloPagar& Dados) override;
};

}  // namespace finance
