/*
 * Gives CNAB return and remittance codes their kinds and texts for several banks, from constant
 * arrays handed out as spans. Kinds and texts are kept in separate arrays, so a reader joins the
 * two by code. The same number can mean different things in different tables, so bank, CNAB format
 * and direction have to be settled before one is chosen. Some tables hold only part of a code set
 * and need another beside them. One set is not flat: it is assembled from runs of other arrays, so
 * an edit to a lent row reaches a second set of codes too.
 */
#include "banking/boleto/core/fx_ocorrencias_compartilhadas.h"

namespace banking {

namespace {

// These texts put an en dash with spaces after the code ("02 – Entrada confirmada"), where
// kTextos240Ailos and kTextosBanestes use a plain hyphen; a row copied across would show a mixed
// style. The number is part of the text, so a caller should not add it again. Codes 7, 8 and 31 to
// 43 have no text here.
constexpr CodigoTexto kTextos240[] = {
    {2, "02 – Entrada confirmada"},
    {3, "03 – Entrada Rejeitada"},
    {4, "04 – Transferência de Carteira/Entrada"},
    {5, "05 – Transferência de Carteira/Baixa"},
    {6, "06 – Liquidação"},
    {9, "09 – Baixa"},
    {11, "11 – Títulos em Carteira (em ser)"},
    {12, "12 – Confirmação Recebimento Instrução de Abatimento"},
    {13, "13 – Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, "14 – Confirmação Recebimento Instrução Alteração de Vencimento"},
    {15, "15 – Franco de Pagamento"},
    {17, "17 – Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, "19 – Confirmação Recebimento Instrução de Protesto"},
    {20, "20 – Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, "23 – Remessa a Cartório"},
    {24, "24 – Retirada de Cartório e Manutenção em Carteira"},
    {25, "25 – Protestado e Baixado"},
    {26, "26 – Instrução Rejeitada"},
    {27, "27 – Confirmação do Pedido de Alteração de Outros Dados"},
    {28, "28 – Débito de Tarifas/Custas"},
    {29, "29 – Ocorrências do Sacado"},
    {30, "30 – Alteração de Dados Rejeitada"},
    {44, "44 – Título pago com cheque devolvido"},
    {50, "50 – Título pago com cheque pendente de compensação"},
};

// A partial table: 2, 3, 6 and 9, the confirmed, refused, settled and written-off titles of other
// CNAB 240 tables here, have no row, so a reader must get those from elsewhere. Rows 36 to 41 and
// 49 to 54 are also lent to kTipos240Febraban; changing one of them changes that set as well.
constexpr CodigoTipo<TFxTipoOcorrencia> kRetorno240[] = {
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {15, toRetornoBaixadoFrancoPagamento},
    {24, toRetornoRetiradoDeCartorio},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoComandoRecusado},
    {27, toRetornoRecebimentoInstrucaoAlterarDados},
    {33, toRetornoAcertoDadosRateioCredito},
    {34, toRetornoCancelamentoDadosRateio},
    {36, toRetornoConfirmacaoEmailSMS},
    {37, toRetornoEmailSMSRejeitado},
    {38, toRetornoAlterarPrazoLimiteRecebimento},
    {39, toRetornoDispensarPrazoLimiteRecebimento},
    {40, toRetornoAlteracaoSeuNumero},
    {41, toRetornoAcertoControleParticipante},
    {42, toRetornoRecebimentoInstrucaoAlterarNomeSacado},
    {43, toRetornoAlterarSacadorAvalista},
    {44, toRetornoChequeDevolvido},
    {45, toRetornoChequeCompensado},
    {46, toRetornoRecebimentoInstrucaoSustarProtesto},
    {47, toRetornoProtestoImediatoFalencia},
    {48, toRemessaTransferenciaCarteira},
    {49, toRetornoTipoCobrancaAlterado},
    {50, toRetornoChequePendenteCompensacao},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
    {53, toRetornoTituloDDARecusadoCIP},
    {54, toRetornoBaixaTituloNegativadoSemProtesto},
};

// The CNAB 400 counterpart of kRetorno240, also partial, and not interchangeable with it. Code 15
// is a settlement at the notary here and toRetornoBaixadoFrancoPagamento there. The same kind
// moves too: toRetornoProtestoImediatoFalencia is 25 here and 47 there, and
// toRetornoAcertoDadosRateioCredito is 68 here and 33 there.
constexpr CodigoTipo<TFxTipoOcorrencia> kRetorno400[] = {
    {10, toRetornoBaixadoInstAgencia},
    {15, toRetornoLiquidadoEmCartorio},
    {16, toRetornoTituloPagoEmCheque},
    {18, toRetornoAcertoDepositaria},
    {21, toRetornoAcertoControleParticipante},
    {22, toRetornoTituloPagamentoCancelado},
    {24, toRetornoEntradaRejeitaCEPIrregular},
    {25, toRetornoProtestoImediatoFalencia},
    {27, toRetornoBaixaRejeitada},
    {32, toRetornoComandoRecusado},
    {33, toRetornoRecebimentoInstrucaoAlterarDados},
    {34, toRetornoRetiradoDeCartorio},
    {40, toRetornoEstornoPagamento},
    {55, toRetornoTituloSustadoJudicialmente},
    {68, toRetornoAcertoDadosRateioCredito},
    {69, toRetornoCancelamentoDadosRateio},
    {74, toRetornoConfirmacaoPedidoExclNegativacao},
};

// Codes 43 to 45 part from kRetorno240: here they are a reversed protest, a reversed write-off or
// settlement, and a confirmed data change, while there 43 is about the guarantor and 44 and 45 are
// about cheques. Rows of one must not fill gaps in the other.
constexpr CodigoTipo<TFxTipoOcorrencia> kTipos240Caixa[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {6, toRetornoLiquidado},
    {9, toRetornoBaixado},
    {12, toRetornoRecebimentoInstrucaoConcederAbatimento},
    {13, toRetornoRecebimentoInstrucaoCancelarAbatimento},
    {14, toRetornoRecebimentoInstrucaoAlterarVencimento},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoRetiradoDeCartorio},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {27, toRetornoAlteracaoUsoCedente},
    {28, toRetornoDebitoTarifas},
    {30, toRetornoAlteracaoOutrosDadosRejeitada},
    {36, toRetornoConfirmacaoEmailSMS},
    {37, toRetornoEmailSMSRejeitado},
    {43, toRetornoEstornoProtesto},
    {44, toRetornoEstornoBaixaLiquidacao},
    {45, toRetornoRecebimentoInstrucaoAlterarDados},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
    {53, toRetornoTituloDDARecusadoCIP},
};

// This numbering is unlike the other return tables here: a confirmed entry is 1, a write-off 2, a
// settlement 21 and a refused entry 99. Read with kTipos240Caixa by mistake, a write-off (2) would
// pass for a confirmed entry.
constexpr CodigoTipo<TFxTipoOcorrencia> kTipos400Caixa[] = {
    {1, toRetornoRegistroConfirmado},
    {2, toRetornoBaixado},
    {3, toRetornoAbatimentoConcedido},
    {4, toRetornoAbatimentoCancelado},
    {5, toRetornoVencimentoAlterado},
    {6, toRetornoAlteracaoUsoCedente},
    {7, toRetornoPrazoProtestoAlterado},
    {8, toRetornoPrazoDevolucaoAlterado},
    {9, toRetornoDadosAlterados},
    {10, toRetornoAlteracaoReemissaoBloquetoConfirmada},
    {11, toRetornoAlteracaoOpcaoProtestoParaDevolucaoConfirmada},
    {12, toRetornoAlteracaoOpcaoDevolucaoParaProtestoConfirmada},
    {20, toRetornoTituloEmSer},
    {21, toRetornoLiquidado},
    {22, toRetornoLiquidadoEmCartorio},
    {23, toRetornoBaixadoPorDevolucao},
    {24, toRetornoBaixadoFrancoPagamento},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoEncaminhadoACartorio},
    {27, toRetornoProtestoSustado},
    {28, toRetornoEstornoProtesto},
    {29, toRetornoProtestoOuSustacaoEstornado},
    {30, toRetornoRecebimentoInstrucaoAlterarDados},
    {31, toRetornoTarifaDeManutencaoDeTitulosVencidos},
    {32, toRetornoOutrasTarifasAlteracao},
    {33, toRetornoEstornoBaixaLiquidacao},
    {34, toRetornoTransferenciaCarteiraEntrada},
    {35, toRetornoTransferenciaCarteiraBaixa},
    {99, toRetornoRegistroRecusado},
};

// Movements sent to the bank, not answers from it. Withdrawing a protest has two codes with
// different results: 10 also writes the title off, 11 does not. In kRemessa400BancoDoBrasil 10
// means the same, but 11 is toRemessaDispensarJuros.
constexpr CodigoTipo<TFxTipoOcorrencia> kRemessa240Febraban[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaConcederDesconto},
    {8, toRemessaCancelarDesconto},
    {9, toRemessaProtestar},
    {10, toRemessaCancelarInstrucaoProtestoBaixa},
    {11, toRemessaCancelarInstrucaoProtesto},
};

// Only nine codes, none of which is in kTiposSantander, so a code found in one table cannot be
// contradicted by the other. A kind can be: toRetornoRetiradoDeCartorio is 24 here and 22 there,
// so turning that kind into a code depends on which table is searched first. The three DDA answers
// are 35 to 37 here, against 51 to 53 in kTipos240Caixa.
constexpr CodigoTipo<TFxTipoOcorrencia> kTipos240Santander[] = {
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {24, toRetornoRetiradoDeCartorio},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {35, toRetornoTituloDDAReconhecidoPagador},
    {36, toRetornoTituloDDANaoReconhecidoPagador},
    {37, toRetornoTituloDDARecusadoCIP},
    {91, toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual},
    {92, toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual},
};

// Some codes differ from kTiposBanestes in ways that are easy to miss. 7 and 8 are settlements
// here (on account, remaining balance) but discount instructions there. 21 is the dispatch to the
// notary and 23 the entry there, while kTiposBanestes has the dispatch at 23.
constexpr CodigoTipo<TFxTipoOcorrencia> kTiposSantander[] = {
    {1, toRetornoTituloNaoExiste},
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {6, toRetornoLiquidado},
    {7, toRetornoLiquidadoPorConta},
    {8, toRetornoLiquidadoSaldoRestante},
    {9, toRetornoBaixaAutomatica},
    {10, toRetornoBaixadoInstAgencia},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoProtestado},
    {16, toRetornoTituloJaBaixado},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, toRetornoEncaminhadoACartorio},
    {22, toRetornoRetiradoDeCartorio},
    {23, toRetornoEntradaEmCartorio},
    {27, toRetornoAlteracaoUsoCedente},
    {28, toRetornoDebitoTarifas},
    {29, toRetornoOcorrenciasDoSacado},
    {30, toRetornoAlteracaoDadosRejeitados},
    {32, toRetornoIOFInvalido},
    {38, toRetornoRecebimentoInstrucaoNaoProtestar},
    {61, toRetornoConfirmacaoAlteracaoValorNominal},
};

// Has the same 36 codes as kTextosBanestes, in the same order, and the two must be extended
// together. Rows 2 to 8 are also the first segment of kTipos240Febraban, so they cannot be changed
// for this table alone.
constexpr CodigoTipo<TFxTipoOcorrencia> kTiposBanestes[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {6, toRetornoLiquidado},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {9, toRetornoBaixado},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, toRetornoSegundaViaInstrumentoProtesto},
    {22, toRetornoSegundaViaInstrumentoProtestoCartorio},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {27, toRetornoDadosAlterados},
    {28, toRetornoDebitoTarifas},
    {29, toRetornoOcorrenciasDoSacado},
    {30, toRetornoAlteracaoDadosRejeitados},
    {33, toRetornoAcertoDadosRateioCredito},
    {34, toRetornoCancelamentoDadosRateio},
    {35, toRetornoDesagendamentoDebitoAutomatico},
    {40, toRetornoAlteracaoSeuNumero},
    {42, toRetornoRecebimentoInstrucaoAlterarDados},
    {43, toRetornoAlterarSacadorAvalista},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
    {53, toRetornoTituloDDARecusadoCIP},
    {98, toRetornoProtestado},
    {99, toRetornoRemessaRejeitada},
};

// Codes from 89 up are particular to this table's meaning: 91 is an open title not sent to the
// payer, while kTipos240Santander has a confirmed change of minimum value there. 22 and 23 are two
// separate notary steps, so neither text can stand for the other.
constexpr CodigoTexto kTextos240Ailos[] = {
    {2, "02-Entrada Confirmada"},
    {3, "03-Entrada Rejeitada"},
    {6, "06-Liquidação"},
    {7, "07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, "09-Baixa"},
    {12, "12-Confirmação Recebimento Instrução de Abatimento"},
    {13, "13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, "14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {17, "17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, "20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {22, "22-Título Enviado ao Cartório"},
    {23, "23-Remessa a Cartório (Aponte em Cartório)"},
    {24, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, "25-Protestado e Baixado (Baixa por Ter Sido Protestado)"},
    {26, "26-Instrução Rejeitada"},
    {27, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, "28-Débito de Tarifas/Custas"},
    {36, "36-Confirmação de envio de e-mail e SMS"},
    {37, "37-Envio de e-mail/SMS rejeitado"},
    {42, "42-Confirmação da alteração dos dados do Sacado"},
    {46, "46-Instrução para cancelar protesto confirmada"},
    {51, "51-Título DDA reconhecido pelo Pagador"},
    {52, "52-Título DDA não reconhecido pelo Pagador"},
    {89, "89-Rejeição cartorária"},
    {91, "91-Título em aberto não enviado ao pagador"},
    {92, "92-Inconsistência Negativação Serasa"},
    {93, "93-Inclusão Negativação via Serasa"},
    {94, "94-Exclusão Negativação Serasa"},
    {97, "97-Confirmação de instrução automática de anuência"},
};

// These texts say "Pagador" and "Beneficiário" where the kinds of the same codes say Sacado or use
// other words: 29 is "Ocorrências do Pagador" for toRetornoOcorrenciasDoSacado. The link between
// text and kind is the code, not the wording.
constexpr CodigoTexto kTextosBanestes[] = {
    {2, "02-Entrada Confirmada"},
    {3, "03-Entrada Rejeitada"},
    {4, "04-Transferência de Carteira/Entrada"},
    {5, "05-Transferência de Carteira/Baixa"},
    {6, "06-Liquidação"},
    {7, "07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, "09-Baixa"},
    {11, "11-Títulos em Carteira (em Ser)"},
    {12, "12-Confirmação Recebimento Instrução de Abatimento"},
    {13, "13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, "14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {17, "17-Liquidação após Baixa ou Liquidação Título não Registrado"},
    {19, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, "20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {21, "21-Solicitação de 2ª Via de Instrumento de Protesto"},
    {22, "22-Envio de 2ª Via de Instrumento de Protesto pelo Cartório"},
    {23, "23-Remessa a Cartório (Aponte em Cartório)"},
    {24, "24-Retirada de Cartório e Manutenção em Carteira"},
    {25, "25-Protestado e Baixado (Baixa por ter sido Protestado)"},
    {26, "26-Instrução Rejeitada"},
    {27, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, "28-Débito de Tarifas/Custas"},
    {29, "29-Ocorrências do Pagador"},
    {30, "30-Alteração de Dados Rejeitada"},
    {33, "33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, "34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {35, "35-Confirmação do Desagendamento do Débito Automático"},
    {40, "40-Confirmação da Alteração do Número do Título Dado pelo Beneficiário"},
    {42, "42-Confirmação da Alteração dos Dados do Pagador"},
    {43, "43-Confirmação da Alteração dos Dados do Sacador/Avalista"},
    {51, "51-Título DDA Reconhecido pelo Pagador"},
    {52, "52-Título DDA não Reconhecido pelo Pagador"},
    {53, "53-Título DDA Recusado pela CIP"},
    {98, "98-Instrução de Protesto Processada"},
    {99, "99-Remessa Rejeitada"},
};

// Covers more than kTipos400BancoDoBrasil does: 2, 6, 9, 19 and 26, for example, have a text here
// but no kind there. The reverse holds for 85 and 86, which have a kind but no text here, so a
// lookup by code has to allow for a miss on either side.
constexpr CodigoTexto kTextos400BancoDoBrasil[] = {
    {2, "02-Confirmação de Entrada de Título"},
    {3, "03-Comando recusado"},
    {5, "05-Liquidado sem registro"},
    {6, "06-Liquidação Normal"},
    {7, "07-Liquidação por Conta"},
    {8, "08-Liquidação por Saldo"},
    {9, "09-Baixa de Título"},
    {10, "10-Baixa Solicitada"},
    {11, "11-Titulos em Ser"},
    {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Alteração de Vencimento do Titulo"},
    {15, "15-Liquidação em Cartório"},
    {16, "16-Confirmação de alteração de juros de mora"},
    {19, "19-Confirmação de recebimento de instruções para protesto"},
    {20, "20-Débito em Conta"},
    {21, "21-Alteração do Nome do Sacado"},
    {22, "22-Alteração do Endereço do Sacado"},
    {23, "23-Indicação de encaminhamento a cartório"},
    {24, "24-Sustar Protesto"},
    {25, "25-Dispensar Juros"},
    {26, "26-Alteração do número do título dado pelo Cedente (Seu número) - 10 e 15 posições"},
    {28, "28-Manutenção de titulo vencido"},
    {31, "31-Conceder desconto"},
    {32, "32-Não conceder desconto"},
    {33, "33-Retificar desconto"},
    {34, "34-Alterar data para desconto"},
    {35, "35-Cobrar multa"},
    {36, "36-Dispensar multa"},
    {37, "37-Dispensar indexador"},
    {38, "38-Dispensar prazo limite para recebimento"},
    {39, "39-Alterar prazo limite para recebimento"},
    {41, "41-Alteração do número do controle do participante (25 posições)"},
    {42, "42-Alteração do número do documento do sacado (CNPJ/CPF)"},
    {44, "44-Título pago com cheque devolvido"},
    {46, "46-Título pago com cheque, aguardando compensação"},
    {72, "72-Alteração de tipo de cobrança"},
    {96, "96-Despesas de Protesto"},
    {97, "97-Despesas de Sustação de Protesto"},
    {98, "98-Débito de Custas Antecipadas"},
};

// Partial: 11 to 14 are absent but stand in kBaixaEAbatimento400, whose 10 and 15 repeat the rows
// here with the same kinds. Code 3 is toRetornoComandoRecusado, while the CNAB 240 table of the
// same bank reads 3 as a refused entry.
constexpr CodigoTipo<TFxTipoOcorrencia> kTipos400BancoDoBrasil[] = {
    {3, toRetornoComandoRecusado},
    {5, toRetornoLiquidadoSemRegistro},
    {7, toRetornoLiquidadoPorConta},
    {8, toRetornoLiquidadoSaldoRestante},
    {10, toRetornoBaixaSolicitada},
    {15, toRetornoLiquidadoEmCartorio},
    {16, toRetornoConfirmacaoAlteracaoJurosMora},
    {20, toRetornoDebitoEmConta},
    {21, toRetornoNomeSacadoAlterado},
    {22, toRetornoEnderecoSacadoAlterado},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoProtestoSustado},
    {25, toRetornoJurosDispensados},
    {28, toRetornoManutencaoTituloVencido},
    {31, toRetornoDescontoConcedido},
    {32, toRetornoDescontoCancelado},
    {33, toRetornoDescontoRetificado},
    {34, toRetornoAlterarDataDesconto},
    {35, toRetornoRecebimentoInstrucaoAlterarJuros},
    {36, toRetornoRecebimentoInstrucaoDispensarJuros},
    {37, toRetornoDispensarIndexador},
    {38, toRetornoDispensarPrazoLimiteRecebimento},
    {39, toRetornoAlterarPrazoLimiteRecebimento},
    {41, toRetornoAcertoControleParticipante},
    {46, toRetornoTituloPagoEmCheque},
    {72, toRetornoTipoCobrancaAlterado},
    {85, toRetornoInclusaoNegativacao},
    {86, toRetornoExclusaoNegativacao},
    {96, toRetornoDespesasProtesto},
    {97, toRetornoDespesasSustacaoProtesto},
    {98, toRetornoDebitoCustasAntecipadas},
};

// Not a renumbered copy of the CNAB 400 table: 20 is a confirmed order to stop a protest here and
// a debit to the account there, and toRetornoLiquidadoSemRegistro is 17 here and 5 there. 85 and
// 86 are the same in both. The run 24 to 30 is lent to kTipos240Febraban.
constexpr CodigoTipo<TFxTipoOcorrencia> kTipos240BancoDoBrasil[] = {
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {15, toRetornoBaixadoFrancoPagamento},
    {17, toRetornoLiquidadoSemRegistro},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {24, toRetornoRetiradoDeCartorio},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {27, toRetornoAlteracaoUsoCedente},
    {28, toRetornoDebitoTarifas},
    {29, toRetornoOcorrenciasDoSacado},
    {30, toRetornoAlteracaoDadosRejeitados},
    {50, toRetornoChequePendenteCompensacao},
    {85, toRetornoInclusaoNegativacao},
    {86, toRetornoExclusaoNegativacao},
};

// An unbroken run, 10 to 15. As 10 and 15 are also in kTipos400BancoDoBrasil, a change of kind for
// either has to be made in both places, or the answer would depend on the table searched.
constexpr CodigoTipo<TFxTipoOcorrencia> kBaixaEAbatimento400[] = {
    {10, toRetornoBaixaSolicitada},     {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido}, {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},  {15, toRetornoLiquidadoEmCartorio},
};

// 7 and 8 change the participant's control and the control number; in kRemessa240Febraban they
// grant and cancel a discount. Cancelling a discount is 32 here, and granting one has no row.
// Writing a movement with the table of the wrong format would therefore ask the bank for a
// different operation.
constexpr CodigoTipo<TFxTipoOcorrencia> kRemessa400BancoDoBrasil[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaAlterarControleParticipante},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {10, toRemessaCancelarInstrucaoProtestoBaixa},
    {11, toRemessaDispensarJuros},
    {12, toRemessaAlterarNomeEnderecoSacado},
    {31, toRemessaOutrasOcorrencias},
    {32, toRemessaCancelarDesconto},
    {40, toRemessaAlterarModalidade},
};

// The FEBRABAN CNAB 240 movement codes as BTG Pactual reads them: runs of the tables above and
// of Banestes' and Banco do Brasil's below, and rows of their own.
constexpr CodigoTipo<TFxTipoOcorrencia> kBaixasEInstrucoes240[] = {
    {9, toRetornoBaixaAutomatica},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoBaixadoFrancoPagamento},
    {17, toRetornoLiquidadoSemRegistro},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, toRetornoEntradaEmCartorio},
};
// Fills the gap between 30 and 36 in kTipos240Febraban. The kinds equal those of 33 to 35 in
// kTiposBanestes, but the rows are written out here, so an edit there does not carry over.
constexpr CodigoTipo<TFxTipoOcorrencia> kRateioEDebito240[] = {
    {33, toRetornoAcertoDadosRateioCredito},
    {34, toRetornoCancelamentoDadosRateio},
    {35, toRetornoDesagendamentoDebitoAutomatico},
};
// Codes 42 to 48 are spelled out instead of being lent by kRetorno240, because kinds differ: 42 is
// toRetornoDadosAlterados here and a change of the payer's name there, and 46 is a stopped protest
// here and the receipt of the instruction there.
constexpr CodigoTipo<TFxTipoOcorrencia> kDadosECheques240[] = {
    {42, toRetornoDadosAlterados},
    {43, toRetornoAlterarSacadorAvalista},
    {44, toRetornoChequeDevolvido},
    {45, toRetornoChequeCompensado},
    {46, toRetornoProtestoSustado},
    {47, toRetornoProtestoImediatoFalencia},
    {48, toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca},
};
// 62 and 63 share one kind. From code to kind both are read alike, but the way back cannot tell
// them apart: a search that stops at the first row gives 62, and 63 never comes out.
constexpr CodigoTipo<TFxTipoOcorrencia> kMultasEJuros240[] = {
    {55, toRetornoConfirmacaoPedidoDispensaMulta},
    {56, toRetornoConfirmacaoPedidoCobrancaMulta},
    {57, toRetornoRecebimentoInstrucaoAlterarJuros},
    {58, toRetornoAlterarDataDesconto},
    {59, toRetornoConfirmacaoPedidoAlteracaoBeneficiarioTitulo},
    {60, toRetornoRecebimentoInstrucaoDispensarJuros},
    {61, toRetornoConfirmacaoAlteracaoValorNominal},
    {62, toRetornoTituloSustadoJudicialmente},
    {63, toRetornoTituloSustadoJudicialmente},
    {64, toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual},
    {65, toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual},
};
// The numbers given to Trecho are codes, not positions: kTipos240BancoDoBrasil has 16 rows, so 24
// and 30 could not be indexes. Each segment is a span, so the rows of a lent run must stay side by
// side in their table. The limits follow on without overlap (8 then 9, 23 then 24, 30 then 33, 35
// then 36, 41 then 42, 48 then 49, 54 then 55), so no code is claimed by two segments. 10, 16, 18,
// 21, 22, 31 and 32 are in none.
constexpr std::span<const CodigoTipo<TFxTipoOcorrencia>> kTipos240Febraban[] = {
    Trecho(kTiposBanestes, 2, 8),
    kBaixasEInstrucoes240,
    Trecho(kTipos240BancoDoBrasil, 24, 30),
    kRateioEDebito240,
    Trecho(kRetorno240, 36, 41),
    kDadosECheques240,
    Trecho(kRetorno240, 49, 54),
    kMultasEJuros240,
};

}  // namespace

// The span points at an array with static storage, so a caller may keep it for the whole run
// without copying. The same is true of the functions below.
std::span<const CodigoTexto> TextosRetorno240AmazoniaCrediSIS() {
    return kTextos240;
}

// A code missing from these rows is not by that alone unknown: common ones such as 6 are left out
// of the table.
std::span<const CodigoTipo<TFxTipoOcorrencia>> TiposRetornoBradesco240() {
    return kRetorno240;
}

std::span<const CodigoTipo<TFxTipoOcorrencia>> TiposRetornoBradesco400() {
    return kRetorno400;
}

// Returns a list of segments, not one flat table, so a caller goes through the segments and then
// the rows in each. The rows belong to the source arrays and are not copied.
SegmentosTipo<TFxTipoOcorrencia> TiposRetorno240Febraban() {
    return kTipos240Febraban;
}

// Hands out the second segment of kTipos240Febraban by itself. The same ten rows serve both uses,
// so a kind altered for a caller of this function also alters the assembled set.
std::span<const CodigoTipo<TFxTipoOcorrencia>> TiposRetorno240BaixasEInstrucoes() {
    return kBaixasEInstrucoes240;
}

std::span<const CodigoTipo<TFxTipoOcorrencia>> TiposRetorno240Caixa() {
    return kTipos240Caixa;
}

// Needs the format to be known beforehand: 6 is toRetornoAlteracaoUsoCedente in this table and
// toRetornoLiquidado in the CNAB 240 one, so a mix-up would report a payment that was not made.
std::span<const CodigoTipo<TFxTipoOcorrencia>> TiposRetorno400Caixa() {
    return kTipos400Caixa;
}

// For the outgoing direction only. Code 6 asks for a new due date here, but in a return read with
// TiposRetorno240Caixa it says that the title was settled.
std::span<const CodigoTipo<TFxTipoOcorrencia>> MovimentosRemessa240Febraban() {
    return kRemessa240Febraban;
}

std::span<const CodigoTipo<TFxTipoOcorrencia>> TiposRetorno240Santander() {
    return kTipos240Santander;
}

// Has no rows for 17, 24, 25 and 26, which TiposRetorno240Santander supplies; a reader of CNAB 240
// files that used this table alone would not recognise a title written off after protest (25).
std::span<const CodigoTipo<TFxTipoOcorrencia>> TiposRetornoSantander() {
    return kTiposSantander;
}

std::span<const CodigoTipo<TFxTipoOcorrencia>> TiposRetornoBanestes() {
    return kTiposBanestes;
}

std::span<const CodigoTexto> TextosRetorno240Ailos() {
    return kTextos240Ailos;
}

// Pairs with TiposRetornoBanestes by code. The texts of 2 to 8 are not lent along with the kinds:
// kTipos240Febraban takes the kinds only.
std::span<const CodigoTexto> TextosRetornoBanestes() {
    return kTextosBanestes;
}

std::span<const CodigoTexto> TextosRetorno400BancoDoBrasil() {
    return kTextos400BancoDoBrasil;
}

// Gives no kind for everyday codes such as 2 (confirmed entry) and 6 (normal settlement), although
// TextosRetorno400BancoDoBrasil words them, so a caller needs a further source before it treats a
// code as unknown.
std::span<const CodigoTipo<TFxTipoOcorrencia>> TiposRetorno400BancoDoBrasil() {
    return kTipos400BancoDoBrasil;
}

std::span<const CodigoTipo<TFxTipoOcorrencia>> TiposRetorno240BancoDoBrasil() {
    return kTipos240BancoDoBrasil;
}

// Can be searched before or after TiposRetorno400BancoDoBrasil with the same result, because the
// codes they share, 10 and 15, have equal kinds in both.
std::span<const CodigoTipo<TFxTipoOcorrencia>> TiposRetorno400BaixaEAbatimento() {
    return kBaixaEAbatimento400;
}

// 31 maps to the general toRemessaOutrasOcorrencias here, while in the return table of the same
// bank 31 is a granted discount; the two directions cannot share a lookup.
std::span<const CodigoTipo<TFxTipoOcorrencia>> MovimentosRemessa400BancoDoBrasil() {
    return kRemessa400BancoDoBrasil;
}

}  // namespace banking
