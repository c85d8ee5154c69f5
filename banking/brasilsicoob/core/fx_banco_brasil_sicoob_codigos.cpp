// Code tables of the Banco do Brasil/SICOOB layout: return occurrences and their texts, the
// remittance movements and the reasons of each occurrence kind.
#include "banking/boleto/core/fx_motivos_compartilhados.h"
#include "banking/boleto/core/fx_ocorrencias_compartilhadas.h"
#include "banking/brasilsicoob/core/fx_banco_brasil_sicoob.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

namespace {

// The codes read, around the run of codes 10 to 15 read as CrediSIS does.
constexpr CodigoTipo<TFxTipoOcorrencia> kOcorrenciasLidasInicio[] = {
    {2, toRetornoRegistroConfirmado},   {3, toRetornoComandoRecusado},
    {5, toRetornoLiquidadoSemRegistro}, {6, toRetornoLiquidado},
    {7, toRetornoLiquidadoPorConta},    {9, toRetornoBaixado},
};

// Codes left out of both tables and of the run between them, such as 4, 26 or 30, are read as
// toRetornoOutrasOcorrencias. Code 20 is too, although toRetornoDebitoEmConta is written as 20.
constexpr CodigoTipo<TFxTipoOcorrencia> kOcorrenciasLidasFim[] = {
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {21, toRetornoRecebimentoInstrucaoAlterarNomeSacado},
    {22, toRetornoRecebimentoInstrucaoAlterarEnderecoSacado},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoProtestoSustado},
    {25, toRetornoJurosDispensados},
    {28, toRetornoManutencaoTituloVencido},
    {31, toRetornoDescontoConcedido},
    {96, toRetornoDespesasProtesto},
    {97, toRetornoDespesasSustacaoProtesto},
    {98, toRetornoDebitoCustasAntecipadas},
};

// Kinds written as a code that the reading does not give back.
constexpr CodigoTipo<TFxTipoOcorrencia> kOcorrenciasEscritas[] = {
    {20, toRetornoDebitoEmConta},
    {32, toRetornoDescontoCancelado},
    {41, toRetornoAcertoControleParticipante},
    {46, toRetornoTituloPagoEmCheque},
    {72, toRetornoTipoCobrancaAlterado},
};

// The texts carry their own number and are given out as they stand, so the key of a row and the
// number in its text have to be changed together. The same holds for the other reason tables here.
constexpr CodigoTexto kMotivosBaixa[] = {
    {0, "00-Solicitada pelo cliente"},
    {15, "15-Protestado"},
    {90, "90-Baixa automática"},
};

// Codes 1 to 67 run without a gap, followed by 88 and 99 alone. Most rows have a long dash after
// the number and row 14 a plain hyphen; the text reaches the caller that way, so evening them out
// would change what is shown and any comparison made with it.
constexpr CodigoTexto kMotivosRecusa[] = {
    {1, "01 – Código do banco inválido"},
    {2, "02 – Código do registro detalhe inválido"},
    {3, "03 – Código do segmento inválido"},
    {4, "04 – Código do movimento não permitido para carteira"},
    {5, "05 – Código de movimento inválido"},
    {6, "06 – Tipo / número de inscrição do Beneficiario inválidos"},
    {7, "07 – Agência / código / dv inválido"},
    {8, "08 – Nosso número inválido"},
    {9, "09 – Nosso número duplicado"},
    {10, "10 – Carteira inválida"},
    {11, "11 – Forma de cadastramento do título inválido"},
    {12, "12 – Tipo de documento inválido"},
    {13, "13 – Identificação da emissão do bloqueto inválida"},
    {14, "14 - Identificação da distribuição do bloqueto inválida"},
    {15, "15 – Características da cobrança incompatíveis"},
    {16, "16 – Data de vencimento inválida"},
    {17, "17 – Data de vencimento anterior a data de emissão"},
    {18, "18 – Vencimento fora do prazo de operação"},
    {19, "19 – Título a cargo de Bancos Correspondentes com vencimento inferior"},
    {20, "20 – Valor do título inválido"},
    {21, "21 – Espécie do título inválido"},
    {22, "22 – Espécie não permitida para a carteira"},
    {23, "23 – Aceite inválido"},
    {24, "24 – Data da emissão inválida"},
    {25, "25 – Data da emissão posterior a data"},
    {26, "26 – Código de juros de mora inválido"},
    {27, "27 – Valor / taxa de juros de mora inválido"},
    {28, "28 – Código do desconto inválido"},
    {29, "29 – Valor do desconto maior ou igual ao valor do título"},
    {30, "30 – Desconto a conceder não confere"},
    {31, "31 – Concessão de desconto – já existe desconto anterior"},
    {32, "32 – Valor do IOF inválido"},
    {33, "33 – Valor do abatimento inválido"},
    {34, "34 – Valor do abatimento maior ou igual ao valor do título"},
    {35, "35 – Abatimento a conceder não confere"},
    {36, "36 – Concessão de abatimento – já existe abatimento anterior"},
    {37, "37 – Código para protesto inválido"},
    {38, "38 – Prazo para protesto inválido"},
    {39, "39 – Pedido de protesto não permitido para o título"},
    {40, "40 – Título com ordem de protesto emitida"},
    {41, "41 – Pedido de cancelamento / sustação para título sem instrução de protesto"},
    {42, "42 – Código para baixa / devolução inválido"},
    {43, "43 – Prazo para baixa / devolução inválido"},
    {44, "44 – Código da moeda inválido"},
    {45, "45 – Nome do Pagador não informado"},
    {46, "46 – Tipo / número de inscrição do Pagador inválido"},
    {47, "47 – Endereço do Pagador não informado"},
    {48, "48 – CEP inválido"},
    {49, "49 – CEP sem praça de cobrança / não localizado"},
    {50, "50 – CEP referente a um Banco Correspondente"},
    {51, "51 – CEP incompatível com a unidade da federação"},
    {52, "52 – Unidade da federação inválida"},
    {53, "53 – Tipo / número de inscrição do Sacador / avalista inválidos"},
    {54, "54 – Sacador / Avalista não informado"},
    {55, "55 – Nosso número no Banco Correspondente não informado"},
    {56, "56 – Código do Banco Correspondente não informado"},
    {57, "57 – Código da multa inválido"},
    {58, "58 – Data da multa inválida"},
    {59, "59 – Valor / percentual da multa inválido"},
    {60, "60 – Movimento para título não cadastrado"},
    {61, "61 – Alteração da agência cobradora / dv inválida"},
    {62, "62 – Tipo de impressão inválido"},
    {63, "63 – Entrada para o título já cadastrado"},
    {64, "64 – Número da linha inválido"},
    {65, "65 – Código do banco para débito inválido"},
    {66, "66 – Agência / conta / dv para débito inválido"},
    {67, "67 – Dados para débito incompatível com a identificação da emissão do bloqueto"},
    {88, "88 – Arquivo em duplicidade"},
    {99, "99 – Contrato inexistente"},
};

// Serves both kinds of payment, the ordinary one and the one at a notary's office, so code 9 gives
// the same text under either.
constexpr CodigoTexto kMotivosLiquidacao[] = {
    {1, "01-Liquidação normal"},
    {9, "09-Liquidação em cartório"},
};

// The remittance movements: the first FEBRABAN ones up to code 10, then code 31.
constexpr CodigoTipo<TFxTipoOcorrencia> kOutrasOcorrencias[] = {{31, toRemessaOutrasOcorrencias}};

using Tipos = std::span<const CodigoTipo<TFxTipoOcorrencia>>;

// Only what a return file may bring in. The codes in kOcorrenciasEscritas are kept out, because
// adding them here would change how codes 20, 32, 41, 46 and 72 are read. The spans point at the
// tables without copying them, so the tables have to live as long as the program.
const Tipos kOcorrenciasLidas[] = {kOcorrenciasLidasInicio, TiposRetorno400BaixaEAbatimento(),
                                   kOcorrenciasLidasFim};
// Read first, then the codes only written.
const Tipos kOcorrencias[] = {kOcorrenciasLidasInicio, TiposRetorno400BaixaEAbatimento(),
                              kOcorrenciasLidasFim, kOcorrenciasEscritas};

// Used in both directions, by CodOcorrenciaToTipoRemessa and TipoOcorrenciaToCodRemessa, so a row
// added here changes the reading and the writing of movements together.
const Tipos kRemessa[] = {Trecho(MovimentosRemessa240Febraban(), 2, 10), kOutrasOcorrencias};

}  // namespace

// Code 23 gives toRetornoEncaminhadoACartorio. A code without a row is no error: the title is
// still read, under the general kind.
TFxTipoOcorrencia TFxBancoBrasilSicoob::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>(kOcorrenciasLidas, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

// Searches the wider list, so this is not the exact reverse of CodOcorrenciaToTipo:
// toRetornoDebitoEmConta gives 20, but 20 is not read back as that kind. A kind without any code
// is written as 02, the code of a confirmed entry.
QString TFxBancoBrasilSicoob::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(CodigoDoTipo<TFxTipoOcorrencia>(kOcorrencias, tipo).value_or(2));
}

// The general kind is answered first because it stands for many codes and has no row of its own in
// the tables above. For the others the kind is turned into its code and the code into the shared
// Banco do Brasil text.
QString TFxBancoBrasilSicoob::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras Ocorrências");
    }
    // A kind without a code of its own has no text (never the text of "02").
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>(kOcorrencias, tipo);
    // The optional is tested here instead of calling TipoOcorrenciaToCod, whose fallback would
    // hide that the kind has no code.
    return codigo ? TextoDoCodigo({TextosRetorno400BancoDoBrasil()}, *codigo) : QString();
}

// The same number means different things under different kinds, so the kind picks the table first:
// 15 is a protest for a title written off, but incompatible charging features for a refused
// command.
QString TFxBancoBrasilSicoob::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    std::span<const CodigoTexto> tabela;
    switch (tipo) {
        case toRetornoBaixado:
        case toRetornoBaixaSolicitada:
            tabela = kMotivosBaixa;
            break;
        case toRetornoComandoRecusado:
            tabela = kMotivosRecusa;
            break;
        case toRetornoLiquidado:
        case toRetornoLiquidadoEmCartorio:
            tabela = kMotivosLiquidacao;
            break;
        case toRetornoRegistroConfirmado:
            tabela = MotivosConfirmacaoEntrada();
            break;
        // A kind without a reason table gets an empty text, whereas an unlisted code of a kind
        // that has one goes on to TextoMotivoOuOutros.
        default:
            return QString();
    }
    return TextoMotivoOuOutros(tabela, codMotivo);
}

// A movement without a row, such as 77, is taken as a registration. TipoOcorrenciaToCodRemessa
// falls back to 1 in the same way, so the two defaults match and should be changed together.
TFxTipoOcorrencia TFxBancoBrasilSicoob::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>(kRemessa, codOcorrencia).value_or(toRemessaRegistrar);
}

// Segments P and Q write this answer in a field of two columns, hence the two digits:
// toRemessaOutrasOcorrencias gives 31. A kind that is not in the table, which includes the kinds
// of a return, goes out as 01.
QString TFxBancoBrasilSicoob::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(CodigoDoTipo<TFxTipoOcorrencia>(kRemessa, tipo).value_or(1));
}

}  // namespace banking
