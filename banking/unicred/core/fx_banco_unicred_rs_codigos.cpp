// Code tables of the Unicred RS layout: occurrences (both formats), remittance codes by
// format, and the reason texts of each format by occurrence kind.
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_motivos_bradesco400.h"
#include "banking/boleto/core/fx_ocorrencias_bradesco400.h"
#include "banking/boleto/core/fx_ocorrencias_bradesco_familia.h"
#include "banking/boleto/core/fx_tabela_em_trechos.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/unicred/core/fx_banco_unicred_rs.h"

namespace banking {

namespace {

using CodTipo = CodigoTipo<TFxTipoOcorrencia>;

// Read both ways: CodOcorrenciaToTipo goes from code to kind and TipoOcorrenciaToCod from kind to
// code. Each code and each kind has one row, so a listed code survives the round trip; a second
// row for either would make one direction depend on the order of the rows.
const CodTipo kRetorno[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {9, toRetornoBaixadoViaArquivo},
    {10, toRetornoBaixadoInstAgencia},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoLiquidadoEmCartorio},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, toRetornoAcertoControleParticipante},
    {24, toRetornoEntradaRejeitaCEPIrregular},
    {27, toRetornoBaixaRejeitada},
    {30, toRetornoAlteracaoOutrosDadosRejeitada},
    {32, toRetornoInstrucaoRejeitada},
    {33, toRetornoRecebimentoInstrucaoAlterarDados},
};

// Carries the same codes as kRetorno, because DescricaoTipoRetorno is given both tables to get
// from a kind to its text. A code added to kRetorno needs its text here as well.
const CodigoTexto kDescricoes[] = {
    {2, "02-Entrada Confirmada"},
    {3, "03-Entrada Rejeitada"},
    {6, "06-Liquidação Normal"},
    {9, "09-Baixado Automaticamente via Arquivo"},
    {10, "10-Baixado conforme instruções da Agência"},
    {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Vencimento Alterado"},
    {15, "15-Liquidação em Cartório"},
    {19, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, "21-Confirma Recebimento de Instrução de Não Protestar"},
    {24, "24-Entrada rejeitada por CEP Irregular"},
    {27, "27-Baixa Rejeitada"},
    {30, "30-Alteração de Outros Dados Rejeitados"},
    {32, "32-Instrução Rejeitada"},
    {33, "33-Confirmação Pedido Alteração Outros Dados"},
};

// Used only from kind to code, so the order of the rows has no effect. Registration has no row:
// TipoOcorrenciaToCodRemessa falls back to 1 for it and for any other kind not listed.
const CodTipo kRemessa240[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {9, toRemessaProtestar},
    {25, toRemessaCancelarInstrucaoProtestoBaixa},
    {11, toRemessaCancelarInstrucaoProtesto},
    {22, toRemessaAlterarControleParticipante},
    {23, toRemessaAlterarDadosPagador},
};

// Codes must stay inside the ranges that Remessa400 cuts from this table, 10 to 10 and 45 to 47; a
// row with another code would not reach the joined table.
const CodTipo kRemessa400Proprios[] = {
    {10, toRemessaNaoProtestar},
    {45, toRemessaPedidoNegativacao},
    {46, toRemessaExcluirNegativacaoBaixar},
    {47, toRemessaExcluirNegativacaoManterEmCarteira},
};

// The correspondent layouts' movements, with 10 (do not protest) and the negative-record ones.
std::span<const CodTipo> Remessa400() {
    // The ranges are codes with both ends included, not row indexes. Shared movements from 10 to
    // 17 and above 31 are left out, so 10 comes from this layout's own rows. A movement added to
    // the shared table within 2 to 9 or 18 to 31 shows up here too.
    const std::span<const CodTipo> correspondentes = MovimentosRemessaBradesco400();
    // Joined once, on the first call. It has to be static because the function returns a span over
    // these rows, which must outlive the call.
    static const auto linhas = JuntarTrechos<CodTipo>(
        {Trecho(correspondentes, 2, 9), Trecho(kRemessa400Proprios, 10, 10),
         Trecho(correspondentes, 18, 31), Trecho(kRemessa400Proprios, 45, 47)});
    return linhas;
}

// Reason 0 is a real row, which is why the text overload of CodMotivoRejeicaoToDescricao accepts
// zero as a valid code.
const CodigoTexto k240Confirmado[] = {{0, "00-Ocorrencia aceita"}};

// The texts are returned as they stand, number and separator included, and the separators differ
// from row to row (spaced hyphen, hyphen, en dash). Making them uniform changes the output and the
// digest pinned by the tests.
const CodigoTexto k240Recusado[] = {
    {1, "01 - Código do Banco Inválido"},
    {4, "04-Código de Movimento não permitido para a carteira"},
    {5, "05-Código de Movimento Inválido"},
    {6, "06-Número de Inscrição do Beneficiário Inválido"},
    {7, "07-Agência - Conta Inválida"},
    {8, "08-Nosso Número Inválido"},
    {9, "09-Nosso Número Duplicado"},
    {10, "10-Carteira inválida"},
    {12, "12-Tipo de Documento Inválido"},
    {15, "15-Data de Vencimento inferior a 5 dias uteis para remessa gráfica"},
    {16, "16-Data de Vencimento Inválida"},
    {17, "17-Data de Vencimento Anterior à Data de Emissão"},
    {18, "18-Vencimento fora do Prazo de Operação"},
    {20, "20-Valor do Título Inválido"},
    {24, "24-Data de Emissão Inválida"},
    {25, "25-Data de Emissão Posterior à data de Entrega"},
    {26, "26-Código de juros inválido"},
    {27, "27–Valor de juros inválido"},
    {28, "28–Código de Desconto inválido"},
    {29, "29–Valor de Desconto inválido"},
    {30, "30-Alteração de Dados Rejeitada"},
    {33, "33-Valor de Abatimento Inválido"},
    {34, "34-Valor do Abatimento Maior ou Igual ao Valor do título"},
    {37, "37-Código para Protesto Inválido"},
    {38, "38-Prazo para Protesto Inválido"},
    {39, "39-Pedido de Protesto Não Permitido para o Título"},
    {40, "40-Título com Ordem de Protesto Emitida"},
    {41, "41-Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto"},
    {45, "45-Nome Sacado nao informado"},
    {46, "46-Número de Inscrição do Pagador Inválido"},
    {47, "47-Endereço do Pagador Não Informado"},
    {48, "48-CEP Inválido"},
    {52, "52-Unidade Federativa Inválida"},
    {57, "57–Código de Multa inválido"},
    {58, "58–Data de Multa inválido"},
    {59, "59–Valor / percentual de Multa inválido"},
    {60, "60-Movimento para Título não Cadastrado"},
    {63, "63-Entrada para Título já cadastrado"},
    {79, "79–Data de Juros inválida"},
    {80, "80–Data de Desconto inválida"},
    {86, "86-Seu Número Inválido"},
};

const CodigoTexto k400BaixadoInstAgencia[] = {{0, "00-Baixado comandada"}};

// Bradesco's reasons less 42.
std::span<const CodigoTexto> BaixaRejeitada400() {
    // Two ranges, 4 to 40 and 60 to 85, leave out whatever the shared table holds from 41 to 59,
    // which is how 42 drops out.
    const std::span<const CodigoTexto> bradesco = MotivosBradesco400(toRetornoBaixaRejeitada);
    static const auto linhas =
        JuntarTrechos<CodigoTexto>({Trecho(bradesco, 4, 40), Trecho(bradesco, 60, 85)});
    return linhas;
}

const CodigoTexto k400CepIrregular[] = {{0, "00-CEP invalido"}};

// Takes the place of the shared row for 28, which falls in the gap between the ranges 1 to 24 and
// 29 to 48 below.
const CodigoTexto k400InstrucaoRejeitadaProprios[] = {
    {28, "28-Código de desconto inválido"},
};

// Bradesco's reasons of a refused command less 50, 53 and 94, but for 28.
std::span<const CodigoTexto> InstrucaoRejeitada400() {
    // The rows come from the shared table of another kind, toRetornoComandoRecusado, while this
    // layout reports them under toRetornoInstrucaoRejeitada. The gap from 49 to 59 drops 50 and
    // 53, and the end at 86 drops 94.
    const std::span<const CodigoTexto> bradesco = MotivosBradesco400(toRetornoComandoRecusado);
    static const auto linhas =
        JuntarTrechos<CodigoTexto>({Trecho(bradesco, 1, 24), k400InstrucaoRejeitadaProprios,
                                    Trecho(bradesco, 29, 48), Trecho(bradesco, 60, 86)});
    return linhas;
}

const CodigoTexto k400Confirmado[] = {{0, "00-Ocorrencia aceita"}};

// Merged after the shared ranges, which stop at 24, so no code here repeats one of theirs. The
// wording is unaccented, unlike the rows for the same codes in k240Recusado.
const CodigoTexto k400RecusadoProprios[] = {
    {38, "38-Prazo para protesto invalido"},      {44, "44-Agencia cedente nao prevista"},
    {45, "45-Nome Sacado nao informado"},         {46, "46-Tipo/numero inscricao sacado invalido"},
    {47, "47-Endereco sacado nao informado"},     {48, "48-CEP invalido"},
    {63, "63-Entrada para titulo ja cadastrado"},
};

// BOCOM BBM's numbered wording of 02 to 24 less 13 and 28.
std::span<const CodigoTexto> Recusado400() {
    // Only 2 to 10 and 16 to 24 are taken, so a shared row numbered 11 to 15 does not appear in
    // this layout.
    const std::span<const CodigoTexto> numerados = MotivosRegistroRecusadoNumerados400();
    static const auto linhas = JuntarTrechos<CodigoTexto>(
        {Trecho(numerados, 2, 10), Trecho(numerados, 16, 24), k400RecusadoProprios});
    return linhas;
}

}  // namespace

// A code without a row, such as 99, becomes toRetornoOutrasOcorrencias instead of failing, so an
// unknown occurrence does not stop a return from being read.
TFxTipoOcorrencia TFxBancoUnicredRS::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({kRetorno}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

// A kind without a row gives "02". The fallback loses information: code 99 read as
// toRetornoOutrasOcorrencias comes back as "02", not "99".
QString TFxBancoUnicredRS::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(CodigoDoTipo<TFxTipoOcorrencia>({kRetorno}, tipo).value_or(2));
}

QString TFxBancoUnicredRS::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    return DescricaoTipoRetorno(kRetorno, kDescricoes, tipo);
}

// Picks the table by format first and by kind second. The format is the boleto's current
// LayoutRemessa, so it must match the file being read: reason 63 of a refused entry is worded
// without accents in CNAB 400 and with them in CNAB 240.
QString TFxBancoUnicredRS::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    // In CNAB 240 only confirmed and refused entries have reason texts; every other kind gives an
    // empty string, with no "Outros Motivos" line.
    if (FxBoleto().LayoutRemessa == c240) {
        switch (tipo) {
            case toRetornoRegistroConfirmado:
                return TextoMotivoOuOutros(k240Confirmado, codMotivo);
            case toRetornoRegistroRecusado:
                return TextoMotivoOuOutros(k240Recusado, codMotivo);
            default:
                return {};
        }
    }
    // In CNAB 400 a kind without a table of its own still gives a text made from the number:
    // reason 3 becomes "03 - Outros Motivos".
    switch (tipo) {
        case toRetornoAlteracaoOutrosDadosRejeitada:
            return TextoMotivoOuOutros(MotivosAlteracaoRejeitadaResumida400(), codMotivo);
        case toRetornoBaixadoInstAgencia:
            return TextoMotivoOuOutros(k400BaixadoInstAgencia, codMotivo);
        case toRetornoBaixadoViaArquivo:
            return TextoMotivoOuOutros(MotivosBradesco400(toRetornoBaixadoViaArquivo), codMotivo);
        case toRetornoBaixaRejeitada:
            return TextoMotivoOuOutros(BaixaRejeitada400(), codMotivo);
        case toRetornoEntradaRejeitaCEPIrregular:
            return TextoMotivoOuOutros(k400CepIrregular, codMotivo);
        case toRetornoInstrucaoRejeitada:
            return TextoMotivoOuOutros(InstrucaoRejeitada400(), codMotivo);
        case toRetornoLiquidado:
            return TextoMotivoOuOutros(MotivosBradesco400(toRetornoLiquidado), codMotivo);
        case toRetornoLiquidadoEmCartorio:
            return TextoMotivoOuOutros(MotivosBradesco400(toRetornoLiquidadoEmCartorio), codMotivo);
        case toRetornoRegistroConfirmado:
            return TextoMotivoOuOutros(k400Confirmado, codMotivo);
        case toRetornoRegistroRecusado:
            return TextoMotivoOuOutros(Recusado400(), codMotivo);
        default:
            return CodigoDoisDigitos(codMotivo) + QStringLiteral(" - Outros Motivos");
    }
}

QString TFxBancoUnicredRS::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                        const QString& codMotivo) {
    // The generic readers pass the code as read: a number goes to the table.
    const int codigo = CodigoNumerico(codMotivo, -1);
    // The -1 marks text that is not a number and gives an empty description. The test is >= 0, not
    // > 0, because "00" is a real reason in several tables.
    return codigo >= 0 ? CodMotivoRejeicaoToDescricao(tipo, codigo) : QString();
}

// Reads the full shared movement table in either format, not the narrower ones that
// TipoOcorrenciaToCodRemessa writes from. It therefore knows movements this layout has no code
// for, such as 68, and takes an unknown code as a registration.
TFxTipoOcorrencia TFxBancoUnicredRS::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({MovimentosRemessaBradesco()}, codOcorrencia)
        .value_or(toRemessaRegistrar);
}

// The same kind can have a different code in each format: toRemessaCancelarInstrucaoProtesto is 11
// in CNAB 240 and 19 in CNAB 400. A kind missing from the chosen table is written as "01", a
// registration.
QString TFxBancoUnicredRS::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    // The local name hides the enumerator from its own initializer onwards, so the qualifier is
    // required; a bare c240 on the right would read the variable before it has a value.
    const bool c240 = FxBoleto().LayoutRemessa == banking::c240;
    // Both branches are turned into spans because the conditional needs one common type, and one
    // side is an array. Remessa400 is called, and its table built, only when the format is not
    // CNAB 240.
    return CodigoDoisDigitos(
        CodigoDoTipo<TFxTipoOcorrencia>(
            {c240 ? std::span<const CodTipo>(kRemessa240) : std::span<const CodTipo>(Remessa400())},
            tipo)
            .value_or(1));
}

}  // namespace banking
