// Sulcredi code tables: remittance and return occurrences, descriptions and reasons.
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/sulcredi/core/fx_banco_sulcredi.h"

#include "banking/boleto/core/fx_motivos_bradesco400.h"
#include "banking/boleto/core/fx_ocorrencias_bradesco400.h"
#include "banking/boleto/core/fx_ocorrencias_bradesco_familia.h"
#include "banking/boleto/core/fx_tabela_em_trechos.h"

namespace banking {

namespace {

using CodTipo = CodigoTipo<TFxTipoOcorrencia>;

// The correspondent layouts' codes, 29 in its place and 99 last.
std::span<const CodTipo> Retorno() {
    const std::span<const CodTipo> correspondentes = OcorrenciasRetornoBradesco400();
    static const auto linhas =
        JuntarTrechos<CodTipo>({Trecho(correspondentes, 2, 3), Trecho(correspondentes, 6, 28),
                                Trecho(correspondentes, 29, 29), Trecho(correspondentes, 30, 35),
                                Trecho(correspondentes, 99, 99)});
    return linhas;
}

constexpr CodigoTexto kDescricoesProprios[] = {
    {40, "40-Estorno de Pagamento"},
    {55, "55-Sustado Judicial"},
    {68, "68-Acerto dos dados do rateio de Crédito"},
    {69, "69-Cancelamento dos dados do rateio"},
};

// The correspondent layouts' texts, then Sulcredi's own.
std::span<const CodigoTexto> Descricoes() {
    static const auto linhas =
        JuntarTrechos<CodigoTexto>({DescricoesOcorrenciaBradesco400(), kDescricoesProprios});
    return linhas;
}

constexpr CodigoTexto kMotivosLiquidadoAposBaixaOuNaoRegistro[] = {
    {0, "00-Pago com dinheiro"},
    {15, "15-Pago com cheque"},
};

// Sulcredi's reasons are Bradesco's CNAB 400 ones, but for a settlement after a write-off
// (its automatic-debit texts).
std::span<const CodigoTexto> MotivosSulcredi(TFxTipoOcorrencia tipo) {
    if (tipo == toRetornoLiquidadoAposBaixaOuNaoRegistro) {
        return kMotivosLiquidadoAposBaixaOuNaoRegistro;
    }
    return MotivosBradesco400(tipo);
}

}  // namespace

TFxTipoOcorrencia TFxBancoSulcredi::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({MovimentosRemessa240Sulcredi()}, codOcorrencia)
        .value_or(toRemessaRegistrar);
}

QString TFxBancoSulcredi::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(
        CodigoDoTipo<TFxTipoOcorrencia>({MovimentosRemessa240Sulcredi()}, tipo).value_or(1));
}

TFxTipoOcorrencia TFxBancoSulcredi::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({Retorno()}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

// A kind without a code of the bank has none (never another kind's code).
QString TFxBancoSulcredi::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>({Retorno()}, tipo);
    return codigo ? CodigoDoisDigitos(*codigo) : QString();
}

QString TFxBancoSulcredi::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras ocorrências");
    }
    const QString codigo = TipoOcorrenciaToCod(tipo);
    return codigo.isEmpty() ? QString() : TextoDoCodigo({Descricoes()}, codigo.toInt());
}

QString TFxBancoSulcredi::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                       const QString& codMotivo) {
    return CodMotivoRejeicaoToDescricao(tipo, CodigoNumerico(codMotivo, 0));
}

// A code without a text keeps its whole number: "116 - Outros Motivos".
QString TFxBancoSulcredi::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    const QString texto = TextoDoCodigo({MotivosSulcredi(tipo)}, codMotivo);
    if (!texto.isEmpty()) {
        return texto;
    }
    return CodigoDoisDigitos(codMotivo) + QStringLiteral(" - Outros Motivos");
}

}  // namespace banking
