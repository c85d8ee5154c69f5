// Rejection and liquidation reasons of the Bradesco layout, by occurrence kind (both formats).
// Texts follow the bank's CNAB 400 manual; a code that the bank's tables list but whose
// wording is not written here is "NN-Motivo NN" (or "Motivo NN" in the group whose texts
// carry no code). A code outside its group's list is the code as received and
// " - Outros Motivos".
#include <optional>
#include <span>
#include <vector>

#include "banking/boleto/core/fx_motivos_bradesco400.h"
#include "banking/boleto/core/fx_motivos_cnab400.h"
#include "banking/boleto/core/fx_tabela_em_trechos.h"
#include "banking/bradesco/core/fx_banco_bradesco.h"
#include "banking/cnab/core/tabela_codigos.h"

namespace banking {

namespace {

using Motivo = CodigoTexto;  // a null text: the placeholder

// Codes listed with a range: every code from `de` to `ate` with the placeholder.
void Faixa(std::vector<Motivo>& lista, int de, int ate) {
    // Both ends are included, so a call with 77 and 107 appends 31 rows, and a call with `de`
    // above `ate` appends none. Nothing checks for a code that is already listed. The lookup stops
    // at the first match, so a range laid over a written text must come after it.
    for (int c = de; c <= ate; ++c) {
        lista.push_back({c, nullptr});
    }
}

// Own wording of the fee reasons, cut by code into 02 to 14, 55 to 57 and 68 to 76 when the list
// is put together. A row added here with a code outside those pieces, such as 20, would not reach
// the list unless the pieces in MotivosTarifas change too.
const Motivo kTarifasProprios[] = {
    {2, "02-Tarifa de permanência título cadastrado"},
    {3, "03-Tarifa de sustação/Excl Negativação"},
    {4, "04-Tarifa de protesto"},
    {5, "05-Tarifa de outras instruções"},
    {6, "06-Tarifa de outras ocorrências"},
    {8, "08-Custas de protesto"},
    {12, "12-Tarifa de registro"},
    {13, "13-Tarifa titulo pago no Bradesco"},
    {14, "14-Tarifa titulo pago compensação"},
    {55, "55-Tarifa tentativa cons deb aut"},
    {56, "56-Tarifa credito online"},
    {57, "57-Tarifa reg/pagto Bradesco Expresso"},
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

// The fee reasons: the CNAB 400 table of HSBC and Banco do Nordeste words 15 to 54 and 58 to
// 67 alike; 77 to 107 and 110 are listed without their wording.
const std::vector<Motivo>& MotivosTarifas() {
    // Built once, on the first call, and shared by every later one. The reference returned stays
    // valid for the rest of the program, so the lookup can walk the rows without copying them.
    static const std::vector<Motivo> lista = [] {
        const std::span<const Motivo> cnab = MotivosTarifasCnab400();
        // The pieces follow one another in rising code order without overlapping, so each code
        // comes from one source only: 14 from the own table, 15 from the shared one, 55 from the
        // own one again.
        std::vector<Motivo> l =
            JuntarTrechos<Motivo>({Trecho(kTarifasProprios, 2, 14), Trecho(cnab, 15, 54),
                                   Trecho(kTarifasProprios, 55, 57), Trecho(cnab, 58, 67),
                                   Trecho(kTarifasProprios, 68, 76)});
        Faixa(l, 77, 107);
        // 110 is added by itself because 108 and 109 are not listed. They must fall through to the
        // " - Outros Motivos" answer, while 110 gets the placeholder.
        l.push_back({110, nullptr});
        return l;
    }();
    return lista;
}

// Only the codes 01 to 04, 24 and 38 to 91 are read from this table. The gaps between them are
// filled from two shared tables, so a new row for, say, code 30 has no effect here while that
// piece comes from the shared Bradesco 400 list.
const Motivo kAlteracaoOutrosDadosRejeitadaProprios[] = {
    {1, "01-Código do Banco inválido"},
    {4, "04-Código do movimento não permitido para a carteira"},
    {24, "24-Data da emissão inválida"},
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
    {91, "91-E-mail Pagador não recebido"},
};

// The CNAB 400 table of HSBC and Banco do Nordeste words 05 to 18 alike, the shared Bradesco 400
// one 26 to 34.
std::span<const Motivo> AlteracaoOutrosDadosRejeitada() {
    const std::span<const Motivo> cnab = MotivosAlteracaoRejeitadaCnab400();
    // The joined rows must be static: the function returns a span, which owns nothing, and with a
    // plain local variable the caller would read rows already destroyed.
    static const auto linhas = JuntarTrechos<Motivo>(
        {Trecho(kAlteracaoOutrosDadosRejeitadaProprios, 1, 4), Trecho(cnab, 5, 18),
         Trecho(kAlteracaoOutrosDadosRejeitadaProprios, 24, 24),
         Trecho(MotivosBradesco400(toRetornoAlteracaoOutrosDadosRejeitada), 26, 34),
         Trecho(kAlteracaoOutrosDadosRejeitadaProprios, 38, 91)});
    return linhas;
}

// Used whole, with no shared pieces. Its wording differs from other groups for the same code: 42
// speaks of Telebradesco here but not in the refused command list, so rows cannot be swapped
// between the groups.
const Motivo kBaixaRejeitada[] = {
    {4, "04-Codigo de ocorrencia nao permitido para a carteira"},
    {7, "07-Agencia/Conta/Digito invalidos"},
    {8, "08-Nosso numero invalido"},
    {10, "10-Carteira invalida"},
    {15, "15-Carteira/Agencia/Conta/Nosso numero invalidos"},
    {40, "40-Titulo com ordem de protesto emitido"},
    {42, "42-Codigo para baixa/devolucao via Telebradesco invalido"},
    {60, "60-Movimento para titulo nao cadastrado"},
    {77, "77-Transferencia para desconto nao permitido para a carteira"},
    {85, "85-Titulo com pagamento vinculado"},
};

// Replaces the shared wording for 17 and for 38 to 47 in the refused command list. 43 and 44 lie
// inside that second piece but have no row, so they are not listed at all, whatever the shared
// table holds for them.
const Motivo kComandoRecusadoProprios[] = {
    {17, "17-Data de vencimento anterior à data de emissão"},
    {38, "38-Prazo para protesto/ Negativação inválido"},
    {39, "39-Pedido de protesto/ Negativação não permitido para o título"},
    {40, "40-Título com ordem/pedido de protesto/Negativação emitido"},
    {41, "41-Pedido de sustação/excl p/ Título sem instrução de protesto/Negativação"},
    {42, "42-Código para baixa/devolução inválido"},
    {45, "45-Nome do Pagador não informado"},
    {46, "46-Tipo/número de inscrição do Pagador inválidos"},
    {47, "47-Endereço do Pagador não informado"},
};

// The shared CNAB 400 table words all but 17 and 38 to 47 alike.
std::span<const Motivo> ComandoRecusado() {
    const std::span<const Motivo> comum = MotivosBradesco400(toRetornoComandoRecusado);
    // Static for the same reason as in the other joined list: the span returned points into it.
    // The pieces step from 36 to 38, so code 37 belongs to none of them and is answered as " -
    // Outros Motivos".
    static const auto linhas = JuntarTrechos<Motivo>(
        {Trecho(comum, 1, 16), Trecho(kComandoRecusadoProprios, 17, 17), Trecho(comum, 18, 36),
         Trecho(kComandoRecusadoProprios, 38, 47), Trecho(comum, 48, 94)});
    return linhas;
}

const Motivo kDesagendamentoDebitoAutomatico[] = {
    {81, "81-Tentativas esgotadas, baixado"},
    {82, "82-Tentativas esgotadas, pendente"},
    {83, "83-Cancelado pelo Pagador e Mantido Pendente, conforme negociação"},
    {84, "84-Cancelado pelo pagador e baixado, conforme negociação"},
};

// 116 has three digits, so a reason code cannot be taken as two digits wide when it is parsed or
// compared.
const Motivo kOcorrenciasDoSacado[] = {
    {78, "78-Pagador alega que faturamento e indevido"},
    {116, "116-Pagador aceita/reconhece o faturamento"},
};

// Code 0 is a real row here, so "00" answers "00-Ocorrencia aceita". The refused registration has
// no such row and answers "00 - Outros Motivos" for the same input.
const Motivo kRegistroConfirmado[] = {
    {0, "00-Ocorrencia aceita"},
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
    {90, "90-Email pagador nao enviado - Titulo com cobranca sem registro"},
};

// The texts of 02 to 05 carry their code and those from 07 on do not. They are returned exactly as
// written, so "09" gives "Nosso numero duplicado" with no number in front.
const Motivo kRegistroRecusado[] = {
    {2, "02-Codigo do registro detalhe invalido"},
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
    {75, "Debito nao agendado - Tipo de numero de inscricao do debitado invalido"},
};

// What the lookup needs to know about one kind: its rows, and how to word a row that has no text.
struct Grupo {
    // A view only. The rows must live in a constant table or a static list, because the group is
    // returned by value and read after GrupoDoTipo has ended.
    std::span<const Motivo> motivos;
    bool semCodigo = false;  // placeholders without the code in front
};

// The reasons listed for a kind; none for a kind without a list.
std::optional<Grupo> GrupoDoTipo(TFxTipoOcorrencia tipo) {
    // Fee reasons are absent from this switch because the caller answers them earlier from their
    // own list. A kind added here gets the numeric lookup with no further change, while a kind
    // left out gets " - Outros Motivos" for every code.
    switch (tipo) {
        case toRetornoAlteracaoOutrosDadosRejeitada:
            return Grupo{AlteracaoOutrosDadosRejeitada()};
        case toRetornoBaixaRejeitada:
            return Grupo{kBaixaRejeitada};
        case toRetornoComandoRecusado:
            return Grupo{ComandoRecusado()};
        case toRetornoDesagendamentoDebitoAutomatico:
            return Grupo{kDesagendamentoDebitoAutomatico};
        // The short tables are the shared CNAB 400 ones.
        case toRetornoBaixadoInstAgencia:
        case toRetornoBaixadoViaArquivo:
        case toRetornoEntradaRejeitaCEPIrregular:
        case toRetornoLiquidado:
        case toRetornoLiquidadoAposBaixaOuNaoRegistro:
        case toRetornoLiquidadoEmCartorio:
            // The kind itself is passed on, so each of the six kinds above gets its own shared
            // list and not a common one.
            return Grupo{MotivosBradesco400(tipo)};
        case toRetornoOcorrenciasDoSacado:
            return Grupo{kOcorrenciasDoSacado};
        case toRetornoRegistroConfirmado:
            return Grupo{kRegistroConfirmado};
        case toRetornoRegistroRecusado:
            // The flag changes only rows with a null text. One for code 9 would read "Motivo 09"
            // instead of "09-Motivo 09".
            return Grupo{kRegistroRecusado, true};
        default:
            return std::nullopt;
    }
}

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
    // The bound of 999 leaves room for three-digit codes such as 116. What comes back for a code
    // that is not a number must not equal a listed code: if "P4" were read as 0, a confirmed
    // registration would answer "00-Ocorrencia aceita" and never get to the PIX texts.
    return CodigoNumerico(codigo, 999);
}

QString TextoMotivo(const Motivo& m, bool semCodigo) {
    if (m.texto != nullptr) {
        // The tables hold UTF-8 bytes and some texts have accents, so a Latin-1 conversion would
        // garble words such as "permanência".
        return QString::fromUtf8(m.texto);
    }
    // The placeholder shows the code with at least two digits, as the written texts do: 90 becomes
    // "90-Motivo 90".
    const QString codigo = CodigoDoisDigitos(m.codigo);
    return semCodigo ? QStringLiteral("Motivo ") + codigo
                     : codigo + QStringLiteral("-Motivo ") + codigo;
}

}  // namespace

// Turns one reason code of a return into its text. The kinds with special handling are settled
// first, then the numeric list of the kind is searched, then the PIX texts for a confirmed
// registration. Whatever is left over gets the received code, unchanged, with " - Outros Motivos".
QString TFxBancoBradesco::CodMotivoRejeicaoToDescricao(TFxTipoOcorrencia tipo,
                                                       const QString& codMotivo) {
    // Built only when no listed reason matches (the common reason is listed).
    auto outros = [&codMotivo] { return codMotivo + QStringLiteral(" - Outros Motivos"); };
    switch (tipo) {
        case toRetornoAbatimentoCancelado:
        case toRetornoAbatimentoConcedido:
        case toRetornoVencimentoAlterado:
            // These three kinds know one reason only, and its wording is not that of P8 for a
            // confirmed registration. Any other code, numeric ones included, is answered as
            // unlisted.
            return codMotivo == QLatin1String("P8")
                       ? QStringLiteral("P8-Alteração não Permitida - QR CODE Pago ou Cancelado")
                       : outros();
        case toRetornoDebitoTarifas: {
            // Parsed once, before the loop, and then compared as a number, so leading zeros do not
            // matter to the comparison.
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
    if (const std::optional<Grupo> g = GrupoDoTipo(tipo)) {
        const int n = CodigoInteiro(codMotivo);
        for (const Motivo& m : g->motivos) {
            if (m.codigo == n) {
                return TextoMotivo(m, g->semCodigo);
            }
        }
        // The PIX codes belong to this kind alone, so "P1" on a refused registration stays
        // unlisted. They are tried after the numeric rows, and the comparison is exact, capitals
        // included.
        if (tipo == toRetornoRegistroConfirmado) {
            for (const auto& par : kPixConfirmado) {
                if (codMotivo == QLatin1String(par[0])) {
                    return QString::fromUtf8(par[1]);
                }
            }
        }
        return outros();
    }
    // Reached by kinds without a list: toRetornoOutrasOcorrencias with "01" gives "01 - Outros
    // Motivos".
    return outros();
}

}  // namespace banking
