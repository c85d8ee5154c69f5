// Code tables of the Sicoob layout. Occurrence texts are the bank's, in capitals as
// "NN-TEXTO"; rejection and settlement texts follow the FEBRABAN CNAB 240 tables the bank uses.
// A reason of a table whose wording is not carried here is written "NN - Motivo NN"; a code a
// table does not list, whole, followed by " - Outros Motivos".
#include "banking/boleto/core/fx_ocorrencias_compartilhadas.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/sicoob/core/fx_banco_sicoob.h"

namespace banking {

namespace {

using CodTipo = CodigoTipo<TFxTipoOcorrencia>;

// Translates between the bank's numeric codes and the program's occurrence kinds, and gives the
// texts shown for them. A code read from a return becomes a kind through kRetorno, and that kind
// then selects both the description and the table in which its reasons are looked up. The way back
// uses kCodigo, assembled from slices of kRetorno plus rows of its own where the two directions
// differ. Remittance kinds have separate mappings for CNAB 400 and CNAB 240. The tables are
// constant and the methods keep no state, so they can be called in any order.
constexpr CodTipo kRetorno[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {6, toRetornoLiquidado},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {9, toRetornoBaixaSimples},
    {10, toRetornoBaixaSolicitada},
    {11, toRetornoTituloEmSer},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {15, toRetornoLiquidadoEmCartorio},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {21, toRetornoRecebimentoInstrucaoProtestar},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {27, toRetornoDadosAlterados},
    {28, toRetornoDebitoTarifas},
    {30, toRetornoAlteracaoDadosRejeitados},
    {33, toRetornoAcertoDadosRateioCredito},
    {37, toRetornoEmailSMSRejeitado},
    {38, toRetornoAlterarPrazoLimiteRecebimento},
    {39, toRetornoDispensarPrazoLimiteRecebimento},
    {40, toRetornoRecebimentoInstrucaoAlterarTipoCobranca},
    {42, toRetornoRecebimentoInstrucaoAlterarTipoCobranca},
    {43, toRetornoRecebimentoInstrucaoAlterarTipoCobranca},
    {44, toRetornoChequeDevolvido},
    {45, toRetornoChequeCompensado},
    {48, toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca},
    {50, toRetornoTituloPagoEmCheque},
    {51, toRetornoTarifaMensalRefEntradasBancosCorrespCarteira},
    {52, toRetornoTarifaMensalBaixasCarteira},
    {53, toRetornoTarifaMensalBaixasBancosCorrespCarteira},
    {54, toRetornoBaixaTituloNegativadoSemProtesto},
    {55, toRetornoConfirmacaoPedidoDispensaMulta},
    {56, toRetornoConfirmacaoPedidoCobrancaMulta},
    {60, toRetornoJurosDispensados},
    {80, toRetornoConfirmacaoRecebPedidoNegativacao},
    {98, toRetornoProtestado},
    {99, toRetornoRegistroRecusado},
};

// Kind to code. The kinds the readers give and the table of codes back do not mirror each
// other; the kinds read from codes 07, 08, 20, 40, 44, 45, 60 and 98 answer with the code read.
// The runs the two tables share are the reading table's.
const CodTipo kBaixaTransferenciaDesconto[] = {{7, toRetornoBaixaTransferenciaParaDesconto}};
// One-way rows: kRetorno produces none of these three kinds. toRetornoDebitoEmConta is written as
// 20, yet a 20 that is read becomes toRetornoRecebimentoInstrucaoSustarProtesto; 21 is read as a
// protest instruction, and 22 as toRetornoOutrasOcorrencias. Moving these rows into kRetorno would
// change how returns are read.
const CodTipo kSacadoAlterado[] = {
    {20, toRetornoDebitoEmConta},
    {21, toRetornoNomeSacadoAlterado},
    {22, toRetornoEnderecoSacadoAlterado},
};
// The rows need no order by code, because kCodigo is searched by kind and no kind appears twice in
// it. Codes may repeat: 98 stands for both toRetornoDebitoCustasAntecipadas and
// toRetornoProtestado, while reading 98 gives only the second. 96 and 97 are answered here but are
// not in kRetorno, so reading them gives toRetornoOutrasOcorrencias.
const CodTipo kCodigoFim[] = {
    {80, toRetornoConfirmacaoRecebPedidoNegativacao},
    {96, toRetornoDespesasProtesto},
    {97, toRetornoDespesasSustacaoProtesto},
    {98, toRetornoDebitoCustasAntecipadas},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {40, toRetornoRecebimentoInstrucaoAlterarTipoCobranca},
    {44, toRetornoChequeDevolvido},
    {45, toRetornoChequeCompensado},
    {60, toRetornoJurosDispensados},
    {98, toRetornoProtestado},
};
// The bounds given to Trecho are codes, not positions: 23 to 39 takes the eleven rows from 23
// through 39 and passes over gaps such as 29. A slice is one contiguous run, so kRetorno has to
// stay in ascending order. A row added to kRetorno inside a range is answered here too; one
// outside them, say 61, also needs a row in kCodigoFim, or TipoOcorrenciaToCod falls back to 02.
// kRetorno is constexpr because this table is built from its contents at compile time.
constexpr std::span<const CodTipo> kCodigo[] = {
    Trecho(kRetorno, 2, 6),
    kBaixaTransferenciaDesconto,
    Trecho(kRetorno, 9, 19),
    kSacadoAlterado,
    Trecho(kRetorno, 23, 39),
    Trecho(kRetorno, 48, 56),
    kCodigoFim,
};

// Pairs a kind with its finished text. The number at the start is part of the literal and is not
// derived from kCodigo, so changing the code of a kind means changing both places.
struct TipoTexto {
    TFxTipoOcorrencia tipo;
    const char* texto;
};

// The description of each kind: the text of its code, never another kind's.
const TipoTexto kDescricoes[] = {
    {toRetornoRegistroConfirmado, "02-CONFIRMAÇÃO ENTRADA TÍTULO"},
    {toRetornoRegistroRecusado, "03-COMANDO RECUSADO"},
    {toRetornoTransferenciaCarteiraEntrada, "04-TRANSFERÊNCIA DE CARTEIRA - ENTRADA"},
    {toRetornoTransferenciaCarteiraBaixa, "05-TRANSFERÊNCIA DE CARTEIRA - BAIXA"},
    {toRetornoLiquidado, "06-LIQUIDAÇÃO NORMAL"},
    {toRetornoRecebimentoInstrucaoConcederDesconto,
     "07-CONFIRMAÇÃO RECEBIMENTO INSTRUÇÃO DE DESCONTO"},
    {toRetornoRecebimentoInstrucaoCancelarDesconto,
     "08-CONFIRMAÇÃO RECEBIMENTO INSTRUÇÃO DE CANCELAMENTO DO DESCONTO"},
    {toRetornoBaixaSimples, "09-BAIXA DE TÍTULO"},
    {toRetornoBaixaSolicitada, "10-BAIXA SOLICITADA"},
    {toRetornoTituloEmSer, "11-TÍTULOS EM SER"},
    {toRetornoAbatimentoConcedido, "12-ABATIMENTO CONCEDIDO"},
    {toRetornoAbatimentoCancelado, "13-ABATIMENTO CANCELADO"},
    {toRetornoVencimentoAlterado, "14-ALTERAÇÃO DE VENCIMENTO"},
    {toRetornoLiquidadoEmCartorio, "15-LIQUIDAÇÃO EM CARTÓRIO"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro,
     "17-LIQUIDAÇÃO APÓS BAIXA OU LIQUIDAÇÃO TÍTULO NÃO REGISTRADO"},
    {toRetornoRecebimentoInstrucaoProtestar, "19-CONFIRMAÇÃO DE INSTRUÇÃO DE PROTESTO"},
    {toRetornoDebitoEmConta, "20-DÉBITO EM CONTA"},
    {toRetornoRecebimentoInstrucaoSustarProtesto,
     "20-CONFIRMAÇÃO RECEBIMENTO INSTRUÇÃO DE SUSTAÇÃO/CANCELAMENTO DE PROTESTO"},
    {toRetornoNomeSacadoAlterado, "21-ALTERAÇÃO DO NOME DO SACADO"},
    {toRetornoEnderecoSacadoAlterado, "22-ALTERAÇÃO DO ENDEREÇO DO SACADO"},
    {toRetornoEncaminhadoACartorio, "23-ENCAMINHADO A PROTESTO"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "24-SUSTAR PROTESTO"},
    {toRetornoBaixaPorProtesto, "25-PROTESTADO E BAIXADO"},
    {toRetornoInstrucaoRejeitada, "26-INSTRUÇÃO REJEITADA"},
    {toRetornoDadosAlterados, "27-CONFIRMAÇÃO ALTERAÇÃO DADOS"},
    {toRetornoDebitoTarifas, "28-DÉBITO DE TARIFAS/CUSTAS"},
    {toRetornoAlteracaoDadosRejeitados, "30-ALTERAÇÃO DE DADOS REJEITADA"},
    {toRetornoAcertoDadosRateioCredito,
     "33-CONFIRMAÇÃO DA ALTERAÇÃO DOS DADOS DO RATEIO DE CRÉDITO"},
    {toRetornoEmailSMSRejeitado, "37-ENVIO DE E-MAIL/SMS REJEITADO"},
    {toRetornoAlterarPrazoLimiteRecebimento,
     "38-CONFIRMAÇÃO DE ALTERAÇÃO DO PRAZO LIMITE DE RECEBIMENTO"},
    {toRetornoDispensarPrazoLimiteRecebimento,
     "39-CONFIRMAÇÃO DE DISPENSA DE PRAZO LIMITE DE RECEBIMENTO"},
    {toRetornoRecebimentoInstrucaoAlterarTipoCobranca,
     "40-CONFIRMAÇÃO DA ALTERAÇÃO DO TIPO DE COBRANÇA"},
    {toRetornoChequeDevolvido, "44-TÍTULO PAGO COM CHEQUE DEVOLVIDO"},
    {toRetornoChequeCompensado, "45-TÍTULO PAGO COM CHEQUE COMPENSADO"},
    {toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca,
     "48-CONFIRMAÇÃO DE INSTRUÇÃO DE TRANSFERÊNCIA DE CARTEIRA/MODALIDADE DE COBRANÇA"},
    {toRetornoTituloPagoEmCheque, "50-TÍTULO PAGO COM CHEQUE PENDENTE DE COMPENSAÇÃO"},
    {toRetornoTarifaMensalRefEntradasBancosCorrespCarteira,
     "51-TARIFA MENSAL REFERENTE A ENTRADAS BANCOS CORRESPONDENTES NA CARTEIRA"},
    {toRetornoTarifaMensalBaixasCarteira, "52-TARIFA MENSAL BAIXAS NA CARTEIRA"},
    {toRetornoTarifaMensalBaixasBancosCorrespCarteira,
     "53-TARIFA MENSAL BAIXAS EM BANCOS CORRESPONDENTES NA CARTEIRA"},
    {toRetornoBaixaTituloNegativadoSemProtesto,
     "54-CONFIRMAÇÃO DA INSTRUÇÃO DE BAIXA/CANCELAMENTO DE TÍTULO NEGATIVADO SEM PROTESTO"},
    {toRetornoConfirmacaoPedidoDispensaMulta, "55-CONFIRMAÇÃO DE PEDIDO DE DISPENSA DE MULTA"},
    {toRetornoConfirmacaoPedidoCobrancaMulta, "56-CONFIRMAÇÃO DO PEDIDO DE COBRANÇA DE MULTA"},
    {toRetornoJurosDispensados, "60-CONFIRMAÇÃO DA DISPENSA DE JUROS"},
    {toRetornoConfirmacaoRecebPedidoNegativacao, "80-CONFIRMAÇÃO DA INSTRUÇÃO DE NEGATIVAÇÃO"},
    {toRetornoDespesasProtesto, "96-DESPESAS DE PROTESTO"},
    {toRetornoDespesasSustacaoProtesto, "97-DESPESAS DE SUSTAÇÃO DE PROTESTO"},
    {toRetornoDebitoCustasAntecipadas, "98-DESPESAS DE CUSTAS ANTECIPADAS"},
    {toRetornoProtestado, "98-PROTESTADO"},
};

// Rejections (FEBRABAN CNAB 240 reasons).
const CodigoTexto kRejeicao[] = {
    {0, "Outros Motivos"},
    {1, "Código do Banco Inválido"},
    {2, "Código do Registro Detalhe Inválido"},
    {3, "Código do Segmento Inválido"},
    {4, "Código de Movimento Não Permitido para Carteira"},
    {5, "Código de Movimento Inválido"},
    {6, "Tipo/Número de Inscrição do Cedente Inválidos"},
    {7, "Agência/Conta/DV Inválido"},
    {8, "Nosso Número Inválido"},
    {9, "Nosso Número Duplicado"},
    {10, "Carteira Inválida"},
    {11, "Forma de Cadastramento do Título Inválido"},
    {12, "Tipo de Documento Inválido"},
    {13, "Identificação da Emissão do Boleto de Pagamento Inválida"},
    {14, "Identificação da Distribuição do Boleto de Pagamento Inválida"},
    {15, "Características da Cobrança Incompatíveis"},
    {16, "Data de Vencimento Inválida"},
    {17, "Data de Vencimento Anterior a Data de Emissão"},
    {18, "Vencimento Fora do Prazo de Operação"},
    {19, "Título a Cargo de Bancos Correspondentes com Vencimento Inferior a XX Dias"},
    {20, "Valor do Título Inválido"},
    {21, "Espécie do Título Inválida"},
    {22, "Espécie do Título Não Permitida para a Carteira"},
    {23, "Aceite Inválido"},
    {24, "Data da Emissão Inválida"},
    {25, "Data da Emissão Posterior a Data de Entrada"},
    {26, "Código de Juros de Mora Inválido"},
    {27, "Valor/Taxa de Juros de Mora Inválido"},
    {28, "Código do Desconto Inválido"},
    {29, "Valor do Desconto Maior ou Igual ao Valor do Título"},
    {30, "Desconto a Conceder Não Confere"},
    {31, "Concessão de Desconto - Já Existe Desconto Anterior"},
    {32, "Valor do IOF Inválido"},
    {33, "Valor do Abatimento Inválido"},
    {34, "Valor do Abatimento Maior ou Igual ao Valor do Título"},
    {35, "Valor a Conceder Não Confere"},
    {36, "Concessão de Abatimento - Já Existe Abatimento Anterior"},
    {37, "ódigo para Protesto Inválido"},
    {38, "Prazo para Protesto Inválido"},
    {39, "Pedido de Protesto Não Permitido para o Título"},
    {40, "Título com Ordem de Protesto Emitida"},
    {41, "Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto"},
    {42, "Código para Baixa/Devolução Inválido"},
    {43, "Prazo para Baixa/Devolução Inválido"},
    {44, "Código da Moeda Inválido"},
    {45, "Nome do Sacado Não Informado"},
    {46, "Tipo/Número de Inscrição do Sacado Inválidos"},
    {47, "Endereço do Sacado Não Informado"},
    {48, "CEP Inválido"},
    {49, "CEP Sem Praça de Cobrança (Não Localizada)"},
    {50, "CEP Referente a um Banco Correspondente"},
    {51, "CEP incompatível com a Unidade da Federação"},
    {52, "Unidade da Federação Inválida"},
    {53, "Tipo/Número de Inscrição do Sacador/Avalista Inválidos"},
    {54, "Sacador/Avalista Não Informado"},
    {55, "Nosso número no Banco Correspondente Não Informado"},
    {56, "Código do Banco Correspondente Não Informado"},
    {57, "Código da Multa Inválido"},
    {58, "Data da Multa Inválida"},
    {59, "Valor/Percentual da Multa Inválido"},
    {60, "Movimento para Título Não Cadastrado"},
    {61, "Alteração da Agência Cobradora/DV Inválida"},
    {62, "Tipo de Impressão Inválido"},
    {63, "Entrada para Título já Cadastrado"},
    {64, "Número da Linha Inválido"},
    {65, "Código do Banco para Débito Inválido"},
    {66, "Agência/Conta/DV para Débito Inválido"},
    {67, "Dados para Débito incompatível com a Identificação da Emissão do Boleto de Pagamento"},
    {68, "Débito Automático Agendado"},
    {69, "Débito Não Agendado - Erro nos Dados da Remessa"},
    {70, "Débito Não Agendado - Sacado Não Consta do Cadastro de Autorizante"},
    {71, "Débito Não Agendado - Cedente Não Autorizado pelo Sacado"},
    {72, "Débito Não Agendado - Cedente Não Participa da Modalidade Débito Automático"},
    {73, "Débito Não Agendado - Código de Moeda Diferente de Real (R$)"},
    {74, "Débito Não Agendado - Data Vencimento Inválida"},
    {75, "Débito Não Agendado, Conforme seu Pedido, Título Não Registrado"},
    {76, "Débito Não Agendado, Tipo/Num. Inscrição do Debitado, Inválido"},
    {77, "Transferência para Desconto Não Permitida para a Carteira do Título"},
    {78, "Data Inferior ou Igual ao Vencimento para Débito Automático"},
    {79, "Data Juros de Mora Inválido"},
    {80, "Data do Desconto Inválida"},
    {81, "Tentativas de Débito Esgotadas - Baixado"},
    {82, "Tentativas de Débito Esgotadas - Pendente"},
    {83, "Limite Excedido"},
    {84, "Número Autorização Inexistente"},
    {85, "Título com Pagamento Vinculado"},
    {86, "Seu Número Inválido"},
    {87, "e-mail/SMS enviado"},
    {88, "e-mail Lido"},
    {89,
     "e-mail/SMS devolvido - endereço de e-mail ou número do celular incorreto ‘90’= e-mail "
     "devolvido - caixa postal cheia"},
    {91, "e-mail/número do celular do sacado não informado"},
    {92, "Sacado optante por Boleto de Pagamento Eletrônico - e-mail não enviado"},
    {93, "Código para emissão de Boleto de Pagamento não permite envio de e-mail"},
    {94, "Código da Carteira inválido para envio e-mail."},
    {95, "Contrato não permite o envio de e-mail"},
    {96, "Número de contrato inválido"},
    {97, "Rejeição da alteração do prazo limite de recebimento"},
    {98, "Rejeição de dispensa de prazo limite de recebimento"},
    {99, "Rejeição da alteração do número do título dado pelo cedente"},
    {101, nullptr},
    {102, nullptr},
    {103, nullptr},
    {104, nullptr},
    {105, nullptr},
    {106, nullptr},
    {107, nullptr},
    {108, nullptr},
    {109, nullptr},
    {201, nullptr},
    {202, nullptr},
    {203, nullptr},
    {204, nullptr},
    {205, "Valor Mínimo/Percentual Inválido"},
};

// Settlement and write-off channels.
const CodigoTexto kLiquidacao[] = {
    {1, "Por Saldo"},
    {2, "Por Conta"},
    {3, "Liquidação no Guichê de Caixa em Dinheiro"},
    {4, "Compensação Eletrônica"},
    {5, "Compensação Convencional"},
    {6, "Por Meio Eletrônico"},
    {7, "Após Feriado Local"},
    {8, "Em Cartório"},
    {9, "Comandada Banco"},
    {10, "Comandada Cliente Arquivo"},
    {11, "Comandada Cliente On-line"},
    {12, "Decurso Prazo - Cliente"},
    {13, "Decurso Prazo - Banco"},
    {14, "Protestado"},
    {15, "Título Excluído"},
    {30, "Liquidação no Guichê de Caixa em Cheque"},
    {31, "Liquidação em Banco Correspondente"},
    {32, "Liquidação Terminal de Auto-Atendimento"},
    {33, "Liquidação na Internet (Home banking)"},
    {34, "Liquidado Office Banking"},
    {35, "Liquidado Correspondente em Dinheiro"},
    {36, "Liquidado Correspondente em Cheque"},
    {37, "Liquidado por meio de Central de Atendimento (Telefone)"},
};

// Reasons of a fee debit, used only for toRetornoDebitoTarifas. The numbers overlap the other two
// tables with different meanings: 8 is "Custas de Protesto" here, "Em Cartório" among the
// settlement channels and "Nosso Número Inválido" among the rejections. A reason number therefore
// says nothing without its occurrence kind.
const CodigoTexto kTarifas[] = {
    {1, "Tarifa de Extrato de Posição"},
    {2, "Tarifa de Manutenção de Título Vencido"},
    {3, "Tarifa de Sustação"},
    {4, "Tarifa de Protesto"},
    {5, "Tarifa de Outras Instruções"},
    {6, "Tarifa de Outras Ocorrências"},
    {7, "Tarifa de Envio de Duplicata ao Sacado"},
    {8, "Custas de Protesto"},
    {9, "Custas de Sustação de Protesto"},
    {10, "Custas de Cartório Distribuidor"},
    {11, "Custas de Edital"},
    {12, "Tarifa Sobre Devolução de Título Vencido"},
    {13, "Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {14, "Tarifa Sobre Reapresentação Automática"},
    {15, "Tarifa Sobre Rateio de Crédito"},
    {16, "Tarifa Sobre Informações Via Fax"},
    {17, "Tarifa Sobre Prorrogação de Vencimento"},
    {18, "Tarifa Sobre Alteração de Abatimento/Desconto"},
    {19, "Tarifa Sobre Arquivo mensal (Em Ser)"},
    {20, "Tarifa Sobre Emissão de Boleto de Pagamento Pré-Emitido pelo Banco"},
};

}  // namespace

// Several codes can lead to one kind, so going back through TipoOcorrenciaToCod may give another
// code than the one read. 19 and 21 both become toRetornoRecebimentoInstrucaoProtestar, which is
// written as 19; 42 and 43 come back as 40, and 99 comes back as 03. A code without a row, such as
// 16, becomes toRetornoOutrasOcorrencias and raises no error.
TFxTipoOcorrencia TFxBancoSicoob::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({kRetorno}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

// Searches the slices and extra rows of kCodigo by kind. A kind with no row gives "02", the same
// answer as toRetornoRegistroConfirmado, so "02" alone does not prove that the kind was found.
// toRetornoOutrasOcorrencias is one of the kinds that end this way.
QString TFxBancoSicoob::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(CodigoDoTipo<TFxTipoOcorrencia>(kCodigo, tipo).value_or(2));
}

// A linear search by kind. The texts hold accented letters as UTF-8 bytes, hence fromUtf8; a
// Latin-1 conversion would turn each accented letter into two wrong characters.
QString TFxBancoSicoob::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    for (const TipoTexto& linha : kDescricoes) {
        if (linha.tipo == tipo) {
            return QString::fromUtf8(linha.texto);
        }
    }
    // Reached by kinds without a text, among them toRetornoOutrasOcorrencias and
    // toRetornoBaixaTransferenciaParaDesconto. The caller gets an empty string, not a placeholder.
    return {};
}

// The kind picks the table and the number picks the row. Reason 4 gives "Código de Movimento Não
// Permitido para Carteira" for a refused entry, "Compensação Eletrônica" for a settlement and
// "Tarifa de Protesto" for a fee debit. LerRetorno240 passes the kind of the title's own
// occurrence, which therefore has to be set before its reasons are read.
QString TFxBancoSicoob::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    switch (tipo) {
        case toRetornoAlteracaoDadosRejeitados:
        case toRetornoInstrucaoRejeitada:
        // A confirmed entry shares the rejection table with the refused ones, so reasons that come
        // with a confirmation are described in the same words.
        case toRetornoRegistroConfirmado:
        case toRetornoRegistroRecusado:
            // The rows with a null text keep their codes known to the table; deleting one would
            // move its code to the wording for unlisted codes. Segment T gives two digits per
            // reason, so from there the highest code is 99, and the rows from 101 up can be
            // reached only by callers passing larger numbers.
            return TextoMotivoOuOutros(kRejeicao, codMotivo);
        case toRetornoBaixaPorProtesto:
        case toRetornoBaixaSimples:
        case toRetornoLiquidado:
        case toRetornoLiquidadoAposBaixaOuNaoRegistro:
        case toRetornoTransferenciaCarteira:
            return TextoMotivoOuOutros(kLiquidacao, codMotivo);
        case toRetornoDebitoTarifas:
            return TextoMotivoOuOutros(kTarifas, codMotivo);
        // Kinds without a reason table, such as toRetornoVencimentoAlterado or
        // toRetornoLiquidadoEmCartorio, give an empty text whatever the number. LerRetorno240
        // still adds that empty text to the title, which keeps its list of descriptions as long as
        // its list of codes.
        default:
            return {};
    }
}

// These numbers must not be mixed with those of CodigoMovimento240, since the same kind often
// differs: toRemessaDispensarJuros is 11 here and 13 there, toRemessaAlterarDadosPagador 12 here
// and 23 there. The method is static and depends on the kind alone.
QString TFxBancoSicoob::CodigoMovimento400(TFxTipoOcorrencia tipo) {
    switch (tipo) {
        case toRemessaBaixar:
            return QStringLiteral("02");
        case toRemessaConcederAbatimento:
            return QStringLiteral("04");
        case toRemessaCancelarAbatimento:
            return QStringLiteral("05");
        case toRemessaAlterarVencimento:
            return QStringLiteral("06");
        case toRemessaProtestar:
            return QStringLiteral("09");
        case toRemessaCancelarInstrucaoProtestoBaixa:
            return QStringLiteral("10");
        case toRemessaDispensarJuros:
            return QStringLiteral("11");
        case toRemessaAlterarNumeroControle:
            return QStringLiteral("08");
        // Both kinds share 31, as they do in CodigoMovimento240, so the code written does not tell
        // them apart.
        case toRemessaOutrasOcorrencias:
        case toRemessaAlterarOutrosDados:
            return QStringLiteral("31");
        case toRemessaBaixaporPagtoDiretoCedente:
            return QStringLiteral("34");
        case toRemessaAlterarDadosPagador:
            return QStringLiteral("12");
        // Registration has no case of its own and comes through here, together with any kind not
        // listed above. A new remittance kind therefore needs its own case; without one, it is
        // sent as a new entry and not as an instruction on an existing title.
        default:
            return QStringLiteral("01");
    }
}

// GerarRegistroTransacao240 calls this once per title and writes the result in all four segments,
// so they agree on the movement. The answer depends only on the kind in the title's original
// occurrence.
QString TFxBancoSicoob::CodigoMovimento240(TFxTipoOcorrencia tipo) {
    // The first FEBRABAN movements, then the bank's own.
    static const CodTipo kMovimento[] = {
        {12, toRemessaAlterarJurosMora},
        {13, toRemessaDispensarJuros},
        {14, toRemessaAlterarMulta},
        {15, toRemessaDispensarMulta},
        {19, toRemessaAlterarPrazoLimiteRecebimento},
        {20, toRemessaDispensarPrazoLimiteRecebimento},
        {23, toRemessaAlterarDadosPagador},
        {31, toRemessaOutrasOcorrencias},
        {31, toRemessaAlterarOutrosDados},
        {45, toRemessaNegativacaoSemProtesto},
    };
    // The shared FEBRABAN table supplies only movements 2 to 11; from 12 up the bank's rows apply,
    // so a change to the shared table above 11 has no effect here. Movement 1 is outside the slice
    // and comes from the fallback, which also serves every kind found in neither table. For
    // example, toRemessaAlterarMulta is found in kMovimento as 14. Code 31 may stand in two rows
    // because the search is by kind.
    return CodigoDoisDigitos(CodigoDoTipo<TFxTipoOcorrencia>(
                                 {Trecho(MovimentosRemessa240Febraban(), 2, 11), kMovimento}, tipo)
                                 .value_or(1));
}

}  // namespace banking
