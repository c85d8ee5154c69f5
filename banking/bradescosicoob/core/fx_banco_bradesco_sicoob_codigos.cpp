// Code tables of the Bradesco/SICOOB layout: the correspondent layouts' occurrences without the
// payer's occurrences (29), remittance codes and the reason texts by occurrence kind.
#include <vector>

#include "banking/boleto/core/fx_motivos_bradesco400.h"
#include "banking/boleto/core/fx_ocorrencias_bradesco400.h"
#include "banking/boleto/core/fx_tabela_em_trechos.h"
#include "banking/bradescosicoob/core/fx_banco_bradesco_sicoob.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

namespace {

// The shared table less its last row, code 29.
std::span<const CodigoTipo<TFxTipoOcorrencia>> Ocorrencias() {
    const auto todas = OcorrenciasRetornoBradesco400();
    // The cut goes by position, not by code: a row added at the end of the shared table would be
    // dropped in place of 29. The table must not be empty, or the unsigned size less one would
    // wrap round.
    return todas.first(todas.size() - 1);
}

const CodigoTexto kSicoobBaixadoInstAgencia[] = {
    {0, "00-Baixa Comandada"},
    {14, "14-Titulo protestado"},
    {15, "15-Titulo excluido"},
};

const CodigoTexto kSicoobBaixadoViaArquivo[] = {
    {10, "10=Baixa comandada pelo cliente"},
};

// Bradesco's list without its last reason, 94.
std::span<const CodigoTexto> SicoobComandoRecusado() {
    // The bounds are reason codes, both included, so 94 falls outside. A single stretch needs no
    // joining, unlike the two lists further down.
    return Trecho(MotivosBradesco400(toRetornoComandoRecusado), 1, 86);
}

const CodigoTexto kSicoobDebitoTarifas[] = {
    {3, "03-Tarifa de sustação"},
    {4, "04-Tarifa de protesto"},
    {8, "08-Custas de protesto"},
};

const CodigoTexto kSicoobDesagendamentoDebitoAutomatico[] = {
    {81, "81-Tentativas esgotadas, baixado"},
    {82, "82-Tentativas esgotadas, pendente"},
};

// Bradesco's reasons less those of codes 01, 04 and 15 and the e-mail ones (89, 90).
std::span<const CodigoTexto> SicoobRegistroConfirmado() {
    const std::span<const CodigoTexto> bradesco = MotivosBradesco400(toRetornoRegistroConfirmado);
    // Codes 1, 4 and 15 fall between the two stretches, and 89 and 90 lie past 86. The joined rows
    // are static because the function returns a span over them: a local list would be gone when
    // the caller read it. They are built once, on the first call.
    static const auto linhas =
        JuntarTrechos<CodigoTexto>({Trecho(bradesco, 0, 0), Trecho(bradesco, 17, 86)});
    return linhas;
}

// Bradesco's reasons less those of codes 13, 28, 45 to 48, 65 and 66.
std::span<const CodigoTexto> SicoobRegistroRecusado() {
    const std::span<const CodigoTexto> bradesco = MotivosBradesco400(toRetornoRegistroRecusado);
    // The gaps do the leaving out: 13 falls between 10 and 16, 28 between 24 and 38, 45 to 48
    // between 44 and 50, and 65 and 66 between 63 and 68. A reason added to Bradesco's list
    // appears here only if its code lies inside one of the stretches.
    static const auto linhas = JuntarTrechos<CodigoTexto>(
        {Trecho(bradesco, 2, 10), Trecho(bradesco, 16, 24), Trecho(bradesco, 38, 44),
         Trecho(bradesco, 50, 63), Trecho(bradesco, 68, 75)});
    return linhas;
}

}  // namespace

TFxTipoOcorrencia TFxBancoBradescoSICOOB::CodOcorrenciaToTipo(int codOcorrencia) {
    // A code without a row, 29 among them, does not fail but becomes the general "other
    // occurrences" kind.
    return TipoDoCodigo<TFxTipoOcorrencia>({Ocorrencias()}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

QString TFxBancoBradescoSICOOB::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    // A kind without a row is written as "02", so that result alone does not prove the kind was
    // found in the table.
    return CodigoDoisDigitos(CodigoDoTipo<TFxTipoOcorrencia>({Ocorrencias()}, tipo).value_or(2));
}

QString TFxBancoBradescoSICOOB::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    return DescricaoTipoRetorno(Ocorrencias(), DescricoesOcorrenciaBradesco400(), tipo);
}

// The kind picks the table before the code is looked up, because a number has meaning only within
// its kind: 3 is a tariff for "sustação" under toRetornoDebitoTarifas but has no row under
// toRetornoBaixadoInstAgencia.
QString TFxBancoBradescoSICOOB::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                             int codMotivo) {
    // A code the kind's table lacks is written whole.
    switch (tipo) {
        case toRetornoAlteracaoOutrosDadosRejeitada:
            return TextoMotivoOuOutros(MotivosAlteracaoRejeitadaResumida400(), codMotivo);
        case toRetornoBaixadoInstAgencia:
            return TextoMotivoOuOutros(kSicoobBaixadoInstAgencia, codMotivo);
        case toRetornoBaixadoViaArquivo:
            return TextoMotivoOuOutros(kSicoobBaixadoViaArquivo, codMotivo);
        case toRetornoBaixaRejeitada:
            return TextoMotivoOuOutros(MotivosBradesco400(toRetornoBaixaRejeitada), codMotivo);
        case toRetornoComandoRecusado:
            return TextoMotivoOuOutros(SicoobComandoRecusado(), codMotivo);
        case toRetornoDebitoTarifas:
            return TextoMotivoOuOutros(kSicoobDebitoTarifas, codMotivo);
        case toRetornoDesagendamentoDebitoAutomatico:
            return TextoMotivoOuOutros(kSicoobDesagendamentoDebitoAutomatico, codMotivo);
        case toRetornoEntradaRejeitaCEPIrregular:
            return TextoMotivoOuOutros(MotivosBradesco400(toRetornoEntradaRejeitaCEPIrregular),
                                       codMotivo);
        case toRetornoRegistroConfirmado:
            return TextoMotivoOuOutros(SicoobRegistroConfirmado(), codMotivo);
        case toRetornoRegistroRecusado:
            return TextoMotivoOuOutros(SicoobRegistroRecusado(), codMotivo);
        default:
            // A kind without a table still shows its code: 7 gives "07 - Outros Motivos".
            return CodigoDoisDigitos(codMotivo) + QStringLiteral(" - Outros Motivos");
    }
}

QString TFxBancoBradescoSICOOB::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                             const QString& codMotivo) {
    // The fallback is -1 and not 0 because 0 is a real reason, as in "00-Baixa Comandada". Text
    // that is not a number therefore gives an empty description, while "00" goes on to the numeric
    // overload.
    const int codigo = CodigoNumerico(codMotivo, -1);
    return codigo >= 0 ? CodMotivoRejeicaoToDescricao(tipo, codigo) : QString();
}

TFxTipoOcorrencia TFxBancoBradescoSICOOB::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    // Remittance codes come from the shared Bradesco table as it stands; the cut made in
    // Ocorrencias affects only the return side.
    return TipoRemessaBradesco400(codOcorrencia);
}

QString TFxBancoBradescoSICOOB::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    // The result fills the two positions at 109 of the remittance detail.
    return CodigoRemessaBradesco400(tipo);
}

}  // namespace banking
