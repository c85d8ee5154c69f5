#pragma once

#include <QVariant>
#include <span>

#include "transport/ciot/library/xml/core/ciotw_efrete.h"

// The tables of the e-Frete writer that its transport-operation, trip, payment and closing
// requests share: note and payment fields, and the bank, payment, note and tax shapes.

namespace transport::ciot {

namespace efrete {

using TCampoViagem = TCampoCompartilhado<TViagemCollectionItem>;
using TCampoNota = TCampoCompartilhado<TNotaFiscalCollectionItem>;
using TCampoPagamento = TCampoCompartilhado<TPagamentoCollectionItem>;

// The shared elements (ciotw_efrete_campos.cpp): of a trip, of a note, and of a payment before
// and after its bank group.
std::span<const TCampoViagem> CamposViagem();
std::span<const TCampoNota> CamposNota();
std::span<const TCampoPagamento> CamposPagamentoAntes();
std::span<const TCampoPagamento> CamposPagamentoDepois();

inline bool TemDadosBancarios(const TInformacoesBancarias& b) {
    return !b.InstituicaoBancaria.isEmpty() || !b.Agencia.isEmpty() || !b.Conta.isEmpty();
}

// Alert descriptions of the payment and bank fields.
inline constexpr const char* kDescIdPagamento = "Identificador do pagamento no sistema do Cliente.";
inline constexpr const char* kDescDataLiberacao =
    "Data em que o pagamento será liberado para saque.";
inline constexpr const char* kDescValor = "Valor do pagamento.";
inline constexpr const char* kDescTipoPagamento =
    "Tipo de pagamento que será usado pelo contratante. Restrito aos itens da enum: "
    "-TransferenciaBancaria -eFRETE";
inline constexpr const char* kDescCategoria =
    "Categoria relacionada ao pagamento realizado. Restrita aos membros da ENUM: -Adiantamento, "
    "-Estadia, -Quitacao, -SemCategoria, -Frota";
inline constexpr const char* kDescDocumento = "Documento relacionado a viagem.";
inline constexpr const char* kDescIndicador = "Indicador de parcelamento.";
inline constexpr const char* kDescCreditado = "CPF ou CNPJ do recebedor do pagamento.";
inline constexpr const char* kDescParcela = "Número da parcela.";
inline constexpr const char* kDescInstituicao =
    "Código de compensação da instituição bancária que será realizado o pagamento.";
inline constexpr const char* kDescAgencia =
    "Agência na qual o contratado possui conta com dígito (se houver).";
inline constexpr const char* kDescConta = "Conta do contratado com dígito.";

}  // namespace efrete

// The bank group: opened under prefixoGrupo, its fields under prefixoCampos; ids: institution,
// agency, account, account type.
struct TCIOTW_eFrete::TFormatoBanco {
    const char* prefixoGrupo;
    const char* prefixoCampos;
    const char* id;
    const char* ids[4];
    int ocorrenciasTipoConta;
    bool descricoes;
};

// One payment element: the fields before the bank group, the bank group (when banco is set and
// the data are there; only for a bank transfer when bancoSoTransferencia), the fields after it
// and, for category "Frota", the branch CNPJ (when idFilial is set).
struct TCIOTW_eFrete::TFormatoPagamento {
    const char* prefixo;
    const char* grupo;
    const char* id;
    std::span<const efrete::TCampoPagamento> antes;
    std::span<const efrete::TCampoPagamento> depois;
    const TFormatoBanco* banco;
    bool bancoSoTransferencia;
    const char* idFilial;
    int ocorrenciasFilial;
    bool daOperacao;
    const char* prefixoCampos;  // when set, of every field before and after the bank group
};

// The fields of a note as the transport operation (daOperacao) or the trip request writes them;
// prefixo, when set, replaces each row's own.
struct TCIOTW_eFrete::TFormatoNota {
    bool daOperacao;
    const char* prefixo;
    bool desembarque;
};

// The tax group; ids: IRRF, SestSenat, INSS, ISSQN, OutrosImpostos.
struct TCIOTW_eFrete::TFormatoImpostos {
    const char* prefixoGrupo;
    const char* prefixoCampos;
    const char* id;
    const char* ids[5];
    const char* idDescricao;
    int ocorrenciasOutros;
};

}  // namespace transport::ciot
