// Unicred ES layout: identity, nosso-número digit, the CNAB 400 remittance and return, the CNAB
// 240 headers, segments and return hooks, and the code tables.
#include "banking/unicred/core/fx_banco_unicred_es.h"

#include <QDate>
#include <cmath>

#include "banking/boleto/core/fx_banco.h"
#include "banking/boleto/core/fx_boleto.h"
#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_layout_comum.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/boleto/core/tamanho_nosso_numero.h"
#include "banking/cnab/core/beneficiario_retorno.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/linha_retorno.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::fxutil::SomenteNumeros;

namespace {

using CodTipo = CodigoTipo<TFxTipoOcorrencia>;

// Read in both directions: CodOcorrenciaToTipo goes from code to kind, while TipoOcorrenciaToCod
// and TipoOcorrenciaToDescricao go from kind to code. Each kind stands in one row, which keeps the
// way back unambiguous; a second row with the same kind would break that. There is no row for 5,
// so that code reads as toRetornoOutrasOcorrencias.
const CodTipo kRetorno[] = {
    {1, toRetornoLiquidadoEmCartorio},
    {2, toRetornoRegistroConfirmado},
    {3, toRetornoInstrucaoRejeitada},
    {4, toRetornoSustadoJudicial},
    {6, toRetornoLiquidado},
    {7, toRetornoLiquidadoEmCartorioEmCondicionalComChequeDoDevedor},
    {8, toRetornoProtestoSustadoDefinitivo},
    {9, toRetornoLiquidadoTituloDescontado},
    {10, toRetornoProtestado},
    {11, toRetornoProtestadoEmCartorio},
    {12, toRetornoSustacaoSolicitada},
    {13, toRetornoTituloDescontado},
    {14, toRetornoTituloDescontavel},
};

// Holds the same thirteen codes as kRetorno. TipoOcorrenciaToDescricao gets the code from that
// table and the text from this one, so a code added there needs its text here.
const CodigoTexto kDescricoesRetorno[] = {
    {1, "01-Título Protestado Pago em Cartório"},
    {2, "02-Instrução Confirmada"},
    {3, "03-Instrução Rejeitada"},
    {4, "04-Título protestado sustado judicialmente"},
    {6, "06-Liquidação Normal"},
    {7, "07-Título Liquidado em Cartório Com Cheque do Próprio Devedor"},
    {8, "08-Título Protestado Sustado Judicialmente em Definitivo"},
    {9, "09-Liquidação de Título Descontado"},
    {10, "10-Protesto Solicitado"},
    {11, "11-Protesto em Cartório"},
    {12, "12-Sustação Solicitada"},
    {13, "13-Título Utilizado Como Garantia em Operação de Desconto"},
    {14, "14-Título Com Desistência de Garantia em Operação de Desconto"},
};

// There must be no row for 1 here. TipoOcorrenciaToCodRemessa answers "01" for a kind it does not
// know, return kinds included, and TipoOcorrenciaToDescricao takes the missing text as the sign to
// go on to the return tables. A row for 1 would give that text to settlements and rejections too.
const CodigoTexto kDescricoesRemessa[] = {
    {2, "02-Pedido de Baixa"},
    {4, "04-Concessão de Abatimento"},
    {5, "05-Cancelamento de Abatimento concedido"},
    {6, "06-Alteração de vencimento"},
    {9, "09-Pedido de protesto"},
    {11, "11-Sustar protesto e manter em carteira"},
    {22, "22-Alteração do seu número"},
    {23, "23-Alteração de dados do pagador"},
    {25, "25-Sustar protesto e baixar título"},
    {26, "26-Protesto automático"},
    {40, "40-Alteração de status desconto"},
};

// Used for reading, when the origin instruction of a return detail is turned into a kind. Its rows
// match kRemessa400, so an instruction written in CNAB 400 comes back as the same kind; a change
// in one table has to be weighed for the other.
const CodTipo kRemessaLida[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {9, toRemessaProtestar},
    {11, toRemessaSustarProtestoManterCarteira},
    {22, toRemessaAlterarSeuNumero},
    {23, toRemessaAlterarDadosPagador},
    {25, toRemessaSustarProtestoBaixarTitulo},
    {26, toRemessaProtestoAutomatico},
    {40, toRemessaAlterarStatusDesconto},
};

// Used from kind to code when a CNAB 400 remittance is written. Registration has no row because 01
// is the fallback of TipoOcorrenciaToCodRemessa.
const CodTipo kRemessa400[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {9, toRemessaProtestar},
    {11, toRemessaSustarProtestoManterCarteira},
    {22, toRemessaAlterarSeuNumero},
    {23, toRemessaAlterarDadosPagador},
    {25, toRemessaSustarProtestoBaixarTitulo},
    {26, toRemessaProtestoAutomatico},
    {40, toRemessaAlterarStatusDesconto},
};

// The CNAB 240 counterpart is not a copy: codes 11, 22 and 25 belong to other kinds here than in
// kRemessa400, for example 22 to toRemessaAlterarControleParticipante instead of
// toRemessaAlterarSeuNumero. The kind a title carries must therefore suit the format it is sent
// in, since a kind without a row is written as 01.
const CodTipo kRemessa240[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {9, toRemessaProtestar},
    {11, toRemessaCancelarInstrucaoProtesto},
    {22, toRemessaAlterarControleParticipante},
    {23, toRemessaAlterarDadosPagador},
    {25, toRemessaCancelarInstrucaoProtestoBaixa},
};

// Texts of the origin instruction of a return detail (positions 327-328).
const CodigoTexto kInstrucaoOrigem[] = {
    {0, "00 – Sem Tipo de Instrução Origem a informar"},
    {1, "01 - Remessa"},
    {2, "02 - Pedido de Baixa"},
    {4, "04 - Concessão de Abatimento"},
    {5, "05 - Cancelamento de Abatimento"},
    {6, "06 - Alteração de vencimento"},
    {8, "08 - Alteração de Seu Número"},
    {9, "09 – Protestar"},
    {10, "10 - Baixa por Decurso de Prazo – Solicitação CIP"},
    {11, "11 - Sustar Protesto e Manter em Carteira"},
    {25, "25 - Sustar Protesto e Baixar Título"},
    {26, "26 – Protesto automático"},
    {31, "31 - Alteração de outros dados (Alteração de dados do pagador)"},
    {40, "40 - Alteração de Carteira"},
};

// Keyed by the number of the three-character channel that DefineCanalLiquidacaoRetorno240 reads,
// so "000" is found as 0. The leading zeros the user sees are part of the text.
const CodigoTexto kCanais[] = {
    {0, "000 Sem informação relevante"},
    {161, "161 Internet Banking"},
    {162, "162 ATM"},
    {163, "163 Caixa"},
    {164, "164 Retaguarda"},
    {165, "165 Monitor de TED"},
    {166, "166 Compe"},
    {167, "167 DDA"},
    {168, "168 Banco Correspondente"},
    {190, "190 Lotérica"},
    {234, "234 Agendamento"},
    {268, "268 Mobile"},
    {308, "308 Cartório"},
    {333, "333 Pix"},
};

// Numeric complements only; those with letters are in the table below, and "00" is answered by
// CodComplementoMovimento itself. LerRetorno400 reads complements two characters at a time, so the
// rows from 101 upwards can be met only through the longer CNAB 240 field.
const CodigoTexto kComplementos[] = {
    {1, "01 - Código do Banco Inválido"},
    {4, "04 - Código de Movimento não permitido para a carteira"},
    {5, "05 - Código de Movimento Inválido"},
    {6, "06 - Número de Inscrição do Beneficiário Inválido"},
    {7, "07 - Agência - Conta Inválida"},
    {8, "08 - Nosso Número Inválido"},
    {9, "09 - Nosso Número Duplicado"},
    {10, "10 - Carteira inválida"},
    {12, "12 - Tipo de Documento Inválido"},
    {15, "15 - Data de Vencimento inferior a 5 dias uteis para remessa gráfica"},
    {16, "16 - Data de Vencimento Inválida"},
    {17, "17 - Data de Vencimento Anterior à Data de Emissão"},
    {18, "18 - Vencimento fora do Prazo de Operação"},
    {20, "20 - Valor do Título Inválido"},
    {24, "24 - Data de Emissão Inválida"},
    {25, "25 - Data de Emissão Posterior à data de Entrega"},
    {26, "26 - Código de juros inválido"},
    {27, "27 – Valor de juros inválido"},
    {28, "28 – Código de Desconto inválido"},
    {29, "29 – Valor de Desconto inválido"},
    {30, "30 - Alteração de Dados Rejeitada"},
    {33, "33 - Valor de Abatimento Inválido"},
    {34, "34 - Valor do Abatimento Maior ou Igual ao Valor do título"},
    {37, "37 - Código para Protesto Inválido; (Protesto via SGR, não é CRA)"},
    {38, "38 - Prazo para Protesto Inválido; (Protesto via SGR, não é CRA)"},
    {39, "39 - Pedido de Protesto Não Permitido para o Título"},
    {40, "40 - Título com Ordem de Protesto Emitida"},
    {41,
     "41 - Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto ou Instrução de "
     "Protesto não confirmada pelo cartório"},
    {45, "45 - Nome do Pagador não informado"},
    {46, "46 - Número de Inscrição do Pagador Inválido"},
    {47, "47 - Endereço do Pagador Não Informado"},
    {48, "48 - CEP Inválido"},
    {52, "52 - Unidade Federativa Inválida"},
    {57, "57 – Código de Multa inválido"},
    {58, "58 – Data de Multa inválido"},
    {59, "59 – Valor / percentual de Multa inválido"},
    {60, "60 - Movimento para Título não Cadastrado"},
    {63, "63 - Entrada para Título já cadastrado"},
    {79, "79 – Data de Juros inválida"},
    {80, "80 – Data de Desconto inválida"},
    {86, "86 - Seu Número Inválido"},
    {101, "101 - Data da apresentação inferior à data de vencimento"},
    {102, "102 - Falta de comprovante da prestação de serviço"},
    {103, "103 - Nome do sacado incompleto/incorreto"},
    {104, "104 - Nome do cedente incompleto/incorreto"},
    {105, "105 - Nome do sacador incompleto/incorreto"},
    {106, "106 - Endereço do sacado insuficiente"},
    {107, "107 - CNPJ/CPF do sacado inválido/incorreto"},
    {108, "108 - CNPJ/CPF incompatível c/ o nome do sacado/sacador/avalista"},
    {109, "109 - CNPJ/CPF do sacado incompatível com o tipo de documento"},
    {110, "110 - CNPJ/CPF do sacador incompatível com a espécie"},
    {111, "111 - Título aceito sem a assinatura do sacado"},
    {112, "112 - Título aceito rasurado ou rasgado"},
    {113, "113 - Título aceito – falta título (ag ced: enviar)"},
    {114, "114 - CEP incorreto"},
    {115, "115 - Praça de pagamento incompatível com endereço"},
    {116, "116 - Falta número do título"},
    {117, "117 - Título sem endosso do cedente ou irregular"},
    {118, "118 - Falta data de emissão do título"},
    {119, "119 - Título aceito: valor por extenso diferente do valor por numérico"},
    {120, "120 - Data de emissão posterior ao vencimento"},
    {121, "121 - Espécie inválida para protesto"},
    {122, "122 - CEP do sacado incompatível com a praça de protesto"},
    {123, "123 - Falta espécie do título"},
    {124, "124 - Saldo maior que o valor do título"},
    {125, "125 - Tipo de endosso inválido"},
    {126, "126 - Devolvido por ordem judicial"},
    {127, "127 - Dados do título não conferem com disquete"},
    {128, "128 - Sacado e Sacador/Avalista são a mesma pessoa"},
    {129, "129 - Corrigir a espécie do título"},
    {130, "130 - Aguardar um dia útil após o vencimento para protestar"},
    {131, "131 - Data do vencimento rasurada"},
    {132, "132 - Vencimento – extenso não confere com número"},
    {133, "133 - Falta data de vencimento no título"},
    {134, "134 - DM/DMI sem comprovante autenticado ou declaração"},
    {135, "135 - Comprovante ilegível para conferência e microfilmagem"},
    {136, "136 - Nome solicitado não confere com emitente ou sacado"},
    {137, "137 - Confirmar se são 2 emitentes. Se sim, indicar os dados dos 2"},
    {138, "138 - Endereço do sacado igual ao do sacador ou do portador"},
    {139, "139 - Endereço do apresentante incompleto ou não informado"},
    {140, "140 - Rua / Número inexistente no endereço"},
    {141, "141 - Informar a qualidade do endosso (M ou T)"},
    {142, "142 - Falta endosso do favorecido para o apresentante"},
    {143, "143 - Data da emissão rasurada"},
    {144, "144 - Protesto de cheque proibido – motivo 20/25/28/30 ou 35"},
    {145, "145 - Falta assinatura do emitente no cheque"},
    {146, "146 - Endereço do emitente no cheque igual ao do banco sacado"},
    {147, "147 - Falta o motivo da devolução no cheque ou motivo ilegível"},
    {148, "148 - Falta assinatura do sacador no título"},
    {149, "149 - Nome do apresentante não informado/incompleto/incorreto"},
    {150, "150 - Erro de preenchimento do título"},
    {151, "151 - Título com direito de regresso vencido"},
    {152, "152 - Título apresentado em duplicidade"},
    {153, "153 - Título já protestado"},
    {154, "154 - Letra de Câmbio vencida – falta aceite do sacado"},
    {155, "155 - Título – falta tradução por tradutor público"},
    {156, "156 - Falta declaração de saldo assinada no título"},
    {157, "157 - Contrato de Câmbio – falta conta gráfica"},
    {158, "158 - Ausência do Documento Físico"},
    {159, "159 - Sacado Falecido"},
    {160, "160 - Sacado Apresentou Quitação do Título"},
    {161, "161 - Título de outra jurisdição territorial"},
    {162, "162 - Título com emissão anterior à concordata do sacado"},
    {163, "163 - Sacado consta na lista de falência"},
    {164, "164 - Apresentante não aceita publicação de edital"},
    {165, "165 - Dados do sacador em branco ou inválido"},
    {166, "166 - Título sem autorização para protesto por edital"},
    {167, "167 - Valor divergente entre título e comprovante"},
    {168, "168 - Condomínio não pode ser protestado para fins falimentares"},
    {169, "169 - Vedada a intimação por edital para protesto falimentar"},
    {170, "170 - Dados do Cedente em branco ou inválido"},
};

// A table of its own because these codes contain letters and CodigoTexto is looked up by number.
// The search compares whole codes, so "E1" and "E10" do not clash whatever the order of the rows.
const struct {
    // Compared as Latin-1 and with case, so it has to be written in plain capitals and digits,
    // without padding.
    const char* codigo;
    // UTF-8, decoded when the text is returned; it repeats the code in front because callers
    // receive nothing but this text.
    const char* texto;
} kComplementosLetra[] = {
    {"A5", "A5 - Título Liquidado"},
    {"A8", "A8 - Valor do Abatimento Inválido para Cancelamento"},
    {"C0", "C0 – Sistema Intermitente – Entre em contato com sua Cooperativa"},
    {"C1", "C1 - Situação do título Aberto"},
    {"C3", "C3 - Status do Borderô Inválido"},
    {"C4", "C4 - Nome do Beneficiário Inválido"},
    {"C5", "C5 - Documento Inválido"},
    {"C6", "C6 - Instrução não Atualiza Cadastro do Título"},
    {"C7", "C7 – Título não registrado na CIP"},
    {"C8", "C8 – Situação do Borderô inválida"},
    {"C9", "C9 – Título inválido conforme situação CIP"},
    {"C10", "C10 - Protesto: Título precisa estar em Aberto"},
    {"D0", "D0 – Beneficiário não autorizado a operar com produto Desconto"},
    {"D1", "D1 – Alteração de status de desconto não permitido para título"},
    {"D2", "D2 – Operação de desconto não permitida para título vencido"},
    {"D3", "D3 - Alteração de status de desconto não permitido para situação do título"},
    {"E0", "E0 - CEP indicado para o endereço do Pagador não compatível com os Correios"},
    {"E1", "E1 - Logradouro para o endereço do Pagador não compatível com o CEP indicado"},
    {"E2", "E2 – Tipo de logradouro para o endereço do Pagador não compatível o CEP indicado"},
    {"E3", "E3 – Bairro para o endereço do Pagador não compatível com o CEP indicado"},
    {"E4", "E4 – Cidade para o endereço do Pagador não compatível com o CEP indicado"},
    {"E5", "E5 – UF para o endereço do Pagador não compatível com o CEP indicado"},
    {"E6",
     "E6 – Dados do segmento/registro opcional de endereço do pagador, incompletos no arquivo "
     "remessa"},
    {"E7", "E7 – Beneficiário não autorizado a enviar boleto por e-mail"},
    {"E8",
     "E8 – Indicativo para pagador receber boleto por e-mail sinalizado, porém sem o endereço do "
     "e-mail"},
    {"E9", "E9 – Beneficiário não autorizado a enviar títulos para protesto"},
    {"E10",
     "E10 – Instrução \"09 – Protestar\", usada erroneamente para título a vencer ou ainda dentro "
     "do período de Carência de \"1 dia\" do vencimento, referente a liquidação por Compensação"},
    {"E11", "E11 - Instrução \"26 – Protesto Automático\", usada erroneamente para título vencido"},
    {"E12",
     "E12 - Cancelamento de protesto automático não permitido, título não possui configuração de "
     "protesto automático"},
    {"E13",
     "E13 - Configuração de Número de Dias para Protesto, foi informado para cancelamento de "
     "protesto automático"},
    {"E14",
     "E14 - Configuração de Número de Dias para Protesto, não foi informado para protesto "
     "automático"},
    {"E15",
     "E15 - Cancelamento de protesto automático não permitido, para protesto já enviado a "
     "cartório"},
    {"E16", "E16 - Código para Protesto inválido"},
    {"E17", "E17 – Instrução não permitida para título descontado"},
    {"E18",
     "E18 - Configuração de Número de Dias para Protesto, foi informado para opção de não "
     "protestar"},
    {"E19", "E19 – Baixa por decurso de prazo foi encaminhada em duplicidade pela CIP"},
    {"E20",
     "E20 – Títulos com múltiplos pagamentos devem ter permissão para receber qualquer valor de "
     "pagamento"},
    {"E21", "E21 – Instrução não permitida para títulos com múltiplos pagamentos"},
    {"E22", "E22 – Funcionalidade para títulos com múltiplos pagamentos não está habilitada"},
    {"E23", "E23 – Quantidade de pagamentos parciais, deve ser 99"},
    {"E24", "E24 – Quantidade de pagamentos parciais não deve ser informado"},
    {"E25", "E25 - Modelo de calculo invalido para titulo com pagamentos parciais"},
};

// Whether the text holds digits only, and at least one.
bool DigitosPreenchidos(const QString& texto) {
    for (QChar c : texto) {
        // Compares with '0' to '9' directly, since QChar::isDigit would also accept the decimal
        // digits of other scripts.
        if (c.unicode() < '0' || c.unicode() > '9') {
            return false;
        }
    }
    // An empty text passes the loop without a single test, so it has to be refused here.
    return !texto.isEmpty();
}

// Turns an account or branch typed with separators into a number for a zero-filled field. When
// nothing is left to convert, or the number does not fit 64 bits, toLongLong reports failure and
// the result is 0, which fills the field with zeros instead of raising an error.
std::int64_t DigitosComoNumero(const QString& texto) {
    bool ok = false;
    const std::int64_t n = SomenteNumeros(texto).toLongLong(&ok);
    return ok ? n : 0;
}

// Puts a layout's name back when the header that changed it is written, or fails.
struct RestauraNome {
    // A reference to the member itself, which therefore has to outlive the guard.
    QString& alvo;
    // A copy of the name, taken when the guard is built; the guard must be built before the name
    // is changed, or it would put the changed name back.
    QString valor;
    // Runs on a normal return and while an exception passes through, so a header that fails
    // halfway does not leave the layout renamed for the next file.
    ~RestauraNome() { alvo = valor; }
};

}  // namespace

// The Unicred RS constructor runs first, and the settings below then take the place of what it
// set. What is not set here is inherited from it.
TFxBancoUnicredES::TFxBancoUnicredES(TFxBanco* AOwner) : TFxBancoUnicredRS(AOwner) {
    DefinirIdentidade(136, 8, "UNICRED DO BRASIL");
    DefinirTamanhos(10, 4, 10, 2);
    fpCodParametroMovimento = QStringLiteral("000");
    fpCodigosMoraAceitos = QStringLiteral("125");
    fpModuloMultiplicadorFinal = 9;
    // NomeBancoHeader compares this with 944, so with the value set here the header carries the
    // full name.
    fpLayoutVersaoLote = 44;
    // DefineCaucionada tests for this value together with bank 136. Changing it turns column 107
    // of the CNAB 400 detail into a blank.
    fpLayoutVersaoArquivo = 85;
}

void RegistrarLayoutUnicredES() {
    // Ties cobUnicredES to this class. It has to run before a component is asked for that layout.
    RegistrarLayoutDe<TFxBancoUnicredES>(cobUnicredES);
}

// The check digit is computed over the nosso número alone, with no wallet or branch in front of
// it.
QString TFxBancoUnicredES::MontarBaseDigitoNossoNumero(const TFxTitulo& titulo) {
    return titulo.NossoNumero();
}

// The display form, number, hyphen and digit. The digit is worked out again at each call, so it
// follows a number changed after the title was created.
QString TFxBancoUnicredES::MontarCampoNossoNumero(const TFxTitulo& titulo) {
    return titulo.NossoNumero() + QChar('-') + CalcularDigitoVerificador(titulo);
}

// Gives the first character of the three-character protest field of the CNAB 400 detail; the
// number of days follows it. Codes outside the six cases give "0", while cnNaoProtestar gives an
// explicit "3".
QString TFxBancoUnicredES::CodigoProtestoNegativacao(const TFxTitulo& titulo) {
    switch (titulo.CodigoNegativacao) {
        case cnProtestarCorrido:
            return QStringLiteral("1");
        case cnProtestarUteis:
            return QStringLiteral("2");
        case cnNaoProtestar:
            return QStringLiteral("3");
        case cnNegativar:
            return QStringLiteral("4");
        case cnNegativarUteis:
            return QStringLiteral("5");
        case cnNaoNegativar:
            return QStringLiteral("6");
        default:
            return QStringLiteral("0");
    }
}

QString TFxBancoUnicredES::DefineCaucionada(const TFxTitulo& titulo) const {
    // Outside bank 136 with file version 85 the column is left blank. The answer is one character
    // in each branch, as the one-column field at 107 requires.
    if (fpNumero != 136 || fpLayoutVersaoArquivo != 85) {
        return QStringLiteral(" ");
    }
    // These two document kinds are reported as "N" before CaracTitulo is looked at, so a title of
    // kind "CC" marked tcCaucionada still gives "N".
    if (titulo.EspecieDoc == QLatin1String("31") || titulo.EspecieDoc == QLatin1String("CC")) {
        return QStringLiteral("N");
    }
    return titulo.CaracTitulo == tcCaucionada ? QStringLiteral("S") : QStringLiteral("N");
}

QString TFxBancoUnicredES::ChaveNossoNumero(const TFxTitulo& titulo) {
    // Returns hold the number in 16 (CNAB 400), 17 with its digit, or 19 digits (CNAB 240),
    // zero-filled: the key is its value, without the digit a complete CNAB 400 reading carries.
    QString nn = SomenteNumeros(titulo.NossoNumero());
    // Both conditions are needed. Seventeen digits mean sixteen and a check digit only when the
    // component was told to read complete numbers; otherwise the last digit is kept as part of the
    // value.
    if (nn.size() == 17 && FxBoleto().LerNossoNumeroCompleto) {
        nn.chop(1);
    }
    // Dropping the zeros makes different widths comparable: "0000012345" from a title and
    // "0000000000012345" from a return both give "12345".
    return SemZerosAEsquerda(nn);
}

int TFxBancoUnicredES::DefinePosicaoNossoNumeroRetorno() {
    return FxBoleto().LayoutRemessa == c240 ? 39 : 71;
}

QString TFxBancoUnicredES::DefineSeuNumeroRetorno(const QString& linha) {
    // QString::mid counts from 0, so this is columns 59 to 73 of the CNAB 240 line. CNAB 400 keeps
    // the base reading.
    return FxBoleto().LayoutRemessa == c240 ? linha.mid(58, 15)
                                            : TFxBancoClass::DefineSeuNumeroRetorno(linha);
}

QString TFxBancoUnicredES::DefineNumeroDocumentoRetorno(const QString& linha) {
    // The same fifteen columns as in DefineSeuNumeroRetorno, so in CNAB 240 the two answers are
    // equal.
    return FxBoleto().LayoutRemessa == c240 ? linha.mid(58, 15)
                                            : TFxBancoClass::DefineNumeroDocumentoRetorno(linha);
}

QString TFxBancoUnicredES::DefinerCnpjCPFRetorno240(const QString& linha) {
    // Column 18 holds the type and columns 19 to 32 the document. For type 1, a CPF, the last
    // eleven columns are taken, 22 to 32, which skips the three columns of padding in front.
    // Another type, or one that is not a number, takes all fourteen.
    return CodigoNumerico(linha.mid(17, 1), 0) == 1 ? linha.mid(21, 11) : linha.mid(18, 14);
}

void TFxBancoUnicredES::DefineRejeicaoComplementoRetorno(const QString& linha, TFxTitulo& titulo) {
    // Columns 214 to 221 are taken as one code, not cut into pairs, so "E10" followed by five
    // spaces becomes "E10" and is found in the letter table.
    const QString codigo = linha.mid(213, 8).trimmed();
    titulo.MotivoRejeicaoComando.append(codigo);
    // Code and text are appended together, so both lists keep the same length and one index serves
    // for both. A blank field still adds an entry, with an empty code and an empty text.
    titulo.DescricaoMotivoRejeicaoComando.append(CodComplementoMovimento(codigo));
}

void TFxBancoUnicredES::DefineCanalLiquidacaoRetorno240(const QString& linha, TFxTitulo& titulo) {
    titulo.CodigoLiquidacao = linha.mid(107, 3);
    // The code is kept as read while the text is looked up by number: "333" gives "333 Pix".
    // Something that is not a number counts as 0 and gets the text of channel 000.
    titulo.CodigoLiquidacaoDescricao =
        CodigoLiquidacaoDescricao(CodigoNumerico(titulo.CodigoLiquidacao, 0));
    // Sets the amount to zero whatever the title held before, so a value meant for this field has
    // to be stored after this call.
    titulo.ValorOutrasDespesas = Currency();
}

QString TFxBancoUnicredES::CodigoLiquidacaoDescricao(int CodLiquidacao) {
    return TextoDoCodigo({kCanais}, CodLiquidacao);
}

// Tries the forms of a complement in turn: "00", digits, letter codes, and last a made-up text
// that repeats the code. "07" gives its table text, and "03", which has no row, gives "03 - Motivo
// 03". An empty code gives an empty text.
QString TFxBancoUnicredES::CodComplementoMovimento(const QString& ACodMotivo) {
    const QString codigo = ACodMotivo.trimmed();
    // Has to come before the digit branch, where "00" would become 0 and end as "00 - Motivo 00".
    if (codigo == QLatin1String("00")) {
        return QStringLiteral("00 - Sem Complemento a informar");
    }
    if (DigitosPreenchidos(codigo)) {
        // A run of digits too long for an int converts to 0, so it falls past the table lookup and
        // is shown exactly as it was read.
        const int n = codigo.toInt();
        if (n >= 1) {
            const QString texto = TextoDoCodigo({kComplementos}, n);
            // Here the number is written back with CodigoDoisDigitos, so "3" and "03" give the
            // same text. QString::arg replaces both occurrences of %1.
            return !texto.isEmpty() ? texto
                                    : QStringLiteral("%1 - Motivo %1").arg(CodigoDoisDigitos(n));
        }
        // Reached by zeros other than "00": "000" gives "000 - Motivo 000".
        return QStringLiteral("%1 - Motivo %1").arg(codigo);
    }
    for (const auto& l : kComplementosLetra) {
        if (codigo == QLatin1String(l.codigo)) {
            return QString::fromUtf8(l.texto);
        }
    }
    return codigo.isEmpty() ? QString() : QStringLiteral("%1 - Motivo %1").arg(codigo);
}

TFxTipoOcorrencia TFxBancoUnicredES::CodOcorrenciaToTipo(int codOcorrencia) {
    // An unknown code does not fail; it becomes toRetornoOutrasOcorrencias, which
    // TipoOcorrenciaToDescricao then answers with a fixed text.
    return TipoDoCodigo<TFxTipoOcorrencia>({kRetorno}, codOcorrencia)
        .value_or(toRetornoOutrasOcorrencias);
}

QString TFxBancoUnicredES::TipoOcorrenciaToCod(TFxTipoOcorrencia tipo) {
    // A kind without a return code gives "02", the code of a confirmed instruction. The result
    // therefore cannot show whether a kind has a code, and TipoOcorrenciaToDescricao asks
    // CodigoDoTipo directly for that reason.
    return CodigoDoisDigitos(CodigoDoTipo<TFxTipoOcorrencia>({kRetorno}, tipo).value_or(2));
}

// Tries the remittance texts before the return texts. For toRetornoLiquidado the remittance code
// falls back to "01", which has no description, so the search goes on to kRetorno, finds 6 and
// ends at "06-Liquidação Normal".
QString TFxBancoUnicredES::TipoOcorrenciaToDescricao(TFxTipoOcorrencia tipo) {
    if (tipo == toRetornoOutrasOcorrencias) {
        return QStringLiteral("Outras Ocorrências");
    }
    // Registration needs its own answer because its code, 01, is also the fallback for unknown
    // kinds and so cannot stand in kDescricoesRemessa.
    if (tipo == toRemessaRegistrar) {
        return QStringLiteral("01 - Remessa");
    }
    // The code depends on the format of the component, and so may the text:
    // toRemessaAlterarSeuNumero is code 22 in CNAB 400 and gives "22-Alteração do seu número", but
    // it has no row of its own in CNAB 240.
    const QString remessa =
        TextoDoCodigo({kDescricoesRemessa}, CodigoNumerico(TipoOcorrenciaToCodRemessa(tipo), 0));
    if (!remessa.isEmpty()) {
        return remessa;
    }
    // A kind without a return code of its own has no text (never the text of code 02).
    const auto codigo = CodigoDoTipo<TFxTipoOcorrencia>({kRetorno}, tipo);
    return codigo ? TextoDoCodigo({kDescricoesRetorno}, *codigo) : QString();
}

// The kind is ignored: `codMotivo` is taken as an origin instruction whatever the occurrence. Code
// 26 gives "26 – Protesto automático", and a code without a row, such as 3, gives the fixed text
// for unmapped events.
QString TFxBancoUnicredES::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia, int codMotivo) {
    const QString texto = TextoDoCodigo({kInstrucaoOrigem}, codMotivo);
    return !texto.isEmpty() ? texto : QStringLiteral("XX – Evento Não Mapeado");
}

TFxTipoOcorrencia TFxBancoUnicredES::CodOcorrenciaToTipoRemessa(int codOcorrencia) {
    // Codes without a row, 1 among them, read as registration. LerRetorno400 uses this for the
    // origins that it does not settle by the occurrence itself.
    return TipoDoCodigo<TFxTipoOcorrencia>({kRemessaLida}, codOcorrencia)
        .value_or(toRemessaRegistrar);
}

QString TFxBancoUnicredES::TipoOcorrenciaToCodRemessa(TFxTipoOcorrencia tipo) {
    // The local name hides the enumerator c240, which is why the enumerator is written with its
    // namespace on the right.
    const bool c240 = FxBoleto().LayoutRemessa == banking::c240;
    // The two arrays have different lengths and so different types; turning both into spans gives
    // the conditional one common type. A kind missing from the chosen table is written as "01".
    return CodigoDoisDigitos(
        CodigoDoTipo<TFxTipoOcorrencia>(
            {c240 ? std::span<const CodTipo>(kRemessa240) : std::span<const CodTipo>(kRemessa400)},
            tipo)
            .value_or(1));
}

QString TFxBancoUnicredES::NomeBancoHeader() const {
    // The short name is used only with batch version 944; otherwise the name set in the
    // constructor stands.
    return fpLayoutVersaoLote == 944 ? QStringLiteral("UNICRED") : fpNome;
}

QString TFxBancoUnicredES::CodigoMulta(const TFxTitulo& titulo) const {
    // No fine, or a negative one, is "3" before the other fields are looked at, so a title flagged
    // as having a fixed fine but without an amount still says there is none.
    if (titulo.PercentualMulta <= 0) {
        return QStringLiteral("3");
    }
    // A fixed amount is sent as such, whatever the title's fine code says.
    if (titulo.MultaValorFixo) {
        return QStringLiteral("1");
    }
    // Decides only for titles without the fixed-amount flag. cmValorFixo then gives "1" although
    // PercentualMulta is a percentage, and ValorMulta turns it into an amount.
    switch (titulo.CodigoMulta) {
        case cmValorFixo:
            return QStringLiteral("1");
        case cmPercentual:
            return QStringLiteral("2");
        default:
            return QStringLiteral("3");
    }
}

// Starts from CodigoMulta so that the value in columns 95 to 104 agrees with the code in column
// 94. Code "1" has two sources: the amount itself, or a percentage of the document worked out
// here.
QString TFxBancoUnicredES::ValorMulta(const TFxTitulo& titulo, int largura) const {
    const QString codigo = CodigoMulta(titulo);
    if (codigo == QLatin1String("1")) {
        if (titulo.MultaValorFixo) {
            return layout::Escalado(titulo.PercentualMulta, largura, "valor da multa");
        }
        // The percentage of the document, truncated to the cent.
        const double centavos =
            std::floor(titulo.ValorDocumento().ToDouble() * titulo.PercentualMulta + 1e-6);
        // Amount times percentage is already in cents, since the division by 100 and the change to
        // cents cancel out: 150.00 at 2% is 300, that is 3.00. The small addition before floor
        // protects exact results from binary rounding: 100.00 at 0.29% comes out as
        // 28.999999999999996 and would lose a cent without it.
        return CampoNumerico(static_cast<std::int64_t>(centavos), largura, "valor da multa");
    }
    if (codigo == QLatin1String("2")) {
        return layout::Escalado(titulo.PercentualMulta, largura, "percentual de multa");
    }
    // Code "3" needs a full width of zeros, because the field is inserted as ready text.
    return CampoZeros(largura);
}

void TFxBancoUnicredES::GerarRegistroHeader400(int numeroRemessa, QStringList& remessa) {
    // Must stand before the assignment, as it copies the name to restore. The base class writes
    // the header from fpNome, so the name is swapped in the member for the length of that call.
    RestauraNome restaura{fpNome, fpNome};
    fpNome = NomeBancoHeader();
    TFxBancoClass::GerarRegistroHeader400(numeroRemessa, remessa);
}

// Builds one detail line of 400 columns for a title and appends it to the remittance. The values
// that depend on several fields are settled first, as ready text, and the field list below then
// places them.
void TFxBancoUnicredES::GerarRegistroTransacao400(TFxTitulo& titulo, QStringList& remessa) {
    const TFxCedente& c = Cedente();
    const TFxSacado& sacado = titulo.Sacado;
    // Number and digit arrive separately and are joined for the eleven columns that start at 193.
    const TFxNossoNumeroRemessa nn = MontarNossoNumeroRemessa(titulo);
    const QString movimento = TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
    // A discount date before the year 2000 counts as not set and is sent as the zero date, so an
    // unset date does not end up in the file as a real day. Being static, the limit is converted
    // once.
    static const TDateTime k2000 = platform::base::DateToTDateTime(QDate(2000, 1, 1));
    QString mora = QStringLiteral("5");
    // Interest is compared after rounding to four decimals, so a leftover such as 0.00004 counts
    // as none and the code stays "5", while 0.0001 counts as interest.
    if (std::round(titulo.ValorMoraJuros * 10000.0) != 0) {
        switch (titulo.CodigoMoraJuros) {
            case cjValorDia:
                mora = QStringLiteral("1");
                break;
            case cjTaxaMensal:
                mora = QStringLiteral("2");
                break;
            case cjValorMensal:
                mora = QStringLiteral("3");
                break;
            case cjTaxaDiaria:
                mora = QStringLiteral("4");
                break;
            default:
                break;
        }
    }
    // Both the date and at least one day are required; with either missing, the field carries the
    // refusal below.
    const bool protesto = titulo.DataProtesto() > 0 && titulo.DiasDeProtesto >= 1;
    // Three characters, the code and two digits of days: cnProtestarUteis with 5 days gives "205".
    // Without protest it is "300", the code that cnNaoProtestar has, with zero days.
    const QString protestoCampo =
        protesto ? CodigoProtestoNegativacao(titulo) +
                       layout::Num(titulo.DiasDeProtesto, 2, "dias de protesto")
                 : QStringLiteral("300");

    using enum TipoCampoCnab;
    // A field gives its first column, its width, its kind, its value and the name used for it in
    // errors. The fields follow one another without a gap from column 1 to 400, so changing a
    // width means moving those after it. The rebate is sent only with movement "04" and is zero
    // otherwise. The last field counts the lines already in the list plus one, so with the header
    // in place the first title gets 2.
    remessa.append(
        Registro(400, QStringLiteral("de detalhe (tipo 1)"))
            .Montar({
                {1, 1, Fixo, "1", "tipo de registro"},
                {2, 5, Num, DigitosComoNumero(c.Agencia()), "agência"},
                {7, 1, Alfa, c.AgenciaDigito, "dígito da agência"},
                {8, 12, Num, DigitosComoNumero(c.Conta()), "conta"},
                {20, 1, Alfa, c.ContaDigito, "dígito da conta"},
                {21, 1, Fixo, "0", "zero"},
                {22, 3, Num, CodigoNumerico(titulo.Carteira(), 0), "carteira"},
                {25, 13, Zeros},
                {38, 25, Alfa, titulo.SeuNumero, "uso da empresa"},
                {63, 3, Fixo, "136", "banco"},
                {66, 2, Fixo, "00", "zeros"},
                {68, 25, Brancos},
                {93, 1, Fixo, "0", "zero"},
                {94, 1, Fixo, CodigoMulta(titulo), "código da multa"},
                {95, 10, Fixo, ValorMulta(titulo, 10), "valor da multa"},
                {105, 1, Fixo, mora, "código de juros"},
                {106, 1, Fixo, "N", "identificação"},
                {107, 1, Fixo, DefineCaucionada(titulo), "caucionada"},
                {108, 1, Brancos},
                {109, 2, Fixo, movimento, "código de ocorrência"},
                {111, 10, Alfa, titulo.NumeroDocumento, "número do documento"},
                {121, 6, Data6, titulo.Vencimento(), "vencimento"},
                {127, 13, Valor, titulo.ValorDocumento(), "valor do título"},
                {140, 3, Zeros},
                {143, 5, Zeros},
                {148, 2, Zeros},
                {150, 1, Fixo, titulo.CodigoDesconto == cdValorFixo ? "1" : "0",
                 "código do desconto"},
                {151, 6, Data6, titulo.DataDocumento, "data de emissão"},
                {157, 1, Fixo, "0", "zero"},
                {158, 3, Fixo, protestoCampo, "protesto"},
                {161, 13, Fixo, layout::Escalado(titulo.ValorMoraJuros, 13, "juros de mora"),
                 "juros de mora"},
                {174, 6, Data6, titulo.DataDesconto >= k2000 ? titulo.DataDesconto : TDateTime(0),
                 "data do desconto"},
                {180, 13, Valor, titulo.ValorDesconto, "valor do desconto"},
                {193, 11, Num, nn.NossoNumero + nn.Digito, "nosso número"},
                {204, 2, Fixo, "00", "zeros"},
                {206, 13, Valor,
                 movimento == QLatin1String("04") ? titulo.ValorAbatimento : Currency(),
                 "valor do abatimento"},
                {219, 2, Fixo, CodigoTipoPagador(titulo), "tipo de inscrição do sacado"},
                {221, 14, Inscricao, sacado.CNPJCPF, "CNPJ/CPF do sacado"},
                {235, 40, Alfa, sacado.NomeSacado, "nome do sacado"},
                {275, 40, Alfa, sacado.Logradouro + QChar(' ') + sacado.Numero,
                 "endereço do sacado"},
                {315, 12, Alfa, sacado.Bairro, "bairro do sacado"},
                {327, 8, Num, SomenteNumeros(sacado.CEP), "CEP do sacado"},
                {335, 20, Alfa, sacado.Cidade, "cidade do sacado"},
                {355, 2, Alfa, sacado.UF, "UF do sacado"},
                {357, 38, Brancos},
                {395, 6, Num, static_cast<int>(remessa.size()) + 1, "sequencial do registro"},
            }));
}

TabelaBeneficiarioRetorno TFxBancoUnicredES::BeneficiarioRetorno(const QStringList& retorno) {
    // The first line alone decides the format. An empty return also takes this way, so the code
    // below may count on having a line.
    if (retorno.isEmpty() || retorno[0].size() == 240) {
        // A CPF is read at 22-32 of the file header.
        TabelaBeneficiarioRetorno t = TFxBancoUnicredRS::BeneficiarioRetorno(retorno);
        // Column 18 of the header says whether the beneficiary is a person. The document row is
        // then defined again for the eleven columns where DefinerCnpjCPFRetorno240 also finds a
        // CPF.
        if (!retorno.isEmpty() && CodigoNumerico(retorno[0].mid(17, 1), 0) == 1) {
            t.Definir(
                {ItemBeneficiario::Documento, 0, 22, 11, layout::Documento(Cedente().CNPJCPF())});
        }
        return t;
    }
    using I = ItemBeneficiario;
    const TFxCedente& c = Cedente();
    // Begins with the checks common to CNAB 400 details and sets those specific to this layout.
    // Row 0 is the header and row 1 the first detail; the columns are those LerRetorno400 reads,
    // so what is checked and what is stored stay the same. They have to be changed together.
    TabelaBeneficiarioRetorno t = BeneficiarioDetalhe400(retorno);
    t.Definir({I::Convenio, 0, 108, 14, c.CodigoCedente,
               QStringLiteral("Código da Empresa do arquivo inválido")});
    t.Definir({I::Agencia, 1, 18, fpTamanhoAgencia, platform::fxutil::SomenteNumeros(c.Agencia())});
    t.Definir({I::Conta, 1, 23, 8, platform::fxutil::SomenteNumeros(c.Conta())});
    return t;
}

// Reads the header, takes the beneficiary's branch, account and document from the first detail,
// and then makes a title of each detail of type 1. The title list is replaced, and the beneficiary
// is changed only when LeCedenteRetorno asks for it.
void TFxBancoUnicredES::LerRetorno400(const QStringList& retorno) {
    TFxBoleto& boleto = FxBoleto();
    TFxCedente& c = Cedente();
    const LinhaRetorno header = CabecalhoRetorno(*this, retorno, 77, fpNumero);
    const LinhaRetorno primeiro = Linha(retorno, 1);
    const QString codigoCedente = header.Aparado(108, 14);
    const QString nome = header.Aparado(47, 30);
    const QString agencia = primeiro.Aparado(18, fpTamanhoAgencia);
    const QString digitoAgencia = primeiro.Copiar(22, 1);
    const QString conta = primeiro.Aparado(23, 8);
    const QString digitoConta = primeiro.Copiar(31, 1);
    const bool cpf = primeiro.Inteiro(2, 2, 0) == 1;
    // The document field covers columns 4 to 17. A CPF stands at its right end, so it begins at 7
    // and has eleven digits; a CNPJ fills the fourteen.
    const QString documento = cpf ? primeiro.Copiar(7, 11) : primeiro.Copiar(4, 14);

    boleto.NumeroArquivo = static_cast<int>(header.Inteiro(101, 7, 0));
    // A date of zeros is not converted, and DataArquivo then keeps the value it had.
    if (header.Inteiro(95, 6, 0) > 0) {
        boleto.DataArquivo = header.Data(95, 2);
    }
    if (boleto.LeCedenteRetorno) {
        c.SetTipoInscricao(cpf ? pFisica : pJuridica);
        try {
            c.SetCNPJCPF(documento);
        } catch (const EFxBoleto&) {
            // A document the validator refuses leaves the beneficiary's number as it was.
        }
        c.CodigoCedente = codigoCedente;
        c.Nome = nome;
        c.SetAgencia(agencia);
        c.AgenciaDigito = digitoAgencia;
        c.SetConta(conta);
        c.ContaDigito = digitoConta;
    }

    // Numbers are read with 17 digits; titles created later take 10 again, whatever happens.
    TamanhoNossoNumero restaura(*this, fpTamanhoMaximoNossoNum);
    // Has to be set before the first title is created below, because the numbers read are longer
    // than the ten digits of a remittance title. The guard above must already hold the old width.
    fpTamanhoMaximoNossoNum = 17;
    boleto.ListadeBoletos.Clear();
    // Leaves out the first and the last line, the header and the trailer. With fewer than three
    // lines the body does not run, and the list stays empty.
    for (int i = 1; i < retorno.size() - 1; ++i) {
        LinhaRetorno linha = Linha(retorno, i);
        if (linha.Copiar(1, 1) != QLatin1String("1")) {
            continue;
        }
        TFxTitulo* t = boleto.CriarTituloNaLista();
        const TFxTipoOcorrencia ocorrencia =
            CodOcorrenciaToTipo(static_cast<int>(linha.Inteiro(109, 2, 0)));
        // A settlement is read strictly by the bank's occurrence code.
        linha.SetEstrita(EhOcorrenciaLiquidacao(ocorrencia));
        const int origem = static_cast<int>(linha.Inteiro(327, 2, 0));
        // Origins for which the occurrence says what happened to the title; another origin names
        // the instruction being answered, and that becomes the kind. Occurrence 6 with origin 1
        // gives toRetornoLiquidado, while occurrence 2 with origin 4 gives
        // toRemessaConcederAbatimento, so a confirmed rebate is seen as the rebate it confirms.
        static const int kOrigemOcorrencia[] = {0, 1, 6, 7, 9, 13, 14};
        const bool pelaOcorrencia =
            std::find(std::begin(kOrigemOcorrencia), std::end(kOrigemOcorrencia), origem) !=
            std::end(kOrigemOcorrencia);
        t->OcorrenciaOriginal.Tipo =
            pelaOcorrencia ? ocorrencia : CodOcorrenciaToTipoRemessa(origem);
        // Column 46 holds sixteen digits and the check digit after them. The choice made here is
        // the one ChaveNossoNumero undoes, by dropping the digit under the same flag.
        t->SetNossoNumero(boleto.LerNossoNumeroCompleto ? linha.Copiar(46, 17)
                                                        : linha.Copiar(46, 16));
        // An empty date is passed over in ordinary lines. In a strict line the date is read even
        // when it is zero, so that a settlement does not go through without its date being looked
        // at.
        if (linha.Inteiro(111, 6, 0) > 0 || linha.Estrita()) {
            t->DataOcorrencia = linha.Data(111, 2);
        }
        t->NumeroDocumento = linha.Copiar(117, 10);
        if (linha.Inteiro(147, 6, 0) > 0 || linha.Estrita()) {
            const TDateTime v = linha.Data(147, 2);
            // A due date that reads as zero is not stored, and the title keeps the one it was
            // created with.
            if (v > 0) {
                t->SetVencimento(v);
            }
        }
        t->SetValorDocumento(linha.Valor(153, 13));
        // The fallback is -1, so an unreadable bank is not confused with a bank number of zero.
        t->Liquidacao.Banco = static_cast<int>(linha.Inteiro(166, 3, -1));
        t->Liquidacao.Agencia = linha.Copiar(169, 4);
        t->Liquidacao.Origem.clear();
        // Unlike the two dates above, this one is skipped when zero even in a settlement, and the
        // title then has no credit date from this line.
        if (linha.Inteiro(176, 6, 0) > 0) {
            t->DataCredito = linha.Data(176, 2);
        }
        t->ValorDespesaCobranca = linha.Valor(182, 7);
        t->ValorAbatimento = linha.Valor(228, 13);
        t->ValorDesconto = linha.Valor(241, 13);
        t->ValorPago = linha.Valor(254, 13);
        // This field is a double and not a Currency, hence the conversion.
        t->ValorMoraJuros = linha.Valor(267, 13).ToDouble();
        t->SeuNumero = linha.Copiar(280, 26);
        t->ValorRecebido = linha.Valor(306, 13);
        // Every complement keeps its text at the same index, "00" included.
        for (int pos = 319; pos <= 325; pos += 2) {
            // Four codes of two characters, at columns 319, 321, 323 and 325. A title therefore
            // gets four entries in both lists, however many complements the bank filled in.
            QString codigo = linha.Copiar(pos, 2);
            // A blank pair is stored as "00"; left as spaces it would be trimmed by
            // CodComplementoMovimento and produce an empty text.
            if (codigo == QLatin1String("  ")) {
                codigo = QStringLiteral("00");
            }
            t->MotivoRejeicaoComando.append(codigo);
            t->DescricaoMotivoRejeicaoComando.append(CodComplementoMovimento(codigo));
        }
    }
}

// The base class does the reading, with the hooks above supplying positions and fields. This
// method only widens the nosso número to the 19 digits of CNAB 240 during that call, and the guard
// puts the former width back even if the reading fails.
void TFxBancoUnicredES::LerRetorno240(const QStringList& retorno) {
    TamanhoNossoNumero restaura(*this, fpTamanhoMaximoNossoNum);
    fpTamanhoMaximoNossoNum = 19;
    TFxBancoClass::LerRetorno240(retorno);
}

}  // namespace banking
