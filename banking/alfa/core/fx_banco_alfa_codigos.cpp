// Code tables of the Alfa layout: return occurrences and their texts, the remittance
// movements and the reasons of each occurrence kind.
#include "banking/alfa/core/fx_banco_alfa.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_motivos_bradesco400.h"
#include "banking/boleto/core/fx_ocorrencias_bradesco400.h"
#include "banking/boleto/core/fx_tabela_em_trechos.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

namespace {

// Holds the codes outside 09 to 30. Ocorrencias() takes rows from here by code, 02 to 07 and 32 to
// 69, so a row added with a code outside those two ranges would stay out of the joined table.
constexpr CodigoTipo<TFxTipoOcorrencia> kOcorrenciasProprios[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {7, toRetornoLiquidadoPorConta},
    {32, toRetornoInstrucaoRejeitada},
    {33, toRetornoRecebimentoInstrucaoAlterarDados},
    {34, toRetornoRetiradoDeCartorio},
    {35, toRetornoDesagendamentoDebitoAutomatico},
    {68, toRetornoAcertoDadosRateioCredito},
    {69, toRetornoCancelamentoDadosRateio},
};

// The correspondent layouts' codes 09 to 30.
std::span<const CodigoTipo<TFxTipoOcorrencia>> Ocorrencias() {
    // The joined rows are built on the first call and kept in a function static, because callers
    // receive a span: a local container would be gone by the time they read it. The pieces follow
    // in ascending code order, 02 to 07, 09 to 30 and 32 to 69, so codes 08 and 31 have no row.
    static const auto linhas = JuntarTrechos<CodigoTipo<TFxTipoOcorrencia>>(
        {Trecho(kOcorrenciasProprios, 2, 7), Trecho(OcorrenciasRetornoBradesco400(), 9, 30),
         Trecho(kOcorrenciasProprios, 32, 69)});
    return linhas;
}

// Keyed by the same codes as Ocorrencias(): a kind reaches its text through its code. A code added
// to the occurrence table needs a row here too, since the test TabelasDeCodigos asks for a
// non-empty text for the kind of each code from 0 to 99.
constexpr CodigoTexto kDescricoes[] = {
    {2, "02-Entrada Confirmada"},
    {3, "03-Entrada Rejeitada"},
    {6, "06-Liquidação normal"},
    {7, "07-Liquidação por conta"},
    {9, "09-Baixado Automaticamente via Arquivo"},
    {10, "10-Baixado conforme instruções da Agência"},
    {11, "11-Em Ser – Arquivo de títulos pendentes"},
    {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Vencimento Alterado"},
    {15, "15-Liquidação em Cartório"},
    {16, "16-Título Pago em Cheque – Vinculado"},
    {17, "17-Liquidação após baixa ou Título não registrado"},
    {18, "18-Acerto de Depositária"},
    {19, "19-Confirmação Recebimento Instrução de Protesto"},
    {20, "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, "21-Acerto do Controle do Participante"},
    {22, "22-Título Com Pagamento Cancelado"},
    {23, "23-Entrada do Título em Cartório"},
    {24, "24-Entrada rejeitada por CEP Irregular"},
    {27, "27-Baixa Rejeitada"},
    {28, "28-Débito de tarifas/custas"},
    {30, "30-Alteração de Outros Dados Rejeitados"},
    {32, "32-Instrução Rejeitada"},
    {33, "33-Confirmação Pedido Alteração Outros Dados"},
    {34, "34-Retirado de Cartório e Manutenção Carteira"},
    {35, "35-Desagendamento do débito automático"},
    {68, "68-Acerto dos dados do rateio de Crédito"},
    {69, "69-Cancelamento dos dados do rateio"},
};

// Code 01 is left out on purpose of the lookups: both directions fall back to it,
// toRemessaRegistrar for a code without a row and 01 for a kind without one. Codes and kinds
// appear once each, so a code turned into its kind comes back as the same code.
constexpr CodigoTipo<TFxTipoOcorrencia> kRemessa[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaAlterarExclusivoCliente},
    {8, toRemessaAlterarNumeroTituloBeneficiario},
    {9, toRemessaProtestar},
    {10, toRemessaNaoProtestar},
    {18, toRemessaSustarProtestoBaixarTitulo},
    {19, toRemessaSustarProtestoManterCarteira},
    {31, toRemessaAlterarOutrosDados},
};

// Reasons are kept in one table per occurrence kind because the same number changes meaning with
// the kind: 15 is an incompatible characteristic here, an excluded title in kMotivosBaixadoAgencia
// and payment by cheque in kMotivosLiquidado.
constexpr CodigoTexto kMotivosAlteracaoRejeitada[] = {
    {1, "01- Código do Banco inválido"},
    {4, "04- Código de ocorrência não permitido para a carteira"},
    {5, "05- Código da ocorrência não numérico"},
    {8, "08- Nosso número inválido"},
    {15, "15- Característica da cobrança incompatível"},
    {16, "16- Data de vencimento inválido"},
    {17, "17- Data de vencimento anterior a data de emissão"},
    {18, "18- Vencimento fora do prazo de operação"},
    {24, "24- Data de emissão Inválida"},
    {29, "29- Valor do desconto maior/igual ao valor do Título"},
    {30, "30- Desconto a conceder não confere"},
    {31, "31- Concessão de desconto já existente ( Desconto anterior )"},
    {33, "33- Valor do abatimento inválido"},
    {34, "34- Valor do abatimento maior/igual ao valor do Título"},
    {38, "38- Prazo para protesto inválido"},
    {39, "39- Pedido de protesto não permitido para o Título"},
    {40, "40- Título com ordem de protesto emitido"},
    {42, "42- Código para baixa/devolução inválido"},
    {60, "60- Movimento para Título não cadastrado"},
    {85, "85- Título com Pagamento Vinculado."},
};

// Reason 00 is a real row here, not a sign of "no reason", so the lookup must let zero through.
constexpr CodigoTexto kMotivosBaixadoAgencia[] = {
    {0, "00- Baixado conforme instrucoes na agencia"},
    {14, "14- Titulo protestado"},
    {15, "15- Titulo excluido"},
    {16, "16- Titulo baixado pelo banco por decurso de prazo"},
    {20, "20- Titulo baixado e transferido para desconto"},
};

// A single row: another code under this occurrence kind gets the general "Outros Motivos" text.
constexpr CodigoTexto kMotivosBaixadoArquivo[] = {
    {10, "10- Baixa comandada pelo cliente"},
};

// The double backslash in the source is one backslash in the text. Wording and accents are part of
// the answers that the digest in RespostasDasTabelasDeCodigos pins, so even a spelling change here
// shows up in that test.
constexpr CodigoTexto kMotivosBaixaRejeitada[] = {
    {4, "04- Codigo de ocorrencia nao permitido para a carteira"},
    {7, "07- Agencia\\Conta\\Digito invalidos"},
    {8, "08- Nosso numero invalido"},
    {10, "10- Carteira invalida"},
    {15, "15- Carteira\\Agencia\\Conta\\NossoNumero invalidos"},
    {40, "40- Titulo com ordem de protesto emitido"},
    {42, "42- Codigo para baixa/devolucao via Telebradesco invalido"},
    {60, "60- Movimento para titulo nao cadastrado"},
    {77, "77- Transferencia para desconto nao permitido para a carteira"},
    {85, "85- Titulo com pagamento vinculado"},
};

// Codes between the rows are not filled in: reason 05 here has no row and would come out as "05 -
// Outros Motivos".
constexpr CodigoTexto kMotivosTarifas[] = {
    {3, "03- Tarifa de sustação"},
    {4, "04- Tarifa de protesto"},
    {8, "08- Custas de protesto"},
};

constexpr CodigoTexto kMotivosDesagendamento[] = {
    {81, "81- Tentativas esgotadas, baixado"},
    {82, "82- Tentativas esgotadas, pendente"},
};

// Kept apart from kMotivosInstrucaoRejeitada although that table also has a 48, since the two
// texts differ in their spelling and belong to different occurrence kinds.
constexpr CodigoTexto kMotivosCep[] = {
    {48, "48- CEP invalido"},
};

// The reasons for a refused instruction, which can concern the title, the payer or the movement
// itself. In the reference return the third title has this kind, and its reason 21 is answered
// from this table.
constexpr CodigoTexto kMotivosInstrucaoRejeitada[] = {
    {1, "01- Código do Banco inválido"},
    {2, "02- Código do registro detalhe inválido"},
    {4, "04- Código de ocorrência não permitido para a carteira"},
    {5, "05- Código de ocorrência não numérico"},
    {7, "07- Agência/Conta/dígito inválidos"},
    {8, "08- Nosso número inválido"},
    {10, "10- Carteira inválida"},
    {15, "15- Características da cobrança incompatíveis"},
    {16, "16- Data de vencimento inválida"},
    {17, "17- Data de vencimento anterior a data de emissão"},
    {18, "18- Vencimento fora do prazo de operação"},
    {20, "20- Valor do título inválido"},
    {21, "21- Espécie do Título inválida"},
    {22, "22- Espécie não permitida para a carteira"},
    {24, "24- Data de emissão inválida"},
    {28, "28- Código de desconto via Telebradesco inválido"},
    {29, "29- Valor do desconto maior/igual ao valor do Título"},
    {30, "30- Desconto a conceder não confere"},
    {31, "31- Concessão de desconto - Já existe desconto anterior"},
    {33, "33- Valor do abatimento inválido"},
    {34, "34- Valor do abatimento maior/igual ao valor do Título"},
    {36, "36- Concessão abatimento - Já existe abatimento anterior"},
    {38, "38- Prazo para protesto inválido"},
    {39, "39- Pedido de protesto não permitido para o Título"},
    {40, "40- Título com ordem de protesto emitido"},
    {41, "41- Pedido cancelamento/sustação para Título sem instrução de protesto"},
    {42, "42- Código para baixa/devolução inválido"},
    {45, "45- Nome do Sacado não informado"},
    {46, "46- Tipo/número de inscrição do Sacado inválidos"},
    {47, "47- Endereço do Sacado não informado"},
    {48, "48- CEP Inválido"},
    {50, "50- CEP referente a um Banco correspondente"},
    {53, "53- Tipo de inscrição do sacador avalista inválidos"},
    {60, "60- Movimento para Título não cadastrado"},
    {77, "77- Transferência para desconto não permitido para a carteira"},
    {85, "85- Título com pagamento vinculado"},
    {86, "86- Seu número inválido"},
};

// Used for toRetornoLiquidado; the kinds for payment after write-off and payment in cartório read
// kMotivosLiquidadoCartorio, whose texts for the same codes 00 and 15 are worded differently.
constexpr CodigoTexto kMotivosLiquidado[] = {
    {0, "00- Titulo pago com dinheiro"},
    {15, "15- Titulo pago com cheque"},
};

constexpr CodigoTexto kMotivosLiquidadoCartorio[] = {
    {0, "00- Pago com dinheiro"},
    {15, "15- Pago com cheque"},
};

// The single reason whose text is the layout's own among those of a confirmed entry;
// MotivosConfirmado() sets it between the two Bradesco pieces.
constexpr CodigoTexto kMotivosConfirmadoProprios[] = {
    {76,
     "76-Pagador Eletrônico DDA (NOVO)- Esse motivo somente será disponibilizado no arquivo "
     "retorno para as empresas cadastradas nessa condição"},
};

// Bradesco's reasons with the bank's own 76.
std::span<const CodigoTexto> MotivosConfirmado() {
    // The shared table is fetched on each call, but after the first call the static below is
    // already built and this span is not used again.
    const std::span<const CodigoTexto> bradesco = MotivosBradesco400(toRetornoRegistroConfirmado);
    // The first piece stops at 75 and the last starts at 86, so a shared row for 76 could not
    // stand beside the layout's own. Codes 77 to 85 are left out as well and get the general text.
    static const auto linhas = JuntarTrechos<CodigoTexto>(
        {Trecho(bradesco, 0, 75), kMotivosConfirmadoProprios, Trecho(bradesco, 86, 90)});
    // The span views the static rows, so it stays valid after the return and the caller has
    // nothing to free.
    return linhas;
}

// The texts here have an en dash after the code, where the other reason tables have a hyphen. Code
// that compares or searches the text must use the same character, as the return test does with
// "09– Nosso número duplicado".
constexpr CodigoTexto kMotivosRecusado[] = {
    {2, "02– Código do registro detalhe inválido"},
    {3, "03– Código da ocorrência inválida"},
    {4, "04– Código de ocorrência não permitida para a carteira"},
    {5, "05– Código de ocorrência não numérico"},
    {7, "07– Agência/conta/Digito - |Inválido"},
    {8, "08– Nosso número inválido"},
    {9, "09– Nosso número duplicado"},
    {10, "10– Carteira inválida"},
    {16, "16– Data de vencimento inválida"},
    {18, "18– Vencimento fora do prazo de operação"},
    {20, "20– Valor do Título inválido"},
    {21, "21– Espécie do Título inválida"},
    {22, "22– Espécie não permitida para a carteira"},
    {24, "24– Data de emissão inválida"},
    {38, "38– Prazo para protesto inválido"},
    {44, "44– Agência Cedente não prevista"},
    {50, "50– CEP irregular - Banco Correspondente"},
    {63, "63– Entrada para Título já cadastrado"},
    {65, "65– Título rejeitado na operação - Cevar."},
    {68, "68– Débito não agendado – erro nos dados de remessa"},
    {69, "69– Débito não agendado – Sacado não consta no cadastro de autorizante"},
    {70, "70– Débito não agendado – Cedente não autorizado pelo Sacado"},
    {71, "71– Débito não agendado – Cedente não participa do débito Automático"},
    {72, "72– Débito não agendado – Código de moeda diferente de R$"},
    {73, "73– Débito não agendado – Data de vencimento inválida"},
    {74, "74– Débito não agendado – Conforme seu pedido, Título não registrado"},
    {75, "75– Débito não agendado – Tipo de número de inscrição do debitado inválido"},
};

}  // namespace

// Looks the code up in the joined table. A code without a row, such as 08, becomes
// toRetornoOutrasOcorrencias, so a return with an unlisted occurrence still gets a kind.
TFxTipoOcorrencia TFxBancoAlfa::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({Ocorrencias()}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

// The reverse lookup over the same rows, written in two digits: toRetornoLiquidado gives "06". A
// kind without a row gives "02", so that answer alone does not prove that the kind is a confirmed
// entry.
QString TFxBancoAlfa::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(CodigoDoTipo<TFxTipoOcorrencia>({Ocorrencias()}, tipo).value_or(2));
}

// Goes to the tables directly and not through TipoOcorrenciaToCod, whose default of 02 would give
// an absent kind the text of a confirmed entry. A kind such as toRetornoBaixaPorProtesto gets an
// empty text.
QString TFxBancoAlfa::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    return DescricaoTipoRetorno(Ocorrencias(), kDescricoes, tipo);
}

// Chooses the reason table by occurrence kind, then looks the number up in it. A new reason
// therefore goes into the table of its kind, and a kind that gains reasons of its own needs a case
// here.
QString TFxBancoAlfa::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    // Starts as an empty span, which is what a kind without a case passes to the lookup.
    std::span<const CodigoTexto> tabela;
    switch (tipo) {
        case toRetornoAlteracaoOutrosDadosRejeitada:
            tabela = kMotivosAlteracaoRejeitada;
            break;
        case toRetornoBaixadoInstAgencia:
            tabela = kMotivosBaixadoAgencia;
            break;
        case toRetornoBaixadoViaArquivo:
            tabela = kMotivosBaixadoArquivo;
            break;
        case toRetornoBaixaRejeitada:
            tabela = kMotivosBaixaRejeitada;
            break;
        case toRetornoDebitoTarifas:
            tabela = kMotivosTarifas;
            break;
        case toRetornoDesagendamentoDebitoAutomatico:
            tabela = kMotivosDesagendamento;
            break;
        case toRetornoEntradaRejeitaCEPIrregular:
            tabela = kMotivosCep;
            break;
        case toRetornoInstrucaoRejeitada:
            tabela = kMotivosInstrucaoRejeitada;
            break;
        case toRetornoLiquidado:
            tabela = kMotivosLiquidado;
            break;
        // Two kinds share one table: payment after write-off or without registration, and payment
        // in cartório.
        case toRetornoLiquidadoAposBaixaOuNaoRegistro:
        case toRetornoLiquidadoEmCartorio:
            tabela = kMotivosLiquidadoCartorio;
            break;
        case toRetornoRegistroConfirmado:
            // Holding this span is sound because MotivosConfirmado() returns a view of static
            // rows, as the constant arrays of the other cases are.
            tabela = MotivosConfirmado();
            break;
        case toRetornoRegistroRecusado:
            tabela = kMotivosRecusado;
            break;
        // A kind without reasons of its own keeps the empty table, and the lookup then builds the
        // general text from the number: toRetornoTituloEmSer with 5 gives "05 - Outros Motivos".
        default:
            break;
    }
    return TextoMotivoOuOutros(tabela, codMotivo);
}

// The generic reader passes the reason as read: a number has the text of its code.
QString TFxBancoAlfa::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                   const QString& codMotivo) {
    // The default is -1 and not 0, because 00 is a real reason in several tables. "00" in a
    // liquidation therefore gives "00- Titulo pago com dinheiro", while a reason that is not a
    // number gives an empty text and not "Outros Motivos".
    const int codigo = CodigoNumerico(codMotivo, -1);
    return codigo < 0 ? QString() : CodMotivoRejeicaoToDescricao(tipo, codigo);
}

// Reads a remittance movement code. There is no "other" kind in this direction: a code without a
// row, such as 55, counts as a registration.
TFxTipoOcorrencia TFxBancoAlfa::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({kRemessa}, codOcorrencia).value_or(toRemessaRegistrar);
}

// Writes the movement code in two digits: toRemessaBaixar gives "02" and a kind without a row
// gives "01", the registration. A new movement must be added to kRemessa first, or its titles
// would go out as new entries.
QString TFxBancoAlfa::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(CodigoDoTipo<TFxTipoOcorrencia>({kRemessa}, tipo).value_or(1));
}

}  // namespace banking
