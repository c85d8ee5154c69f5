// Rejection and liquidation reasons of the Bradesco layout, by occurrence kind (both formats).
// Texts follow the bank's CNAB 400 manual; a code that the bank's tables list but whose
// wording is not written here is "NN-Motivo NN" (or "Motivo NN" in the group whose texts
// carry no code). A code outside its group's list is the code as received and
// " - Outros Motivos".
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "banking/bradesco/core/fx_banco_bradesco.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

namespace {

using Motivo = CodigoTexto;  // a null text: the placeholder

struct Grupo {
    std::initializer_list<TFxTipoOcorrencia> tipos;
    std::initializer_list<Motivo> motivos;
    bool semCodigo = false;  // placeholders without the code in front
};

// Codes listed with a range: every code from `de` to `ate` with the placeholder.
void Faixa(std::vector<Motivo>& lista, int de, int ate) {
    for (int c = de; c <= ate; ++c) {
        lista.push_back({c, nullptr});
    }
}

const std::vector<Motivo>& MotivosTarifas() {
    static const std::vector<Motivo> lista = [] {
        std::vector<Motivo> l = {
            {2, "02-Tarifa de permanência título cadastrado"},
            {3, "03-Tarifa de sustação/Excl Negativação"},
            {4, "04-Tarifa de protesto"},
            {5, "05-Tarifa de outras instruções"},
            {6, "06-Tarifa de outras ocorrências"},
            {8, "08-Custas de protesto"},
            {12, "12-Tarifa de registro"},
            {13, "13-Tarifa titulo pago no Bradesco"},
            {14, "14-Tarifa titulo pago compensação"},
            {15, "15-Tarifa título baixado não pago"},
            {16, "16-Tarifa alteração de vencimento"},
            {17, "17-Tarifa concessão abatimento"},
            {18, "18-Tarifa cancelamento de abatimento"},
            {19, "19-Tarifa concessão desconto"},
            {20, "20-Tarifa cancelamento desconto"},
            {21, "21-Tarifa título pago cics"},
            {22, "22-Tarifa título pago Internet"},
            {23, "23-Tarifa título pago term. gerencial serviços"},
            {24, "24-Tarifa título pago Pág-Contas"},
            {25, "25-Tarifa título pago Fone Fácil"},
            {26, "26-Tarifa título Déb. Postagem"},
            {27, "27-Tarifa impressão de títulos pendentes"},
            {28, "28-Tarifa título pago BDN"},
            {29, "29-Tarifa título pago Term. Multi Função"},
            {30, "30-Impressão de títulos baixados"},
            {31, "31-Impressão de títulos pagos"},
            {32, "32-Tarifa título pago Pagfor"},
            {33, "33-Tarifa reg/pgto – guichê caixa"},
            {34, "34-Tarifa título pago retaguarda"},
            {35, "35-Tarifa título pago Subcentro"},
            {36, "36-Tarifa título pago Cartão de Crédito"},
            {37, "37-Tarifa título pago Comp Eletrônica"},
            {38, "38-Tarifa título Baix. Pg. Cartório"},
            {39, "39-Tarifa título baixado acerto BCO"},
            {40, "40-Baixa registro em duplicidade"},
            {41, "41-Tarifa título baixado decurso prazo"},
            {42, "42-Tarifa título baixado Judicialmente"},
            {43, "43-Tarifa título baixado via remessa"},
            {44, "44-Tarifa título baixado rastreamento"},
            {45, "45-Tarifa título baixado conf. Pedido"},
            {46, "46-Tarifa título baixado protestado"},
            {47, "47-Tarifa título baixado p/ devolução"},
            {48, "48-Tarifa título baixado franco pagto"},
            {49, "49-Tarifa título baixado SUST/RET/CARTÓRIO"},
            {50, "50-Tarifa título baixado SUS/SEM/REM/CARTÓRIO"},
            {51, "51-Tarifa título transferido desconto"},
            {52, "52-Cobrado baixa manual"},
            {53, "53-Baixa por acerto cliente"},
            {54, "54-Tarifa baixa por contabilidade"},
            {55, "55-Tarifa tentativa cons deb aut"},
            {56, "56-Tarifa credito online"},
            {57, "57-Tarifa reg/pagto Bradesco Expresso"},
            {58, "58-Tarifa emissão Papeleta"},
            {59, "59-Tarifa fornec papeleta semi preenchida"},
            {60, "60-Acondicionador de papeletas (RPB)S"},
            {61, "61-Acond. De papelatas (RPB)s PERSONAL"},
            {62, "62-Papeleta formulário branco"},
            {63, "63-Formulário A4 serrilhado"},
            {64, "64-Fornecimento de softwares transmiss"},
            {65, "65-Fornecimento de softwares consulta"},
            {66, "66-Fornecimento Micro Completo"},
            {67, "67-Fornecimento MODEN"},
            {68, "68-Fornecimento de máquinas óticas"},
            {69, "69-Fornecimento de Impressoras"},
            {70, "70-Reativação de título"},
            {71, "71-Alteração de produto negociado"},
            {72, "72-Tarifa emissão de contra recibo"},
            {73, "73-Tarifa emissão 2ª via papeleta"},
            {74, "74-Tarifa regravação arquivo retorno"},
            {75, "75-Arq retorno Hora"},
            {76, "76-Arq retorno Diário"},
        };
        Faixa(l, 77, 107);
        l.push_back({110, nullptr});
        return l;
    }();
    return lista;
}

const Grupo kGrupos[] = {
    {{toRetornoAlteracaoOutrosDadosRejeitada},
     {{1, "01-Código do Banco inválido"},
      {4, "04-Código do movimento não permitido para a carteira"},
      {5, "05-Código de ocorrência não numérico"},
      {8, "08-Nosso número inválido"},
      {15, "15-Característica da cobrança incompatível"},
      {16, "16-Data de vencimento inválida"},
      {17, "17-Data de vencimento anterior a data de emissão"},
      {18, "18-Vencimento fora do prazo de operação"},
      {24, "24-Data da emissão inválida"},
      {26, "26-Código de juros de mora inválido"},
      {27, "27-Valor/taxa de juros de mora inválido"},
      {28, "28-Código de desconto inválido"},
      {29, "29-Valor do desconto maior/igual ao valor do Título"},
      {30, "30-Desconto a conceder não confere"},
      {31, "31-Concessão de desconto já existente ( Desconto anterior )"},
      {32, "32-Valor do IOF inválido"},
      {33, "33-Valor do abatimento inválido"},
      {34, "34-Valor do abatimento maior/igual ao valor do Título"},
      {38, "38-Prazo para protesto/ Negativação inválido"},
      {39, "39-Pedido de protesto/ Negativação não permitido para o título"},
      {40, "40-Título com ordem/pedido de protesto/Negativação emitido"},
      {42, "42-Código para baixa/devolução inválido"},
      {46, "46-Tipo/número de inscrição do pagador inválidos"},
      {48, "48-Cep Inválido"},
      {53, "53-Tipo/Número de inscrição do beneficiário final inválidos"},
      {54, "54-Beneficiário final não informado"},
      {57, "57-Código da multa inválido"},
      {58, "58-Data da multa inválida"},
      {60, "60-Movimento para Título não cadastrado"},
      {79, "79-Data de Juros de mora Inválida"},
      {80, "80-Data do desconto inválida"},
      {85, "85-Título com Pagamento Vinculado"},
      {88, "88-E-mail Pagador não lido no prazo 5 dias"},
      {91, "91-E-mail Pagador não recebido"}}},
    {{toRetornoBaixadoInstAgencia},
     {{0, "00-Baixado conforme instrucoes na agencia"},
      {14, "14-Titulo protestado"},
      {15, "15-Titulo excluido"},
      {16, "16-Titulo baixado pelo banco por decurso de prazo"},
      {20, "20-Titulo baixado e transferido para desconto"}}},
    {{toRetornoBaixadoViaArquivo},
     {{0, "00-Ocorrencia aceita"}, {10, "10=Baixa comandada pelo cliente"}}},
    {{toRetornoBaixaRejeitada},
     {{4, "04-Codigo de ocorrencia nao permitido para a carteira"},
      {7, "07-Agencia/Conta/Digito invalidos"},
      {8, "08-Nosso numero invalido"},
      {10, "10-Carteira invalida"},
      {15, "15-Carteira/Agencia/Conta/Nosso numero invalidos"},
      {40, "40-Titulo com ordem de protesto emitido"},
      {42, "42-Codigo para baixa/devolucao via Telebradesco invalido"},
      {60, "60-Movimento para titulo nao cadastrado"},
      {77, "77-Transferencia para desconto nao permitido para a carteira"},
      {85, "85-Titulo com pagamento vinculado"}}},
    {{toRetornoComandoRecusado},
     {{1, "01-Código do Banco inválido"},
      {2, "02-Código do registro detalhe inválido"},
      {4, "04-Código de ocorrência não permitido para a carteira"},
      {5, "05-Código de ocorrência não numérico"},
      {7, "07-Agência/Conta/dígito inválidos"},
      {8, "08-Nosso número inválido"},
      {10, "10-Carteira inválida"},
      {15, "15-Características da cobrança incompatíveis"},
      {16, "16-Data de vencimento inválida"},
      {17, "17-Data de vencimento anterior à data de emissão"},
      {18, "18-Vencimento fora do prazo de operação"},
      {20, "20-Valor do título inválido"},
      {21, "21-Espécie do Título inválida"},
      {22, "22-Espécie não permitida para a carteira"},
      {24, "24-Data de emissão inválida"},
      {28, "28-Código de desconto via Telebradesco inválido"},
      {29, "29-Valor do desconto maior/igual ao valor do Título"},
      {30, "30-Desconto a conceder não confere"},
      {31, "31-Concessão de desconto - Já existe desconto anterior"},
      {33, "33-Valor do abatimento inválido"},
      {34, "34-Valor do abatimento maior/igual ao valor do Título"},
      {36, "36-Concessão abatimento - Já existe abatimento anterior"},
      {38, "38-Prazo para protesto/ Negativação inválido"},
      {39, "39-Pedido de protesto/ Negativação não permitido para o título"},
      {40, "40-Título com ordem/pedido de protesto/Negativação emitido"},
      {41, "41-Pedido de sustação/excl p/ Título sem instrução de protesto/Negativação"},
      {42, "42-Código para baixa/devolução inválido"},
      {45, "45-Nome do Pagador não informado"},
      {46, "46-Tipo/número de inscrição do Pagador inválidos"},
      {47, "47-Endereço do Pagador não informado"},
      {48, "48-CEP Inválido"},
      {50, "50-CEP referente a um Banco correspondente"},
      {53, "53-Tipo de inscrição do sacador avalista inválidos"},
      {60, "60-Movimento para Título não cadastrado"},
      {85, "85-Título com pagamento vinculado"},
      {86, "86-Seu número inválido"},
      {94, "94-Título Penhorado – Instrução Não Liberada pela Agência"}}},
    {{toRetornoDesagendamentoDebitoAutomatico},
     {{81, "81-Tentativas esgotadas, baixado"},
      {82, "82-Tentativas esgotadas, pendente"},
      {83, "83-Cancelado pelo Pagador e Mantido Pendente, conforme negociação"},
      {84, "84-Cancelado pelo pagador e baixado, conforme negociação"}}},
    {{toRetornoEntradaRejeitaCEPIrregular}, {{48, "48-CEP invalido"}}},
    {{toRetornoLiquidado},
     {{0, "00-Titulo pago com dinheiro"},
      {15, "15-Titulo pago com cheque"},
      {42, "42-Rateio nao efetuado"}}},
    {{toRetornoLiquidadoAposBaixaOuNaoRegistro},
     {{0, "00-Pago com dinheiro"}, {15, "15-Pago com cheque"}}},
    {{toRetornoLiquidadoEmCartorio}, {{0, "00-Pago com dinheiro"}, {15, "15-Pago com cheque"}}},
    {{toRetornoOcorrenciasDoSacado},
     {{78, "78-Pagador alega que faturamento e indevido"},
      {116, "116-Pagador aceita/reconhece o faturamento"}}},
    {{toRetornoRegistroConfirmado},
     {{0, "00-Ocorrencia aceita"},
      {1, "01-Codigo do Banco invalido"},
      {4, "04-Codigo do movimento nao permitido para a carteira"},
      {15, "15-Caracteristicas da cobranca incompativeis"},
      {17, "17-Data de vencimento anterior a data de emissao"},
      {21, "21-Especie do Titulo invalido"},
      {24, "24-Data da emissao invalida"},
      {38, "38-Prazo para protesto/Negativacao invalido"},
      {39, "39-Pedido para protesto/Negativacao nao permitido para o titulo"},
      {43, "43-Prazo para baixa e devolucao invalido"},
      {45, "45-Nome do Pagador invalido"},
      {46, "46-Tipo/num. de inscricao do Pagador invalidos"},
      {47, "47-Endereco do Pagador nao informado"},
      {48, "48-CEP invalido"},
      {50, "50-CEP referente a Banco correspondente"},
      {53, "53-Numero de inscricao do Pagador/avalista invalidos (CPF/CNPJ)"},
      {54, "54-Sacador/avalista nao informado"},
      {67, "67-Débito automático agendado"},
      {68, "68-Debito nao agendado - erro nos dados de remessa"},
      {69, "69-Debito nao agendado - Pagador nao consta no cadastro de autorizante"},
      {70, "70-Debito nao agendado - Cedente nao autorizado pelo Pagador"},
      {71, "71-Debito nao agendado - Cedente nao participa da modalidade de debito automatico"},
      {72, "72-Debito nao agendado - Codigo de moeda diferente de R$"},
      {73, "73-Debito nao agendado - Data de vencimento invalida"},
      {75, "75-Debito nao agendado - Tipo do numero de inscricao do pagador debitado invalido"},
      {76, "76-Pagador Eletronico DDA"},
      {86, "86-Seu numero do documento invalido"},
      {89, "89-Email pagador nao enviado - Titulo com debito automatico"},
      {90, "90-Email pagador nao enviado - Titulo com cobranca sem registro"}}},
    {{toRetornoRegistroRecusado},
     {{2, "02-Codigo do registro detalhe invalido"},
      {3, "03-Codigo da ocorrencia invalida"},
      {4, "04-Codigo de ocorrencia nao permitida para a carteira"},
      {5, "05-Codigo de ocorrencia nao numerico"},
      {7, "Agencia/conta/Digito invalido"},
      {8, "Nosso numero invalido"},
      {9, "Nosso numero duplicado"},
      {10, "Carteira invalida"},
      {13, "Identificacao da emissao do bloqueto invalida"},
      {16, "Data de vencimento invalida"},
      {18, "Vencimento fora do prazo de operacao"},
      {20, "Valor do Titulo invalido"},
      {21, "Especie do Titulo invalida"},
      {22, "Especie nao permitida para a carteira"},
      {24, "Data de emissao invalida"},
      {28, "Codigo do desconto invalido"},
      {38, "Prazo para protesto invalido"},
      {44, "Agencia Cedente nao prevista"},
      {45, "Nome do pagador nao informado"},
      {46, "Tipo/numero de inscricao do pagador invalidos"},
      {47, "Endereco do pagador nao informado"},
      {48, "CEP Invalido"},
      {50, "CEP irregular - Banco correspondente"},
      {63, "Entrada para Titulo ja cadastrado"},
      {65, "Limite excedido"},
      {66, "Numero autorizacao inexistente"},
      {68, "Debito nao agendado - erro nos dados de remessa"},
      {69, "Debito nao agendado - Pagador nao consta no cadastro de autorizante"},
      {70, "Debito nao agendado - Cedente nao autorizado pelo pagador"},
      {71, "Debito nao agendado - Cedente nao participa do debito Automatico"},
      {72, "Debito nao agendado - Codigo de moeda diferente de R$"},
      {73, "Debito nao agendado - Data de vencimento invalida"},
      {74, "Debito nao agendado - Conforme seu pedido, Titulo nao registrado"},
      {75, "Debito nao agendado - Tipo de numero de inscricao do debitado invalido"}},
     true},
};

// PIX reasons of a registration, compared as text.
const char* const kPixConfirmado[][2] = {
    {"P1", "P1-Registrado com QR CODE PIX"},
    {"P2", "P2-Registrado sem QR CODE PIX"},
    {"P3", "P3-Chave Pix Inválida"},
    {"P4", "P4-Chave Pix sem Cadastro no DICT"},
    {"P5", "P5-Chave Pix não Compatível CNPJ/CPF ou Agência/Conta Informada"},
    {"P6", "P6-Identificador (TXID) em Duplicidade"},
    {"P7", "P7-Identificador (TXID) Inválido ou Não Encontrado"},
    {"P8",
     "P8-Alteração Não Permitida - QR CODE concluído, removido pelo PSP ou removido pelo "
     "usuário recebedor"},
};

int CodigoInteiro(const QString& codigo) {
    return CodigoNumerico(codigo, 999);
}

QString TextoMotivo(const Motivo& m, bool semCodigo) {
    if (m.texto != nullptr) {
        return QString::fromUtf8(m.texto);
    }
    const QString codigo = CodigoDoisDigitos(m.codigo);
    return semCodigo ? QStringLiteral("Motivo ") + codigo
                     : codigo + QStringLiteral("-Motivo ") + codigo;
}

}  // namespace

QString TFxBancoBradesco::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                       const QString& codMotivo) {
    // Built only when no listed reason matches (the common reason is listed).
    auto outros = [&codMotivo] { return codMotivo + QStringLiteral(" - Outros Motivos"); };
    switch (tipo) {
        case toRetornoAbatimentoCancelado:
        case toRetornoAbatimentoConcedido:
        case toRetornoVencimentoAlterado:
            return codMotivo == QLatin1String("P8")
                       ? QStringLiteral("P8-Alteração não Permitida - QR CODE Pago ou Cancelado")
                       : outros();
        case toRetornoDebitoTarifas: {
            const int n = CodigoInteiro(codMotivo);
            for (const Motivo& m : MotivosTarifas()) {
                if (m.codigo == n) {
                    return TextoMotivo(m, false);
                }
            }
            return outros();
        }
        default:
            break;
    }
    for (const Grupo& g : kGrupos) {
        if (std::find(g.tipos.begin(), g.tipos.end(), tipo) == g.tipos.end()) {
            continue;
        }
        const int n = CodigoInteiro(codMotivo);
        for (const Motivo& m : g.motivos) {
            if (m.codigo == n) {
                return TextoMotivo(m, g.semCodigo);
            }
        }
        if (tipo == toRetornoRegistroConfirmado) {
            for (const auto& par : kPixConfirmado) {
                if (codMotivo == QLatin1String(par[0])) {
                    return QString::fromUtf8(par[1]);
                }
            }
        }
        return outros();
    }
    return outros();
}

}  // namespace banking
