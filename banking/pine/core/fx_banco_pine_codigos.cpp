// Code tables of the Pine layout (also Pine through Bradesco): return occurrences and their
// texts, the remittance movements and the reasons of each rejection kind.
#include "banking/boleto/core/fx_boleto.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/pine/core/fx_banco_pine.h"

namespace banking {

namespace {

// 02 comes before 01 so that a confirmed entry is written back as 02.
constexpr CodigoTipo<TFxTipoOcorrencia> kOcorrencias[] = {
    {2, toRetornoRegistroConfirmado},
    {1, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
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
    {28, toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira},
    {40, toRetornoTarifaDeRelacaoDasLiquidacoes},
    {43, toRetornoBaixaPorProtesto},
    {96, toRetornoTarifaInstrucao},
    {97, toRetornoTarifaMensalBaixasCarteira},
};

// Keyed by the code that CodigoDoTipo finds in kOcorrencias, not by the code of the file. There is
// no row for 1 because a confirmed entry leads back to 2. A code added to kOcorrencias needs its
// text here as well, or the test that walks the codes 0 to 99 finds an occurrence without a
// description.
constexpr CodigoTexto kDescricoes[] = {
    {2, "Entrada Confirmada"},
    {3, "Entrada Rejeitada"},
    {6, "Liquidação Normal"},
    {8, "Liquidação em Cartório"},
    {9, "Baixa Automática"},
    {10, "Baixa por ter sido liquidado"},
    {12, "Confirma Abatimento"},
    {13, "Abatimento Cancelado"},
    {14, "Vencimento Alterado"},
    {15, "Baixa Rejeitada"},
    {16, "Instrução Rejeitada"},
    {19, "Confirma Recebimento de Ordem de Protesto"},
    {20, "Confirma Recebimento de Ordem de Sustação"},
    {22, "Seu número alterado"},
    {23, "Título enviado para cartório"},
    {24, "Confirma recebimento de ordem de não protestar"},
    {28, "Débito de Tarifas/Custas – Correspondentes"},
    {40, "Tarifa de Entrada (debitada na Liquidação)"},
    {43, "Baixado por ter sido protestado"},
    {96, "Tarifa Sobre Instruções – Mês anterior"},
    {97, "Tarifa Sobre Baixas – Mês Anterior"},
};

// Movements other than a plain entry. Code 1 has no row: TipoOcorrenciaToCodRemessa falls back to
// it for a kind that is not listed here.
constexpr CodigoTipo<TFxTipoOcorrencia> kRemessa[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {9, toRemessaProtestar},
    {10, toRemessaNaoProtestar},
    {18, toRemessaSustarProtesto},
    {47, toRemessaAlterarValorTitulo},
};

// The reason codes are numbered separately for each kind of rejection, so the three tables cannot
// be merged. Code 5 is a write-off asked for a title already settled here, and an invalid due date
// in the other two.
constexpr CodigoTexto kMotivosBaixaRejeitada[] = {
    {5, "05-Solicitação de baixa para título já baixado ou liquidado"},
    {6, "06-Solicitação de baixa para título não registrado no sistema"},
    {8, "08-Solicitação de baixa para título em float"},
};

// Reasons for a refused instruction. Several codes also exist for a refused entry with another
// meaning: 28 is an active notary instruction here and a missing "seu número" there. Some texts
// end in a space, and the tests compare them with it.
constexpr CodigoTexto kMotivosInstrucaoRejeitada[] = {
    {4, "04-Data de vencimento não numérica ou inválida"},
    {5, "05-Data de Vencimento inválida ou fora do prazo mínimo s"},
    {14, "14-Registro em duplicidade"},
    {19, "19-Data de desconto inválida ou maior que a data de vencimento"},
    {20, "20-Campo livre não informado"},
    {21, "21-Título não registrado no sistema"},
    {22, "22-Título baixado ou liquidado"},
    {26, "26-Espécie de documento inválida "},
    {27, "27-Instrução não aceita, por não ter sido emitida ordem de protesto ao cartório"},
    {28, "28-Título tem instrução de cartório ativa"},
    {29, "29-Título não tem instrução de carteira ativa"},
    {36, "36-Valor de permanência (mora) não numérico"},
    {37, "37-Título Descontado – Instrução não permitida para a carteira"},
    {38,
     "38-Valor do abatimento não numérico ou maior que a soma do valor do título + "
     "permanência + multa"},
    {39, "39-Título em cartório"},
    {40, "40-Instrução recusada – Reprovado no Represamento para Análise"},
    {44, "44-Título zerado ou em branco; ou não numérico na remessa"},
    {51, "51-Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {53, "53-Prazo de vencimento do título excede ao da contratação"},
    {57,
     "57-Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto "
     "ou prazo para protesto inválido."},
    {99, "99-Ocorrência desconhecida na remessa."},
};

// Reasons for a refused entry. Each text repeats its code in front, so a new row needs the number
// both as key and inside the text, in two digits.
constexpr CodigoTexto kMotivosRegistroRecusado[] = {
    {3, "03-CEP inválido – Não temos cobrador – Cobrador não Localizado "},
    {4, "04-Sigla do Estado inválida "},
    {5, "05-Data de Vencimento inválida ou fora do prazo mínimo s"},
    {6, "06-Código do Banco inválido "},
    {8, "08-Nome do sacado não informado "},
    {10, "10-Logradouro não informado"},
    {14, "14-Registro em duplicidade"},
    {19, "19-Data de desconto inválida ou maior que a data de vencimento"},
    {20, "20-Valor de IOF não numérico"},
    {21, "21-Movimento para título não cadastrado no sistema "},
    {22, "22-Valor de desconto + abatimento maior que o valor do título "},
    {25, "25-CNPJ ou CPF do sacado inválido (aceito com restrições) "},
    {26, "26-Espécie de documento inválida "},
    {27, "27-Data de emissão do título inválida"},
    {28, "28-Seu número não informado"},
    {29, "29-CEP é igual a espaço ou zeros; ou não numérico"},
    {30, "30-Valor do título não numérico ou inválido "},
    {36, "36-Valor de permanência (mora) não numérico"},
    {37,
     "37-Valor de permanência inconsistente, pois, dentro de um mês, será maior que o valor "
     "do título "},
    {38, "38-Valor de desconto/abatimento não numérico ou inválido"},
    {39, "39-Valor de abatimento não numérico"},
    {42, "42-Título já existente em nossos registros. Nosso número não aceito "},
    {43, "43-Título enviado em duplicidade nesse movimento "},
    {44, "44-Título zerado ou em branco; ou não numérico na remessa "},
    {46, "46-Título enviado fora da faixa de Nosso Número, estipulada para o cliente"},
    {51, "51-Tipo/Número de Inscrição Sacador/Avalista Inválido "},
    {52, "52-Sacador/Avalista não informado"},
    {53, "53-Prazo de vencimento do título excede ao da contratação"},
    {54, "54-Banco informado não é nosso correspondente 140-142"},
    {55,
     "55-Banco correspondente informado não cobra este CEP ou não possui faixas de CEP "
     "cadastradas"},
    {56, "56-Nosso número no correspondente não foi informado"},
    {57,
     "57-Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto "
     "ou prazo para protesto inválido"},
    {58, "58-Entradas Rejeitadas – Reprovado no Represamento para Análise"},
    {60, "60-CNPJ/CPF do sacado inválido – título recusado"},
    {87, "87-Excede Prazo máximo entre emissão e vencimento"},
};

}  // namespace

// Codes 1 and 2 both become toRetornoRegistroConfirmado, and a code outside the table, such as 4,
// becomes toRetornoOutrasOcorrencias instead of failing. The original number cannot be recovered
// from the kind in these cases.
TFxTipoOcorrencia TFxBancoPine::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({kOcorrencias}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

// The reverse search takes the first row with the kind, which makes the row order of kOcorrencias
// matter. The code comes back in two digits, "06" for a settled title. A kind without a row gives
// an empty string, and toRetornoOutrasOcorrencias is one of them.
QString TFxBancoPine::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>({kOcorrencias}, tipo);
    return codigo ? CodigoDoisDigitos(*codigo) : QString();
}

// A kind without a code of its own has no text; a code outside the table reads as another
// occurrence, which has one.
QString TFxBancoPine::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    // This kind has no row in kOcorrencias, so without the early return it would end up with an
    // empty text.
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras Ocorrências");
    }
    // Two steps: kind to code in kOcorrencias, then code to text in kDescricoes. The empty result
    // is tested before the second step so that a missing kind never borrows the text of another
    // code.
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>({kOcorrencias}, tipo);
    return codigo ? TextoDoCodigo({kDescricoes}, *codigo) : QString();
}

// The occurrence kind picks the table, since a reason number means nothing without it. Code 5
// reads "05-Solicitação de baixa para título já baixado ou liquidado" for a rejected write-off and
// "05-Data de Vencimento inválida ou fora do prazo mínimo s" for a refused entry. A code its table
// lacks gets the general text: 7 for a rejected write-off gives "07 - Outros Motivos".
QString TFxBancoPine::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    switch (tipo) {
        case toRetornoBaixaRejeitada:
            return TextoMotivoOuOutros(kMotivosBaixaRejeitada, codMotivo);
        case toRetornoInstrucaoRejeitada:
            return TextoMotivoOuOutros(kMotivosInstrucaoRejeitada, codMotivo);
        case toRetornoRegistroRecusado:
            return TextoMotivoOuOutros(kMotivosRegistroRecusado, codMotivo);
        // Kinds without a reason table still show the number: 5 on a settled title gives "05 -
        // Outros Motivos".
        default:
            return CodigoDoisDigitos(codMotivo) + QStringLiteral(" - Outros Motivos");
    }
}

// A kind missing from kRemessa is sent as "01", an entry. This is how toRemessaRegistrar gets its
// code, but a movement left out of the table would also go out as a new entry, without an error.
QString TFxBancoPine::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(CodigoDoTipo<TFxTipoOcorrencia>({kRemessa}, tipo).value_or(1));
}

}  // namespace banking
