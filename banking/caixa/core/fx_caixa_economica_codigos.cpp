// Code tables of the Caixa layout. The occurrence and reason tables differ between CNAB 240 and
// CNAB 400; the format is the component's layout at the time of the call. Texts are the bank's
// (CNAB 240 and CNAB 400 manuals of the registered collection); a reason of a table whose
// wording is not carried here is written "NN - Motivo NN".
#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_motivos_compartilhados.h"
#include "banking/boleto/core/fx_ocorrencias_compartilhadas.h"
#include "banking/caixa/core/fx_caixa_economica.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

namespace {

using CodTipo = CodigoTipo<TFxTipoOcorrencia>;

// The codes read as Caixa's SICOB layout reads them, in runs, and the bank's own.
const CodTipo kRetorno240Impressao[] = {{1, toRetornoSolicitacaoImpressaoTituloConfirmada}};
// Codes 7 and 8 fill the gap between the shared runs 2 to 6 and 9 to 30 that Retorno() joins.
const CodTipo kRetorno240Desconto[] = {
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
};
// These rows stand between the shared runs 9 to 30 and 51 to 53. Codes 42 and 43 have no row here
// and lie outside those runs, so they resolve to toTipoOcorrenciaNenhum.
const CodTipo kRetorno240BancoSacado[] = {
    {35, toRetornoConfirmacaoInclusaoBancoSacado},
    {36, toRetornoConfirmacaoAlteracaoBancoSacado},
    {37, toRetornoConfirmacaoExclusaoBancoSacado},
    {38, toRetornoEmissaoBloquetoBancoSacado},
    {39, toRetornoManutencaoSacadoRejeitada},
    {40, toRetornoEntradaTituloBancoSacadoRejeitada},
    {41, toRetornoManutencaoBancoSacadoRejeitada},
    {44, toRetornoBaixaOuLiquidacaoEstornada},
    {45, toRetornoRecebimentoInstrucaoAlterarDados},
    {46, toRetornoLiquidadoOnLine},
    {47, toRetornoEstornoLiquidacaoOnLine},
};
// Codes above the last shared run, which ends at 53.
const CodTipo kRetorno240Valores[] = {
    {61, toRetornoConfirmacaoAlteracaoValorNominal},
    {62, toRetornoConfirmacaoAlteracaoValorpercentualMinimoMaximo},
};

// In CNAB 400 codes 1 and 2 are the bank's own, and the shared run starts at 3. The same number
// can name another occurrence in CNAB 240, where 1 is the printing request.
const CodTipo kRetorno400Inicio[] = {
    {1, toRetornoRegistroConfirmado},
    {2, toRetornoBaixaManualConfirmada},
};
// Code 99 gives toRetornoRegistroRecusado, the type for which the CNAB 400 reading goes on to look
// for a rejection reason.
const CodTipo kRetorno400Fim[] = {
    {34, toRetornoDebitoTarifas},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
    {53, toRetornoTituloDDARecusadoCIP},
    {99, toRetornoRegistroRecusado},
};

using Tipos = std::span<const CodTipo>;

// Joins own rows and runs of the shared tables, each run given by its first and last code. The
// arrays are static because the result only views them; as plain locals they would be gone when
// the caller searches. In CNAB 400 the runs stop at 23 and resume at 25, so 24 is left without a
// type.
SegmentosTipo<TFxTipoOcorrencia> Retorno(bool cnab240) {
    static const Tipos k240[] = {kRetorno240Impressao,   Trecho(TiposRetorno240Caixa(), 2, 6),
                                 kRetorno240Desconto,    Trecho(TiposRetorno240Caixa(), 9, 30),
                                 kRetorno240BancoSacado, Trecho(TiposRetorno240Caixa(), 51, 53),
                                 kRetorno240Valores};
    static const Tipos k400[] = {kRetorno400Inicio, Trecho(TiposRetorno400Caixa(), 3, 23),
                                 Trecho(TiposRetorno400Caixa(), 25, 33), kRetorno400Fim};
    return cnab240 ? SegmentosTipo<TFxTipoOcorrencia>(k240)
                   : SegmentosTipo<TFxTipoOcorrencia>(k400);
}

// The remittance movements written in CNAB 400, and in CNAB 240 after the first FEBRABAN ones.
const CodTipo kRemessa400[] = {
    {2, toRemessaBaixar},
    {3, toRemessaConcederAbatimento},
    {4, toRemessaCancelarAbatimento},
    {5, toRemessaAlterarVencimento},
    {6, toRemessaAlterarUsoEmpresa},
    {7, toRemessaAlterarPrazoProtesto},
    {8, toRemessaAlterarPrazoDevolucao},
    {9, toRemessaAlterarOutrosDados},
    {10, toRemessaAlterarDadosEmissaoBloqueto},
    {11, toRemessaAlterarProtestoDevolucao},
    {12, toRemessaAlterarDevolucaoProtesto},
    {13, toRemessaAlterarValorTitulo},
};

// The table is searched from type to code, so two types may share code 31. The numbers differ from
// CNAB 400: toRemessaAlterarValorTitulo is 47 here and 13 there, and
// toRemessaAlterarPrazoDevolucao is 31 here and 8 there. A new movement therefore needs a row in
// each layout that carries it.
const CodTipo kRemessa240Propria[] = {
    {12, toRemessaAlterarJurosMora},
    {13, toRemessaDispensarJuros},
    {14, toRemessaAlterarMulta},
    {15, toRemessaDispensarMulta},
    {16, toRemessaAlterarDesconto},
    {17, toRemessaNaoConcederDesconto},
    {18, toRemessaAlterarValorAbatimento},
    {31, toRemessaAlterarNomeEnderecoSacado},
    {31, toRemessaAlterarPrazoDevolucao},
    {33, toRemessaAlterarDadosRateioCredito},
    {34, toRemessaPedidoCancelamentoDadosRateioCredito},
    {37, toRemessaAlterarDadosPagador},
    {47, toRemessaAlterarValorTitulo},
};

// Rejections of the CNAB 240 file (the FEBRABAN reasons the bank keeps, and its own).
// Rejections of the CNAB 240 file the bank words otherwise than the FEBRABAN table it keeps.
const CodigoTexto kRejeicao240Propria[] = {
    {13, "13-Identificação da Emissão do Bloqueto Inválida"},
    {14, "14-Identificação da Distribuição do Bloqueto Inválida"},
    {22, "22-Espécie Não Permitida para a Carteira"},
    {35, "35-Abatimento a Conceder Não Confere"},
    {49, "49-CEP Sem Praça de Cobrança (Não Localizada)"},
    {60, "60-Movimento para Título Não Cadastrado. Erro genérico para as situações:"},
    {73, "73-Código do Cedente inválido"},
    {81, "81-Literal REMESSA-TESTE - Válido só p/ fase testes"},
    {82, "82-Literal REMESSA-TESTE - Obrigatório p/ fase testes"},
    {88, "88-Número da remessa menor/igual remessa anterior"},
    {99, "99-Código de DDD inválido"},
};

// Settlement channel of a liquidation or write-off (CNAB 240).
const CodigoTexto kLiquidacao240[] = {
    {2, "02-Casa Lotérica"},
    {3, "03-Agências CAIXA"},
    {4, "04-Compensação Eletrônica"},
    {5, "05-Compensação Convencional"},
    {6, "06-Internet Banking"},
    {7, "07-Correspondente Bancário"},
    {8, "08-Em Cartório"},
    {9, "09-Comandada Banco"},
    {10, "10-Comandada Cliente via Arquivo"},
    {11, "11-Comandada Cliente On-line"},
    {12, "12-Decurso Prazo - Cliente"},
    {13, "13-Decurso Prazo - Banco"},
    {14, "14-Protestado"},
};

// Fees and costs debited (CNAB 240, occurrence 28): the shared ones up to code 11, with the
// bank's wording of code 10, and its own.
const CodigoTexto kTarifas240[] = {
    {10, "10-Custas do Cartório Distribuidor"},
    {12, nullptr},
    {13, nullptr},
    {14, nullptr},
    {15, "15-Banco de Sacados"},
    {16, nullptr},
    {17, "17-Entrega Aviso Disp Bloqueto via e-amail ao sacado (s/ emissão Bloqueto)"},
    {18, nullptr},
    {19, nullptr},
    {20, nullptr},
    {21, nullptr},
    {31, nullptr},
    {42, nullptr},
    {45, "45-Emissão de 2ª via de Bloqueto Cobrança Registrada"},
};

// Rejections of the CNAB 400 file (texts without the code).
const CodigoTexto kRejeicao400[] = {
    {1, "Remessa sem registro tipo 0"},
    {2, "Identificação inválida da Empresa na CAIXA"},
    {12, "Número de Remessa já Processada"},
    {16, "Identificação da empresa no Registro tipo 0 difere da identificação no Registro Tipo 1"},
    {24, "Nosso Número inválido para Cobrança Registrada emissão Beneficiário (14)"},
    {25, "Dígito do Nosso Número não confere"},
    {53, "“USO DA EMPRESA” obrigatório"},
    {54, "Remessa sem registro tipo 9"},
    {56, "Identificacao inválida da empresa na CAIXA"},
    {57, "Identificacao inválida da empresa na CAIXA"},
    {58, "Identificacao inválida da empresa na CAIXA"},
    {59, "Identificacao inválida da empresa na CAIXA"},
    {66, "E-mail inválido"},
    {71, "Reenvio de SMS diferente de SMS ou SMS e postagem inválido"},
};

// Code 5 and codes 12 to 14 have a row in the CNAB 240 table but none here, so in CNAB 400 they
// come out as "05 - Outros Motivos" and so on.
const CodigoTexto kLiquidacao400[] = {
    {2, "02-Unidade Lotérica"},
    {3, "03-Agências CAIXA"},
    {4, "04-Compensação Eletrônica"},
    {6, "06-Internet Banking"},
    {7, "07-Correspondente CAIXAqui"},
    {8, "08-Em Cartório"},
    {9, "09-Comandada Banco"},
    {10, "10-Comandada Cliente via Arquivo"},
    {11, "11-Comandada Cliente On-line"},
};

// The fee of maintaining an overdue title by the movement it came with.
const CodigoTexto kTarifas400[] = {
    {1, "01-Entrada de Título"},
    {2, "02-Pedido de Baixa"},
    {3, "03-Concessão de Abatimento"},
    {4, "04-Cancelamento de Abatimento"},
    {5, "05-Alteração de Vencimento"},
    {6, "06-Alteração do Uso da Empresa"},
    {7, "07-Alteração do Prazo de Protesto"},
    {8, "08-Alteração do Prazo de Devolução"},
    {9, "09-Alteração de Outros Dados"},
    {10, "10-Alteração de Dados com Emissão / Emissão de Bloqueto"},
    {11, "11-Alteração da opção de Protesto para Devolução"},
    {12, "12-Alteração da opção de Devolução para Protesto"},
};

// One arg() call replaces both %1 marks, so code 3 gives "03 - Motivo 03".
QString MotivoGenerico(int codigo) {
    return QStringLiteral("%1 - Motivo %1").arg(CodigoDoisDigitos(codigo));
}

// Used when a table gives no text at all, unlike MotivoGenerico, which stands for a known code
// whose wording is absent. Code 15 gives "15 - Outros Motivos".
QString OutrosMotivos(int codigo) {
    return CodigoDoisDigitos(codigo) + QStringLiteral(" - Outros Motivos");
}

// The text of a code in a table whose codes run over `minimo`..`maximo` (or are the rows of
// the table): the bank's text, or the placeholder of a reason whose wording is not carried.
QString TextoOuGenerico(SegmentosTexto tabelas, int codigo, int minimo, int maximo) {
    // A row with a null text still counts as a known code and gives the placeholder. The null has
    // to be tested before the conversion, which would otherwise turn it into an empty text, and
    // callers read an empty text as an unknown code.
    if (const CodigoTexto* linha = LinhaDoCodigo(tabelas, codigo)) {
        return linha->texto != nullptr ? QString::fromUtf8(linha->texto) : MotivoGenerico(codigo);
    }
    // Without a row, only a code inside the range gets the placeholder. Callers that pass 0 and -1
    // give a range no code can meet, so for them the rows alone decide.
    return codigo >= minimo && codigo <= maximo ? MotivoGenerico(codigo) : QString();
}

// Lets callers pass the tables as a braced list. Such a list lives only until the end of the
// calling statement, which is enough because the result is a text of its own and keeps no view of
// the tables.
QString TextoOuGenerico(TabelasTexto tabelas, int codigo, int minimo, int maximo) {
    return TextoOuGenerico(SegmentosTexto(tabelas.begin(), tabelas.size()), codigo, minimo, maximo);
}

// The FEBRABAN reasons the bank keeps, its own wording first.
SegmentosTexto Rejeicao240() {
    // Codes such as 13, 60 and 81 stand both in the bank's rows and in a shared run, so the bank's
    // rows must stay in front to be met first. Codes between the runs with no row of the bank's,
    // such as 19 or 55, are found nowhere and get the placeholder from the caller's range 1 to 99.
    static const std::span<const CodigoTexto> k[] = {kRejeicao240Propria,
                                                     Trecho(MotivosRejeicao240(), 1, 18),
                                                     Trecho(MotivosRejeicao240(), 20, 54),
                                                     Trecho(MotivosRejeicao240(), 57, 60),
                                                     Trecho(MotivosRejeicao240(), 63, 63),
                                                     Trecho(MotivosRejeicao240(), 79, 82)};
    return k;
}

}  // namespace

// The layout picks the table, so LayoutRemessa must be set before a return file is read. A code
// with no row, such as the 0 that stands for an empty field, gives toTipoOcorrenciaNenhum and
// raises no error.
TFxTipoOcorrencia TFxCaixaEconomica::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>(Retorno(FxBoleto().LayoutRemessa == c240), codOcorrencia)
        .value_or(toTipoOcorrenciaNenhum);
}

// Picks a table by occurrence type and layout. An empty result means that this pair has no table,
// or that the code is unknown to one of the tables that add no "Outros Motivos" text; callers have
// to accept it.
QString TFxCaixaEconomica::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    const bool cnab240 = FxBoleto().LayoutRemessa == c240;
    switch (tipo) {
        case toRetornoRegistroConfirmado:
        case toRetornoInstrucaoRejeitada:
        case toRetornoAlteracaoOutrosDadosRejeitada:
            // These three types have reasons only in CNAB 240. Returning here keeps a CNAB 400
            // call from falling into the rejection table of the next case, which belongs to
            // refused registrations.
            if (!cnab240) {
                return {};
            }
            [[fallthrough]];
        case toRetornoRegistroRecusado:
            if (cnab240) {
                // The range covers 1 to 99, so "Outros Motivos" is left for codes outside it, such
                // as 0. A code inside it has at least the placeholder.
                const QString texto = TextoOuGenerico(Rejeicao240(), codMotivo, 1, 99);
                return texto.isEmpty() ? OutrosMotivos(codMotivo) : texto;
            }
            // The upper bound is the last row of the table and has to move with it. Code 71 gives
            // its text, 3 gives "03 - Motivo 03" and 72 gives an empty text, since CNAB 400 has no
            // "Outros Motivos" here.
            return TextoOuGenerico({kRejeicao400}, codMotivo, 1, 71);
        case toRetornoBaixado:
        case toRetornoLiquidado: {
            // Write-off and settlement share the channel tables, which have no null rows, so the
            // plain lookup is enough. Code 5 gives "05-Compensação Convencional" in CNAB 240 and
            // "05 - Outros Motivos" in CNAB 400.
            const QString texto =
                TextoDoCodigo({cnab240 ? std::span<const CodigoTexto>(kLiquidacao240)
                                       : std::span<const CodigoTexto>(kLiquidacao400)},
                              codMotivo);
            return texto.isEmpty() ? OutrosMotivos(codMotivo) : texto;
        }
        case toRetornoDebitoTarifas:
            if (!cnab240) {
                return {};
            }
            {
                // The shared fees are taken as 1 to 9 and 11, leaving out 10 so that the bank's
                // own wording of it is found. Code 12 has a row without text and gives "12 -
                // Motivo 12"; code 22 has no row and gives "22 - Outros Motivos".
                const QString texto = TextoOuGenerico(
                    {Trecho(MotivosTarifas(), 1, 9), Trecho(MotivosTarifas(), 11, 11), kTarifas240},
                    codMotivo, 0, -1);
                return texto.isEmpty() ? OutrosMotivos(codMotivo) : texto;
            }
        case toRetornoTarifaDeManutencaoDeTitulosVencidos:
            // This fee has reasons only in CNAB 400. A code past the table, such as 13, gives an
            // empty text.
            return cnab240 ? QString() : TextoOuGenerico({kTarifas400}, codMotivo, 0, -1);
        default:
            return {};
    }
}

// Gives the channel name without the leading number and for either layout, as it does not look at
// LayoutRemessa. The names repeat those of the CNAB 240 settlement table, so a change of wording
// there has to be made here too.
QString TFxCaixaEconomica::CodigoLiquidacao_Descricao(int codLiquidacao) {
    static const char* const kCanais[] = {"Casa Lotérica",
                                          "Agências CAIXA",
                                          "Compensação Eletrônica",
                                          "Compensação Convencional",
                                          "Internet Banking",
                                          "Correspondente Bancário",
                                          "Em Cartório",
                                          "Comandada Banco",
                                          "Comandada Cliente via Arquivo",
                                          "Comandada Cliente On-line",
                                          "Decurso Prazo - Cliente",
                                          "Decurso Prazo - Banco",
                                          "Protestado"};
    // The names start at code 2, so the index is the code minus 2: 2 reads entry 0 and 14 reads
    // entry 12, the last. These bounds keep the index inside the array and must grow with it.
    if (codLiquidacao < 2 || codLiquidacao > 14) {
        return {};
    }
    return QString::fromUtf8(kCanais[codLiquidacao - 2]);
}

// Supplies the movement code that the CNAB 400 detail and message records carry at positions 109
// and 110. The CNAB 240 tables join the shared movements 2 to 11 with the bank's own from 12 on.
QString TFxCaixaEconomica::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    const auto codigo =
        FxBoleto().LayoutRemessa == c400
            ? CodigoDoTipo<TFxTipoOcorrencia>({kRemessa400}, tipo)
            : CodigoDoTipo<TFxTipoOcorrencia>(
                  {Trecho(MovimentosRemessa240Febraban(), 2, 11), kRemessa240Propria}, tipo);
    // A type with no row in the chosen table is written "01", which is why the tables start at 2.
    // This includes types that only the other layout knows: toRemessaAlterarMulta is "14" in CNAB
    // 240 but has no CNAB 400 row.
    return CodigoDoisDigitos(codigo.value_or(1));
}

}  // namespace banking
