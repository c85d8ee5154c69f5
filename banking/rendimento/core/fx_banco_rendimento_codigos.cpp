// Code tables of the Rendimento layout: return occurrences and their texts, the remittance
// movements and the reasons of a rejected entry, write-off or instruction.
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_ocorrencias_bradesco_familia.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/rendimento/core/fx_banco_rendimento.h"

namespace banking {

namespace {

using CodTipo = CodigoTipo<TFxTipoOcorrencia>;

// The kinds follow the bank's texts: 15 and 16 are rejections, 40 a fee, 43 a write-off after
// protest and 08 the settlement in cartório (never a rejection read as a settlement).
constexpr CodTipo kOcorrencias[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {7, toRetornoLiquidadoParcialmente},
    {8, toRetornoLiquidadoEmCartorio},
    {9, toRetornoBaixaAutomatica},
    {10, toRetornoBaixadoInstAgencia},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoBaixaRejeitada},
    {16, toRetornoInstrucaoRejeitada},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, toRetornoEncaminhadoACartorio},
    {40, toRetornoDebitoTarifas},
    {41, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {42, toRetornoRetiradoDeCartorio},
    {43, toRetornoBaixaPorProtesto},
};

// The bank's texts; 07, 11, 41 and 42, which it lists without one, are worded by their kinds.
constexpr CodigoTexto kDescricoes[] = {
    {2, "02-Entrada Confirmada"},
    {3, "03-Entrada Rejeitada"},
    {5, "05-Campo Livre Alterado"},
    {6, "06-Liquidacao Normal"},
    {7, "07-Liquidação Parcial"},
    {8, "08-Liquidação em Cartório"},
    {9, "09-Baixa Automática"},
    {10, "10-Baixa por ter sido liquidado"},
    {11, "11-Títulos em Ser"},
    {12, "12-Confirma Abatimento"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Vencimento Alterado"},
    {15, "15-Baixa Rejeitada"},
    {16, "16-Instrução Rejeitada"},
    {19, "19-Confirma Recebimento de Ordem de Protesto"},
    {20, "20-Confirma Recebimento de Ordem de Sustação"},
    {22, "22-Seu número alterado"},
    {23, "23-Título enviado para cartório"},
    {24, "24-Confirma recebimento de ordem de não protestar"},
    {28, "28-Débito de Tarifas/Custas – Correspondentes"},
    {40, "40-Tarifa de Entrada (debitada na Liquidação) "},
    {41, "41-Liquidação após Baixa"},
    {42, "42-Retirado de Cartório"},
    {43, "43-Baixado por ter sido protestado"},
    {96, "96-Tarifa Sobre Instruções – Mês anterior"},
    {97, "97-Tarifa Sobre Baixas – Mês Anterior"},
    {98, "98-Tarifa Sobre Entradas – Mês Anterior"},
    {99, "99-Tarifa Sobre Instruções de Protesto/Sustação – Mês Anterior"},
};

// The remittance movements: Bradesco's 02 to 19, then the bank's own.
constexpr CodTipo kMovimentosProprios[] = {
    {20, toRemessaAlterarValorTitulo},
    {23, toRemessaTransferenciaCarteira},
    {24, toRemessaDevTransferenciaCarteira},
    {31, toRemessaOutrasOcorrencias},
};

// Movements as read back from a remittance, kept apart from the tables used for writing because
// the two directions differ. A change of the title's value is read from 47 but written as 20, and
// 10 is read as "do not protest", a kind that is written as 01. A change to one table therefore
// does not carry over to the other.
constexpr CodTipo kMovimentosLidos[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaAlterarControleParticipante},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {10, toRemessaNaoProtestar},
    {18, toRemessaCancelarInstrucaoProtestoBaixa},
    {47, toRemessaAlterarValorTitulo},
};

// The reasons of a refused entry (code 3). The same number means something else in the lists
// below: 5 is an invalid due date here, but a title already written off or settled under a refused
// write-off. A reason can only be worded together with the kind of its occurrence. The texts are
// returned as written, with their own code in front.
constexpr CodigoTexto kMotivosRecusado[] = {
    {3, "03-CEP inválido – Não temos cobrador – Cobrador não Localizado"},
    {4, "04-Sigla do Estado inválida"},
    {5, "05-Data de Vencimento inválida ou fora do prazo mínimo"},
    {6, "06-Código do Banco inválido"},
    {8, "08-Nome do sacado não informado"},
    {10, "10-Logradouro não informado "},
    {14, "14-Registro em duplicidade"},
    {19, "19-Data de desconto inválida ou maior que a data de vencimento"},
    {20, "20-Valor de IOF não numérico"},
    {21, "21-Movimento para título não cadastrado no sistema"},
    {22, "22-Valor de desconto + abatimento maior que o valor do título"},
    {25, "25-CNPJ ou CPF do sacado inválido (aceito com restrições)"},
    {26, "26-Espécie de documento inválida"},
    {27, "27-Data de emissão do título inválida"},
    {28, "28-Seu número não informado"},
    {29, "29-CEP é igual a espaço ou zeros; ou não numérico"},
    {30, "30-Valor do título não numérico ou inválido"},
    {36, "36-Valor de permanência (mora) não numérico"},
    {37,
     "37-Valor de permanência inconsistente, pois, dentro de um mês, será maior que o valor do "
     "título"},
    {38, "38-Valor de desconto/abatimento não numérico ou inválido"},
    {39, "39-Valor de abatimento não numérico"},
    {42, "42-Título já existente em nossos registros. Nosso número não aceito"},
    {43, "43-Título enviado em duplicidade nesse movimento"},
    {44, "44-Título zerado ou em branco; ou não numérico na remessa"},
    {46, "46-Título enviado fora da faixa de Nosso Número, estipulada para o cliente"},
    {51, "51-Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {52, "52-Sacador/Avalista não informado"},
    {53, "53-Prazo de vencimento do título excede ao da contratação"},
    {54, "54-Banco informado não é nosso correspondente 140-142"},
    {55,
     "55-Banco correspondente informado não cobra este CEP ou não possui faixas de CEP "
     "cadastradas"},
    {56, "56-Nosso número no correspondente não foi informado"},
    {57,
     "57-Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou "
     "prazo para protesto inválido"},
    {58, "58-Entradas Rejeitadas – Reprovado no Represamento para Análise"},
    {60, "60-CNPJ/CPF do sacado inválido – título recusado"},
    {87, "87-Excede Prazo máximo entre emissão e vencimento"},
};

// The reasons of a refused write-off (code 15).
constexpr CodigoTexto kMotivosBaixaRejeitada[] = {
    {5, "05-Solicitação de baixa para título já baixado ou liquidado"},
    {6, "06-Solicitação de baixa para título não registrado no sistema"},
    {8, "08-Solicitação de baixa para título em float"},
};

// The reasons of a refused instruction (code 16).
constexpr CodigoTexto kMotivosInstrucaoRejeitada[] = {
    {4, "04-Data de vencimento não numérica ou inválida"},
    {5, "05-Data de Vencimento inválida ou fora do prazo mínimo"},
    {14, "14-Registro em duplicidade"},
    {19, "19-Data de desconto inválida ou maior que a data de vencimento"},
    {20, "20-Campo livre não informado"},
    {21, "21-Título não registrado no sistema"},
    {22, "22-Título baixado ou liquidado"},
    {26, "26-Espécie de documento inválida "},
    {27, "27-Instrução não aceita, por não ter sido emitida ordem de protesto ao cartório"},
    {28, "28-Título tem instrução de cartório ativa"},
    {29, "29-Título não tem instrução de carteira ativa"},
    {30, "30-Existe instrução de não protestar, ativa para o título"},
    {36, "36-Valor de permanência (mora) não numérico"},
    {37, "37-Título Descontado – Instrução não permitida para a carteira"},
    {38,
     "Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + "
     "multa"},
    {39, "39-Título em cartório"},
    {40, "40-Instrução recusada – Reprovado no Represamento para Análise"},
    {44, "44-Título zerado ou em branco; ou não numérico na remessa "},
    {51, "51-Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {53, "53-Prazo de vencimento do título excede ao da contratação"},
    {57,
     "57-Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou "
     "prazo para protesto inválido"},
    {99, "99-Ocorrência desconhecida na remessa"},
};

}  // namespace

// Turns the code at 109 to 110 of a return detail into a kind. Any code without a row gives the
// "other occurrences" kind and does not fail: 6 is a settlement, while 22 has no kind of its own
// and reads as other.
TFxTipoOcorrencia TFxBancoRendimento::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({kOcorrencias}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

// The way back from kind to code. Each kind has a single row in kOcorrencias, so a listed code
// survives the round trip; a second row for the same kind would break that.
QString TFxBancoRendimento::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    // A kind without a row gives "02", the code of a confirmed entry. The result alone does not
    // tell the two apart, so code that needs to know has to look at the optional, as
    // TipoOcorrenciaToDescricao does. One-digit codes are filled to two: 6 gives "06".
    return CodigoDoisDigitos(CodigoDoTipo<TFxTipoOcorrencia>({kOcorrencias}, tipo).value_or(2));
}

// The text of the kind's code; a kind the table lacks has no text (never "02-Entrada
// Confirmada"), and the kind of an unlisted code reads as other occurrences.
QString TFxBancoRendimento::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    // This kind stands for many codes and has no row in kOcorrencias, so without this branch it
    // would end with an empty text.
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras Ocorrências");
    }
    // The lookup is made here and not through TipoOcorrenciaToCod, whose default of 02 would give
    // an unknown kind the text of a confirmed entry.
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>({kOcorrencias}, tipo);
    // The text is found in two steps, kind to code and code to text: a write-off after protest
    // gives 43, then "43-Baixado por ter sido protestado". A new row in kOcorrencias therefore
    // needs a row in kDescricoes as well, or its text is empty.
    return codigo ? TextoDoCodigo({kDescricoes}, *codigo) : QString();
}

// A code the kind's list lacks reads as the whole code (at least three digits) and
// " - Outros Motivos".
QString TFxBancoRendimento::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    // Starts as an empty span, and kinds without a list of reasons leave it so; their codes then
    // end in the general text below.
    std::span<const CodigoTexto> tabela;
    // The kind picks the list. Reason 21 is a movement for an unregistered title under a refused
    // entry and an unregistered title under a refused instruction, and has no row under a refused
    // write-off.
    switch (tipo) {
        case toRetornoRegistroRecusado:
            tabela = kMotivosRecusado;
            break;
        case toRetornoBaixaRejeitada:
            tabela = kMotivosBaixaRejeitada;
            break;
        case toRetornoInstrucaoRejeitada:
            tabela = kMotivosInstrucaoRejeitada;
            break;
        default:
            break;
    }
    const QString texto = TextoDoCodigo({tabela}, codMotivo);
    // The fill only adds zeros and does not cut: 77 becomes "077 - Outros Motivos" and 1234 stays
    // "1234 - Outros Motivos". The number is kept in the text so that an unlisted reason can still
    // be traced.
    return !texto.isEmpty() ? texto
                            : QString::number(codMotivo).rightJustified(3, QChar('0')) +
                                  QStringLiteral(" - Outros Motivos");
}

QString TFxBancoRendimento::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                         const QString& codMotivo) {
    // Text that is not a number counts as 0. No list has a row 0, so it reads as "000 - Outros
    // Motivos".
    return CodMotivoRejeicaoToDescricao(tipo, CodigoNumerico(codMotivo, 0));
}

// Reads a movement code with kMovimentosLidos. Code 1 has no row there and gets its kind, the
// registration of a title, from the default; an unknown code such as 55 gets the same answer.
TFxTipoOcorrencia TFxBancoRendimento::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({kMovimentosLidos}, codOcorrencia)
        .value_or(toRemessaRegistrar);
}

QString TFxBancoRendimento::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    // The spans only point at the rows, so the tables have to live as long as the program; the
    // list of spans is static and built on the first call. Bradesco's rows are cut to 02 to 19 so
    // that from 20 on the bank's own meanings apply.
    static const std::span<const CodTipo> movimentos[] = {
        Trecho(MovimentosRemessaBradesco(), 2, 19), kMovimentosProprios};
    // Supplies positions 109 to 110 of the detail. The default of 1 is how the registration of a
    // title gets its "01", as it has no row in either table. Another kind without a row, such as
    // "do not protest", goes out as "01" too.
    return CodigoDoisDigitos(CodigoDoTipo<TFxTipoOcorrencia>(movimentos, tipo).value_or(1));
}

}  // namespace banking
