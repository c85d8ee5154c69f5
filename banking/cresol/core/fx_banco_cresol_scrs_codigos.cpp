// Cresol SC/RS code tables: the return occurrences of the Bradesco form by format, the
// remittance movements and the reason texts by occurrence kind.
#include <span>

#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_motivos_bradesco400.h"
#include "banking/boleto/core/fx_motivos_compartilhados.h"
#include "banking/boleto/core/fx_ocorrencias_bradesco_formatos.h"
#include "banking/boleto/core/fx_ocorrencias_compartilhadas.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/cresol/core/fx_banco_cresol_scrs.h"

namespace banking {

namespace {

// The remittance movements read back: codes 04 to 10 as Banco do Brasil gives them, around the
// bank's own.
constexpr CodigoTipo<TFxTipoOcorrencia> kMovimentosRemessaInicio[] = {
    {2, toRemessaBaixar},
    {3, toRemessaProtestoFinsFalimentares},
};

// This run takes up after the shared codes 04 to 10. A code found in none of the three runs is
// read as a registration by CodOcorrenciaToTipoRemessa.
constexpr CodigoTipo<TFxTipoOcorrencia> kMovimentosRemessaFim[] = {
    {11, toRemessaCancelarInstrucaoProtesto}, {22, toRemessaTransfCessaoCreditoIDProd10},
    {23, toRemessaTransferenciaCarteira},     {24, toRemessaDevTransferenciaCarteira},
    {31, toRemessaOutrasOcorrencias},         {68, toRemessaAcertarRateioCredito},
    {69, toRemessaCancelarRateioCredito},
};
// The three runs are searched as one table and their codes do not overlap: 2 and 3, then 4 to 10,
// then 11 and above. Widening the middle slice would bring in shared meanings for codes the other
// runs define.
const std::span<const CodigoTipo<TFxTipoOcorrencia>> kMovimentosRemessa[] = {
    kMovimentosRemessaInicio, Trecho(MovimentosRemessa400BancoDoBrasil(), 4, 10),
    kMovimentosRemessaFim};

// Reasons of a text code ("A1", "G2"), compared whole.
struct MotivoTexto {
    // Both members point to string literals, so a text handed out by PorTexto stays valid for the
    // whole run.
    const char* codigo;
    const char* texto;
};

// These rows are tried before the numeric tables. Each text already starts with its code, so
// callers add no prefix.
constexpr MotivoTexto kMotivosRecusaTexto[] = {
    {"A1", "A1-Rejeição da alteração do número controle do participante"},
    {"A2", "A2-Rejeição da alteração dos dados do sacado"},
    {"A3", "A3-Rejeição da alteração dos dados do sacador/avalista"},
    {"A4", "A4-Sacado DDA"},
    {"A5", "A5-Registro Rejeitado - Título já Liquidado"},
    {"A6", "A6-Código do Convenente Inválido ou Encerrado"},
    {"A7", "A7-Título se já encontra na situação Pretendida"},
    {"A8", "A8-Valor do Abatimento inválido para cancelamento"},
    {"A9", "A9-Não autoriza pagamento parcial"},
    {"B1", "B1-Autoriza recebimento parcial"},
};

// The refusal reasons Cresol words otherwise than the shared table, and code 00.
constexpr CodigoTexto kMotivosRecusaProprios[] = {
    {0, "00-Ocorrência aceita, entrada confirmada"},
    {13, "13-Identificação de Emissão do Bloqueto Inválida"},
    {14, "14-Identificação da Distribuição do Bloqueto Inválida"},
    {24, "24-Data de Emissão Inválida"},
    {43, "43-Prazo para Baixa/Devolução Inválida"},
    {46, "46-Tipo/Número de Inscrição do Sacado Inválido"},
    {51, "51-CEP imcompatível com a Unidade da Federação"},
    {52, "52-Registro de Título já liquidado Cart. 17"},
    {55, "55-Nosso Número no Banco Correspondente Não Informado"},
    {73, "73-Débito Não Agendado - Código de Moeda Diferente de Reao (R$)"},
    {77, "77-Transferência para Desconto Não Permitida para a Cateira do Título"},
    {94, "94-Código da Carteira inválido para envio e-mail"},
};

// The settlement reasons Cresol words otherwise than the shared table, and code 00.
constexpr CodigoTexto kMotivosLiquidacaoProprios[] = {
    {0, "00-Ocorrência aceita, liquidação normal"},
    {34, "34-Liqudado Office Banking"},
};

// This table is used alone, with no shared table behind it: a number without a row, such as 5,
// gives "05 - Outros Motivos". The doubled backslashes print as single ones.
constexpr CodigoTexto kMotivosBaixaRejeitada[] = {
    {0, "00-Ocorrência aceita, baixa rejeitada"},
    {4, "04-Codigo de ocorrencia nao permitido para a carteira"},
    {7, "07-Agencia\\Conta\\Digito invalidos"},
    {8, "08-Nosso numero invalido"},
    {10, "10-Carteira invalida"},
    {15, "15-Carteira\\Agencia\\Conta\\NossoNumero invalidos"},
    {40, "40-Titulo com ordem de protesto emitido"},
    {42, "42-Codigo para baixa/devolucao via Telebradesco invalido"},
    {60, "60-Movimento para titulo nao cadastrado"},
    {77, "70-Transferencia para desconto nao permitido para a carteira"},
    {85, "85-Titulo com pagamento vinculado"},
};

// A code between the rows, such as G5, has no text here and gives "G5 - Outros Motivos".
constexpr MotivoTexto kMotivosCartorio[] = {
    {"G2", "G2-Título aceito: sem a assinatura do sacado"},
    {"G3", "G3-Título aceito: rasurado ou rasgado"},
    {"G4", "G4-Título aceito: falta título(agência cedente deverá enviá-lo)"},
    {"G6", "G6-Título aceito: sem endosso ou cedente irregular"},
    {"G7", "G7-Título aceito: valor por extenso diferente do valor numérico"},
};

constexpr MotivoTexto kMotivosExclusaoNegativacao[] = {
    {"N1", "N1-Decurso de Prazo"},
    {"N2", "N2-Determinação Judicial"},
    {"N3", "N3-Solicitação de Empresa Conveniada"},
    {"N4", "N4-Devolução de Comunicado pelos Correios"},
    {"N5", "N5-Diversos"},
};

// N4 and N5 are repeated from the table above instead of sharing it, because N1 to N3 have no text
// for this kind: there "N1" gives "N1 - Outros Motivos".
constexpr MotivoTexto kMotivosInfOutros[] = {
    {"N4", "N4-Devolução de Comunicado pelos Correios"},
    {"N5", "N5-Diversos"},
};

// A null result means no row matched and leaves the choice of fallback to the caller. The texts
// hold accents and are UTF-8, so callers convert them with fromUtf8.
const char* PorTexto(std::span<const MotivoTexto> tabela, const QString& codigo) {
    for (const MotivoTexto& m : tabela) {
        // The comparison is exact, case included: "a1" does not find "A1".
        if (codigo == QLatin1String(m.codigo)) {
            return m.texto;
        }
    }
    return nullptr;
}

// The code zero-filled to two characters and kept whole when longer.
QString CodigoDoMotivo(const QString& codigo) {
    // Filling never cuts: "1" becomes "01", "117" stays "117" and an empty code becomes "00".
    return codigo.rightJustified(2, QChar('0'));
}

QString OutrosMotivos(const QString& codigo) {
    return CodigoDoMotivo(codigo) + QStringLiteral(" - Outros Motivos");
}

// The text of a numeric reason in `tabelas`, or the other-reasons text.
QString Numerico(TabelasTexto tabelas, const QString& codigo) {
    // The default is -1 and not 0 because 0 is a real code, "ocorrência aceita" in several tables.
    // "X7" yields -1, skips the lookup and ends as "X7 - Outros Motivos".
    const int n = CodigoNumerico(codigo, -1);
    if (n >= 0) {
        if (const CodigoTexto* linha = LinhaDoCodigo(tabelas, n)) {
            return QString::fromUtf8(linha->texto);
        }
    }
    return OutrosMotivos(codigo);
}

QString Numerico(std::span<const CodigoTexto> tabela, const QString& codigo) {
    return Numerico({tabela}, codigo);
}

// The text of one code at `codigo` when it is that number, else the other-reasons text.
QString Unico(int numero, const char* texto, const QString& codigo) {
    // The comparison is by number, so "0" and "00" both match 0. A code that is not numeric
    // becomes -1 and cannot match.
    return CodigoNumerico(codigo, -1) == numero ? QString::fromUtf8(texto) : OutrosMotivos(codigo);
}

}  // namespace

TFxTipoOcorrencia TFxBancoCresolSCRS::CodOcorrenciaToTipo(int codOcorrencia) {
    // The same number means different things by format: 15 is a settlement at the registry office
    // in CNAB 400 and "Franco de Pagamento" in CNAB 240. LayoutRemessa must therefore match the
    // file before codes are looked up.
    return TipoOcorrenciaBradesco(FxBoleto().LayoutRemessa, codOcorrencia);
}

QString TFxBancoCresolSCRS::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    // The way back depends on the format too: the confirmed cancelling of a protest is "20" in
    // CNAB 400 and "46" in CNAB 240.
    return CodigoOcorrenciaBradesco(FxBoleto().LayoutRemessa, tipo);
}

QString TFxBancoCresolSCRS::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    return DescricaoOcorrenciaBradesco(FxBoleto().LayoutRemessa, tipo);
}

TFxTipoOcorrencia TFxBancoCresolSCRS::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    // Codes 2 to 11 come from the first two runs and the start of the third; code 1 is in no run
    // and reaches the default, which is the registration itself.
    return TipoDoCodigo<TFxTipoOcorrencia>({kMovimentosRemessa}, codOcorrencia)
        .value_or(toRemessaRegistrar);
}

// The occurrence kind picks the table, since one code has different texts by kind: "00" is an
// accepted entry for a refusal kind and a normal settlement for a settled title. Every branch ends
// in a text, so an unknown code is still shown.
QString TFxBancoCresolSCRS::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                         const QString& codMotivo) {
    const QString& c = codMotivo;
    switch (tipo) {
        case toRetornoAbatimentoCancelado:
            return Unico(0, "00-Ocorrência aceita, abatimento cancelado", c);
        case toRetornoAbatimentoConcedido:
            return Unico(0, "00-Ocorrência aceita, abatimento concedido", c);
        case toRetornoAlteracaoDadosRejeitados:
        case toRetornoAlteracaoOutrosDadosRejeitada:
        case toRetornoComandoRecusado:
        case toRetornoInstrucaoRejeitada:
        case toRetornoRegistroConfirmado:
        case toRetornoRegistroRecusado:
            // Text codes go first: Numerico would find no number in "A1" and answer with the
            // other-reasons text.
            if (const char* texto = PorTexto(kMotivosRecusaTexto, c)) {
                return QString::fromUtf8(texto);
            }
            // Cresol's rows stand before the shared ones so that its wording wins: 13 takes the
            // text above, while 08 is found only in the shared table.
            return Numerico({kMotivosRecusaProprios, MotivosRejeicao240()}, c);
        case toRetornoBaixadoInstAgencia:
            return Numerico(MotivosBradesco400(toRetornoBaixadoInstAgencia), c);
        case toRetornoBaixadoViaArquivo:
        case toRetornoLiquidado:
        case toRetornoLiquidadoAposBaixaOuNaoRegistro:
            // The three settlement kinds share one list, again with Cresol's own rows for 0 and 34
            // in front of the shared table.
            return Numerico({kMotivosLiquidacaoProprios, MotivosLiquidacao240()}, c);
        case toRetornoBaixaRejeitada:
            return Numerico(kMotivosBaixaRejeitada, c);
        case toRetornoDebitoTarifas:
            return Numerico(MotivosTarifas(), c);
        case toRetornoDesagendamentoDebitoAutomatico:
            return Numerico(MotivosBradesco400(toRetornoDesagendamentoDebitoAutomatico), c);
        case toRetornoEntradaEmCartorio:
            if (const char* texto = PorTexto(kMotivosCartorio, c)) {
                return QString::fromUtf8(texto);
            }
            return OutrosMotivos(c);
        case toRetornoEntradaRejeitaCEPIrregular:
            return Unico(48, "48-CEP irregular", c);
        case toRetornoLiquidadoEmCartorio:
            return Unico(0, "00-Ocorrência aceita, liquidação em cartório", c);
        case toRetornoOcorrenciasDoSacado:
            // "M2" is not a number, so it has to be matched before the numeric switch.
            if (c == QLatin1String("M2")) {
                return QStringLiteral("M2-Não reconhecimento da dívida pelo sacado");
            }
            // Codes of three digits occur here. An unknown one, such as 117, keeps all its digits
            // in the fallback.
            switch (CodigoNumerico(c, -1)) {
                case 78:
                    return QStringLiteral("78-Sacado alega que faturamento e indevido");
                case 116:
                    return QStringLiteral("116-Sacado aceita/reconhece o faturamento");
                default:
                    return OutrosMotivos(c);
            }
        case toRetornoRecebimentoInstrucaoProtestar:
            // The answer is a single letter and is compared before any filling; only the fallback
            // pads, so "B" gives "0B - Outros Motivos".
            if (c == QLatin1String("A")) {
                return QStringLiteral("A-Aceito");
            }
            if (c == QLatin1String("D")) {
                return QStringLiteral("D-Desprezado");
            }
            return OutrosMotivos(c);
        case toRetornoRecebimentoInstrucaoSustarProtesto:
            return Unico(0, "00-Ocorrência aceita, sustação de protesto", c);
        case toRetornoVencimentoAlterado:
            return Unico(0, "00-Ocorrência aceita, vencimento alterado", c);
        case toRetornoEntradaNegativacaoRejeitada:
        case toRetornoExclusaoNegativacaoRejeitada:
            if (c == QLatin1String("S1")) {
                return QStringLiteral("S1 – Rejeitado pela empresa de negativação parceira.");
            }
            // The credit-bureau refusals have their own fallback wording, so OutrosMotivos is not
            // used: "S2" gives "S2 - Motivos não identificados".
            return CodigoDoMotivo(c) + QStringLiteral(" - Motivos não identificados");
        case toRetornoExcusaoNegativacaoOutrosMotivos:
            if (const char* texto = PorTexto(kMotivosExclusaoNegativacao, c)) {
                return QString::fromUtf8(texto);
            }
            return OutrosMotivos(c);
        case toRetornoOcorrenciaInfOutrosMotivos:
            if (const char* texto = PorTexto(kMotivosInfOutros, c)) {
                return QString::fromUtf8(texto);
            }
            return OutrosMotivos(c);
        default:
            // Kinds without a table end here with their code, which also covers a kind added later
            // until it gets a case.
            return CodigoDoMotivo(c) + QStringLiteral(" - Motivos não identificados");
    }
}

}  // namespace banking
