// Code tables of the Ailos layout: return occurrences and their texts by file format, the
// remittance movements and the reasons of each occurrence kind.
#include "banking/ailos/core/fx_banco_ailos.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_motivos_compartilhados.h"
#include "banking/boleto/core/fx_ocorrencias_compartilhadas.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

namespace {

// Translates between the numbers in the files and the program's occurrence kinds, and finds the
// texts for both. LayoutRemessa picks the CNAB 240 or CNAB 400 tables for return codes, reasons
// and written movements. A description takes two steps, from kind to code and from code to text,
// so a code added to this table also needs its line in kDescricoes400. A reason is looked up by
// kind first and then by number, because the same number means different things under different
// kinds. Numbers that are not found end in a fallback value or text, not in an error.
constexpr CodigoTipo<TFxTipoOcorrencia> kOcorrencias400[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoComandoRecusado},
    {6, toRetornoLiquidado},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {9, toRetornoBaixado},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoRecebimentoInstrucaoAlterarVencimento},
    {15, toRetornoLiquidadoEmCartorio},
    {16, toRetornoConfirmacaoAlteracaoJurosMora},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, toRetornoConfInstrucaoProtesto},
    {23, toRetornoEncaminhadoACartorio},
    {24, toRetornoConfInstrucaoSustarProtesto},
    {25, toRetornoProtestado},
    {26, toRetornoInstrucaoRejeitada},
    {28, toRetornoDebitoTarifas},
};

// Holds the same codes as kOcorrencias400, one text for each. The number is part of the text, so
// renumbering an entry means changing both its key and its wording.
constexpr CodigoTexto kDescricoes400[] = {
    {2, "02-Confirmação de entrada de título"},
    {3, "03-Comando recusado (Motivo indicado na posição 087/088)"},
    {6, "06-Liquidação Normal"},
    {7, "07-Confirmação de recebimento da instrução de desconto"},
    {9, "09-Baixa de Título"},
    {12, "12-Abatimento Concedido"},
    {13, "13-Abatimento Cancelado"},
    {14, "14-Alteração de Vencimento do título"},
    {15, "15-Liquidação em Cartório"},
    {16, "16-Confirmação de alteração de juros de mora"},
    {17, "17-Liquidação após Baixa ou Liquidação de título não registrado"},
    {19, "19-Confirmação de recebimento de instruções para protesto"},
    {23, "23-Indicação de encaminhamento a cartório"},
    {24, "24-Sustar Protesto"},
    {25, "25-Protestado e baixado"},
    {26, "26-Instrução rejeitada"},
    {28, "28–Débito de tarifas/custas"},
};

// Codes 76, 77, 95 and 96 are read only: the kind maps back to the first code listed.
constexpr CodigoTipo<TFxTipoOcorrencia> kOcorrencias240Inicio[] = {
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {6, toRetornoLiquidado},
    {76, toRetornoLiquidado},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {9, toRetornoBaixado},
    {12, toRetornoAbatimentoConcedido},
    {13, toRetornoAbatimentoCancelado},
    {14, toRetornoVencimentoAlterado},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {77, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {22, toRetornoEntradaEmCartorio},
};

// After codes 23 to 28, read as Caixa reads them.
constexpr CodigoTipo<TFxTipoOcorrencia> kOcorrencias240Fim[] = {
    {36, toRetornoConfirmacaoEmailSMS},
    {95, toRetornoConfirmacaoEmailSMS},
    {37, toRetornoEmailSMSRejeitado},
    {96, toRetornoEmailSMSRejeitado},
    {42, toRetornoRecebimentoInstrucaoAlterarNomeSacado},
    {46, toRetornoProtestoOuSustacaoEstornado},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
    {89, toRetornoDevolvidoPeloCartorio},
    {91, toRetornoPagadorDDA},
    {92, toRetornoEntradaNegativacaoRejeitada},
    {93, toRetornoInclusaoNegativacao},
    {94, toRetornoExclusaoNegativacao},
    {97, toRetornoConfirmacaoInstrucaoAnuencia},
};

// The CNAB 400 movements read back: Banco do Brasil's up to code 32.
std::span<const CodigoTipo<TFxTipoOcorrencia>> Remessa400() {
    // The slice leaves out code 1, but both lookups still arrive at it by their fallbacks: an
    // unknown code reads as toRemessaRegistrar, and a kind without a code is written as "01".
    return Trecho(MovimentosRemessa400BancoDoBrasil(), 2, 32);
}

// The CNAB 400 movements written: the table read back and the protest cancel sent as "10".
constexpr CodigoTipo<TFxTipoOcorrencia> kRemessa400Escrita[] = {
    {10, toRemessaCancelarInstrucaoProtesto},
};

// The CNAB 240 movements after the first FEBRABAN ones.
constexpr CodigoTipo<TFxTipoOcorrencia> kRemessa240Propria[] = {
    {31, toRemessaAlterarNomeEnderecoSacado},
    {93, toRemessaNegativacaoSerasa},
    {94, toRemessaExcluirNegativacaoSerasa},
};

// Used for toRetornoBaixado in CNAB 400 only. Zero is a real reason here, so a reason field of
// "00" gives "00-Solicitada pelo cliente" and not the fallback.
constexpr CodigoTexto kMotivosBaixa400[] = {
    {0, "00-Solicitada pelo cliente"}, {15, "15-Protestado"}, {90, "90-Baixa automática"}};

// Used for toRetornoComandoRecusado, the kind that code 3 has in CNAB 400. The numbering has gaps,
// and a number in one of them, such as 2 or 99's neighbour 98, gives "Recusado, Motivo não
// mapeado".
constexpr CodigoTexto kMotivosRecusa400[] = {
    {1, "01-Identificação inválida"},
    {4, "04-Valor do desconto inválido"},
    {5, "05-Espécie de título inválida para carteira"},
    {8, "08-Valor do título/apólice inválido"},
    {9, "09-Data de vencimento inválida"},
    {18, "18-Endereço do sacado não localizado ou incompleto"},
    {24, "24-Valor do abatimento inválido"},
    {27, "27-Nome do sacado/cedente inválido ou não informado"},
    {28, "28-Data do novo vencimento inválida"},
    {30, "30-Registro de título já liquidado"},
    {36, "36-Dias para fichamento de protesto inválido"},
    {37, "37-Data de emissão do título inválida"},
    {38, "38-Data do vencimento anterior a data da emissão do título"},
    {39, "39-Comando de alteração indevido para a carteira"},
    {41, "41-Abatimento não permitido"},
    {42, "42-CEP/UF inválido/não compatíveis (ECT)"},
    {52, "52-Abatimento igual ou maior que o valor do título"},
    {68, "68-Código/Data/Percentual de multa inválido"},
    {69, "69-Valor/Percentual de juros inválido"},
    {80, "80-Nosso número inválido"},
    {81, "81-Data para concessão do desconto inválida"},
    {82, "82-CEP do sacado inválido"},
    {84, "84-Título não localizado na existencia"},
    {99, "99-Outros motivos"},
};

// Numbers repeat between the tables with other meanings: 9 is a settlement at the registry office
// here but an invalid due date in kMotivosRecusa400. The occurrence kind must therefore choose the
// table before the number is looked up.
constexpr CodigoTexto kMotivosLiquidacao400[] = {{1, "01-Liquidação normal"},
                                                 {9, "09-Liquidação em cartório"}};

// Goes with toRetornoRegistroConfirmado in CNAB 400. In CNAB 240 the same kind takes its reasons
// from the common rejection table instead, so a change here does not reach that format.
constexpr CodigoTexto kMotivosConfirmacao400[] = {{0, "00-Por meio magnético"},
                                                  {50, "50-Sacado DDA"}};

// Read only for toRetornoDevolvidoPeloCartorio in CNAB 240. Codes 1 to 68 are all present,
// followed by 70, 89, 90 and 99; a code such as 69 gives the fallback text "Devolvido Cartorio,
// retorno não mapeado".
constexpr CodigoTexto kMotivosCartorio240[] = {
    {1, "01-Data da apresentação inferior à data de vencimento"},
    {2, "02-Falta de comprovante da prestação de serviço"},
    {3, "03-Nome do sacado incompleto/incorreto"},
    {4, "04-Nome do cedente incompleto/incorreto"},
    {5, "05-Nome do sacador incompleto/incorreto"},
    {6, "06-Endereço do sacado insuficiente"},
    {7, "07-CNPJ/CPF do sacado inválido/incorreto"},
    {8, "08-CNPJ/CPF incompatível c/ o nome do sacado/sacador avalista"},
    {9, "09-CNPJ/CPF do sacado incompatível com o tipo de documento"},
    {10, "10-CNPJ/CPF do sacador incompatível com a espécie"},
    {11, "11-Título aceito sem a assinatura do sacado"},
    {12, "12-Título aceito rasurado ou rasgado"},
    {13, "13-Título aceito - falta título"},
    {14, "14-CEP incorreto"},
    {15, "15-Praça de pagamento incompatível com endereço"},
    {16, "16-Falta número do título"},
    {17, "17-Título sem endosso do cedente ou irregular"},
    {18, "18-Falta data de emissão do título"},
    {19, "19-Título aceito: valor por extenso diferente do valor numérico"},
    {20, "20-Data de emissão posterior ao vencimento"},
    {21, "21-Espécie inválida para protesto"},
    {22, "22-CEP do sacado incompatível com a praça de protesto"},
    {23, "23-Falta espécie do título"},
    {24, "24-Saldo maior que o valor do título"},
    {25, "25-Tipo de endosso inválido"},
    {26, "26-Devolvido por ordem judicial"},
    {27, "27-Dados do título não conferem com disquete"},
    {28, "28-Sacado e Sacador/Avalista são a mesma pessoa"},
    {29, "29-Corrigir a espécie do título"},
    {30, "30-Aguardar um dia útil após o vencimento para protestar"},
    {31, "31-Data do vencimento rasurada"},
    {32, "32-Vencimento por extenso não confere com número"},
    {33, "33-Falta data de vencimento no título"},
    {34, "34-DM/DMI sem comprovante autenticado ou declaração"},
    {35, "35-Comprovante ilegível para conferência e microfilmagem"},
    {36, "36-Nome solicitado não confere com emitente ou sacado"},
    {37, "37-Confirmar se são 2 emitentes. Se sim, indicar os dados dos 2"},
    {38, "38-Endereço do sacado igual ao do sacador ou do portador"},
    {39, "39-Endereço do apresentante incompleto ou não informado"},
    {40, "40-Rua/Número inexistente no endereço"},
    {41, "41-Informar a qualidade do endosso (M ou T)"},
    {42, "42-Falta endosso do favorecido para o apresentante"},
    {43, "43-Data da emissão rasurada"},
    {44, "44-Protesto de cheque proibido - motivo 20/25/28/30 ou 35"},
    {45, "45-Falta assinatura do emitente no cheque"},
    {46, "46-Endereço do emitente no cheque igual ao do banco sacado"},
    {47, "47-Falta o motivo da devolução no cheque ou motivo ilegível"},
    {48, "48-Falta assinatura do sacador no título"},
    {49, "49-Nome do apresentante não informado/incompleto/incorreto"},
    {50, "50-Erro de preenchimento do título"},
    {51, "51-Título com direito de regresso vencido"},
    {52, "52-Título apresentado em duplicidade"},
    {53, "53-Título já protestado"},
    {54, "54-Letra de Câmbio vencida - falta aceite do sacado"},
    {55, "55-Título - falta tradução por tradutor público"},
    {56, "56-Falta declaração de saldo assinada no título"},
    {57, "57-Contrato de Câmbio - falta conta gráfica"},
    {58, "58-Ausência do documento físico"},
    {59, "59-Sacado falecido"},
    {60, "60-Sacado apresentou quitação do título"},
    {61, "61-Título de outra jurisdição territorial"},
    {62, "62-Título com emissão anterior à concordata do sacado"},
    {63, "63-Sacado consta na lista de falência"},
    {64, "64-Apresentante não aceita publicação de edital"},
    {65, "65-Dados do sacador em branco ou inválido"},
    {66, "66-Título sem autorização para protesto por edital"},
    {67, "67-Valor divergente entre título e comprovante"},
    {68, "68-Condomínio não pode ser protestado para fins falimentares"},
    {70, "70-Dados do cedente em branco ou inválido"},
    {89, "89-Comarca bloqueada"},
    {90, "90-Rejeição cartorária"},
    {99, "99-Estorno por rejeição cartorária"},
};

using Tipos = std::span<const CodigoTipo<TFxTipoOcorrencia>>;

// The return codes of the format in use.
SegmentosTipo<TFxTipoOcorrencia> Ocorrencias(bool cnab240) {
    // Being static, the arrays are built once and still exist after the function returns. The
    // order of the parts matters when going from kind to code, because the first match wins:
    // toRetornoLiquidado gives 6 and not 76 since 6 is listed earlier.
    static const Tipos k240[] = {kOcorrencias240Inicio, Trecho(TiposRetorno240Caixa(), 23, 28),
                                 kOcorrencias240Fim};
    static const Tipos k400[] = {kOcorrencias400};
    return cnab240 ? SegmentosTipo<TFxTipoOcorrencia>(k240)
                   : SegmentosTipo<TFxTipoOcorrencia>(k400);
}

// The text of a code in a table, or the table's own fallback.
QString TextoOu(std::span<const CodigoTexto> tabela, int codigo, const char* senao) {
    // A missing number gives a null pointer, which is turned into the caller's fallback text. That
    // text differs by kind, so the reader can still see which group the unknown reason belongs to.
    const CodigoTexto* linha = LinhaDoCodigo({tabela}, codigo);
    return linha != nullptr ? QString::fromUtf8(linha->texto) : QString::fromUtf8(senao);
}

}  // namespace

// The same number can have another meaning in the other format: 3 is toRetornoComandoRecusado in
// CNAB 400 and toRetornoRegistroRecusado in CNAB 240, and 8 is listed only in CNAB 240. The format
// comes from LayoutRemessa, so it has to match the file being read. An unlisted code becomes
// toRetornoOutrasOcorrencias, and the reading goes on.
TFxTipoOcorrencia TFxBancoAilos::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>(Ocorrencias(FxBoleto().LayoutRemessa == c240),
                                           codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

QString TFxBancoAilos::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    const auto codigo =
        CodigoDoTipo<TFxTipoOcorrencia>(Ocorrencias(FxBoleto().LayoutRemessa == c240), tipo);
    // A kind that the format in use does not list gives an empty string.
    // toRetornoRegistroRecusado, for example, is "03" in CNAB 240 and empty in CNAB 400.
    return codigo ? CodigoDoisDigitos(*codigo) : QString();
}

QString TFxBancoAilos::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    // This kind is the fallback for unlisted codes, and the CNAB 400 table has no code for it.
    // Without this early answer such titles would get an empty description there.
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras Ocorrências");
    }
    const bool cnab240 = FxBoleto().LayoutRemessa == c240;
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>(Ocorrencias(cnab240), tipo);
    if (!codigo) {
        return QString();
    }
    // The text follows the code found for the kind, not the number that was in the file. A CNAB
    // 240 title read with code 76 is therefore described by the text of code 6.
    return TextoDoCodigo(
        {cnab240 ? TextosRetorno240Ailos() : std::span<const CodigoTexto>(kDescricoes400)},
        *codigo);
}

// The format and the kind choose the table, then the number chooses the text. An empty result
// means that the kind has no reasons here, while a "não mapeado" text means that it has a table
// but the number is not in it. Callers can tell the two cases apart.
QString TFxBancoAilos::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo, int codMotivo) {
    if (FxBoleto().LayoutRemessa == c240) {
        switch (tipo) {
            case toRetornoInstrucaoRejeitada:
            case toRetornoRegistroConfirmado:
            case toRetornoRegistroRecusado:
                // The three kinds share one table, of which only reasons 1 to 95 are used; a
                // number outside that range gives the fallback.
                return TextoOu(Trecho(MotivosRejeicao240(), 1, 95), codMotivo,
                               "Ocorrencia(02,03,26)- retorno não mapeado");
            case toRetornoDebitoTarifas:
                return TextoOu(MotivosTarifas(), codMotivo, "Tarifas, retorno não mapeado");
            case toRetornoBaixado:
            case toRetornoLiquidado:
            case toRetornoLiquidadoAposBaixaOuNaoRegistro:
                // In CNAB 240 a write-off and the settlements use one table, whereas CNAB 400
                // below keeps a separate one for toRetornoBaixado.
                return TextoOu(MotivosLiquidacao240(), codMotivo, "Liquidado, retorno não mapeado");
            case toRetornoDevolvidoPeloCartorio:
                return TextoOu(kMotivosCartorio240, codMotivo,
                               "Devolvido Cartorio, retorno não mapeado");
            default:
                return QString();
        }
    }
    // LayoutRemessa values other than c240 arrive here. With toRetornoLiquidado, reason 9 gives
    // "09-Liquidação em cartório" and reason 24 gives "Liquidado, retorno não mapeado".
    switch (tipo) {
        case toRetornoBaixado:
            return TextoOu(kMotivosBaixa400, codMotivo, "Baixado, Motivo não mapeado");
        case toRetornoComandoRecusado:
            return TextoOu(kMotivosRecusa400, codMotivo, "Recusado, Motivo não mapeado");
        case toRetornoLiquidado:
        case toRetornoLiquidadoEmCartorio:
            return TextoOu(kMotivosLiquidacao400, codMotivo, "Liquidado, retorno não mapeado");
        case toRetornoRegistroConfirmado:
            return TextoOu(kMotivosConfirmacao400, codMotivo, "Confirmado, retorno não mapeado");
        default:
            return QString();
    }
}

// The CNAB 400 table is used whatever the format, so the movements of kRemessa240Propria are not
// consulted here. A code that is not found counts as a registration.
TFxTipoOcorrencia TFxBancoAilos::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>({Remessa400()}, codOcorrencia)
        .value_or(toRemessaRegistrar);
}

// Looks for the kind in the movements of the format in use. In CNAB 240 the common FEBRABAN
// movements 2 to 11 come first, then the three of this bank; in CNAB 400 the extra table adds the
// protest cancel.
QString TFxBancoAilos::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    const auto codigo =
        FxBoleto().LayoutRemessa == c240
            ? CodigoDoTipo<TFxTipoOcorrencia>(
                  {Trecho(MovimentosRemessa240Febraban(), 2, 11), kRemessa240Propria}, tipo)
            : CodigoDoTipo<TFxTipoOcorrencia>({Remessa400(), kRemessa400Escrita}, tipo);
    // A kind without a code goes out as "01". GerarRegistroTransacao400 compares this result with
    // "01", "02" and "09", so the leading zero is part of what it relies on.
    return CodigoDoisDigitos(codigo.value_or(1));
}

}  // namespace banking
