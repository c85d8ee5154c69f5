// Votorantim code tables: remittance and return occurrences, their texts and the rejection
// reasons.
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/votorantim/core/fx_banco_votorantim.h"

namespace banking {

namespace {

// One row serves three lookups: code to kind, kind to code and kind to text. The searches stop at
// the first match, so a code or a kind must appear in one row only, as it does now; a second row
// with the same kind would never give its code or text. The text repeats the code at its start,
// and the two have to be changed together.
struct Ocorrencia {
    int codigo;
    TFxTipoOcorrencia tipo;
    const char* texto;
};

// 18 confirms the instruction changing the days to write off, 24 the change itself.
constexpr Ocorrencia kOcorrencias[] = {
    {2, toRetornoRegistroConfirmado, "02-ENTRADA CONFIRMADA"},
    {3, toRetornoRegistroRecusado, "03-ENTRADA REJEITADA"},
    {6, toRetornoLiquidado, "06-LIQUIDAÇÃO NORMAL"},
    {7, toRetornoLiquidadoParcialmente, "07-LIQUIDAÇÃO PARCIAL"},
    {8, toRetornoLiquidadoEmCartorio, "08-LIQUIDAÇÃO EM CARTÓRIO"},
    {9, toRetornoBaixaAutomatica, "09-BAIXA SIMPLES"},
    {12, toRetornoAbatimentoConcedido, "12-ABATIMENTO CONCEDIDO"},
    {14, toRetornoVencimentoAlterado, "14-VENCIMENTO ALTERADO"},
    {16, toRetornoInstrucaoRejeitada, "16-INSTRUÇÕES REJEITADAS"},
    {18, toRetornoConfInstrucaoAlteracaoDiasBaixaAutomatica,
     "18-CONFIRMAÇÃO DA INSTRUÇÃO DE ALTERAÇÃO DE DIAS PARA BAIXA AUTOMATICA"},
    {19, toRetornoConfInstrucaoProtesto, "19-CONFIRMAÇÃO DA INSTRUÇÃO DE PROTESTO"},
    {20, toRetornoConfInstrucaoSustacaoProtesto,
     "20-CONFIRMAÇÃO DA INSTRUÇÃO DE SUSTAÇÃO DE PROTESTO"},
    {21, toRetornoConfInstrucaoNaoProtestar, "21-CONFIRMAÇÃO DA INSTRUÇÃO DE NÃO PROTESTAR"},
    {22, toRetornoConfInstrucaoNaoBaixarAutomaticamente,
     "22-CONFIRMAÇÃO DA INSTRUÇÃO DE NÃO BAIXAR AUTOMATICAMENTE"},
    {23, toRetornoEncaminhadoACartorio, "23-PROTESTO ENVIADO A CARTÓRIO"},
    {24, toRetornoConfAlteracaoDiasBaixaAutomatica,
     "24-CONFIRMAÇÃO DE ALTERAÇÃO DE DIAS PARA BAIXA AUTOMATICA"},
    {25, toRetornoConfirmacaoCancelamentoBaixaAutomatica,
     "25-CONFIRMAÇÃO DE CANCELAMENTO DE BAIXA AUTOMATICA"},
    {26, toRetornoConfirmacaoAlteracaoValorNominal, "26-CONFIRMAÇÃO DE ALTERAÇÃO DO VALOR NOMINAL"},
    {27, toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual,
     "27-CONFIRMAÇÃO DE ALTERAÇÃO DE VALOR/PERCENTUAL MINIMO"},
    {28, toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual,
     "28-CONFIRMAÇÃO DE ALTERAÇÃO DE VALOR/PERCENTUAL MAXIMO"},
    {29, toRetornoConfirmacaoAlteracaoValorpercentualMinimoMaximo,
     "29-CONFIRMAÇÃO DE ALTERAÇÃO DE VALOR/PERCENTUAL MÍNIMO E MAXIMO"},
    {32, toRetornoBaixaPorProtesto, "32-BAIXA POR TER SIDO PROTESTADO"},
    {33, toRetornoConfirmacaoProtesto, "33-CONFIRMAÇÃO DE PROTESTO"},
    {34, toRetornoConfirmacaoSustacao, "34-CONFIRMAÇÃO DE SUSTAÇÃO"},
    {35, toRetornoProtestoSustadoJudicialmente, "35-PROTESTO SUSTADO JUDICIALMENTE"},
    {47, toRetornoTransferenciaCarteira, "47-TRANSFERÊNCIA DE CARTEIRA"},
    {48, toRetornoAlteracaoPercentualMinimoMaximo, "48-ALTERAÇÃO DE PERCENTUAL MÍNIMO/ MÁXIMO"},
    {49, toRetornoAlteracaoPercentualMinimo, "49-ALTERAÇÃO DE PERCENTUAL MÍNIMO"},
    {50, toRetornoAlteracaoPercentualMaximo, "50-ALTERAÇÃO DE PERCENTUAL MÁXIMO"},
    {51, toRetornoAlteracaoQuantidadeParcela, "51-ALTERAÇÃO DA QUANTIDADE DE PARCELAS"},
};

// Reasons for a refused instruction (occurrence 16), each text naming the instruction it concerns.
// The codes run from 36 to 52 without 50, so a 50 here gets the general text, while the table
// below has a text of its own for it.
constexpr CodigoTexto kMotivosInstrucao[] = {
    {36, "036-ABATIMENTO: VALOR DE ABATIMENTO INVÁLIDO"},
    {37, "037-ALTERAÇÃO DE VALOR: VALOR NOMINAL INVÁLIDO"},
    {38, "038-PRORROGAÇÃO: DATA DE PRORROGAÇÃO INVÁLIDA"},
    {39, "039-ALTERAÇÃO DE VENCIMENTO: DATA DE VENCIMENTO MENOR QUE A DATA ATUAL OU INVÁLIDA"},
    {40, "040-ALTERAÇÃO DE VALOR MINIMO: VALOR MINIMO INVÁLIDO"},
    {41, "041-ALTERAÇÃO DE VALOR MAXIMO: VALOR MAXIMO INVÁLIDO"},
    {42, "042-ALTERAÇÃO DE VALOR MINIMO E MAXIMO: VALOR MINIMO E/O MAXIMO INVÁLIDO(S)"},
    {43,
     "043-BAIXA: TITULO JÁ BAIXADO, LIQUIDADO, COM INSTRUÇAÕ DE PROTESTO OU RECUSADA PELO BANCO"},
    {44, "044-ALTERAÇÃO DE BAIXA AUTOMATICA: NUMERO DE DIAS PARA BAIXA AUTOMÁTICA INVÁLIDO"},
    {45, "045-NÃO PROTESTAR: TITULO SEM INSTRUÇÃO DE PROTESTO OU BAIXADO/LIQUIDADO"},
    {46, "046-SUSTAR PROTESTO: SUSTAÇÃO DE PROTESTO NÃO PERMITIDA PARA O TITULO"},
    {47,
     "047-NÃO BAIXAR AUTOMATICAMENTE: TITULO SEM INSTRUÇÃO E BAIXA AUTOMÁTICA OU JÁ "
     "BAIXADO/LIQUIDADO"},
    {48, "048-RECUSADO CARTÓRIO: RECUSADO CARTÓRIO SEM CUSTAS"},
    {49, "049-RECUSADO CARTÓRIO: RECUSADO CARTÓRIO COM CUSTAS"},
    {51, "051-PROTESTO RECUSADO: PROTESTO RECUSADO PELO CARTÓRIO"},
    {52, "052-QUANTIDADE DE PARCELAS INVÁLIDA: QUANTIDADE DE PARCELAS INVÁLIDA"},
};

// Reasons for a refused entry (occurrence 03), from 1 to 54 without a gap. Codes 36 to 52 overlap
// the table above with other wording, so a reason can be looked up only together with its
// occurrence kind.
constexpr CodigoTexto kMotivosRegistro[] = {
    {1, "001-VALOR DO ABATIMENTO INVÁLIDO"},
    {2, "002-AGENCIA ENCARREGADA DA COBRANCA EM BRANCO OU INVÁLIDO"},
    {3, "003-BAIRRO DO SACADO EM BRANCO OU INVÁLIDO"},
    {4, "004-CARTEIRA INVÁLIDA"},
    {5, "005-CEP NÃO NUMÉRICO OU INVALIDO"},
    {6, "006-CIDADE DO SACADO EM BRANCO OU INVÁLIDO"},
    {7, "007-INAPTO CNPJ DO CEDENTE INAPTO"},
    {8, "008-CNPJ/CPF DO SACADO NÃO NUMÉRICO OU IGUAL A ZEROS"},
    {9, "009-MENSAGEM DE COBRANÇA EM BRANCO OU INVÁLIDA PARA REGISTRO DO TIPO 7"},
    {10, "010-DATA DE EMISSÃO DE TITULO EM BRANCO OU INVÁLIDO"},
    {11, "011-DATA DE MORA EM BRANCO OU INVÁLIDO"},
    {12, "012-DATA DE MULTA INVALIDA/INFERIOR AO VENCIMENTO DO TÍTULO"},
    {13, "013-INVALIDA/FORA DE PRAZO DE OPERAÇÃO (MÍNIMO OU MÁXIMO)"},
    {14, "014-DATA LIMITE PARA CONCESSÃO DE DESCONTO INVÁLIDO"},
    {15, "015-SIGLA DO ESTADO INVÁLIDA"},
    {16, "016-CEP INCOMPATÍVEL COM A SIGLA DO ESTADO"},
    {17, "017-IDENTIFICA A ESPECIE DO TITULO EM BRANCO OU INVÁLIDO"},
    {18, "018-IDENTIFICAÇÃO DO TIPO INSCRIÇÃO DO SACADO EM BRANCO OU INVÁLIDO"},
    {19, "019-INSTRUÇÃO DE COBRANCA INVÁLIDA"},
    {20, "020-JUROS DE MORA MAIOR QUE O PERMITIDO"},
    {21, "021-LOGRADOURO NÃO INFORMADO OU DESLOCADO"},
    {22, "022-NOME DO SACADO NÃO INFORMADO OU DESLOCADO"},
    {23, "023-NOSSO NÚMERO JÁ REGISTRADO OU INVÁLIDO"},
    {24, "024-NUMERO DA INSCRIÇÃO DO SACADO EM BRANCO OU INVÁLIDO"},
    {25, "025-NUMERO DE INSCRIÇÃO DA EMPRESA EM BRANCO OU INVÁLIDO"},
    {26, "026-OCORRÊNCIA INVÁLIDA"},
    {27, "027-PRAZO PARA PROTESTO EM BRANCO OU INVÁLIDO"},
    {28, "028-NOME NÃO INFORMADO OU DESLOCADO (BANCOS CORRESPONDENTES)"},
    {29, "029-SEU NUMERO EM BRANCO"},
    {30, "030-VALOR DE MULTA INVÁLIDO OU MAIOR QUE O PERMITIDO"},
    {31, "031-VALOR DE MORA POR DIA DE ATRASO EM BRANCO OU INVÁLIDO"},
    {32, "032-VALOR DO ABATIMENTO A SER CONCEDIDO INVÁLIDO"},
    {33, "033-VALOR DE DESCONTO A SER CONCEDIDO INVÁLIDO"},
    {34, "034-VALOR DO ABATIMENTO A SER CONCEDIDO INVÁLIDO"},
    {35, "035-VALOR NOMINAL DO TITULO EM BRANCO OU INVÁLIDO"},
    {36, "036-VALOR DE ABATIMENTO INVÁLIDO"},
    {37, "037-VALOR NOMINAL INVÁLIDO"},
    {38, "038-DATA DE PRORROGAÇÃO INVÁLIDA"},
    {39, "039-DATA DE VENCIMENTO MENOR QUE A DATA ATUAL OU INVÁLIDA"},
    {40, "040-VALOR MINIMO INVÁLIDO"},
    {41, "041-VALOR MAXIMO INVÁLIDO"},
    {42, "042-VALOR MINIMO E/O MAXIMO INVÁLIDO(S)"},
    {43, "043-TITULO JÁ BAIXADO, LIQUIDADO, COM INSTRUÇÃO DE PROTESTO OU RECUSADA PELO BANCO"},
    {44, "044-NUMERO DE DIAS PARA BAIXA AUTOMÁTICA INVÁLIDO"},
    {45, "045-TITULO SEM INSTRUÇÃO DE PROTESTO OU BAIXADO/LIQUIDADO"},
    {46, "046-SUSTAÇÃO DE PROTESTO NÃO PERMITIDA PARA O TITULO"},
    {47, "047-TITULO SEM INSTRUÇÃO E BAIXA AUTOMÁTICA OU JÁ BAIXADO/LIQUIDADO"},
    {48, "048-RECUSADO CARTÓRIO SEM CUSTAS"},
    {49, "049-RECUSADO CARTÓRIO COM CUSTAS"},
    {50,
     "050-CONVÊNIO SEM CÓDIGO DO BOLETO PERSONALIZADO CADASTRADO OU CÓDIGO INFORMADO DIFERENTE DO "
     "CADASTRADO"},
    {51, "051-PROTESTO RECUSADO PELO CARTÓRIO"},
    {52, "052-QUANTIDADE DE PARCELAS INVÁLIDA"},
    {53, "053-ARQUIVO EXCEDEU A QUANTIDADE DE LINHAS PERMITIDAS"},
    {54, "054-CONVENIO NÃO PERMITE MENSAGEM PERSONALIZADA"},
};
// Codes for sending, searched by kind. Registration has no row because 01 is what a kind without a
// row gets. CodOcorrenciaToTipoRemessa does not read this table, so a code added here needs its
// case there as well.
constexpr CodigoTipo<TFxTipoOcorrencia> kRemessa[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {6, toRemessaProrrogarVencimento},
    {7, toRemessaAlteracaoValorNominal},
    {8, toRemessaAlterarVencimento},
    {9, toRemessaNaoBaixarAutomaticamente},
    {10, toRemessaNaoProtestar},
    {11, toRemessaAlterarNumeroDiasProtesto},
    {12, toRemessaAlteracaoPercentualParaMinimo},
    {13, toRemessaAlteracaoPercentualParaMaximo},
    {14, toRemessaAlteracaoPercentualParaMinimoMaximo},
    {15, toRemessaAlteracaoQuantidadeParcela},
    {18, toRemessaSustarProtesto},
    {36, toRemessaProtestarUrgente},
    {48, toRemessaRegistrarDireta},
};

}  // namespace

QString TFxBancoVotorantim::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    // A kind with a row gets its code in two digits, so toRemessaBaixar goes as 02 and
    // toRemessaSustarProtesto as 18. A kind without one is not refused but sent as 01, a
    // registration: a new instruction must have its row before a title uses it.
    return CodigoDoisDigitos(CodigoDoTipo<TFxTipoOcorrencia>({kRemessa}, tipo).value_or(1));
}

// Not the mirror of kRemessa: several codes come back as a broader or different kind from the one
// that produced them, so a kind sent and read again may change.
TFxTipoOcorrencia TFxBancoVotorantim::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    switch (codOcorrencia) {
        case 2:
            return toRemessaBaixar;
        case 4:
            return toRemessaConcederAbatimento;
        // Postponing and changing the due date are two codes when sent but a single kind when
        // read: toRemessaProrrogarVencimento goes out as 06 and returns as
        // toRemessaAlterarVencimento.
        case 6:
        case 8:
            return toRemessaAlterarVencimento;
        case 7:
            return toRemessaAlterarExclusivoCliente;
        // Codes 9 and 18 are sent for two separate kinds, and both are read as one cancellation
        // kind.
        case 9:
        case 18:
            return toRemessaCancelarInstrucaoProtestoBaixa;
        case 10:
            return toRemessaNaoProtestar;
        case 11:
            return toRemessaAlterarNumeroDiasBaixa;
        case 12:
            return toRemessaAlterarValorMinimo;
        case 13:
            return toRemessaAlterarValorMaximo;
        case 14:
            return toRemessaAlterarValorMinimoMaximo;
        case 15:
            return toRemessaAlteracaoQuantidadeParcela;
        case 36:
            return toRemessaProtestarUrgente;
        case 48:
            return toRemessaRegistrarDireta;
        // Code 1 has no case of its own and arrives here together with unknown codes, in line with
        // the 01 sent by default.
        default:
            return toRemessaRegistrar;
    }
}

// The rows are tried in order; the table is small and needs no index. LerRetorno400 uses the kind
// found here to decide how strictly the line is read and which reasons apply.
TFxTipoOcorrencia TFxBancoVotorantim::CodOcorrenciaToTipo(int codOcorrencia) {
    for (const Ocorrencia& o : kOcorrencias) {
        if (o.codigo == codOcorrencia) {
            return o.tipo;
        }
    }
    // An unknown code, such as 4 or the 0 that stands for an unreadable one, does not stop the
    // file: the title is kept with this general kind.
    return toRetornoOutrasOcorrencias;
}

// A kind without a code of the bank has none, never "02".
QString TFxBancoVotorantim::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    // Each code in the table leads to a kind that leads back to it: 6 gives toRetornoLiquidado,
    // and that gives "06".
    for (const Ocorrencia& o : kOcorrencias) {
        if (o.tipo == tipo) {
            return CodigoDoisDigitos(o.codigo);
        }
    }
    // This is also the answer for toRetornoOutrasOcorrencias, since the number that led to it is
    // not kept in the kind. Callers must be ready for an empty code.
    return QString();
}

QString TFxBancoVotorantim::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    // The general kind has no row, so without this test it would end with the empty text below,
    // although CodOcorrenciaToTipo hands it out for unknown codes.
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("OUTRAS OCORRÊNCIAS");
    }
    for (const Ocorrencia& o : kOcorrencias) {
        if (o.tipo == tipo) {
            // The table holds UTF-8 bytes; read as Latin-1, accented words such as LIQUIDAÇÃO
            // would come out garbled.
            return QString::fromUtf8(o.texto);
        }
    }
    // Kinds that the table does not list, those of the remittance among them, have no text.
    return QString();
}

QString TFxBancoVotorantim::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                         const QString& codMotivo) {
    // Text that is no number becomes 0. Neither table has a 0, so for a refused entry or
    // instruction the result is "000 - Outros Motivos".
    return CodMotivoRejeicaoToDescricao(tipo, CodigoNumerico(codMotivo, 0));
}

QString TFxBancoVotorantim::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    // A span lets arrays of different lengths share one variable without copying them. They have
    // static lifetime, so the view stays valid after the choice below.
    std::span<const CodigoTexto> tabela;
    // The same number reads differently by kind: 36 is "036-ABATIMENTO: VALOR DE ABATIMENTO
    // INVÁLIDO" for an instruction and "036-VALOR DE ABATIMENTO INVÁLIDO" for an entry.
    if (tipo == toRetornoInstrucaoRejeitada) {
        tabela = kMotivosInstrucao;
    } else if (tipo == toRetornoRegistroRecusado) {
        tabela = kMotivosRegistro;
    } else {
        // Other occurrences have no reasons, so even a number found in the tables gives an empty
        // text and not the general one.
        return QString();
    }
    // An empty text is how a number missing from the chosen table shows, which is why no row may
    // have an empty text.
    const QString texto = TextoDoCodigo({tabela}, codMotivo);
    // The number is kept in the general text so that the bank's reason is not lost: 60 for an
    // entry gives "060 - Outros Motivos". The padding sets a minimum of three digits and does not
    // cut longer numbers.
    return texto.isEmpty() ? QString::number(codMotivo).rightJustified(3, QChar('0')) +
                                 QStringLiteral(" - Outros Motivos")
                           : texto;
}

}  // namespace banking
