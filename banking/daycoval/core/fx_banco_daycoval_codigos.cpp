// Daycoval code tables: remittance movements, return occurrences and the reason texts of the
// refused registrations, instructions and write-offs.
#include <span>

#include "banking/boleto/core/fx_ocorrencias_inter.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/daycoval/core/fx_banco_daycoval.h"

namespace banking {

namespace {

// Read in both directions: from the file's code to a kind, and from a kind back to a code. Several
// codes share a kind (5 and 22; 28, 40 and 96 to 99), and the way back takes the row listed first,
// so 22 comes back as "05" and 99 as "28". Keep rows 5 and 28 ahead of their doubles, or the code
// and text shown for those kinds change.
constexpr CodigoTipo<TFxTipoOcorrencia> kOcorrencias[] = {
    {1, toRetornoEntradaConfirmadaNaCip},
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {5, toRetornoAlteracaoSeuNumero},
    {6, toRetornoLiquidado},
    {8, toRetornoLiquidadoEmCartorio},
    {9, toRetornoBaixaAutomatica},
    {10, toRetornoBaixaPorTerSidoLiquidado},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoBaixaRejeitada},
    {16, toRetornoInstrucaoRejeitada},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {22, toRetornoAlteracaoSeuNumero},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoRecebimentoInstrucaoNaoProtestar},
    {28, toRetornoDebitoTarifas},
    {40, toRetornoDebitoTarifas},
    {43, toRetornoProtestado},
    {96, toRetornoDebitoTarifas},
    {97, toRetornoDebitoTarifas},
    {98, toRetornoDebitoTarifas},
    {99, toRetornoDebitoTarifas},
};

// Looked up by the code that a kind maps back to, not by the code in the file. That is why 22, 40
// and 96 to 99 have no row: they arrive here as 5 or 28. A new kind in kOcorrencias needs a row
// here under its first code.
constexpr CodigoTexto kDescricoes[] = {
    {1, "01 Entrada Confirmada na CIP"},
    {2, "02 Entrada Confirmada"},
    {3, "03 Entrada Rejeitada"},
    {5, "05 Campo Livre Alterado"},
    {6, "06 Liquidação Normal"},
    {8, "08 Liquidação em Cartório"},
    {9, "09 Baixa Automática"},
    {10, "10 Baixa pôr ter sido liquidado"},
    {12, "12 Confirma Abatimento"},
    {13, "13 Abatimento Cancelado"},
    {14, "14 Vencimento Alterado"},
    {15, "15 Baixa Rejeitada"},
    {16, "16 Instrução Rejeitada"},
    {19, "19 Confirma Recebimento de Ordem de Protesto"},
    {20, "20 Confirma Recebimento de Ordem de Sustação"},
    {23, "23 Título enviado para Cartório"},
    {24, "24 Confirma recebimento de ordem de não protestar"},
    {28, "28 Débito de tarifas/custas – Correspondentes"},
    {43, "43 Baixado por ter sido protestado"},
};

// The codes written for each remittance kind: Banco Inter's first ones, then the bank's own
// (Inter's table, which the return reads back, reads some codes as others).
constexpr CodigoTipo<TFxTipoOcorrencia> kCodigosRemessaProprios[] = {
    {10, toRemessaNaoProtestar},
    {11, toRemessaDispensarJuros},
    {18, toRemessaSustarProtesto},
};

// Codes are kept as text because the entry group mixes numbers with letters ("03", "AK", "Va") and
// the leading zero is part of the code.
struct MotivoTexto {
    const char* codigo;
    const char* texto;  // nullptr: the bank lists the code without a description
};

// The three reason tables can't be merged, since the same code changes meaning with the group:
// "05" is a title already written off or settled here, but a bad due date in the other two.
constexpr MotivoTexto kMotivosBaixa[] = {
    {"05", "05-Solicitação de baixa para título já baixado ou liquidado"},
    {"06", "06-Solicitação de baixa para título não registrado no sistema"},
    {"08", "08-Solicitação de baixa para título em float"},
};

// Reasons for a refused instruction. "39" is a title at the notary's office here and a non-numeric
// rebate in the entry table. A code listed just for entries, such as "03", gets the unknown-reason
// text in this group.
constexpr MotivoTexto kMotivosInstrucao[] = {
    {"04", "04-Data de Vencimento não numérica ou inválida"},
    {"05", "05-Data de vencimento inválida ou fora do prazo mínimo"},
    {"14", "14-Registro em duplicidade"},
    {"19", "19-Data de desconto inválida ou maior que a data de vencimento"},
    {"20", "20-Campo livre informado"},
    {"21", "21-Título não registrado no sistema"},
    {"22", "22-Título baixada ou liquidado"},
    {"26", "26-Espécie de documento inválida"},
    {"27", "27-Instrução não aceita, pôr não ter sido emitida ordem de protesto ao cartório"},
    {"28", "28-Título tem instrução de cartório ativa"},
    {"29", "29-Título não tem instrução de cartório ativa"},
    {"30", "30-Existe instrução de não protestar, ativa para o título"},
    {"36", "36-Valor de permanência (mora) não numérico"},
    {"37", "37-Título Descontado Instrução não permitida para a carteira"},
    {"38",
     "38-Valor do abatimento não numérico ou maior que a soma do valor do título + "
     "permanência + multa"},
    {"39", "39-Título em cartório"},
    {"40", "40-Instrução recusada - cobrança vinculada / caucionada"},
    {"44", "44-Título zerado ou em brancos ou não numérico na remessa"},
    {"99", "99-Ocorrência desconhecida na remessa"},
};

// Reasons for a refused registration, the group that also has letter codes. The match is exact,
// case included, so "Va" must keep its small letter. The rows "15" and "Va" record that the bank
// lists these codes, though their result is the same as for an unlisted code.
constexpr MotivoTexto kMotivosEntrada[] = {
    {"03", "03-CEP inválido – Não temos cobrador – Cobrador não Localizado"},
    {"04", "04-Sigla do Estado inválida"},
    {"05", "05-Data de Vencimento inválida ou fora do prazo mínimo"},
    {"06", "06-Código do Banco inválido"},
    {"08", "08-Nome do sacado não informado"},
    {"10", "10-Logradouro não informado"},
    {"14", "14-Registro em duplicidade"},
    {"15", nullptr},
    {"19", "19-Data de desconto inválida ou maior que a data de vencimento"},
    {"20", "20-Valor de IOF não numérico"},
    {"21", "21-Movimento para título não cadastrado no sistema"},
    {"22", "22-Valor de desconto + abatimento maior que o valor do título"},
    {"25", "25-CNPJ ou CPF do sacado inválido (aceito com restrições)"},
    {"26", "26-Espécies de documento inválida (difere de 01...10,13 e 99)"},
    {"27", "27-Data de emissão do título inválida"},
    {"28", "28-Seu número não informado"},
    {"29", "29-CEP é igual a espaço ou zeros; ou não numérico"},
    {"30", "30-Valor do título não numérico ou inválido"},
    {"36", "36-Valor de permanência não numérico"},
    {"37",
     "37-Valor de permanência inconsistente, pois, dentro de um  mês, será maior que o "
     "valor do título"},
    {"38", "38-Valor de desconto/abatimento não numérico ou inválido"},
    {"39", "39-Valor de abatimento não numérico"},
    {"42", "42-Título já existente em nossos registros. Nosso número não aceito"},
    {"43", "43-Título enviado em duplicidade nesse movimento"},
    {"44", "44-Título zerado ou em branco; ou não numérico na remessa"},
    {"46", "46-Título enviado fora da faixa de Nosso Número, estipulada para o cliente."},
    {"51", "51-Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {"52", "52-Sacador/Avalista não informado"},
    {"53", "53-Prazo de vencimento do título excede ao da contratação"},
    {"54", "54-Banco informado não é nosso correspondente 140-142"},
    {"55",
     "55-Banco correspondente informado não cobra este CEP ou não possui faixas de CEP "
     "cadastradas"},
    {"56", "56-Nosso número no correspondente não foi informado"},
    {"57",
     "57-Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto "
     "ou prazo para protesto inválido."},
    {"58", "58-Entradas Rejeitadas – Reprovado no Represamento para Análise"},
    {"60", "60-CNPJ/CPF do sacado inválido – título recusado"},
    {"87", "87-Excede Prazo máximo entre emissão e vencimento"},
    {"99", "99-Título não acatado pelo banco – entrar em contato Gerente da conta"},
    {"AA", "AA-Serviço de Cobrança inválido"},
    {"AB", "AB-Nossa Carteira inválida"},
    {"AE", "AE-Título não possui abatimento"},
    {"AG", "AG-Movimento não permitido – Título à vista ou contra apresentação"},
    {"AI", "AI-Nossa Cobrança inválida"},
    {"AJ", "AJ-Modalidade com bancos correspondentes inválida"},
    {"AK", "AK-Título pertence a outro cliente"},
    {"AL", "AL-Sacado impedido de entrar nesta cobrança"},
    {"AU", "AU-Data de ocorrência inválida"},
    {"AV", "AV-Valor de tarifa de cobrança inválida"},
    {"AX", "AX-Título em pagamento parcial"},
    {"AY", "AY-Título deve estar em aberto e vencido para acatar protesto"},
    {"BC", "BC-Análise gerencial-sacado inválido p/operação crédito"},
    {"BD", "BD-Análise gerencial-sacado inadimplente"},
    {"BE", "BE-Análise gerencial-sacado difere do exigido"},
    {"BF", "BF-Análise gerencial-vencto excede vencto da operação de crédito"},
    {"BG", "BG-Análise gerencial-sacado com baixa liquidez"},
    {"BH", "BH-Análise gerencial-sacado excede concentração"},
    {"CB", "CB-Título possui protesto efetivado/a efetivar hoje"},
    {"CC", "CC-Valor de iof incompatível com a espécie documento"},
    {"CD", "CD-Efetivação de protesto sem agenda válida"},
    {"CE", "CE-Título não aceito - pessoa física"},
    {"CF", "CF-Excede prazo máximo da entrada ao vencimento"},
    {"CG", "CG-Título não aceito – por análise gerencial"},
    {"CH", "CH-Título em espera – em análise pelo banco"},
    {"CJ", "CJ-Análise gerencial-vencto do titulo abaixo przcurto"},
    {"CK", "CK-Análise gerencial-vencto do titulo abaixo przlongo"},
    {"CS", "CS-Título rejeitado pela checagem de duplicatas"},
    {"CT", "CT-Título já baixado"},
    {"DA", "DA-Análise gerencial – Entrada de Título Descontado com limite cancelado"},
    {"DB", "DB-Análise gerencial – Entrada de Título Descontado com limite vencido"},
    {"DC", "DC-Análise gerencial - cedente com limite cancelado"},
    {"DD", "DD-Análise gerencial – cedente é sacado e teve seu limite cancelado"},
    {"DE", "DE-Análise gerencial - apontamento no Serasa"},
    {"DG", "DG-Endereço sacador/avalista não informado"},
    {"DH", "DH-Cep do sacador/avalista não informado"},
    {"DI", "DI-Cidade do sacador/avalista não informado"},
    {"DJ", "DJ-Estado do sacador/avalista inválido ou n informado"},
    {"DM", "DM-Cliente sem Código de Flash cadastrado no cobrador"},
    {"DN", "DN-Título Descontado com Prazo ZERO – Recusado"},
    {"DO", "DO-Título em Prejuízo"},
    {"DP", "DP-Data de Referência menor que a Data de Emissão do Título"},
    {"DT", "DT-Nosso Número do Correspondente não deve ser informado"},
    {"EB", "EB-HSBC não aceita endereço de sacado com mais de 38 caracteres"},
    {"Va", nullptr},
};

// The text of a reason in its group; a code without a description of the bank says so.
QString TextoDoMotivo(std::span<const MotivoTexto> tabela, const QString& codigo) {
    // A plain scan in table order. The codes within a table are unique, so a row passed over for
    // its missing text has no later match and the search ends at the fallback.
    for (const MotivoTexto& m : tabela) {
        // Without the null test a listed code with no text would come back as an empty string,
        // since QString::fromUtf8 turns a null pointer into a null string. With it, "15" in the
        // entry group reaches the fallback.
        if (codigo == QLatin1String(m.codigo) && m.texto != nullptr) {
            // The texts hold accents and long dashes in UTF-8, so they need this conversion; the
            // codes are plain ASCII, for which the Latin-1 comparison above is enough.
            return QString::fromUtf8(m.texto);
        }
    }
    // The code goes in front so that the user can still look it up: "77" becomes "77-Motivo
    // desconhecido".
    return codigo + QStringLiteral("-Motivo desconhecido");
}

}  // namespace

// Accepts any number. A code outside the table, such as 77, becomes toRetornoOutrasOcorrencias, so
// an occurrence the bank adds later still gets a kind.
TFxTipoOcorrencia TFxBancoDaycoval::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({kOcorrencias}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

// Not a strict inverse of CodOcorrenciaToTipo. Doubled codes return as their first row, and a kind
// without a row returns "02": code 77 becomes toRetornoOutrasOcorrencias and then "02". A caller
// can't conclude from "02" that the registration was confirmed.
QString TFxBancoDaycoval::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>({kOcorrencias}, tipo);
    return CodigoDoisDigitos(codigo.value_or(2));
}

// Goes from kind to code to text. It searches kOcorrencias itself instead of calling
// TipoOcorrenciaToCod, whose fallback of 2 would lend "02 Entrada Confirmada" to kinds the bank
// doesn't have.
QString TFxBancoDaycoval::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    // This kind has no row in kOcorrencias, so without the early return the unknown codes of a
    // file would show an empty description.
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras Ocorrências");
    }
    // A kind without a code of the bank has no text of another occurrence.
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>({kOcorrencias}, tipo);
    return codigo ? TextoDoCodigo({kDescricoes}, *codigo) : QString();
}

// Reads the whole of Inter's table and leaves kCodigosRemessaProprios aside, so a code written by
// TipoOcorrenciaToCodRemessa need not read back as the same kind. A code not found there, such as
// 3, is taken as toRemessaRegistrar.
TFxTipoOcorrencia TFxBancoDaycoval::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({MovimentosRemessaInter()}, codOcorrencia)
        .value_or(toRemessaRegistrar);
}

// Searches two tables: a stretch of Inter's movements, then the three codes of this bank, which
// give "18" for toRemessaSustarProtesto. A kind in neither is written as "01", so a new movement
// must be added to a table before a title can use it.
QString TFxBancoDaycoval::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(
        CodigoDoTipo<TFxTipoOcorrencia>(
            {Trecho(MovimentosRemessaInter(), 2, 9), kCodigosRemessaProprios}, tipo)
            .value_or(1));
}

// The occurrence kind picks the table, so the caller must have settled it before asking for a
// text. "08" shows why: a title in float for a write-off, a payer without a name for an entry, and
// an unknown reason for an instruction.
QString TFxBancoDaycoval::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                       const QString& codMotivo) {
    switch (tipo) {
        case toRetornoBaixaRejeitada:
            return TextoDoMotivo(kMotivosBaixa, codMotivo);
        case toRetornoInstrucaoRejeitada:
            return TextoDoMotivo(kMotivosInstrucao, codMotivo);
        case toRetornoRegistroRecusado:
            return TextoDoMotivo(kMotivosEntrada, codMotivo);
        // Other occurrences have no reason table here. They get an empty text instead of "Motivo
        // desconhecido", so whatever code comes with a settled title isn't presented as a refusal.
        default:
            return QString();
    }
}

}  // namespace banking
