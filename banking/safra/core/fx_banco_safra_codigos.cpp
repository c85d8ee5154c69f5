// Code tables of the Safra layouts: return occurrences and their texts, remittance movements
// and the reasons of a refused command, in Safra's wording and in the wording of the
// agreement collected through Bradesco.
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_ocorrencias_compartilhadas.h"
#include "banking/boleto/core/fx_ocorrencias_inter.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/safra/core/fx_banco_safra.h"

namespace banking {

namespace {

// The table is searched in both directions: CodOcorrenciaToTipo goes from code to kind,
// TipoOcorrenciaToCod from kind to code. Each code and each kind stands in one row, so a listed
// code survives the trip both ways, 6 to toRetornoLiquidado and back to 6. Keep the rows in
// ascending order of code: kOcorrenciasBradesco cuts contiguous spans out of this array, and a row
// out of place would end up in the wrong span or in none.
constexpr CodigoTipo<TFxTipoOcorrencia> kOcorrencias[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {6, toRetornoLiquidado},
    {7, toRetornoLiquidadoParcialmente},
    {9, toRetornoBaixaAutomatica},
    {10, toRetornoBaixadoInstAgencia},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoLiquidadoEmCartorio},
    {16, toRetornoBaixadoFrancoPagamento},
    {17, toRetornoEntradaBorderoManual},
    {18, toRetornoAlteracaoUsoCedente},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, toRetornoTransferenciaCedente},
    {23, toRetornoEncaminhadoACartorio},
    {40, toRetornoBaixaPorProtesto},
    {41, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {42, toRetornoRetiradoDeCartorio},
    {43, toRetornoDespesaCartorio},
    {44, toRetornoDebitoDiretoAutorizado},
    {45, toRetornoDebitoDiretoNaoAutorizado},
    {51, toRetornoRecebimentoInstrucaoAlterarValorTitulo},
    {52, toRetornoAlteracaoDataEmissao},
    {53, toRetornoAlteracaoEspecie},
    {54, toRetornoAlteracaoSeuNumero},
    {60, toRetornoEqualizacaoVendor},
    {77, toRetornoRecebimentoInstrucaoAlterarJuros},
};

// Holds the same set of codes as kOcorrencias, and a row added there needs its text here too,
// because TipoOcorrenciaToDescricao first turns the kind into a code and then looks that code up
// in this table. The two-digit prefix is part of the text and is not added by the lookup, so it
// has to agree with the number beside it.
constexpr CodigoTexto kDescricoes[] = {
    {2, "02-ENTRADA CONFIRMADA"},
    {3, "03-ENTRADA REJEITADA"},
    {4, "04-TRANSFERÊNCIA DE CARTEIRA (ENTRADA)"},
    {5, "05-TRANSFERÊNCIA DE CARTEIRA (BAIXA)"},
    {6, "06-LIQUIDAÇÃO NORMAL"},
    {7, "07-LIQUIDAÇÃO PARCIAL"},
    {9, "09-BAIXADO AUTOMATICAMENTE"},
    {10, "10-BAIXADO CONFORME INSTRUÇÕES"},
    {11, "11-TÍTULOS EM SER (PARA ARQUIVO MENSAL)"},
    {12, "12-ABATIMENTO CONCEDIDO"},
    {13, "13-ABATIMENTO CANCELADO"},
    {14, "14-VENCIMENTO ALTERADO"},
    {15, "15-LIQUIDAÇÃO EM CARTÓRIO"},
    {16, "16-BAIXADO POR ENTREGA FRANCO DE PAGAMENTO"},
    {17, "17-ENTRADA POR BORDERO MANUAL"},
    {18, "18-ALTERACAO DE USO DO CEDENTE"},
    {19, "19-CONFIRMAÇÃO DE INSTRUÇÃO DE PROTESTO"},
    {20, "20-CONFIRMAÇÃO DE SUSTAR PROTESTO"},
    {21, "21-TRANSFERÊNCIA DE CEDENTE"},
    {23, "23-TÍTULO ENVIADO A CARTÓRIO"},
    {40, "40-BAIXA DE TÍTULO PROTESTADO"},
    {41, "41-LIQUIDAÇÃO DE TÍTULO BAIXADO"},
    {42, "42-TÍTULO RETIRADO DO CARTÓRIO"},
    {43, "43-DESPESA DE CARTÓRIO"},
    {44, "44-ACEITE DO TÍTULO DDA PELO SACADO"},
    {45, "45-NÃO ACEITE DO TÍTULO DDA PELO SACADO"},
    {51, "51-VALOR DO TÍTULO ALTERADO"},
    {52, "52-ACERTO DE DATA DE EMISSAO"},
    {53, "53-ACERTO DE COD ESPECIE DOCTO"},
    {54, "54-ALTERACAO DE SEU NUMERO"},
    {60, "60-EQUALIZACAO VENDOR"},
    {77, "77-ALT. INSTR. COBR. - JUROS"},
};

// The agreement collected through Bradesco reads runs of Safra's codes, and 43 as its own.
constexpr CodigoTipo<TFxTipoOcorrencia> kDespesasProtestoBradesco[] = {
    {43, toRetornoDespesasProtesto},
};
// The bounds given to Trecho are codes, not indexes, and both ends belong to the run: 6 to 16
// takes the rows 6, 7 and 9 to 16, and 23 to 42 takes 23, 40, 41 and 42. The last run stops at 42
// because Safra's own row 43 means toRetornoDespesaCartorio, while the agreement needs
// toRetornoDespesasProtesto from the table above. Codes 4, 5, 17, 18, 21 and those from 44 on are
// left out, so the agreement reads them as toRetornoOutrasOcorrencias.
constexpr std::span<const CodigoTipo<TFxTipoOcorrencia>> kOcorrenciasBradesco[] = {
    Trecho(kOcorrencias, 2, 3),   Trecho(kOcorrencias, 6, 16), Trecho(kOcorrencias, 19, 20),
    Trecho(kOcorrencias, 23, 42), kDespesasProtestoBradesco,
};

// Has a row for exactly the codes that the runs of kOcorrenciasBradesco let through, plus 43.
// Widening a run there calls for a text here as well, since the description is found through the
// code. These texts are written without accents, so they can't be shared with kDescricoes even
// where the wording is otherwise the same.
constexpr CodigoTexto kDescricoesBradesco[] = {
    {2, "02-Entrada Confirmada"},
    {3, "03-Entrada Rejeitada"},
    {6, "06-Liquidacao Normal"},
    {7, "07-Liquidacao Parcial"},
    {9, "09-Baixado Automaticamente"},
    {10, "10-Baixado Conforme Instrucoes"},
    {11, "11-Titulos em Ser (Para Arquivo Mensal)"},
    {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Vencimento Alterado"},
    {15, "15-Liquidacao em Cartorio"},
    {16, "16-Baixado por Entrega Franco de Pagamento"},
    {19, "19-Confirmacao de Instrucao de Protesto"},
    {20, "20-Confirmacao de Instrucao de Sustacao de Protesto"},
    {23, "23-Titulo Enviado a Cartorio"},
    {40, "40-Baixa de Titulo Protestado"},
    {41, "41-Liquidacao de Titulo Baixado"},
    {42, "42-Titulo Retirado do Cartorio"},
    {43, "43-Despesa de Cartorio"},
};

// Code 1 has no row. A lookup by code that finds nothing answers toRemessaRegistrar and a lookup
// by kind that finds nothing answers 1, so registration works in both directions through the
// fallbacks. It also means that a kind missing from this table is written as "01" in the 400
// layout, which matters when a new movement is introduced.
constexpr CodigoTipo<TFxTipoOcorrencia> kRemessa[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaAlterarExclusivoCliente},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {10, toRemessaNaoProtestar},
    {11, toRemessaNaoCobrarJurosMora},
    {16, toRemessaCobrarJurosMora},
    {31, toRemessaAlterarValorTitulo},
};

// The CNAB 240 movements, where codes 07, 10, 11, 31 and 98 say other things than in CNAB 400.
// (Banco do Brasil's movements up to code 09, then these.)
constexpr CodigoTipo<TFxTipoOcorrencia> kRemessa240Proprios[] = {
    {10, toRemessaConcederDesconto},
    {11, toRemessaCancelarDesconto},
    {18, toRemessaCancelarInstrucaoProtesto},
    {31, toRemessaAlterarOutrosDados},
    {98, toRemessaNaoProtestar},
};

// Codes read back from a remittance of the agreement collected through Bradesco.
// (Banco Inter's movements up to code 09, then these.)
constexpr CodigoTipo<TFxTipoOcorrencia> kRemessaBradescoPropria[] = {
    {10, toRemessaNaoProtestar},
    {11, toRemessaDispensarJuros},
};

// Codes the agreement's remittance writes: the table read back and two codes more.
constexpr CodigoTipo<TFxTipoOcorrencia> kRemessaBradescoEscrita[] = {
    {16, toRemessaCobrarJurosMora},
    {31, toRemessaAlterarValorTitulo},
};

// The reasons of a refused command, in Safra's wording and in the agreement's (the same codes).
constexpr CodigoTexto kMotivosSafra[] = {
    {1, "MOEDA INVÁLIDA"},
    {2, "MOEDA INVÁLIDA PARA CARTEIRA"},
    {3, "CARTEIRA TRÊS INVÁLIDA PARA TIPO DE MOEDA"},
    {4, "TIPO DE IOF. INVÁLIDO PARA CPBRANÇA DE SEGUROS"},
    {5, "TIPO DE IOF. INVÁLIDO PARA VALOR DE IOF (SEGUROS)"},
    {6, "VALOR DE IOF INVÁLIDO (SEGUROS)"},
    {7, "CEP NÃO CORRESPONDE UF"},
    {8, "VALOR JUROS AO DIA MAIOR QUE 5% DO VALOR DO TÍTULO"},
    {9, "USO EXCLUSIVO NÃO NUMÉRICO PARA COBRANÇA EXPRESS"},
    {10, "SEU NÚMERO - NÃO NUMÉRICO PARA CHEQUE"},
    {11, "NOSSO NÚMERO FORA DA FAIXA"},
    {12, "CEP DE CIDADE INEXISTENTE"},
    {13, "CEP FORA DE FAIXA DA CIDADE"},
    {14, "UF INVALIDO PARA CEP DA CIDADE"},
    {15, "CEP ZERADO"},
    {16, "CEP NÃO CONSTA NA TABELA SAFRA"},
    {17, "CEP NÃO CONSTA TABELA BCO. CORRESPONDENTE"},
    {18, "DADOS DO CHEQUE NÃO NUMÉRICO"},
    {19, "PROTESTO IMPRATICÁVEL"},
    {20, "PRIMEIRA INSTRUÇÃO DE COBRANÇA INVALIDA"},
    {21, "SEGUNDA INSTRUÇÃO DE COBRANÇA INVÁLIDA"},
    {22, "SEGUNDA INSTR. (10) E TERCEIRA INSTR. INVALIDA"},
    {23, "TERCEIRA INSTRUÇÃO DE COBRANÇA INVÁLIDA"},
    {24, "DIGITO VERIFICADOR C1 INVÁLIDO"},
    {25, "DIGITO VERIFICADOR C2 INVÁLIDO"},
    {26, "CÓDIGO DE OPERAÇÃO/OCORRÊNCIA INVÁLIDO"},
    {27, "OPERAÇÃO INVÁLIDA PARA O CLIENTE"},
    {28, "NOSSO NÚMERO NÃO NUMÉRICO OU ZERADO"},
    {29, "NOSSO NÚMERO COM DÍGITO DE CONTROLE ERRADO"},
    {30, "VALOR DO ABATIMENTO NÃO NUMÉRICO OU ZERADO"},
    {31, "SEU NÚMERO EM BRANCO"},
    {32, "CÓDIGO DA CARTEIRA INVÁLIDO"},
    {33, "DIGITO VERIFICADOR C3 INVÁLIDO"},
    {34, "CÓDIGO DO TÍTULO INVÁLIDO"},
    {35, "DATA DE MOVIMENTO INVÁLIDA"},
    {36, "DATA DE EMISSÃO INVÁLIDA"},
    {37, "DATA DE VENCIMENTO INVÁLIDA"},
    {38, "DEPOSITÁRIA INVÁLIDA"},
    {39, "DEPOSITÁRIA INVÁLIDA PARA O CLIENTE"},
    {40, "DEPOSITÁRIA NÃO CADASTRADA NO BANCO"},
    {41, "CÓDIGO DE ACEITE INVÁLIDO"},
    {42, "ESPÉCIE DE TÍTULO INVÁLIDO"},
    {43, "INSTRUÇÃO DE COBRANÇA INVÁLIDA"},
    {44, "VALOR DO TÍTULO NÃO NUMÉRICO OU ZERADO"},
    {45, "DATA DE OPERAÇÃO INVALIDA"},
    {46, "VALOR DE JUROS NÃO NUMÉRICO OU ZERADO"},
    {47, "DATA LIMITE PARA DESCONTO INVÁLIDA"},
    {48, "VALOR DO DESCONTO INVÁLIDO"},
    {49, "VALOR IOF. NÃO NUMÉRICO OU ZERADO (SEGUROS)"},
    {50, "ABATIMENTO COM VALOR PARA OPERAÇÃO \"01\" (Entrada de Título)"},
    {51, "CÓDIGO DE INSCRIÇÃO DO SACADO INVÁLIDO"},
    {52, "CÓDIGO DE INSCRIÇÃO / NÚMERO DE INSCRIÇÃO DO SACADO INVÁLIDO"},
    {53, "NÚMERO DE INSCRIÇÃO DO SACADO NÃO NUMÉRICO OU DÍGITO ERRADO"},
    {54, "NOME DO SACADO EM BRANCO"},
    {55, "ENDEREÇO DO SACADO EM BRANCO"},
    {56, "CLIENTE NÃO RECADASTRADO"},
    {57,
     "CLIENTE BLOQUEADO (quando operação de desconto e cliente sem número; de borderô disponível)"},
    {58, "PROCESSO DE CARTÓRIO INVÁLIDO"},
    {59, "ESTADO DO SACADO INVÁLIDO"},
    {60, "CEP / ENDEREÇO DIVERGEM DO CORREIO"},
    {61, "INSTRUÇÃO AGENDADA PARA AGÊNCIA"},
    {62, "OPERAÇÃO INVÁLIDA PARA A CARTEIRA"},
    {63, "Carteira inválida para Cobrança Direta"},
    {64, "TÍTULO INEXISTENTE (TFC)"},
    {65, "OPERAÇÃO / Título JÁ EXISTENTE"},
    {66, "TÍTULO JÁ EXISTE (TFC)"},
    {67, "DATA DE VENCIMENTO INVÁLIDA PARA PROTESTO"},
    {68, "CEP DO SACADO NÃO CONSTA NA TABELA"},
    {69, "PRAÇA NÃO ATENDIDA PELO SERVIÇO CARTÓRIO"},
    {70, "AGÊNCIA INVÁLIDA"},
    {71, "CLIENTE NÃO CADASTRADO"},
    {72, "TÍTULO JÁ EXISTE (COB)"},
    {73, "TAXA OPERAÇÃO NÃO NUMÉRICA OU ZERADA (VENDOR)"},
    {74, "TÍTULO FORA DE SEQÜÊNCIA"},
    {75, "TAXA DE OPERAÇÃO ZERADA (VENDOR)"},
    {76, "EQUALIZAÇÃO NÃO NUMÉRICA OU INVÁLIDA (VENDOR)"},
    {77, "TAXA NEGOCIADA NÃO NUMÉRICA OU ZERADA (VENDOR)"},
    {78, "TÍTULO INEXISTENTE (COB)"},
    {79, "OPERAÇÃO NÃO CONCLUÍDA"},
    {80, "TÍTULO JÁ Baixado"},
    {81, "TÍTULO NÃO DESCONTADO"},
    {82, "INTERVALO ENTRE DATA DE OPERAÇÃO E DATA VCTO MENOR QUE UM DIA"},
    {83, "PRORROGAÇÃO / ALTERAÇÃO DE VENCIMENTO INVÁLIDA"},
    {84, "MOVIMENTO IGUAL AO CADASTRO DE EXISTÊNCIA DO COB"},
    {85, "CÓDIGO OPERAÇÃO COM PCB INVÁLIDO (OPERAÇÃO INVÁLIDA P/ CARTEIRA)"},
    {86, "ABATIMENTO MAIOR QUE VALOR DO TÍTULO"},
    {87, "ALTERAÇÃO DE CARTÓRIO INVÁLIDA"},
    {88, "TÍTULO RECUSADO COMO GARANTIA (Sacado / Novo / Exclusivo Alçada comitê)"},
    {89, "ALTERAÇÃO DE DATA DE PROTESTO INVÁLIDA"},
    {90, "MODALIDADE DE VENDOR INVALIDO"},
    {91, "PCB CTO INVALIDA"},
    {92, "DATA DE OPERAÇÃO CTO INVÁLIDA"},
    {93, "BAIXA DE TÍTULO DE OUTRA AGÊNCIA"},
    {94, "ENTRADA TÍTULO COBRANÇA DIRETA INVÁLIDA"},
    {95, "BAIXA TÍTULO COBRANÇA DIRETA INVÁLIDA"},
    {96, "VALOR DO TÍTULO INVÁLIDO"},
    {97, "MOEDA INVÁLIDA PARA BANCO CORRESPONDENTE"},
    {98, "PCB DO TFC DIVERGEM DA PCB DO COB"},
    {99, "INCLUSÃO DE TERCEIRA MOEDA INVÁLIDA"},
    {115, "ESPÉCIE DOC INVÁLIDO PARA MODAL/RAMO DE ATIVIDADE (RESERVADO CTO)"},
};

// Covers the same codes as kMotivosSafra, 1 to 99 and then 115, so 100 to 114 have no row in
// either table and end in OutrosMotivos. The two lists are kept apart because the wording differs
// in case, accents and abbreviations. The texts pass through QString::fromUtf8, which still
// matters here: row 50 has an accented letter.
constexpr CodigoTexto kMotivosBradesco[] = {
    {1, "Moeda Invalida"},
    {2, "Moeda Invalida Para Carteira"},
    {3, "Carteira Tres Invalida Para Tipo de Moeda"},
    {4, "Tipo de IOF Invalido Para Cobranca de Seguros"},
    {5, "Tipo de IOF Invalido Para Valor de IOF (Seguros)"},
    {6, "Valor de IOF Invalido (Seguros)"},
    {7, "CEP Nao Corresponde UF"},
    {8, "Valor Juros ao Dia Maior que 5% do Valor do Titulo"},
    {9, "Uso Exclusivo Nao Numerico Para Cobranca Express"},
    {10, "Seu Numero - Nao Numerico Para Cheque"},
    {11, "Nosso Numero Fora da Faixa"},
    {12, "CEP de Cidade Inexistente"},
    {13, "CEP Fora de Faixa da Cidade"},
    {14, "UF Invalida Para CEP da Cidade"},
    {15, "CEP Zerado"},
    {16, "CEP Nao Consta na Tabela Safra"},
    {17, "CEP Nao Consta na Tabela Banco Correspondente"},
    {18, "Dados do Cheque Nao Numerico"},
    {19, "Protesto Impraticavel"},
    {20, "Primeira Instrucao de Cobranca Invalida"},
    {21, "Segunda Instrucao de Cobranca Invalida"},
    {22, "Segunda Instr. (10) e Terceira Instr. Invalida"},
    {23, "Terceira Instrucao de Cobranca Invalida"},
    {24, "Digito Verificador C1 Invalido"},
    {25, "Digito Verificador C2 Invalido"},
    {26, "Codigo de Operacao/Ocorrencia Invalido"},
    {27, "Operacao Invalida Para o Cliente"},
    {28, "Nosso Numero Nao Numerico ou Zerado"},
    {29, "Nosso Numero Com Digito de Controle Errado"},
    {30, "Valor do Abatimento Nao Numerico ou Zerado"},
    {31, "Seu Numero em Branco"},
    {32, "Codigo da Carteira Invalido"},
    {33, "Digito Verificador C3 Invalido"},
    {34, "Codigo do Titulo Invalido"},
    {35, "Data de Movimento Invalida"},
    {36, "Data de Emissao Invalida"},
    {37, "Data de Vencimento Invalida"},
    {38, "Depositaria Invalida"},
    {39, "Depositaria Invalida Para o Cliente"},
    {40, "Depositaria Nao Cadastrada no Banco"},
    {41, "Codigo de Aceite Invalido"},
    {42, "Especie de Titulo Invalido"},
    {43, "Instrucao de Cobranca Invalida"},
    {44, "Valor do Titulo Nao Numerico ou Zerado"},
    {45, "Data de Operacao Invalida"},
    {46, "Valor de Juros Nao Numerico ou Zerado"},
    {47, "Data Limite Para Desconto Invalida"},
    {48, "Valor do Desconto Invalido"},
    {49, "Valor IOF Nao Numerico ou Zerado (Seguros)"},
    {50, "Abatimento Com Valor Para Operacao \"01\" (Entrada de Título)"},
    {51, "Codigo de Inscricao do Sacado Invalido"},
    {52, "Codigo de Inscricao / Numero de Inscricao do Sacado Invalido"},
    {53, "Numero de Inscricao do Sacado Nao Numerico ou Digito Errado"},
    {54, "Nome do Sacado em Branco"},
    {55, "Endereco do Sacado em Branco"},
    {56, "Cliente Nao Recadastrado"},
    {57,
     "Cliente Bloqueado (Quando Operacao de Desconto e Cliente Sem Numero de Bordero Disponivel)"},
    {58, "Processo de Cartorio Invalido"},
    {59, "Estado do Sacado Invalido"},
    {60, "CEP / Endereco Divergem do Correio"},
    {61, "Instrucao Agendada Para Agencia"},
    {62, "Operacao Invalida Para a Carteira"},
    {63, "Carteira Invalida Para Cobranca Direta"},
    {64, "Titulo Inexistente (TFC)"},
    {65, "Operacao / Titulo Ja Existente"},
    {66, "Titulo Ja Existe (TFC)"},
    {67, "Data de Vencimento Invalida Para Protesto"},
    {68, "CEP do Sacado Nao Consta na Tabela"},
    {69, "Praca Nao Atendida Pelo Servico Cartorio"},
    {70, "Agencia Invalida"},
    {71, "Cliente Nao Cadastrado"},
    {72, "Titulo Ja Existe (COB)"},
    {73, "Taxa Operacao Nao Numerica ou Zerada (VENDOR)"},
    {74, "Titulo Fora de Sequencia"},
    {75, "Taxa de Operacao Zerada (VENDOR)"},
    {76, "Equalizacao Nao Numerica ou Invalida (VENDOR)"},
    {77, "Taxa Negociada Nao Numerica ou Zerada (VENDOR)"},
    {78, "Titulo Inexistente (COB)"},
    {79, "Operacao Nao Concluida"},
    {80, "Titulo Ja Baixado"},
    {81, "Titulo Nao Descontado"},
    {82, "Intervalo Entre Data de Operacao e Data Vcto Menor Que Um Dia"},
    {83, "Prorrogacao / Alteracao de Vencimento Invalida"},
    {84, "Movimento Igual ao Cadastro de Existencia do Cob"},
    {85, "Codigo Operacao Com PCB Invalido (Operacao Invalida Para Carteira)"},
    {86, "Abatimento Maior Que Valor do Titulo"},
    {87, "Alteracao de Cartorio Invalida"},
    {88, "Titulo Recusado Como Garantia (Sacado / Novo / Exclusivo Alcada Comite)"},
    {89, "Alteracao de Data de Protesto Invalida"},
    {90, "Modalidade de Vendor Invalido"},
    {91, "PCB Cto Invalida"},
    {92, "Data de Operacao Cto Invalida"},
    {93, "Baixa de Titulo de Outra Agencia"},
    {94, "Entrada Titulo Cobranca Direta Invalida"},
    {95, "Baixa Titulo Cobranca Direta Invalida"},
    {96, "Valor do Titulo Invalido"},
    {97, "Moeda Invalida Para Banco Correspondente"},
    {98, "PCB do TFC Divergem da PCB do COB"},
    {99, "Inclusao de Terceira Moeda Invalida"},
    {115, "Especie Doc Invalido Para Modal/Ramo de Atividade (Reservador Cto)"},
};

// Pads on the left with zeros, so 8 becomes "008" and 29 becomes "029". rightJustified doesn't cut
// by default, so a number of more than three digits comes out whole: 1234 stays "1234".
QString CodigoTresDigitos(int codigo) {
    return QString::number(codigo).rightJustified(3, QChar('0'));
}

// Shared fallback of both banks for a reason that has no row in their tables. It keeps the number
// in the text, 100 giving "100 - Outros Motivos", so the user can still look the code up. The
// hyphen has spaces around it whatever the code, unlike the separator of the listed reasons.
QString OutrosMotivos(int codigo) {
    return CodigoTresDigitos(codigo) + QStringLiteral(" - Outros Motivos");
}

}  // namespace

// The braces make a list holding one table, since the lookup takes several. A code without a row,
// such as 8 or 22, gives toRetornoOutrasOcorrencias instead of an error, so an unknown occurrence
// still has a kind that TipoOcorrenciaToDescricao can name.
TFxTipoOcorrencia TFxBancoSafra::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({kOcorrencias}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

// Falls back to 2, so the result is a valid two-digit code for every kind but doesn't identify the
// kind. Code 8 is read as toRetornoOutrasOcorrencias, and that kind comes back as "02", not "08".
// Code that must know whether a kind is in the table has to ask CodigoDoTipo itself, as
// TipoOcorrenciaToDescricao does.
QString TFxBancoSafra::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(CodigoDoTipo<TFxTipoOcorrencia>({kOcorrencias}, tipo).value_or(2));
}

// Goes from kind to code in kOcorrencias and from code to text in kDescricoes. It searches the
// table itself and doesn't call TipoOcorrenciaToCod, whose fallback of 2 would hide that the kind
// was not found.
QString TFxBancoSafra::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    // This kind has no row in kOcorrencias, so without the early return it would come out with an
    // empty text, and every unknown code in a return file would lose its description.
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras Ocorrências");
    }
    // A kind without a code of its own has no text (never the text of "02").
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>({kOcorrencias}, tipo);
    return codigo ? TextoDoCodigo({kDescricoes}, *codigo) : QString();
}

// Gives a text just for a refused registration. For any other kind the result is empty even if the
// number is in the table: reason 1 with toRetornoLiquidado gives an empty string, with
// toRetornoRegistroRecusado "001-MOEDA INVÁLIDA".
QString TFxBancoSafra::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    if (tipo != toRetornoRegistroRecusado) {
        return QString();
    }
    // The row itself is fetched, not just its text, so that a missing code shows up as a null
    // pointer and can take the OutrosMotivos path before m->texto is read.
    const CodigoTexto* m = LinhaDoCodigo({kMotivosSafra}, codMotivo);
    if (m == nullptr) {
        return OutrosMotivos(codMotivo);
    }
    // The separator depends on the code. Up to 12 the hyphen stands alone, above that it has a
    // space on each side: 8 gives "008-VALOR JUROS AO DIA..." and 29 gives "029 - NOSSO NÚMERO COM
    // DÍGITO...". The tests compare the full strings, so making the two forms alike changes
    // visible output.
    return CodigoTresDigitos(codMotivo) +
           (codMotivo <= 12 ? QStringLiteral("-") : QStringLiteral(" - ")) +
           QString::fromUtf8(m->texto);
}

// Code 1 reaches toRemessaRegistrar through the fallback, and so does any code without a row: 16
// gives toRemessaCobrarJurosMora, 99 gives toRemessaRegistrar. The result alone therefore doesn't
// tell a real registration from an unlisted code.
TFxTipoOcorrencia TFxBancoSafra::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({kRemessa}, codOcorrencia).value_or(toRemessaRegistrar);
}

// The layout is read at each call, so the same kind can get another code once LayoutRemessa
// changes. toRemessaNaoProtestar is "10" by kRemessa but "98" in CNAB 240, where 10 stands for
// toRemessaConcederDesconto. Any layout other than c240 uses the 400 table.
QString TFxBancoSafra::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    const auto codigo =
        FxBoleto().LayoutRemessa == c240
            ? CodigoDoTipo<TFxTipoOcorrencia>(
                  {Trecho(MovimentosRemessa400BancoDoBrasil(), 2, 9), kRemessa240Proprios}, tipo)
            : CodigoDoTipo<TFxTipoOcorrencia>({kRemessa}, tipo);
    // The 1 is the code of a registration. kRemessa has no row for it and the run taken from Banco
    // do Brasil's table starts at 2, so registration itself depends on this fallback, together
    // with each kind that the chosen tables don't list.
    return CodigoDoisDigitos(codigo.value_or(1));
}

// kOcorrenciasBradesco is already a list of tables and goes in without braces. The same code can
// mean something else than for TFxBancoSafra: 43 gives toRetornoDespesasProtesto here, and 44,
// which Safra reads as toRetornoDebitoDiretoAutorizado, gives toRetornoOutrasOcorrencias.
TFxTipoOcorrencia TFxBancoSafraBradesco::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>(kOcorrenciasBradesco, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

// The fallback of 2 catches more kinds than in TFxBancoSafra, because the agreement lists fewer.
// toRetornoDespesasProtesto is "43", while toRetornoDespesaCartorio, which is Safra's own 43, has
// no row here and comes out as "02".
QString TFxBancoSafraBradesco::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(
        CodigoDoTipo<TFxTipoOcorrencia>(kOcorrenciasBradesco, tipo).value_or(2));
}

// Takes the same path as TFxBancoSafra's method over the agreement's tables. The catch-all kind is
// answered first because no run holds it, and its text has no accent, in line with the other texts
// of the agreement.
QString TFxBancoSafraBradesco::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras Ocorrencias");
    }
    // Searched directly, so that a kind outside the agreement gives an empty text and not that of
    // "02", which TipoOcorrenciaToCod would lead to.
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>(kOcorrenciasBradesco, tipo);
    return codigo ? TextoDoCodigo({kDescricoesBradesco}, *codigo) : QString();
}

// The kind is ignored, so a known reason gets its text whatever the occurrence, where
// TFxBancoSafra answers only for a refused registration. The separator doesn't vary with the code
// either: 29 gives "029-Nosso Numero Com Digito de Controle Errado", where Safra's own text has
// spaces around the hyphen. Just the fallback, as in "100 - Outros Motivos", has them.
QString TFxBancoSafraBradesco::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia, int codMotivo) {
    const CodigoTexto* m = LinhaDoCodigo({kMotivosBradesco}, codMotivo);
    return m == nullptr ? OutrosMotivos(codMotivo)
                        : CodigoTresDigitos(codMotivo) + QChar('-') + QString::fromUtf8(m->texto);
}

// The run from Banco Inter's table stops at 9 because the agreement defines 10 and 11 itself, in
// kRemessaBradescoPropria. Code 1 lies outside both tables and gets toRemessaRegistrar through the
// fallback, as does any code above 11.
TFxTipoOcorrencia TFxBancoSafraBradesco::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>(
               {Trecho(MovimentosRemessaInter(), 2, 9), kRemessaBradescoPropria}, codOcorrencia)
        .value_or(toRemessaRegistrar);
}

// Uses the two tables of CodOcorrenciaToTipoRemessa and adds kRemessaBradescoEscrita, whose codes
// 16 and 31 are for writing only. A change to the first two tables affects reading and writing
// together, one to the third just writing. LayoutRemessa plays no part here, unlike in
// TFxBancoSafra, and a kind found in none of the three is written as "01".
QString TFxBancoSafraBradesco::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(
        CodigoDoTipo<TFxTipoOcorrencia>({Trecho(MovimentosRemessaInter(), 2, 9),
                                         kRemessaBradescoPropria, kRemessaBradescoEscrita},
                                        tipo)
            .value_or(1));
}

}  // namespace banking
