// Code tables of the C6 Bank layout: return occurrences and their texts, the remittance
// movements, and the four-digit reasons of the bank.
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cobranca710.h"
#include "banking/boleto/core/fx_ocorrencias_cobranca710.h"
#include "banking/c6/core/fx_banco_c6.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

namespace {

using CodTipo = CodigoTipo<TFxTipoOcorrencia>;

// The codes C6 Bank reads otherwise than the 710 layouts' table, which it reads in runs.
constexpr CodTipo kNaoProtestar[] = {{21, toRetornoRecebimentoInstrucaoNaoProtestar}};
constexpr CodTipo kSustadoJudicialmente[] = {{38, toRetornoTituloSustadoJudicialmente}};
constexpr CodTipo kDevolvidoPeloCartorio[] = {{71, toRetornoDevolvidoPeloCartorio}};
constexpr CodTipo kDespesas[] = {
    {97, toRetornoDespesasSustacaoProtesto},
    {98, toRetornoDespesasProtesto},
};

using Tipos = std::span<const CodTipo>;

// Codes 72 and 74 are not the bank's.
SegmentosTipo<TFxTipoOcorrencia> Ocorrencias() {
    static const Tipos k[] = {Trecho(TiposRetorno710(), 2, 20),  kNaoProtestar,
                              Trecho(TiposRetorno710(), 23, 37), kSustadoJudicialmente,
                              Trecho(TiposRetorno710(), 65, 69), kDevolvidoPeloCartorio,
                              Trecho(TiposRetorno710(), 75, 96), kDespesas,
                              Trecho(TiposRetorno710(), 99, 99)};
    return k;
}

SegmentosTexto Descricoes() {
    static const std::span<const CodigoTexto> k[] = {Trecho(TextosRetorno710(), 2, 71),
                                                     Trecho(TextosRetorno710(), 75, 99)};
    return k;
}

}  // namespace

TFxTipoOcorrencia TFxBancoC6::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>(Ocorrencias(), codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

QString TFxBancoC6::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(CodigoDoTipo<TFxTipoOcorrencia>(Ocorrencias(), tipo).value_or(2));
}

// A kind the table lacks has no text, never the text of "02"; the kind of an unlisted code
// reads as other occurrences.
QString TFxBancoC6::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras Ocorrências");
    }
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>(Ocorrencias(), tipo);
    return codigo ? TextoDoCodigo(Descricoes(), *codigo) : QString();
}

// The bank's four-digit reasons; a code no list has reads "NNNN - Outros Motivos".
QString TFxBancoC6::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    const QString texto = Motivo9000(tipo, codMotivo);
    return !texto.isEmpty() ? texto
                            : QString::number(codMotivo).rightJustified(4, QChar('0')) +
                                  QStringLiteral(" - Outros Motivos");
}

QString TFxBancoC6::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, const QString& codMotivo) {
    return CodMotivoRejeicaoToDescricao(tipo, CodigoNumerico(codMotivo, 0));
}

TFxTipoOcorrencia TFxBancoC6::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({MovimentosRemessa710()}, codOcorrencia)
        .value_or(toRemessaRegistrar);
}

QString TFxBancoC6::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(
        CodigoDoTipo<TFxTipoOcorrencia>({MovimentosRemessa710()}, tipo).value_or(1));
}

}  // namespace banking
