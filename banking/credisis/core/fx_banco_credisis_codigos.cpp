// Code tables of the CrediSIS layout: return occurrences and their texts by file format, the
// remittance movements and the reasons of each occurrence kind.
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_motivos_compartilhados.h"
#include "banking/boleto/core/fx_ocorrencias_compartilhadas.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/credisis/core/fx_banco_credisis.h"

namespace banking {

namespace {

// Closes the CNAB 240 list. It stands apart from the CNAB 400 tables because the formats differ on
// the pending cheque: 50 here, 46 there.
constexpr CodigoTipo<TFxTipoOcorrencia> kCheques240[] = {
    {44, toRetornoChequeDevolvido},
    {50, toRetornoChequePendenteCompensacao},
};

// The CNAB 400 codes around the runs it reads as Banco do Brasil and its SICOOB agreement do.
constexpr CodigoTipo<TFxTipoOcorrencia> kOcorrencias400Inicio[] = {
    {2, toRetornoRegistroConfirmado},   {3, toRetornoComandoRecusado},
    {5, toRetornoLiquidadoSemRegistro}, {6, toRetornoLiquidado},
    {7, toRetornoLiquidadoPorConta},    {8, toRetornoLiquidadoSaldoRestante},
    {9, toRetornoBaixaAutomatica},
};

// Fills the stretch up to 23, where the run taken from Banco do Brasil's table takes over at 24. A
// code added here must stay clear of that run.
constexpr CodigoTipo<TFxTipoOcorrencia> kOcorrencias400Meio[] = {
    {16, toRetornoConfirmacaoAlteracaoJurosMora},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoDebitoEmConta},
    {21, toRetornoNomeSacadoAlterado},
    {22, toRetornoEnderecoSacadoAlterado},
    {23, toRetornoEntradaEmCartorio},
};

// Codes above the shared run, which ends at 39. Each of them falls in the 44 to 98 range of
// Descricoes400, which is where its text comes from.
constexpr CodigoTipo<TFxTipoOcorrencia> kOcorrencias400Fim[] = {
    {44, toRetornoChequeDevolvido},          {46, toRetornoChequePendenteCompensacao},
    {72, toRetornoTipoCobrancaAlterado},     {96, toRetornoDespesasProtesto},
    {97, toRetornoDespesasSustacaoProtesto}, {98, toRetornoDebitoCustasAntecipadas},
};

// Serves the two settlement kinds of CNAB 240 and also the automatic write-off, which tries its
// own group first. Codes 14 to 29 have no row.
constexpr CodigoTexto kMotivosLiquidacao240[] = {
    {1, "Por saldo"},
    {2, "Parcial"},
    {3, "No proprio banco"},
    {4, "Compensacao eletronica"},
    {5, "Compensacao convencional"},
    {6, "Por meio eletronico"},
    {7, "Apos feriado local"},
    {8, "Em cartorio"},
    {9, "Comandada banco"},
    {10, "Comandada cliente arquivo"},
    {11, "Comandada cliente on-line"},
    {12, "Decurso prazo - cliente"},
    {13, "Decurso prazo - banco"},
    {30, "Liquidação no Guichê de Caixa em cheque"},
};

// Used for toRetornoRegistroRecusado in CNAB 240. Codes run from 1 to 67 without a gap, then come
// 88 and 99. The texts are returned as they stand, so the "XX" of code 19 is part of the text and
// is not filled in.
constexpr CodigoTexto kMotivosRecusa240[] = {
    {1, "Codigo do banco invalido"},
    {2, "Codigo do registro detalhe invalido"},
    {3, "Codigo do segmento invalido"},
    {4, "Codigo do movimento nao permitido para carteira"},
    {5, "Codigo de movimento invalido"},
    {6, "Tipo/numero de inscricao do cedente Invalidos"},
    {7, "Agencia/Conta/DV invalido"},
    {8, "Nosso numero invalido"},
    {9, "Nosso numero duplicado"},
    {10, "Carteira invalida"},
    {11, "Forma de cadastramento do titulo invalido"},
    {12, "Tipo de documento invalido"},
    {13, "Identificacao da emissao do bloqueto invalida"},
    {14, "Identificacao da distribuicao do bloqueto invalida"},
    {15, "Caracteristicas da cobranca incompativeis"},
    {16, "Data de vencimento invalida"},
    {17, "Data de vencimento anterior a data de emissao"},
    {18, "Vencimento fora do prazo de operacao"},
    {19, "Titulo a cargo de Bancos Correspondentes com vencimento inferior XX dias"},
    {20, "Valor do titulo invalido"},
    {21, "Especie do titulo invalida"},
    {22, "Especie nao permitida para a carteira"},
    {23, "Aceite invalido"},
    {24, "Data da emissao invalida"},
    {25, "Data da emissao posterior a data"},
    {26, "Codigo de juros de mora invalido"},
    {27, "Valor/Taxa de juros de mora invalido"},
    {28, "Codigo do desconto invalido"},
    {29, "Valor do desconto maior ou igual ao valor do titulo "},
    {30, "Desconto a conceder nao confere"},
    {31, "Concessao de desconto - ja existe desconto anterior"},
    {32, "Valor do IOF invalido"},
    {33, "Valor do abatimento invalido"},
    {34, "Valor do abatimento maior ou igual ao valor do titulo"},
    {35, "Abatimento a conceder nao confere"},
    {36, "Concessao de abatimento - ja existe abatimento anterior"},
    {37, "Codigo para protesto invalido"},
    {38, "Prazo para protesto invalido"},
    {39, "Pedido de protesto nao permitido para o titulo"},
    {40, "Titulo com ordem de protesto emitida"},
    {41, "Pedido de cancelamento/sustacao para titulos sem instrucao de protesto"},
    {42, "Codigo para baixa/devolucao invalido"},
    {43, "Prazo para baixa/devolucao invalido"},
    {44, "Codigo da moeda invalido"},
    {45, "Nome do sacado nao informado"},
    {46, "Tipo/numero de inscricao do sacado invalidos"},
    {47, "Endereco do sacado nao informado"},
    {48, "CEP invalido"},
    {49, "CEP sem praca de cobranca /nao localizado"},
    {50, "CEP referente a um Banco Correspondente"},
    {51, "CEP incompativel com a unidade da federacao"},
    {52, "Unidade da federacao invalida"},
    {53, "Tipo/numero de inscricao do sacador/avalista invalidos"},
    {54, "Sacador/Avalista nao informado"},
    {55, "Nosso numero no Banco Correspondente nao informado"},
    {56, "Codigo do Banco Correspondente nao informado"},
    {57, "Codigo da multa invalido"},
    {58, "Data da multa invalida"},
    {59, "Valor/Percentual da multa invalido"},
    {60, "Movimento para titulo nao cadastrado"},
    {61, "Alteracao da agencia cobradora/dv invalida"},
    {62, "Tipo de impressao invalido"},
    {63, "Entrada para titulo ja cadastrado"},
    {64, "Numero da linha invalido"},
    {65, "Codigo do banco para debito invalido"},
    {66, "Agencia/conta/DV para debito invalido"},
    {67, "Dados para debito incompativel com a identificacao da emissao do bloqueto"},
    {88, "Arquivo em duplicidade"},
    {99, "Contrato inexistente"},
};

// The CNAB 400 movements: Banco do Brasil's, with the protest cancel also read as "10".
constexpr CodigoTipo<TFxTipoOcorrencia> kCancelarProtesto400[] = {
    {10, toRemessaCancelarInstrucaoProtesto},
};

// Searched by kind, so the order of the rows does not matter. A kind that is not listed is sent as
// "01" by TipoOcorrenciaToCodRemessa; a new movement for this format needs a row here.
constexpr CodigoTipo<TFxTipoOcorrencia> kRemessa240[] = {
    {50, toRemessaBaixar},
    {51, toRemessaCancelarInstrucao},
    {31, toRemessaAlterarDadosEmissaoBloqueto},
};

using Tipos = std::span<const CodigoTipo<TFxTipoOcorrencia>>;

// Chooses the list of return codes for the format. The same list serves both directions, code to
// kind and kind to code, so a row added to one of its tables changes both. The arrays are static
// so that what is returned can still refer to them after the call.
SegmentosTipo<TFxTipoOcorrencia> Ocorrencias(bool cnab240) {
    // Codes 2 to 6 come from the Banestes table, 24 to 30 from Banco do Brasil's, and the shared
    // write-off and instruction codes go between them.
    static const Tipos k240[] = {Trecho(TiposRetornoBanestes(), 2, 6),
                                 TiposRetorno240BaixasEInstrucoes(),
                                 Trecho(TiposRetorno240BancoDoBrasil(), 24, 30), kCheques240};
    // The pieces follow code order: 2 to 9, the shared write-off and rebate run, 16 to 23, 24 to
    // 39, and then the scattered codes from 44 up.
    static const Tipos k400[] = {
        kOcorrencias400Inicio, TiposRetorno400BaixaEAbatimento(), kOcorrencias400Meio,
        Trecho(TiposRetorno400BancoDoBrasil(), 24, 39), kOcorrencias400Fim};
    return cnab240 ? SegmentosTipo<TFxTipoOcorrencia>(k240)
                   : SegmentosTipo<TFxTipoOcorrencia>(k400);
}

// Texts for the CNAB 400 return, cut from Banco do Brasil's table. The cuts leave out 26, 27 and
// 40 to 43, so an occurrence given one of those codes would find no row here; widen a range when
// adding one.
SegmentosTexto Descricoes400() {
    static const std::span<const CodigoTexto> k[] = {
        Trecho(TextosRetorno400BancoDoBrasil(), 2, 25),
        Trecho(TextosRetorno400BancoDoBrasil(), 28, 39),
        Trecho(TextosRetorno400BancoDoBrasil(), 44, 98)};
    return k;
}

// The row of this layout sits between two cuts of the shared table. Lookup goes from kind to code,
// so a second kind can lead to the same "10" without conflict.
SegmentosTipo<TFxTipoOcorrencia> Remessa400() {
    static const Tipos k[] = {Trecho(MovimentosRemessa400BancoDoBrasil(), 2, 10),
                              kCancelarProtesto400,
                              Trecho(MovimentosRemessa400BancoDoBrasil(), 11, 40)};
    return k;
}

// The remittance layout setting also decides how return codes are read. It must be c240 while the
// codes of a CNAB 240 return are translated; any other value selects the CNAB 400 tables.
bool Cnab240(const TFxBoleto& b) {
    return b.LayoutRemessa == c240;
}

}  // namespace

// A code outside the list becomes toRetornoOutrasOcorrencias instead of failing. In CNAB 400, code
// 3 gives toRetornoComandoRecusado.
TFxTipoOcorrencia TFxBancoCredisis::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>(Ocorrencias(Cnab240(FxBoleto())), codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

// Gives the code in two digits, so 6 comes out as "06". A kind without a code yields "02", which
// reads back in CNAB 400 as toRetornoRegistroConfirmado; going to a code and back therefore does
// not preserve such a kind.
QString TFxBancoCredisis::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    return CodigoDoisDigitos(
        CodigoDoTipo<TFxTipoOcorrencia>(Ocorrencias(Cnab240(FxBoleto())), tipo).value_or(2));
}

// Finds the text in two steps, from kind to code and from code to text, both in the tables of the
// current format. The catch-all kind is answered first because it stands for codes outside the
// list.
QString TFxBancoCredisis::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras Ocorrências");
    }
    // A kind without a code of its own has no text (never the text of "02").
    const bool cnab240 = Cnab240(FxBoleto());
    // Asks the list directly instead of calling TipoOcorrenciaToCod, whose fallback of 2 would
    // hide that the kind has no code.
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>(Ocorrencias(cnab240), tipo);
    if (!codigo) {
        return QString();
    }
    // Each format has its own texts, so the code must be looked up in the table of the format it
    // was found in.
    return cnab240 ? TextoDoCodigo({TextosRetorno240AmazoniaCrediSIS()}, *codigo)
                   : TextoDoCodigo(Descricoes400(), *codigo);
}

// The reason number has no meaning by itself: the format and the kind of occurrence first choose a
// group of texts, and the number is then looked up in it. A kind without a group gives an empty
// string, while an unknown number within a group still gives a text.
QString TFxBancoCredisis::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    SegmentosTexto tabela;
    SegmentosTexto outra;
    std::span<const CodigoTexto> uma;  // a group of one table
    // Wraps one table as a group by pointing at uma, so uma has to live as long as the group is
    // used. It can back one group at a time: a second call would also change what the first group
    // shows.
    const auto so = [&uma](std::span<const CodigoTexto> t) {
        uma = t;
        return SegmentosTexto(&uma, 1);
    };
    if (Cnab240(FxBoleto())) {
        switch (tipo) {
            case toRetornoLiquidado:
            case toRetornoLiquidadoSemRegistro:
                tabela = so(kMotivosLiquidacao240);
                break;
            case toRetornoBaixaAutomatica:
                // Both groups: their codes do not overlap.
                tabela = so(kMotivosLiquidacao240);
                // This is already a group, so it goes into outra without the wrapper and uma stays
                // on the settlement table.
                outra = MotivosBaixa240();
                break;
            case toRetornoBaixaSolicitada:
            case toRetornoDebitoEmConta:
                tabela = MotivosBaixa240();
                break;
            case toRetornoDebitoTarifas:
                tabela = so(MotivosTarifas());
                break;
            case toRetornoRegistroConfirmado:
                tabela = so(MotivosConfirmacaoEntrada());
                break;
            case toRetornoRegistroRecusado:
                tabela = so(kMotivosRecusa240);
                break;
            // Kinds without a reason group in CNAB 240 end here, and the number itself is not
            // reported.
            default:
                return QString();
        }
    } else {
        // CNAB 400 sorts the kinds differently: refusals arrive as toRetornoComandoRecusado, the
        // kind of its code 3, and settlements are split into five kinds that share one table.
        switch (tipo) {
            case toRetornoBaixaAutomatica:
            case toRetornoBaixaSolicitada:
            case toRetornoDebitoEmConta:
                tabela = MotivosBaixa400();
                break;
            case toRetornoComandoRecusado:
                tabela = so(MotivosComandoRecusado400());
                break;
            case toRetornoLiquidado:
            case toRetornoLiquidadoEmCartorio:
            case toRetornoLiquidadoPorConta:
            case toRetornoLiquidadoSaldoRestante:
            case toRetornoLiquidadoSemRegistro:
                tabela = so(MotivosLiquidacao400());
                break;
            case toRetornoRegistroConfirmado:
                tabela = so(MotivosConfirmacaoEntrada());
                break;
            case toRetornoTipoCobrancaAlterado:
            case toRetornoTituloPagoEmCheque:
                tabela = so(MotivosTipoCobrancaAlterado400());
                break;
            default:
                return QString();
        }
    }
    // Only the automatic write-off of CNAB 240 fills outra. The row is checked before its text is
    // taken, so a code missing there goes on to the settlement table.
    if (!outra.empty() && LinhaDoCodigo(outra, codMotivo) != nullptr) {
        return TextoDoCodigo(outra, codMotivo);
    }
    // A code the kind's group lacks is written whole.
    return TextoMotivoOuOutros(tabela, codMotivo);
}

// A kind without a movement in the current format is sent as "01". In CNAB 240, toRemessaBaixar
// gives "50", and segments P, Q and R of the title all carry it.
QString TFxBancoCredisis::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    const auto codigo = Cnab240(FxBoleto()) ? CodigoDoTipo<TFxTipoOcorrencia>({kRemessa240}, tipo)
                                            : CodigoDoTipo<TFxTipoOcorrencia>(Remessa400(), tipo);
    return CodigoDoisDigitos(codigo.value_or(1));
}

}  // namespace banking
