// Code tables of the Uniprime layout: occurrences of each format and those both share, with
// their texts, remittance codes and the reason texts by occurrence kind.
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_motivos_bradesco400.h"
#include "banking/boleto/core/fx_ocorrencias_bradesco_familia.h"
#include "banking/boleto/core/fx_ocorrencias_compartilhadas.h"
#include "banking/boleto/core/fx_tabela_em_trechos.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/uniprime/core/fx_banco_uniprime.h"

namespace banking {

namespace {

using CodTipo = CodigoTipo<TFxTipoOcorrencia>;

const CodigoTexto kTextos240Proprios[] = {
    {40, "40-Confirmação da Alteração do Número do Título Dado pelo Beneficiario"},
};

// Bradesco's texts but for 40.
std::span<const CodigoTexto> Textos240() {
    const std::span<const CodigoTexto> bradesco = TextosRetorno240Bradesco();
    static const auto linhas = JuntarTrechos<CodigoTexto>(
        {Trecho(bradesco, 4, 39), kTextos240Proprios, Trecho(bradesco, 41, 54)});
    return linhas;
}

const CodigoTexto kTextos400Proprios[] = {
    {16, "16-Titulo Pago em Cheque - Vinculado"},
    {22, "22-Titulo com Pagamento Cancelado"},
};

// Bradesco's texts but for 16 and 22.
std::span<const CodigoTexto> Textos400() {
    const std::span<const CodigoTexto> bradesco = TextosRetorno400Bradesco();
    static const auto linhas = JuntarTrechos<CodigoTexto>(
        {Trecho(bradesco, 10, 15), Trecho(kTextos400Proprios, 16, 16), Trecho(bradesco, 18, 21),
         Trecho(kTextos400Proprios, 22, 22), Trecho(bradesco, 24, 74)});
    return linhas;
}

// Bradesco's codes less the second code of a liquidation, 66.
std::span<const CodTipo> RetornoComum() {
    const std::span<const CodTipo> bradesco = TiposRetornoComunsBradesco();
    static const auto linhas =
        JuntarTrechos<CodTipo>({Trecho(bradesco, 2, 6), Trecho(bradesco, 9, 73)});
    return linhas;
}

const CodigoTexto kTextosComumProprios[] = {
    {17, "17-Liquidação após baixa ou Título não registrado"},
    {35, "35-Desagendamento do débito automático"},
};

// Bradesco's texts less 66, but for 17 and 35.
std::span<const CodigoTexto> TextosComum() {
    const std::span<const CodigoTexto> bradesco = TextosRetornoComunsBradesco();
    static const auto linhas = JuntarTrechos<CodigoTexto>(
        {Trecho(bradesco, 2, 6), Trecho(bradesco, 9, 14), Trecho(kTextosComumProprios, 17, 17),
         Trecho(bradesco, 19, 30), Trecho(kTextosComumProprios, 35, 35), Trecho(bradesco, 73, 73)});
    return linhas;
}

// Uniprime's own wording of the reasons the shared table words for Bradesco.
const MotivoProprio kMotivosProprios[] = {
    {toRetornoBaixaRejeitada, 42, "42-Codigo para baixa/devolucao invalido"},
    {toRetornoComandoRecusado, 28, "28-Código de desconto inválido"},
    {toRetornoDebitoTarifas, 13, "13-Tarifa titulo pago no Uniprime"},
    {toRetornoDebitoTarifas, 110, "110-Tarifa reg/pagto Uniprime"},
};

std::span<const CodTipo> DoFormato(const TFxBoleto& boleto) {
    return boleto.LayoutRemessa == c240 ? std::span<const CodTipo>(TiposRetornoBradesco240())
                                        : std::span<const CodTipo>(TiposRetornoBradesco400());
}

}  // namespace

TFxTipoOcorrencia TFxBancoUniprime::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({DoFormato(FxBoleto()), RetornoComum()}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

QString TFxBancoUniprime::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(
        CodigoDoTipo<TFxTipoOcorrencia>({DoFormato(FxBoleto()), RetornoComum()}, tipo).value_or(2));
}

QString TFxBancoUniprime::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    // A kind the tables lack has no text (never the text of code 02).
    const auto codigo =
        CodigoDoTipo<TFxTipoOcorrencia>({DoFormato(FxBoleto()), RetornoComum()}, tipo);
    if (!codigo) {
        return tipo == toRetornoOutrasOcorrencias ? QStringLiteral("Outras Ocorrências")
                                                  : QString();
    }
    const bool c240 = FxBoleto().LayoutRemessa == banking::c240;
    return TextoDoCodigo({c240 ? Textos240() : Textos400(), TextosComum()}, *codigo);
}

QString TFxBancoUniprime::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    // A code the kind's table lacks is written whole ("123 - Outros Motivos").
    return MotivoBradesco400(tipo, codMotivo, kMotivosProprios);
}

TFxTipoOcorrencia TFxBancoUniprime::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({MovimentosRemessaBradesco()}, codOcorrencia)
        .value_or(toRemessaRegistrar);
}

QString TFxBancoUniprime::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(
        CodigoDoTipo<TFxTipoOcorrencia>({CodigosRemessaBradesco400()}, tipo).value_or(1));
}

}  // namespace banking
