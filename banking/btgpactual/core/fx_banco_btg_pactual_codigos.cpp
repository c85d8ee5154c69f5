// BTG Pactual code tables: return occurrences and their texts, rejection, settlement and fee
// reasons.
#include "banking/boleto/core/fx_motivos_compartilhados.h"
#include "banking/boleto/core/fx_ocorrencias_compartilhadas.h"
#include "banking/btgpactual/core/fx_banco_btg_pactual.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

namespace {

// The bank's texts beside the ones it gives as Banco da Amazônia and CrediSIS do; the codes it
// gives none for carry FEBRABAN's text of the movement code.
constexpr CodigoTexto kDescricoesProprias[] = {
    {7, "07 – Confirmação do Recebimento da Instrução de Desconto"},
    {8, "08 – Confirmação do Recebimento do Cancelamento do Desconto"},
    {33, "33 – Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, "34 – Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {35, "35 – Confirmação do Desagendamento do Débito Automático"},
    {36, "36 – Confirmação de Envio de E-mail/SMS"},
    {37, "37 – Envio de E-mail/SMS Rejeitado"},
    {38, "38 – Confirmação de Alteração do Prazo Limite de Recebimento"},
    {39, "39 – Confirmação de Dispensa de Prazo Limite de Recebimento"},
    {40, "40 – Confirmação da Alteração do Número do Título Dado pelo Beneficiário"},
    {41, "41 – Confirmação da Alteração do Número Controle do Participante"},
    {42, "42 – Confirmação da Alteração dos Dados do Pagador"},
    {43, "43 – Confirmação da Alteração dos Dados do Sacador/Avalista"},
    {45, "45 – Título pago com cheque compensado"},
    {46, "46 – Instrução para Cancelar Protesto Confirmada"},
    {47, "47 – Instrução para Protesto para Fins Falimentares Confirmada"},
    {48, "48 – Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
    {49, "49 – Alteração de Contrato de Cobrança"},
    {51, "51 – Título DDA Reconhecido pelo Pagador"},
    {52, "52 – Título DDA Não Reconhecido pelo Pagador"},
    {53, "53 – Título DDA Recusado pela CIP"},
    {54, "54 – Confirmação da Instrução de Baixa de Título Negativado sem Protesto"},
    {55, "55 – Confirmação de Pedido de Dispensa de Multa"},
    {56, "56 – Confirmação do Pedido de Cobrança de Multa"},
    {57, "57 – Confirmação do Pedido de Alteração de Cobrança de Juros"},
    {58, "58 – Confirmação do Pedido de Alteração do Valor/Data de Desconto"},
    {59, "59 – Confirmação do Pedido de Alteração do Beneficiário do Título"},
    {60, "60 – Confirmação do Pedido de Dispensa de Juros de Mora"},
    {61, "61 – Confirmação de Alteração do Valor Nominal do Título"},
    {63, "63 – Título Sustado Judicialmente"},
    {64, "64 – Confirmação de Alteração do Valor Mínimo/Percentual"},
    {65, "65 – Confirmação de Alteração do Valor Máximo/Percentual"},
};

// The rejection reasons BTG Pactual words otherwise than the shared table.
constexpr CodigoTexto kMotivosRejeicaoProprios[] = {
    {6, "06-Tipo/Número de Inscrição do Beneficiário Inválidos"},
    {13, "13-Identificação da Emissão do Boleto de Pagamento Inválida"},
    {14, "14-Identificação da Distribuição do Boleto de Pagamento Inválida"},
    {45, "45-Nome do Pagador Não Informado"},
    {46, "46-Tipo/Número de Inscrição do Pagador Inválidos"},
    {47, "47-Endereço do Pagador Não Informado"},
    {67, "67-Dados para Débito incompatível com a Identificação da Emissão do Boleto de Pagamento"},
    {70, "70-Débito Não Agendado - Pagador Não Consta do Cadastro de Autorizante"},
    {71, "71-Débito Não Agendado - Beneficiário Não Autorizado pelo Pagador"},
    {72, "72-Débito Não Agendado - Beneficiário Não Participa da Modalidade Débito"},
    {87, "87--mail/SMS enviado"},
    {88, "88--mail Lido"},
    {89,
     "89--mail/SMS devolvido - endereço de e-mail ou número do celular incorreto ‘90’= e-mail "
     "devolvido - caixa postal cheia"},
    {91, "91--mail/número do celular do Pagador não informado"},
    {92, "92-agador optante por Boleto de Pagamento Eletrônico - e-mail não enviado"},
    {93, "93-ódigo para emissão de Boleto de Pagamento não permite envio de e-mail"},
    {94, "94-ódigo da Carteira inválido para envio e-mail."},
    {95, "95-ntrato não permite o envio de e-mail"},
    {96, "96-úmero de contrato inválido"},
    {97,
     "97-Rejeição da alteração do prazo limite de recebimento (a data deve ser informada no campo "
     "28.3.p)"},
    {99, "99-Rejeição da alteração do número do título dado pelo Beneficiário"},
};

// `arg` replaces both "%1" with the same text, so code 7 reads "07 - Motivo 07". It stands in
// where a reason table has no text, and keeps the code visible to the user.
QString MotivoNumerado(int codigo) {
    return QStringLiteral("%1 - Motivo %1").arg(CodigoDoisDigitos(codigo));
}

}  // namespace

// Separates two cases without a kind: 0 or a negative number means that there is no occurrence,
// while a positive code absent from the FEBRABAN table is an occurrence of another sort. The
// second never ends in an error, so an unfamiliar code does not stop the reading here.
TFxTipoOcorrencia TFxBancoBTGPactual::CodOcorrenciaToTipo(int codOcorrencia) {
    if (codOcorrencia <= 0) {
        return toTipoOcorrenciaNenhum;
    }
    return TipoDoCodigo<TFxTipoOcorrencia>(TiposRetorno240Febraban(), codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

// The judicial suspension is answered before the shared table is asked, which ties it to "63" and
// so to the bank's own text for that code. A kind the table does not list gives an empty text, and
// `TipoOcorrenciaToDescricao` relies on that to recognise it.
QString TFxBancoBTGPactual::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    if (tipo == toRetornoTituloSustadoJudicialmente) {
        return QStringLiteral("63");
    }
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>(TiposRetorno240Febraban(), tipo);
    return codigo ? CodigoDoisDigitos(*codigo) : QString();
}

QString TFxBancoBTGPactual::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    // This kind gathers the codes that have none of their own, so it cannot be traced back to one
    // number and gets a text without a code.
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras ocorrências");
    }
    // The text is found through the code: the judicial suspension gives "63", then 63, then the
    // entry in `kDescricoesProprias`. The bank's own table is listed ahead of the shared one so
    // that its wording takes precedence. A kind without a code gives an empty text.
    const QString codigo = TipoOcorrenciaToCod(tipo);
    return codigo.isEmpty()
               ? QString()
               : TextoDoCodigo({kDescricoesProprias, TextosRetorno240AmazoniaCrediSIS()},
                               codigo.toInt());
}

// Turns the reason into a number and hands it to the overload below, so that both forms give the
// same texts.
QString TFxBancoBTGPactual::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                         const QString& codMotivo) {
    return CodMotivoRejeicaoToDescricao(tipo, CodigoNumerico(codMotivo, 0));
}

// The same reason number means different things depending on the occurrence, so the kind picks the
// table first: rejections, settlements or fees. Confirmed entries and refused entries both use the
// rejection reasons.
QString TFxBancoBTGPactual::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    switch (tipo) {
        case toRetornoAlteracaoDadosRejeitados:
        case toRetornoInstrucaoRejeitada:
        case toRetornoRegistroConfirmado:
        case toRetornoRegistroRecusado: {
            // The bank's wording comes first and the shared table fills the gaps. The shared table
            // is taken in two stretches that leave out 90, which has no entry among the bank's own
            // texts either, so 90 ends as "XX-Outros motivos".
            const QString texto =
                TextoDoCodigo({kMotivosRejeicaoProprios, Trecho(MotivosRejeicao240(), 1, 89),
                               Trecho(MotivosRejeicao240(), 91, 99)},
                              codMotivo);
            // Unlike the settlement and fee branches, a rejection reason without a text loses its
            // number here; the caller sees the same words for each such code.
            return texto.isEmpty() ? QStringLiteral("XX-Outros motivos") : texto;
        }
        case toRetornoBaixaAutomatica:
        case toRetornoLiquidado:
        case toRetornoLiquidadoSemRegistro: {
            // Settlements have no wording of the bank's own, so the shared table is asked alone
            // and a code it lacks is shown through `MotivoNumerado`.
            const QString texto = TextoDoCodigo({MotivosLiquidacao240()}, codMotivo);
            return texto.isEmpty() ? MotivoNumerado(codMotivo) : texto;
        }
        case toRetornoDebitoTarifas: {
            // Fees follow the settlement pattern with their own table; the same number can
            // therefore read differently in the two.
            const QString texto = TextoDoCodigo({MotivosTarifas()}, codMotivo);
            return texto.isEmpty() ? MotivoNumerado(codMotivo) : texto;
        }
        // For other occurrences the reason has no table, and the empty text says so whatever the
        // code is.
        default:
            return QString();
    }
}

}  // namespace banking
