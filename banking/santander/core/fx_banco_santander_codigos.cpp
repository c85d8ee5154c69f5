// Code tables of the Santander layout; CNAB 400 and CNAB 240 differ in a few codes, and the
// format is the component's layout at the time of the call. Texts are the bank's; a reason
// the bank lists without a wording here is written "NN - Motivo NN".
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_ocorrencias_compartilhadas.h"
#include "banking/boleto/core/fx_ocorrencias_por_formato.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "banking/santander/core/fx_banco_santander.h"

namespace banking {

namespace {

// Codes that CNAB 400 reads in its own way. Leitura uses the whole table, but Codigos takes only
// the stretches 17-53 and 62-63, so a code added outside them would be read and not written until
// a stretch is widened.
const CodigoOcorrencia kRetorno400[] = {
    {17, toRetornoLiquidadoEmCartorio},
    {24, toRetornoCustasCartorio},
    {25, toRetornoRecebimentoInstrucaoProtestar},
    {26, toRetornoRecebimentoInstrucaoSustarProtesto},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
    {53, toRetornoTituloDDARecusadoCIP},
    {62, toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual},
    {63, toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual},
};

// The codes proper to each format ahead of the common ones, to read them; to write a kind, code
// 61 comes before the later codes of the format and code 02 (the fallback) is left out.
SegmentosOcorrencia Leitura(bool c240) {
    // The order decides a code present in both tables: 17 in CNAB 400 is a settlement at the
    // registry office, from kRetorno400, before the common table is looked at.
    static const TabelaOcorrencias k240[] = {TiposRetorno240Santander(), TiposRetornoSantander()};
    static const TabelaOcorrencias k400[] = {kRetorno400, TiposRetornoSantander()};
    return c240 ? SegmentosOcorrencia(k240) : SegmentosOcorrencia(k400);
}

SegmentosOcorrencia Codigos(bool c240) {
    // Codes 91 and 92 play here the part that 62 and 63 play in CNAB 400, the confirmations of a
    // changed minimum and maximum value. The common table is cut into 1 and 3-38, which is how
    // code 02 stays out.
    static const TabelaOcorrencias k240[] = {
        Trecho(TiposRetorno240Santander(), 17, 37), Trecho(TiposRetornoSantander(), 61, 61),
        Trecho(TiposRetorno240Santander(), 91, 92), Trecho(TiposRetornoSantander(), 1, 1),
        Trecho(TiposRetornoSantander(), 3, 38)};
    static const TabelaOcorrencias k400[] = {
        Trecho(kRetorno400, 17, 53), Trecho(TiposRetornoSantander(), 61, 61),
        Trecho(kRetorno400, 62, 63), Trecho(TiposRetornoSantander(), 1, 1),
        Trecho(TiposRetornoSantander(), 3, 38)};
    return c240 ? SegmentosOcorrencia(k240) : SegmentosOcorrencia(k400);
}

// The DDA codes of both formats (35-37 and 51-53) and code 61, in each format's texts.
const CodigoTexto kDescricaoDDA[] = {
    {35, "35-Título DDA Reconhecido Pelo Sacado"},
    {36, "36-Título DDA Não Reconhecido Pelo Sacado"},
    {37, "37-Título DDA Recusado Pela CIP"},
    {51, "51-Título DDA Reconhecido Pelo Sacado"},
    {52, "52-Título DDA Não Reconhecido Pelo Sacado"},
    {53, "53-Título DDA Recusado Pela CIP"},
    {61, "61-Confirmação de Alteração do Valor Nominal"},
};

// Texts of codes that CNAB 400 words otherwise or does not have: 25 is a title protested and
// written off here, but an instruction to protest there. This is why the table is consulted only
// for its own format.
const CodigoTexto kDescricao240[] = {
    {17, "17-Liq. Após Baixa/Liq.Tít. não Registrado"},
    {24, "24-Retirada de Cartório/Manutenção em Carteira"},
    {25, "25-Protestado e Baixado"},
    {26, "26-Instrução Rejeitada"},
    {91, "91-Confirmação de Alteração do Valor Mínimo/Percentual"},
    {92, "92-Confirmação de Alteração do Valor Máximo/Percentual"},
};

// Counterpart of the table above, with the same numbers 17 and 24-26 in other meanings. The
// minimum and maximum value confirmations have the same wording in both, under 62-63 here and
// 91-92 there.
const CodigoTexto kDescricao400[] = {
    {17, "17-Liquidado em Cartório"},
    {24, "24-Custas de Cartório"},
    {25, "25-Protestar Título"},
    {26, "26-Sustar Protesto"},
    {62, "62-Confirmação de Alteração do Valor Mínimo/Percentual"},
    {63, "63-Confirmação de Alteração do Valor Máximo/Percentual"},
};

// Codes with one wording for both formats. 17 and 24-26 are absent because their text depends on
// the format, and 35-37 because kDescricaoDDA has them.
const CodigoTexto kDescricaoComum[] = {
    {1, "01-Título Não Existe"},
    {2, "02-Entrada Tít.Confirmada"},
    {3, "03-Entrada Tít.Rejeitada"},
    {4, "04-Transf. de Carteira/Entrada"},
    {5, "05-Transf. de Carteira/Baixa"},
    {6, "06-Liquidação"},
    {7, "07-Liquidação por Conta"},
    {8, "08-Liquidação por Saldo"},
    {9, "09-Baixa Automática"},
    {10, "10-Tít.Baix.Conf.Instrução"},
    {11, "11-Títulos em Ser"},
    {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Prorrogação de Vencimento"},
    {15, "15-Confirmação de Protesto"},
    {16, "16-Tít.Já Baixado/Liquidado"},
    {19, "19-Instrução de Protesto Recebida"},
    {20, "20-Instrução de Sustação de Protesto Recebida"},
    {21, "21-Remessa a Cartório"},
    {22, "22-Retirada de Cartório"},
    {23, "23-Entrada em Cartório"},
    {27, "27-Alteração de Uso do Cedente"},
    {28, "28-Débito de Tarifas/Custas"},
    {29, "29-Ocorrências do Sacado"},
    {30, "30-Alteração de Dados Rejeitada"},
    {32, "32-Código IOF Inválido"},
    {38, "38-Recebimento da Instrução Não Protestar"},
};

// Both sets are built on the first call, whichever format is asked for, and live until the program
// ends, so the returned reference stays valid. The text tables are listed with the format's own
// first and the common one last.
const OcorrenciasDoFormato& Ocorrencias(bool c240) {
    static const TabelaTextos k240[] = {kDescricao240, kDescricaoDDA, kDescricaoComum};
    static const TabelaTextos k400[] = {kDescricao400, kDescricaoDDA, kDescricaoComum};
    static const OcorrenciasDoFormato o240{Leitura(true), Codigos(true), k240};
    static const OcorrenciasDoFormato o400{Leitura(false), Codigos(false), k400};
    return c240 ? o240 : o400;
}

// Refusal reasons that have a wording. CodMotivoRejeicaoToDescricao tests the number against its
// list of accepted codes before looking here, so a new entry outside that list also needs the test
// extended.
const CodigoTexto kMotivoRecusa240[] = {
    {1, "Codigo do banco invalido"},
    {9, "Nosso numero duplicado"},
    {63, "Entrada para titulo ja cadastrado"},
    {65, "A espécie de título não permite a instrução"},
    {72, "Entrada de título Sem Registro"},
    {90, "Identificador/Quantidade de Parcelas de carnê invalido"},
    {92, "Data de Desconto Inválida"},
};

// Kept apart from the refusals because the numbers overlap: 1 is an invalid bank code on a refusal
// and a payment by balance on a settlement.
const CodigoTexto kMotivoLiquidacao240[] = {
    {1, "01-Por saldo"},
    {2, "02-Por conta"},
    {3, "03-No próprio banco"},
    {4, "04-Compensação eletrônica"},
    {5, "05-Compensação convencional"},
    {6, "06-Arquivo magnético"},
    {7, "07-Após feriado local"},
    {8, "08-Em cartório"},
    {9, "09-Pagamento Parcial"},
};

// An entry is reached only if its code lies inside kFaixasMotivo400: 170 is found through 160-170
// and 261 through 258-261.
const CodigoTexto kMotivo400[] = {
    {1, "001-NOSSO NUMERO NAO NUMERICO"},
    {6, "006-CODIGO DA CARTEIRA INVALIDO"},
    {30, "030-DT VENC MENOR DE 15 DIAS DA DT PROCES"},
    {63, "063-CEP NAO ENCONTRADO NA TABELA DE PRACAS"},
    {170, "170-FORMA DE CADASTRAMENTO 2 INV.P.CART.5"},
    {202, "202-ALT. DO SEU NUMERO INVALIDA"},
    {261, "261-VL.OUTROS INV.P.COD.MORA = 1(D3P)"},
};

// Reasons of the CNAB 400 return the bank lists, as ranges.
const int kFaixasMotivo400[][2] = {
    {1, 22},    {24, 30},   {39, 39},   {41, 49},   {51, 82},   {84, 87},
    {89, 124},  {126, 136}, {138, 138}, {140, 142}, {144, 152}, {154, 158},
    {160, 170}, {199, 202}, {218, 226}, {228, 229}, {246, 254}, {258, 261},
};

// The remittance movements of both formats (Banco do Brasil's up to 09, then the bank's own)
// and of CNAB 240 only; a code read back is one of either.
const CodigoOcorrencia kRemessaAmbosProprias[] = {
    {18, toRemessaCancelarInstrucaoProtesto},
    {47, toRemessaAlteracaoValorNominal},
    {48, toRemessaAlterarValorMinimo},
    {49, toRemessaAlterarValorMaximo},
    {98, toRemessaNaoProtestar},
};
// Movements left out of kRemessa400. CodOcorrenciaToTipoRemessa still recognises them in either
// format, as it reads with the CNAB 240 tables.
const CodigoOcorrencia kRemessaSo240[] = {
    {10, toRemessaConcederDesconto},
    {11, toRemessaCancelarDesconto},
    {31, toRemessaAlterarOutrosDados},
};

// Fills with zeros but does not cut: 5 in width 2 gives 05 and in width 3 gives 005, while 123 in
// width 2 stays 123.
QString CodigoLargo(int codigo, int largura) {
    return QString::number(codigo).rightJustified(largura, QChar('0'));
}

// The stretch begins at 2, so 01 has no entry. An entry movement is covered by the fallbacks of
// the two conversion methods, "01" when writing and toRemessaRegistrar when reading.
const TabelaOcorrencias kRemessa400[] = {Trecho(MovimentosRemessa400BancoDoBrasil(), 2, 9),
                                         kRemessaAmbosProprias};
const TabelaOcorrencias kRemessa240[] = {Trecho(MovimentosRemessa400BancoDoBrasil(), 2, 9),
                                         kRemessaAmbosProprias, kRemessaSo240};

}  // namespace

// The format's table holds both the DDA codes 35-37 and 51-53, so that every kind a reader
// gives has a text; else the common one.
const OcorrenciasDoFormato& TFxBancoSantander::OcorrenciasDoLayout(bool c240) const {
    // `c240` is the bool parameter here and hides the layout constant of the same name that the
    // methods below compare with.
    return Ocorrencias(c240);
}

// In CNAB 240 the kind of occurrence chooses the table, so the caller must have settled it before.
// In CNAB 400 the kind plays no part and only the number counts.
QString TFxBancoSantander::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    if (FxBoleto().LayoutRemessa == c240) {
        if (UmDe(tipo, {toRetornoComandoRecusado, toRetornoRegistroRecusado})) {
            const bool listado = (codMotivo >= 1 && codMotivo <= 65) || codMotivo == 72 ||
                                 codMotivo == 90 || codMotivo == 92;
            // A refusal number the bank does not list gives an empty text. LerRetorno240 still
            // appends it, which keeps the descriptions in step with the codes.
            if (!listado) {
                return {};
            }
            const QString texto = TextoDoCodigo({kMotivoRecusa240}, codMotivo);
            // A listed number without a wording gets a generic text: 5 gives "05 - Motivo 05",
            // while 9 gives its own.
            return texto.isEmpty() ? CodigoLargo(codMotivo, 2) + QStringLiteral(" - Motivo ") +
                                         CodigoLargo(codMotivo, 2)
                                   : texto;
        }
        if (UmDe(tipo,
                 {toRetornoLiquidado, toRetornoLiquidadoEmCartorio, toRetornoLiquidadoPorConta,
                  toRetornoLiquidadoSaldoRestante, toRetornoLiquidadoSemRegistro})) {
            // Settlements have no generic text: a number outside 1 to 9 comes back empty.
            return TextoDoCodigo({kMotivoLiquidacao240}, codMotivo);
        }
        // The remaining kinds have no table in CNAB 240, so 5 gives "05 - Outros Motivos".
        return CodigoLargo(codMotivo, 2) + QStringLiteral(" - Outros Motivos");
    }
    // The ranges tell a listed reason from an unlisted one, and only then is a wording sought. 1
    // gives its own text, 2 gives "002 - Motivo 002", and 23, which falls between 1-22 and 24-30,
    // gives "023 - Outros Motivos".
    for (const auto& faixa : kFaixasMotivo400) {
        if (codMotivo >= faixa[0] && codMotivo <= faixa[1]) {
            const QString texto = TextoDoCodigo({kMotivo400}, codMotivo);
            return texto.isEmpty() ? CodigoLargo(codMotivo, 3) + QStringLiteral(" - Motivo ") +
                                         CodigoLargo(codMotivo, 3)
                                   : texto;
        }
    }
    return CodigoLargo(codMotivo, 3) + QStringLiteral(" - Outros Motivos");
}

QString TFxBancoSantander::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    const std::optional<int> codigo = FxBoleto().LayoutRemessa == c240
                                          ? CodigoDoTipo<TFxTipoOcorrencia>(kRemessa240, tipo)
                                          : CodigoDoTipo<TFxTipoOcorrencia>(kRemessa400, tipo);
    // A kind outside the format's table is written as 01, which GerarRegistroTransacao240 treats
    // as an entry. A new movement therefore needs a row in the table, or it goes out as a
    // registration.
    return codigo ? CodigoDoisDigitos(*codigo) : QStringLiteral("01");
}

TFxTipoOcorrencia TFxBancoSantander::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    // The CNAB 240 tables contain those of CNAB 400, so one lookup serves both formats. A code in
    // none of them, 01 included, is taken as a registration.
    return TipoDoCodigo<TFxTipoOcorrencia>(kRemessa240, codOcorrencia).value_or(toRemessaRegistrar);
}

QString TFxBancoSantander::CodEspecieDocToTipo(const QString& codigo) {
    static const CodigoTexto kEspecies[] = {{1, "DM"}, {2, "NP"}, {3, "NS"},  {5, "RC"},
                                            {6, "DS"}, {7, "LS"}, {8, "BDP"}, {19, "BCC"}};
    // The text is compared as a number, so "2" and "02" both give NP. The fallback 0 is not in the
    // table and yields an empty result, as does an unknown kind such as 4.
    return TextoDoCodigo({kEspecies}, CodigoNumerico(codigo, 0));
}

}  // namespace banking
