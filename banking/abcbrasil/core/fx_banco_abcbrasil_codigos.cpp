// Code tables of the ABC Brasil layout: return occurrences of each format and the common ones,
// their texts, and the reasons by occurrence group (rejections, tariffs, settlements).
#include "banking/abcbrasil/core/fx_banco_abcbrasil.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_ocorrencias_compartilhadas.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

namespace {

// Translates ABC Brasil return codes into occurrence kinds, kinds back into two-digit codes, and
// kinds or reasons into Portuguese texts. Reading and writing use separate tables, so a code that
// is read may be written back as another one. Descriptions and reason texts start from the kind:
// it is first turned back into a code, and that code picks the text or the reason table. The
// boleto's LayoutRemessa chooses between the CNAB 240 and 400 tables at each call, so it must stay
// the same while one return is read and described.
constexpr CodigoTipo<TFxTipoOcorrencia> kOcorrencias400[] = {
    {17, toRetornoLiquidadoEmCartorio},           {24, toRetornoCustasCartorio},
    {25, toRetornoRecebimentoInstrucaoProtestar}, {26, toRetornoRecebimentoInstrucaoSustarProtesto},
    {51, toRetornoTituloDDAReconhecidoPagador},   {52, toRetornoTituloDDANaoReconhecidoPagador},
    {53, toRetornoTituloDDARecusadoCIP},
};

// The common codes: Santander's, but for the discount confirmations 07 and 08 and the codes
// after 30.
constexpr CodigoTipo<TFxTipoOcorrencia> kDescontos[] = {
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
};

// 94 and 96 are return codes read as remittance kinds, and kCodigos writes those same kinds back
// as 94 and 96. 53 also stands in kOcorrencias400 with the same kind; this entry is what lets the
// 240 format read it.
constexpr CodigoTipo<TFxTipoOcorrencia> kOcorrenciasProprias[] = {
    {53, toRetornoTituloDDARecusadoCIP},
    {94, toRemessaAlterarVencSustarProtesto},
    {96, toRemessaAlterarSeuNumero},
    {98, toRetornoConfirmacaoAlteracaoJurosMora},
};

using Tipos = std::span<const CodigoTipo<TFxTipoOcorrencia>>;

// The codes proper to the format in use ahead of the common ones.
SegmentosTipo<TFxTipoOcorrencia> Ocorrencias(bool c240) {
    // Segment order is precedence: 17 to 37 come from the 240 table before the common stretch 9 to
    // 30, which overlaps them from 17 to 30. The common run is cut at 6 and resumed at 9 so that
    // kDescontos supplies 7 and 8. Moving a segment can change the kind of an overlapping code.
    static const Tipos k240[] = {Trecho(TiposRetorno240Santander(), 17, 37),
                                 Trecho(TiposRetornoSantander(), 1, 6), kDescontos,
                                 Trecho(TiposRetornoSantander(), 9, 30), kOcorrenciasProprias};
    // Same common segments as k240, but only the few codes of kOcorrencias400 go ahead of them.
    // Code 17 is thus read as toRetornoLiquidadoEmCartorio, while a code such as 18 comes from the
    // common stretch. Codes 31 to 50 are in no segment here.
    static const Tipos k400[] = {kOcorrencias400, Trecho(TiposRetornoSantander(), 1, 6), kDescontos,
                                 Trecho(TiposRetornoSantander(), 9, 30), kOcorrenciasProprias};
    // Both arrays are static, so what is returned can refer to them after the call ends. They are
    // built on the first call, whichever format it asks for.
    return c240 ? SegmentosTipo<TFxTipoOcorrencia>(k240) : SegmentosTipo<TFxTipoOcorrencia>(k400);
}

// The codes a kind is written back as: only the kinds the bank's table names (10, 15, 16, 21
// and 22 are read but have no code of their own).
constexpr CodigoTipo<TFxTipoOcorrencia> kCodigos240[] = {
    {25, toRetornoBaixaPorProtesto},
    {26, toRetornoInstrucaoRejeitada},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {24, toRetornoRetiradoDeCartorio},
};

// Has to be searched before kCodigos, which also lists the two protest confirmations. Here they
// are 25 and 26, there 19 and 20, so a CNAB 400 return that brings 19 is written back as 25.
constexpr CodigoTipo<TFxTipoOcorrencia> kCodigos400[] = {
    {24, toRetornoCustasCartorio},
    {17, toRetornoLiquidadoEmCartorio},
    {25, toRetornoRecebimentoInstrucaoProtestar},
    {26, toRetornoRecebimentoInstrucaoSustarProtesto},
};

// Shared by both formats and searched after the table of the format. Each kind stands here once,
// so the order of the rows does not matter. A code added here also needs a text among the segments
// of Descricoes, since TipoOcorrenciaToDescricao looks its text up by this code.
constexpr CodigoTipo<TFxTipoOcorrencia> kCodigos[] = {
    {96, toRemessaAlterarSeuNumero},
    {94, toRemessaAlterarVencSustarProtesto},
    {13, toRetornoAbatimentoCancelado},
    {12, toRetornoAbatimentoConcedido},
    {30, toRetornoAlteracaoDadosRejeitados},
    {27, toRetornoAlteracaoUsoCedente},
    {9, toRetornoBaixaAutomatica},
    {98, toRetornoConfirmacaoAlteracaoJurosMora},
    {28, toRetornoDebitoTarifas},
    {23, toRetornoEntradaEmCartorio},
    {6, toRetornoLiquidado},
    {29, toRetornoOcorrenciasDoSacado},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto},
    {19, toRetornoRecebimentoInstrucaoProtestar},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoRegistroRecusado},
    {53, toRetornoTituloDDARecusadoCIP},
    {11, toRetornoTituloEmSer},
    {1, toRetornoTituloNaoExiste},
    {5, toRetornoTransferenciaCarteiraBaixa},
    {4, toRetornoTransferenciaCarteiraEntrada},
    {14, toRetornoVencimentoAlterado},
};

// The texts the bank words otherwise than Banestes and Ailos, whose runs it gives as they stand.
constexpr CodigoTexto kDescricoesProprias[] = {
    {1, "01-Título Não Existe"},
    {11, "11-Títulos em Carteira (Em Ser)"},
    {29, "29-Ocorrências do Sacado"},
    {53, "53-Título DDA recusado pela CIP"},
    {94, "94-Confirma Recebimento de Instrução de Sustar e Alterar Vencimento"},
    {96, "96-Confirma Recebimento de Instrução de Alteração do ‘Seu Número’"},
    {98, "98-Confirma Recebimento de Instrução de Alteração de Mora"},
};

// The kinds read without a text in the table: their code and the placeholder of the
// neighbouring layouts.
constexpr CodigoTipo<TFxTipoOcorrencia> kSemTexto[] = {
    {10, toRetornoBaixadoInstAgencia},
    {15, toRetornoProtestado},
    {16, toRetornoTituloJaBaixado},
    {21, toRetornoEncaminhadoACartorio},
    {22, toRetornoRetiradoDeCartorio},
    {35, toRetornoTituloDDAReconhecidoPagador},
    {36, toRetornoTituloDDANaoReconhecidoPagador},
};

// Reason codes are kept as text because some hold letters, such as "AA" or "G1", which the numeric
// code tables could not carry. Both pointers refer to string literals, so nothing has to be freed.
struct MotivoTexto {
    const char* codigo;
    const char* texto;
};

// Reasons for occurrences 02, 03, 26 and 30. The numbering has gaps: 77, for one, is not listed
// and gives an empty text. The texts stand as UTF-8 and are decoded in TextoDoMotivo.
constexpr MotivoTexto kMotivosRecusa[] = {
    {"01", "BANCO INVÁLIDO"},
    {"02", "CÓDIGO DO REGISTRO DETALHE INVÁLIDO"},
    {"03", "CÓDIGO DO SEGMENTO INVÁLIDO"},
    {"04", "CÓDIGO DO MOVIMENTO NAO PERMITIDO PARA CARTEIRA"},
    {"05", "CÓDIGO DE MOVIMENTO INVÁLIDO"},
    {"06", "TIPO/NÚMERO DE INSCRIÇÃO DO CEDENTE INVÁLIDO"},
    {"07", "AGÊNCIA/CONTA/DV INVÁLIDO"},
    {"08", "NOSSO NÚMERO INVÁLIDO/DV INVÁLIDO"},
    {"09", "NOSSO NÚMERO DUPLICADO"},
    {"10", "CARTEIRA INVÁLIDA"},
    {"11", "FORMA DE CADASTRAMENTO DO TÍTULO INVÁLIDA"},
    {"12", "TIPO DE DOCUMENTO INVÁLIDO"},
    {"13", "IDENTIFICAÇÃO DA EMISSÃO DO BLOQUETO INVÁLIDA"},
    {"14", "IDENTIFICAÇÃO DA DISTRIBUIÇÃO DO BLOQUETO INVÁLIDA"},
    {"15", "CARACTERÍSTICAS DA COBRANÇA INCOMPATÍVEIS"},
    {"16", "DATA DE VENCIMENTO INVÁLIDA OU IGUAL A ATUAL"},
    {"17", "DATA DE VENCIMENTO INVÁLIDA"},
    {"18", "VENCIMENTO FORA DO PRAZO DE OPERAÇÃO"},
    {"19", "TÍTULO A CARGO DE BANCOS E VENCTO < XX DIAS"},
    {"20", "VALOR DO TÍTULO INVÁLIDO"},
    {"21", "ESPÉCIE DO TÍTULO INVÁLIDA"},
    {"22", "ESPÉCIE NAO PERMITIDA PARA A CARTEIRA"},
    {"23", "ACEITE INVÁLIDO"},
    {"24", "DATA DE EMISSÃO INVÁLIDA"},
    {"25", "DATA DE EMISSÃO POSTERIOR A DATA DE ENTRADA"},
    {"26", "CÓDIGO DE JUROS DE MORA INVÁLIDO"},
    {"27", "VALOR/TAXA DE JUROS DE MORA INVÁLIDO"},
    {"28", "CÓDIGO DO DESCONTO INVÁLIDO"},
    {"29", "VALOR DESCONTO MAIOR OU IGUAL AO VALOR DO TÍTULO"},
    {"30", "DESCONTO A CONCEDER NÃO CONFERE"},
    {"31", "CONCESSÃO DE DESCONTO - JÁ EXISTE DESCTO ANTERIOR"},
    {"32", "VALOR DE IOF INVÁLIDO"},
    {"33", "VALOR DE ABATIMENTO INVÁLIDO"},
    {"34", "VALOR DE ABTO MAIOR OU IGUAL AO VALOR DO TÍTULO"},
    {"35", "ABATIMENTO A CONCEDER NÃO CONFERE"},
    {"36", "CONCESSÃO DE ABTO - JÁ EXISTE ABTO ANTERIOR"},
    {"37", "CÓDIGO PARA PROTESTO INVÁLIDO"},
    {"38", "PRAZO PARA PROTESTO INVÁLIDO"},
    {"39", "PEDIDO DE PROTESTO NÃO PERMITIDO PARA O TÍTULO"},
    {"40", "TÍTULO COM ORDEM DE PROTESTO EMITIDA"},
    {"41", "PEDIDO DE CANCEL/SUSTAÇÃO  P/ TÍTULO SEM INSTRUÇÃO"},
    {"42", "CÓDIGO PARA BAIXA/DEVOLUÇÃO INVÁLIDO"},
    {"43", "PRAZO PARA BAIXA/DEVOLUÇÃO INVÁLIDO"},
    {"44", "CÓDIGO DA MOEDA INVÁLIDO"},
    {"45", "NOME DO SACADO NÃO INFORMADO"},
    {"46", "TIPO/NÚMERO DE INSCRIÇÃO DO SACADO INVÁLIDOS"},
    {"47", "ENDEREÇO DO SACADO NÃO INFORMADO (TODO BRANCO)"},
    {"48", "CEP INVÁLIDO"},
    {"49", "CEP SEM PRAÇA DE COBRANÇA (NÃO LOCALIZADO)"},
    {"50", "CEP REFERENTE A UM BANCO CORRESPONDENTE"},
    {"51", "CEP INCOMPATÍVEL COM A UNIDADE DA FEDERAÇÃO"},
    {"52", "UNIDADE DA FEDERAÇÃO INVÁLIDA"},
    {"53", "TIPO/NÚMERO DE INSCRIÇÃO SACADOR/AVALISTA INVÁLIDO"},
    {"54", "SACADOR/AVALISTA NÃO INFORMADO"},
    {"55", "NOSSO NÚMERO NO BANCO CORRESPONDENTE NÃO INFORMADO"},
    {"56", "CÓDIGO DO BANCO CORRESPONDENTE INVÁLIDO"},
    {"57", "CÓDIGO DA MULTA INVÁLIDO"},
    {"58", "DATA DA MULTA INVÁLIDA"},
    {"59", "VALOR/PERCENTUAL DA MULTA INVÁLIDO"},
    {"60", "MOVIMENTO PARA TÍTULO NÃO CADASTRADO"},
    {"61", "ALTERAÇÃO DA AGÊNCIA COBRADORA/DV INVÁLIDA"},
    {"62", "TIPO DE IMPRESSÃO INVÁLIDO"},
    {"63", "ENTRADA PARA TÍTULO JÁ CADASTRADO"},
    {"64", "NÚMERO DA LINHA INVÁLIDO"},
    {"65", "CÓDIGO DO BANCO PARA DÉBITO INVÁLIDO"},
    {"66", "AGÊNCIA/CONTA/DV PARA DÉBITO INVÁLIDO"},
    {"67", "DADOS DÉB. INCOMPATÍVEL COM A IDENT. EMIS. BLOQ."},
    {"68", "DÉBITO AUTOMÁTICO AGENDADO"},
    {"69", "DÉBITO NÃO AGENDADO - ERRO NOS DADOS DA REMESSA"},
    {"70", "DÉBITO NÃO AGEND.- SAC NÃO CONSTA CAD. AUTORIZANTE"},
    {"71", "DÉBITO NÃO AGEND.- CEDENTE NÃO AUTORIZ PELO SACADO"},
    {"72", "DÉBITO NÃO AGEND.-CED. NÃO PARTIC. MODAL. DEB. AUT"},
    {"73", "DÉBITO NÃO AGEND.- CÓD. MOEDA DIFERENTE DE REAL"},
    {"74", "DÉBITO NÃO AGENDADO - DATA VENCIMENTO INVÁLIDA"},
    {"75", "DÉBITO NÃO AGEND., CONF. SEU PED., TIT. NÃO REGIST"},
    {"76", "DÉBITO NÃO AGEND., TIPO/NUM. INSCR. DEBITADO INVÁL"},
    {"78", "DATA INF. OU IGUAL AO VENC. PARA DÉBITO AUTOMATICO"},
    {"79", "DATA JUROS DE MORA INVÁLIDO"},
    {"80", "DATA DESCONTO INVÁLIDA"},
    {"81", "TENTATIVAS DE DÉBITO ESGOTADAS - BAIXADO"},
    {"82", "TENTATIVAS DE DÉBITO ESGOTADAS - PENDENTE"},
    {"83", "LIMITE EXCEDIDO"},
    {"84", "NÚMERO AUTORIZAÇÃO INEXISTENTE"},
    {"85", "TÍTULO COM PAGAMENTO VINCULADO"},
    {"86", "SEU NÚMERO INVÁLIDO (TODO BRANCO)"},
    {"87", "EXCEDE PRAZO MÁXIMO ENTRE EMISSÃO E VENCTO"},
    {"AA", "SERVIÇO DE COBRANÇA INVÁLIDO"},
    {"AB", "SERVIÇO DE \"0\" OU \"5\" E BANCO COBRADOR <> ZEROS"},
    {"AC", "VALOR. DESC + VALOR. ABTO. > VALOR. TITULO"},
    {"AD", "TÍTULO PAGO OU BAIXADO OU PROTESTADO"},
    {"AE", "TÍTULO NÃO POSSUI ABATIMENTO"},
    {"AF", "MOVIMENTO NÃO PERMITIDO P/ A CARTEIRA DE DESCONTO"},
    {"AG", "MOV. NÃO PERMITIDO P/ TIT. A VISTA/CONTRA APRES."},
    {"AH", "CANCELAMENTO DE VALORES INVÁLIDOS"},
    {"AI", "NOSSA CARTEIRA INVÁLIDA"},
    {"AJ", "MODALIDADE COM BANCOS CORRESPONDENTES INVÁLIDA"},
    {"AK", "TÍTULO PERTENCE A OUTRO CLIENTE"},
    {"AL", "SACADO IMPEDIDO DE ENTRAR"},
    {"AM", "SACADO ISENTO DE PROTESTO E TENTATIVA DE PROTESTO"},
    {"AN", "SACADO INVÁLIDO, ACEITO COM RESTRIÇÕES"},
    {"AO", "NOSSO NÚMERO BANCOS FORA DA FAIXA OU NÃO INFORMADO"},
    {"AP", "TÍTULO DEVE ESTAR EM ABERTO SEM PROTESTO EFETIVADO"},
    {"AQ", "ENTRADA REJEITADA. REPRESAMENTO REPROVADO"},
    {"AR", "INSTRUÇÃO REJEITADA. REPRESAMENTO REPROVADO"},
    {"AS", "NOSSO NÚMERO FORA DA FAIXA CEDIDA AO CLIENTE"},
    {"AU", "DATA DA OCORRÊNCIA INVÁLIDA"},
    {"AV", "VALOR DA TARIFA DE COBRANÇA INVÁLIDA"},
    {"AX", "TÍTULO EM PAGAMENTO PARCIAL"},
    {"AY", "TÍTULO EM ABERTO E VENCIDO PARA ACATAR PROTESTO"},
    {"AZ", "SEU NÚMERO DUPLICADO"},
    {"BC", "ANÁLISE GERENCIAL-SACADO INVÁLIDO P/OPERAÇÃO CRED."},
    {"BD", "ANÁLISE GERENCIAL-SACADO INADIMPLENTE."},
    {"BE", "ANÁLISE GERENCIAL-SACADO DIFERE DO EXIGIDO"},
    {"BF", "ANÁLISE GERENCIAL-VENCTO EXCEDE VENCTO DA OPCRED"},
    {"BG", "ANÁLISE GERENCIAL-SACADO COM BAIXA LIQUIDEZ"},
    {"BH", "ANÁLISE GERENCIAL-SACADO EXCEDE CONCENTRAÇÃO"},
    {"BI", "NÃO FOI POSSÍVEL O REPASSE DE TARIFAS"},
    {"CB", "TÍTULO POSSUI PROTESTO EFETIVADO/A EFETIVAR HOJE"},
    {"CC", "VALOR DE IOF INCOMPATÍVEL COM A ESPÉCIE DOCUMENTO"},
    {"CD", "EFETIVAÇÃO DE PROTESTO SEM AGENDA VÁLIDA"},
    {"CE", "TÍTULO NÃO ACEITO - PESSOA FÍSICA"},
    {"CF", "EXCEDE PRAZO MAX DA ENTRADA AO VENCIMENTO"},
    {"CG", "TÍTULO NÃO ACEITO - POR ANÁLISE GERENCIAL"},
    {"CH", "TÍTULO EM ESPERA - EM ANÁLISE PELO BANCO"},
    {"CJ", "ANÁLISE GERENCIAL-VENCTO DO TITULO ABAIXO PRZCURTO"},
    {"CK", "ANÁLISE GERENCIAL-VENCTO DO TITULO ACIMA PRZLONGO"},
    {"CL", "CÓDIGO DA TARIFA INVÁLIDO PARA O PRODUTO"},
    {"CM", "CÓDIGO DA TARIFA NÃO CONCORDA COM O VALOR INFORMADO"},
    {"CN", "VALOR DA TARIFA INVÁLIDO"},
    {"CO", "VALOR DA TARIFA É MAIOR OU IGUAL AO VALOR NOMINAL."},
    {"CS", "TITULO REJEITADO PELA CHECAGEM DE DUPLICATAS"},
    {"CT", "TÍTULO JÁ BAIXADO"},
    {"CW", "TÍTULO JÁ TRANSFERIDO"},
    {"DA", "ANÁLISE GERENCIAL - TD COM LIMITE CANCELADO"},
    {"DB", "ANÁLISE GERENCIAL - TD COM LIMITE VENCIDO"},
    {"DC", "ANÁLISE GERENCIAL - CEDENTE COM LIMITE CANCELADO"},
    {"DD", "ANÁLISE GERENCIAL - CED-SAC COM LIMITE CANCELADO"},
    {"DE", "ANÁLISE GERENCIAL - APONTAMENTO NO SERASA"},
    {"DF", "SACADO NÃO PODE SER PROCESSADO PARCIALMENTE"},
    {"DG", "ENDEREÇO SACADOR/AVALISTA NÃO INFORMADO"},
    {"DH", "CEP DO SACADOR/AVALISTA NÃO INFORMADO"},
    {"DI", "CIDADE DO SACADOR/AVALISTA NÃO INFORMADO"},
    {"DJ", "ESTADO DO SACADOR/AVALISTA INVÁLIDO OU N INFORMADO"},
    {"DM", "CLIENTE SEM CÓDIGO DE FLASH CADASTRADO NO COBRADOR"},
    {"DN", "TÍTULO DESCONTADO COM PRAZO ZERO- RECUSADO"},
    {"DO", "TÍTULO EM PREJUÍZO"},
    {"DP", "DATA DEREFERÊNCIA MENOR QUE DATA DE EMISSÃO DO TÍTULO"},
    {"DT", "NOSSO NUMERO DO CORRESP NÃO DEVE SER INFORMADO"},
    {"EB", "HSBC NÃO ACEITA ENDEREÇO SACADO COM MAIS DE 38 CARACTERES"},
    {"G1", "ENDEREÇO DO SACADOR INCOMPLETO ( LEI 12.039)"},
    {"G2", "SACADOR IMPEDIDO DE MOVIMENTAR"},
    {"G3", "CONCENTRAÇÃO DE CEP NÃO PERMITIDA"},
    {"G4", "VALOR DO TÍTULO NÃO PERMITIDO"},
    {"HA", "SERVIÇO E MODALIDADE INCOMPATÍVEIS"},
    {"HB", "INCONSISTÊNCIAS ENTRE REGISTROS TÍTULO E SACADOR"},
    {"HC", "OCORRÊNCIA NÃO DISPONÍVEL"},
    {"HD", "TÍTULO COM ACEITE"},
};

// Reasons for occurrence 28 only. The same number means something else in the other groups: "04"
// is a protest tariff here, a movement not permitted in kMotivosRecusa and electronic clearing in
// kMotivosLiquidacao. Numbers 14, 15 and 21 to 95 have no entry.
constexpr MotivoTexto kMotivosTarifa[] = {
    {"01", "Tarifa de Extrato de Posição"},
    {"02", "Tarifa de Manutenção de Título Vencido"},
    {"03", "Tarifa de Sustação"},
    {"04", "Tarifa de Protesto"},
    {"05", "Tarifa de Outras Instruções"},
    {"06", "Tarifa de Outras Ocorrências"},
    {"07", "Tarifa de Envio de Duplicata ao Sacado"},
    {"08", "Custas de Protesto"},
    {"09", "Custas de Sustação de Protesto"},
    {"10", "Custas de Cartório Distribuidor"},
    {"11", "Custas de Edital"},
    {"12", "Tarifa Sobre Devolução de Título Vencido"},
    {"13", "Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {"16", "Tarifa Sobre Informações Via Fax"},
    {"17", "Tarifa Sobre Prorrogação de Vencimento"},
    {"18", "Tarifa Sobre Alteração de Abatimento/Desconto"},
    {"19", "Tarifa Sobre Arquivo mensal (Em Ser)"},
    {"20", "Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
    {"96", "Tarifa Sobre Instruções – Mês anterior"},
    {"97", "Tarifa Sobre Baixas – Mês anterior"},
    {"98", "Tarifa Sobre Entradas – Mês anterior"},
    {"99", "Tarifa Sobre Instruções de Protesto/Sustação – Mês anterior"},
};

// Reasons for occurrences 06, 09 and 17, so settlements and automatic write-offs share one list,
// numbered 01 to 15 without gaps.
constexpr MotivoTexto kMotivosLiquidacao[] = {
    {"01", "Por Saldo"},
    {"02", "Por Conta"},
    {"03", "No Próprio Banco"},
    {"04", "Compensação Eletrônica"},
    {"05", "Compensação Convencional"},
    {"06", "Por Meio Eletrônico"},
    {"07", "Após Feriado Local"},
    {"08", "Em Cartório"},
    {"09", "Comandada Banco"},
    {"10", "Comandada Cliente Arquivo"},
    {"11", "Comandada Cliente On-line"},
    {"12", "Decurso Prazo - Cliente"},
    {"13", "Decurso Prazo - Banco"},
    {"14", "Protestado"},
    {"15", "Título Excluído"},
};

// Scans the table from the top and returns the text of the first equal code. The comparison is
// exact: "1" does not find "01", and "aa" does not find "AA", so the caller must pass the code as
// the table writes it.
QString TextoDoMotivo(std::span<const MotivoTexto> tabela, const QString& codigo) {
    for (const MotivoTexto& m : tabela) {
        if (codigo == QLatin1String(m.codigo)) {
            // The texts carry accents and need UTF-8 decoding, whereas the codes are plain ASCII
            // and can be compared as Latin-1.
            return QString::fromUtf8(m.texto);
        }
    }
    // A null string tells the caller that the reason is not in this table; no placeholder is made
    // up here.
    return QString();
}

// Joins the bank's own texts with stretches borrowed from Banestes and Ailos. Together they cover
// the codes found in kCodigos, kCodigos240 and kCodigos400. The numbers are those of the 240 texts
// where the formats differ, which is why TipoOcorrenciaToDescricao treats some CNAB 400 kinds
// apart.
SegmentosTexto Descricoes() {
    // The stretches leave out 1, 11 and 29, which kDescricoesProprias words itself, and 10, 21 and
    // 22, which have no text. The last one, 30 to 30, takes a single code.
    static const std::span<const CodigoTexto> k[] = {
        kDescricoesProprias, Trecho(TextosRetornoBanestes(), 2, 9),
        Trecho(TextosRetorno240Ailos(), 12, 20), Trecho(TextosRetorno240Ailos(), 23, 28),
        Trecho(TextosRetornoBanestes(), 30, 30)};
    // The array is static, so the segments outlive the call.
    return k;
}

}  // namespace

// The remittance layout also decides how a return code is read: 51 is a DDA title recognised by
// the payer in CNAB 400, but is in no segment of CNAB 240. A code found in no segment, such as 99,
// becomes toRetornoOutrasOcorrencias and not an error.
TFxTipoOcorrencia TFxBancoABCBrasil::CodOcorrenciaToTipo(int codOcorrencia) {
    return TipoDoCodigo<TFxTipoOcorrencia>(Ocorrencias(FxBoleto().LayoutRemessa == c240),
                                           codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

// Searches the table of the format first and kCodigos second, so a kind present in both takes the
// format's code: toRetornoRecebimentoInstrucaoProtestar gives "25" in CNAB 400 and "19" in CNAB
// 240. Any layout other than c240 uses the 400 table.
QString TFxBancoABCBrasil::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    // A kind without a code of the bank gives no code (never an error in the middle of a
    // return).
    const auto codigo = FxBoleto().LayoutRemessa == c240
                            ? CodigoDoTipo<TFxTipoOcorrencia>({kCodigos240, kCodigos}, tipo)
                            : CodigoDoTipo<TFxTipoOcorrencia>({kCodigos400, kCodigos}, tipo);
    // The two-digit form matters: CodMotivoRejeicaoToDescricao compares the result with strings
    // such as "06". An empty result means that the kind has no code in this format.
    return codigo ? CodigoDoisDigitos(*codigo) : QString();
}

// Tries the fixed cases first, then the text of the kind's code, then the placeholder from
// kSemTexto. The CNAB 400 cases must precede the lookup by code, since 17, 24, 25 and 26 name
// different kinds in the two formats and Descricoes holds one text for each number.
QString TFxBancoABCBrasil::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    // This kind is in none of the code tables, so without this test it would fall through to the
    // empty string at the end.
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras Ocorrências");
    }
    if (FxBoleto().LayoutRemessa == c400) {
        // CNAB 400: the protest confirmations (19/25, 20/26) are the common ones; 17 and 24
        // are the settlement and costs at the notary's.
        switch (tipo) {
            // The kind's CNAB 400 code is 25, but the text under 25 belongs to the 240 numbering.
            // Asking for 19 directly gives the text of the protest confirmation; the next case
            // does the same with 20 in place of 26.
            case toRetornoRecebimentoInstrucaoProtestar:
                return TextoDoCodigo(Descricoes(), 19);
            case toRetornoRecebimentoInstrucaoSustarProtesto:
                return TextoDoCodigo(Descricoes(), 20);
            case toRetornoLiquidadoEmCartorio:
                return QStringLiteral("17-Liquidação em Cartório");
            case toRetornoCustasCartorio:
                return QStringLiteral("24-Custas de Cartório");
            // This kind and the next have no written-back code, and kSemTexto would label them 35
            // and 36, their numbers in the 240 format. CNAB 400 reads them as 51 and 52, so the
            // placeholders are given here.
            case toRetornoTituloDDAReconhecidoPagador:
                return QStringLiteral("51 - Motivo 51");
            case toRetornoTituloDDANaoReconhecidoPagador:
                return QStringLiteral("52 - Motivo 52");
            default:
                break;
        }
    }
    // Reached by every CNAB 240 kind but the generic one, and by the CNAB 400 kinds not answered
    // above.
    const QString codigo = TipoOcorrenciaToCod(tipo);
    if (!codigo.isEmpty()) {
        // The text tables are keyed by number, so "06" goes back to 6 before the lookup.
        return TextoDoCodigo(Descricoes(), codigo.toInt());
    }
    // toRetornoRetiradoDeCartorio gets here only outside c240, as kCodigos240 gives it code 24 and
    // so a text.
    if (const auto semTexto = CodigoDoTipo<TFxTipoOcorrencia>({kSemTexto}, tipo)) {
        // QString::arg replaces both %1 marks with the one argument: code 10 gives "10 - Motivo
        // 10".
        return QStringLiteral("%1 - Motivo %1").arg(CodigoDoisDigitos(*semTexto));
    }
    // Kinds with neither a code in the format nor a placeholder end here, such as
    // toRetornoBaixaPorProtesto in CNAB 400. Callers must expect an empty description.
    return QString();
}

// Picks the reason table from the code the kind is written back as, not from the code that was
// read, so a change to kCodigos, kCodigos240 or kCodigos400 also moves kinds between groups. For
// reason "01", occurrence 03 gives "BANCO INVÁLIDO", 28 "Tarifa de Extrato de Posição" and 06 "Por
// Saldo".
QString TFxBancoABCBrasil::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                        const QString& codMotivo) {
    const QString codigo = TipoOcorrenciaToCod(tipo);
    if (codigo == QLatin1String("02") || codigo == QLatin1String("03") ||
        codigo == QLatin1String("26") || codigo == QLatin1String("30")) {
        return TextoDoMotivo(kMotivosRecusa, codMotivo);
    }
    if (codigo == QLatin1String("28")) {
        return TextoDoMotivo(kMotivosTarifa, codMotivo);
    }
    // 17 is a settlement in both formats, after write-off in 240 and at the notary's in 400, so
    // one test serves both.
    if (codigo == QLatin1String("06") || codigo == QLatin1String("09") ||
        codigo == QLatin1String("17")) {
        return TextoDoMotivo(kMotivosLiquidacao, codMotivo);
    }
    // Reached when the occurrence belongs to no group or has no code: reason "05" under occurrence
    // 12 gives "05 - Outros Motivos". An unlisted reason inside a group does not come here; it has
    // already returned an empty string.
    return codMotivo + QStringLiteral(" - Outros Motivos");
}

}  // namespace banking
