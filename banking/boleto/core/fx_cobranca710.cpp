/*
 * Lays out two kinds of remittance record, works out the interest and fine figures of a title, and
 * turns the occurrence codes of a return into reason texts. Detalhe710 hands the caller's fields
 * on together with its own for positions 401 to 710, while Mensagem710 fills 1 to 400 by itself.
 * JurosPorDiaAbnt and MultaPercentualInteiro only read the title and return a number, which the
 * caller places. Motivo9000 searches the constant tables, the one of the occurrence first and the
 * general one after it. Nothing here keeps state between calls, apart from one constant date, so
 * the functions need no order.
 */
#include "banking/boleto/core/fx_cobranca710.h"

#include <span>

#include "banking/boleto/core/fx_cedente.h"
#include "banking/boleto/core/fx_titulo.h"
#include "banking/cnab/core/campos_cnab.h"
#include "banking/cnab/core/campos_layout.h"
#include "banking/cnab/core/fx_boleto_erro.h"
#include "banking/cnab/core/tabela_codigos.h"
#include "platform/fxutil/arredondamento.h"
#include "platform/fxutil/texto.h"

namespace banking {

using platform::base::Currency;
using platform::base::TDateTime;
using platform::fxutil::SomenteNumeros;

namespace {

// The threshold below which a date counts as not given. The local static is built on the first
// call and reused; C++ guarantees a single initialisation even when several threads arrive at
// once.
TDateTime Inicio2000() {
    static const TDateTime dia = platform::base::DateToTDateTime(QDate(2000, 1, 1));
    return dia;
}

// An amount in cents, or blanks when it is zero.
QString ValorOuBrancos(Currency valor, int largura, const char* campo) {
    // The test is greater than zero, not different from zero, so a negative amount gives blanks
    // too.
    return valor > Currency() ? CampoValor(valor, largura, campo) : CampoBrancos(largura);
}

// The minimum or maximum of a divergent payment: blanks when not given, the percentage × 100
// when the amount is negative (the percentage stands for it), else the amount in cents.
QString LimitePagamento(Currency valor, double percentual, const char* campo) {
    // Zero is tested before the sign, so a percentage that comes with a zero amount is not
    // written. Whoever fills the title has to mark a percentage limit with a negative amount.
    if (valor == Currency()) {
        return CampoBrancos(13);
    }
    if (valor < Currency()) {
        // The amount is a mere marker here and its size is lost: with a percentage of 10.5, both
        // -1 and -500 write 1050.
        return layout::Escalado(percentual, 13, campo);
    }
    return CampoValor(valor, 13, campo);
}

// Code for position 680. The numbers are those the reason texts 9263 to 9265 speak of: 2 asks for
// both limits, 3 for neither and 4 for the minimum alone. The default covers
// tpNao_Aceita_Valor_Divergente, and a type added to the enum would also be written as "3" until
// it gets a case of its own.
QString CodigoTipoPagamento(TTipo_Pagamento tipo) {
    switch (tipo) {
        case tpAceita_Qualquer_Valor:
            return QStringLiteral("1");
        case tpAceita_Valores_entre_Minimo_Maximo:
            return QStringLiteral("2");
        case tpSomente_Valor_Minimo:
            return QStringLiteral("4");
        default:
            return QStringLiteral("3");
    }
}

}  // namespace

// The limit is inclusive: 1 January 2000 gives "010100", while 31 December 1999 gives semData.
// semData is returned as it came, so the caller makes it as wide as the field, six positions for a
// ddmmyy date.
QString DataDesde2000(TDateTime data, const QString& semData) {
    return data >= Inicio2000() ? FormatarDataCnab(data, QStringLiteral("ddmmyy")) : semData;
}

// Adds the beneficiary's identity and address, the payer's e-mail, the second and third discounts
// and the rules for divergent payments to the fields in classicos, which the caller has already
// prepared. The added fields leave no gap: each start is the previous start plus its width, as in
// 401 + 2 = 403 and 403 + 14 = 417, up to 709 + 2 = 711, one past the end. Changing one width
// therefore moves every field after it.
QString Detalhe710(const RegistroCnab& registro, const TFxCedente& c, const TFxTitulo& t,
                   febraban240::Campos classicos) {
    // As wide as the date fields at 642 and 661, which share it when the second or third discount
    // has no date.
    const QString brancos6 = CampoBrancos(6);
    // One zero limit is enough to make this true, so position 681 carries a letter only when both
    // the minimum and the maximum are non-zero.
    const bool semLimite = t.ValorMinPagamento == Currency() || t.ValorMaxPagamento == Currency();
    // A count of partial payments says nothing when divergent payments are refused.
    const bool semParcelas =
        t.QtdePagamentoParcial == 0 || t.TipoPagamento == tpNao_Aceita_Valor_Divergente;
    using enum TipoCampoCnab;
    // The letter at 681 follows the minimum's percentage alone, while the format of each limit
    // follows the sign of its own amount. The title must therefore give a percentage limit both a
    // negative amount and a positive percentage. A minimum of -1 at 10 percent with a maximum of
    // -1 at 50 percent gives "P", 1000 and 5000; amounts of 80.00 and 120.00 with zero percentages
    // give "V", 8000 and 12000.
    return febraban240::Montar(
        registro,
        {
            {401, 2, Fixo, c.TipoInscricao() == pFisica ? "01" : "02", "tipo de inscrição"},
            {403, 14, Inscricao, c.CNPJCPF(), "CNPJ/CPF do cedente"},
            {417, 40, Alfa, c.Nome, "nome do cedente"},
            {457, 40, Alfa, c.Logradouro + QChar(' ') + c.NumeroRes + QChar(' ') + c.Complemento,
             "endereço do cedente"},
            {497, 15, Alfa, c.Cidade, "cidade do cedente"},
            {512, 2, Alfa, c.UF, "UF do cedente"},
            {514, 8, Num, SomenteNumeros(c.CEP), "CEP do cedente"},
            {522, 120, Livre, t.Sacado.Email.trimmed(), "e-mail do sacado"},
            {642, 6, Fixo, DataDesde2000(t.DataDesconto2, brancos6), "data do desconto 2"},
            {648, 13, Fixo, ValorOuBrancos(t.ValorDesconto2, 13, "valor do desconto 2"),
             "valor do desconto 2"},
            {661, 6, Fixo, DataDesde2000(t.DataDesconto3, brancos6), "data do desconto 3"},
            {667, 13, Fixo, ValorOuBrancos(t.ValorDesconto3, 13, "valor do desconto 3"),
             "valor do desconto 3"},
            {680, 1, Fixo, CodigoTipoPagamento(t.TipoPagamento), "tipo de pagamento"},
            {681, 1, Fixo,
             semLimite                      ? " "
             : t.PercentualMinPagamento > 0 ? "P"
                                            : "V",
             "valor ou percentual"},
            {682, 13, Fixo,
             LimitePagamento(t.ValorMinPagamento, t.PercentualMinPagamento, "pagamento mínimo"),
             "pagamento mínimo"},
            {695, 13, Fixo,
             LimitePagamento(t.ValorMaxPagamento, t.PercentualMaxPagamento, "pagamento máximo"),
             "pagamento máximo"},
            {708, 1, Brancos},
            {709, 2, Fixo,
             semParcelas ? QStringLiteral("  ")
                         : CampoNumerico(t.QtdePagamentoParcial, 2,
                                         "quantidade de pagamentos parciais (posições 709 a 710)"),
             "quantidade de pagamentos parciais"},
        },
        classicos);
}

// Brings the different ways a title states its interest down to one amount of money per day.
// CodigoMoraJuros decides how ValorMoraJuros is read, as a percentage or as money, per month or
// per day. A month counts as 30 days whatever the calendar says. The three converted cases are
// rounded to cents, since the divisions seldom come out even.
double JurosPorDiaAbnt(const TFxTitulo& t) {
    // Zero or negative interest means none is charged, whatever the code says.
    if (t.ValorMoraJuros <= 0) {
        return 0;
    }
    const double documento = t.ValorDocumento().ToDouble();
    switch (t.CodigoMoraJuros) {
        case cjTaxaMensal:
            // A percentage per month: 3 on a document of 1500.00 gives 1500 / 100 * (3 / 30) =
            // 1.50 a day.
            return platform::fxutil::ArredondarAbnt(documento / 100 * (t.ValorMoraJuros / 30), 2);
        case cjValorMensal:
            // Money per month: 45.00 gives 45 / 30 = 1.50 a day, and the document's value plays no
            // part.
            return platform::fxutil::ArredondarAbnt(t.ValorMoraJuros / 30, 2);
        case cjTaxaDiaria:
            // A percentage per day: 0.1 on a document of 1500.00 gives 0.1 * 1500 / 100 = 1.50.
            return platform::fxutil::ArredondarAbnt(t.ValorMoraJuros * documento / 100, 2);
        default:
            // Other codes pass the value on unrounded, as money per day. A new code that states a
            // percentage needs a case above, or its percentage would be taken for an amount.
            return t.ValorMoraJuros;
    }
}

// PercentualMulta holds a percentage, or an amount of money when MultaValorFixo is set; both come
// out as a percentage without decimals. The fraction is rounded away, so 1.8 becomes 2, and the
// result suits only fields that take whole percentages.
double MultaPercentualInteiro(const TFxTitulo& t) {
    double percentual = t.PercentualMulta;
    if (t.MultaValorFixo) {
        const double documento = t.ValorDocumento().ToDouble();
        // Turns the fixed amount into its share of the document: 30.00 on 1500.00 gives 30 * 100 /
        // 1500 = 2. The test avoids dividing by zero when the document has no value, and the fine
        // is then 0.
        percentual = documento > 0 ? t.PercentualMulta * 100 / documento : 0;
    }
    return platform::fxutil::ArredondarAbnt(percentual, 0);
}

// Writes up to four message blocks, followed by the title's number, due date and value.
// QStringList::value returns an empty text past the end of the list, so fewer than four blocks are
// fine. A fifth block is not written; a caller with more text needs another record, with the
// remaining blocks at the front of the list and its own sequencial.
QString Mensagem710(const RegistroCnab& registro, const TFxTitulo& t, const QStringList& blocos,
                    int sequencial) {
    using enum TipoCampoCnab;
    // The fields cover positions 1 to 400 without a gap, the last being 395 + 6 - 1 = 400.
    // SeuNumero stands in for the document number only when that is empty; a number made of spaces
    // counts as given.
    return registro.Montar({
        {1, 1, Fixo, "2", "tipo de registro"},
        {2, 80, Alfa, blocos.value(0), "mensagem 1"},
        {82, 80, Alfa, blocos.value(1), "mensagem 2"},
        {162, 80, Alfa, blocos.value(2), "mensagem 3"},
        {242, 80, Alfa, blocos.value(3), "mensagem 4"},
        {322, 44, Brancos},
        {366, 10, Alfa, t.NumeroDocumento.isEmpty() ? t.SeuNumero : t.NumeroDocumento,
         "número do documento"},
        {376, 6, Data6, t.Vencimento(), "vencimento"},
        {382, 13, Valor, t.ValorDocumento(), "valor do título"},
        {395, 6, Num, sequencial, "sequencial do registro"},
    });
}

namespace {

// This and the tables below pair the number to match with the text to show. Each text repeats its
// number in four digits, so the two are changed together. A code absent from the occurrence's own
// table is still looked for in kGeral.
constexpr CodigoTexto kAlegacao[] = {
    {9238, "9238-Pagador Rejeita Boleto"},
    {9239, "9239-Pagador Aceita Boleto"},
};

// 9113, 9114 and 9253 are found in this table alone. The other codes also stand in
// kRegistroRecusado with the same wording, so a change to one of those texts has to be made in
// both places.
constexpr CodigoTexto kAlteracaoRejeitada[] = {
    {9052, "9052-Data de desconto 2 inválida"},
    {9104, "9104-Impedido pela legislação vigente"},
    {9113, "9113-Não permitimos troca de carteira no evento de Alteração de Outros Dados"},
    {9114, "9114-Não permitimos troca de tipo titulo no evento de alteração de outros dados"},
    {9230, "9230-Valor desconto 2 inválido"},
    {9250, "9250-Tipo de autorização para recebimento de valor divergente inválido"},
    {9251, "9251-Indicativo Tipo de valor ou percentual inválido"},
    {9252, "9252-Quantidade de pagamento parcial inválido"},
    {9253,
     "9253-Quantidade de pagamento parcial inválido, somente é permitido um valor maior ou igual "
     "a quantidade de pagamentos já recebido"},
    {9254, "9254-Mínimo não aceito para o título"},
    {9255, "9255-Máximo não aceito para o título"},
    {9258, "9258-Data de desconto 3 inválida"},
    {9259, "9259-Valor desconto 3 inválido"},
    {9260, "9260-Mínimo é obrigatório quando informado o tipo valor ou percentual"},
    {9261,
     "9261-Tipo de autorização de recebimento de valor divergente não permitio para tipo de título "
     "31"},
    {9262,
     "9262-Para especie de título diferente de fatura de cartão de crédito não é possível "
     "informar o tipo aceita qualquer valor com range mínimo e máximo  preenchido"},
    {9263,
     "9263-Mínimo e Máximo tem que ser informado para o tipo de autorização de valor divergente "
     "igual a 2"},
    {9264,
     "9264-Mínimo e Máximo não devem ser informados para o tipo de autorização de valor "
     "divergente igual a 3"},
    {9265,
     "9265-Mínimo deve ser informado e Máximo não pode ser informado para o tipo de autorização "
     "de valor divergente igual a 4"},
    {9266, "9266-Valor não permitido para tipo de título fatura de cartão de crédito"},
    {9267,
     "9267-Não é permitido ter juros, multa, abatimento, desconto ou protesto tipo de título "
     "fatura de cartão de crédito"},
};

// Zero is a real reason here, shown as 0000. kSustadoJudicialmente gives the same number another
// meaning, so these tables cannot be merged into one.
constexpr CodigoTexto kBaixadoViaArquivo[] = {{0, "0000-Baixa comandada cliente arquivo"}};
constexpr CodigoTexto kBaixaPorProtesto[] = {{9203, "9203-Baixa protestado"}};
// 9203 is not listed because write-off after protest is an occurrence of its own, with its own
// table above.
constexpr CodigoTexto kBaixaSimples[] = {
    {9202, "9202-Baixa decurso prazo - banco"},
    {9237, "9237-Baixa por outros motivos"},
};
// This table and the four after it hold one reason each and serve one occurrence each in
// Motivo9000. A 9206 gets its text under toRetornoCustasProtesto, but is found neither here nor in
// kGeral when it comes with toRetornoCustasEdital.
constexpr CodigoTexto kCustasEdital[] = {{9207, "9207-Custas de edital"}};
constexpr CodigoTexto kCustasProtesto[] = {{9206, "9206-Custas de protesto"}};
constexpr CodigoTexto kCustasSustacaoJudicial[] = {{9208, "9208-Custas de sustação de protesto"}};
constexpr CodigoTexto kDespesasProtesto[] = {{9205, "9205-Tarifa de protesto"}};
constexpr CodigoTexto kDespesasSustacao[] = {{9204, "9204-Tarifa de sustacao de protesto"}};
constexpr CodigoTexto kProtestoRejeitado[] = {
    {9108, "9108-Título pertence a uma espécie que não pode ser protestada"},
    {9109, "9109-Protesto não permitido para título com moeda diferente de real"},
    {9110, "9110-Cep do sacado não atendido pelos cartórios cadastrados"},
};
// Serves two occurrences: it is searched alone for a partial settlement and next to
// kLiquidadoCheque for a full one. A reason added here reaches both, while one meant for full
// settlements only belongs in the other table.
constexpr CodigoTexto kLiquidadoParcialmente[] = {
    {9105, "9105-Crédito retido"},
    {9216, "9216-Liquidação no guichê de caixa em dinheiro"},
    {9217, "9217-Liquidação em banco correspondente"},
    {9218, "9218-Liquidação por compensação eletrônica"},
    {9219, "9219-Liquidação por conta"},
    {9223, "9223-Liquidação por STR"},
};
// Settlement in cheque besides the partial payments' reasons.
constexpr CodigoTexto kLiquidadoCheque[] = {{9210, "9210-Liquidação em cheque"}};
constexpr CodigoTexto kLiquidadoEmCartorio[] = {{9201, "9201-Liquidação em cartório"}};
// Reasons for refusing the entry of a title. 9052 is also in kGeral, with a text that does not say
// which discount is meant; this table is searched first, so a refused record names the second
// discount.
constexpr CodigoTexto kRegistroRecusado[] = {
    {9000, "9000-Data vencimento menor que o prazo de aceitação do título"},
    {9001, "9001-Sacado bloqueado por atraso"},
    {9002, "9002-Registro opcional inválido"},
    {9003, "9003-Cep sem praça de cobrança"},
    {9004, "9004-Prazo insuficiente para cobrança do título"},
    {9005, "9005-Campo numérico inválido"},
    {9006, "9006-Campo texto inválido"},
    {9007, "9007-Campo tipo data inválido"},
    {9008, "9008-Caractere inválido"},
    {9009, "9009-Cpf/Cnpj do sacado e emitente devem ser diferentes"},
    {9010, "9010-Data vencimento menor que a data de emissão"},
    {9011, "9011-Data emissão maior que a data atual"},
    {9012, "9012-Uf sacado inválido"},
    {9013, "9013-Uf emitente inválido"},
    {9014, "9014-Campo obrigatório não preenchido"},
    {9015, "9015-Cpf do sacado inválido"},
    {9016, "9016-Cnpj do sacado inválido"},
    {9017,
     "9017-O nome do sacado enviado não confere com o nome do sacado cadastrado no sistema para "
     "este Cnpj/Cpf"},
    {9018, "9018-Tipo do sacado inválido"},
    {9019, "9019-O sacado está bloqueado"},
    {9020, "9020-O endereço do sacado esta com o tamanho esta maior que o permitido"},
    {9021, "9021-Digito do nosso numero inválido"},
    {9022, "9022-Não existe faixa cadastrada para o banco e a conta"},
    {9023, "9023-O nosso numero esta fora da faixa cadastrada para o cedente"},
    {9052, "9052-Data de desconto 2 inválida"},
    {9081, "9081-Prazo insuficiente para cobrança do título neste Cep"},
    {9084, "9084-Seu número do registro opcional diferente da linha do registro do título"},
    {9085, "9085-Data de vencimento do registro opcional diferente da linha do registro do título"},
    {9086,
     "9086-Valor do título no vencimento do registro opcional diferente da linha do registro do "
     "título"},
    {9087,
     "9087-Os títulos de carteira de cobrança direta só podem ser enviados para contas de "
     "cobrnaça direta. acao: confira a carteira e a conta cobrança que está sendo "
     "enviada/atribuida ao título"},
    {9089, "9089-Código cmc7 invalido"},
    {9090, "9090-Entrada - nosso número já está sendo utilizado para mesmo banco/conta"},
    {9091, "9091-Cep do sacado não pertence ao estado da federação (Uf) informado"},
    {9092, "9092-Tipo de multa inválido"},
    {9093, "9093-Registro opcional de emitente inválido"},
    {9097, "9097-O campo Nosso Número não foi informado ou não foi possivel identificar o titulo"},
    {9098, "9098-Foi encontrado mais de um título para esse nosso número"},
    {9099, "9099-Preencha o campo de \"conta de cobrança\" no cadastro de carteira por cedente"},
    {9100,
     "9100-Título possui registro opcional de emitente e a sua configuração não permite envio "
     "de títulos de terceiros"},
    {9101, "9101-Título possui emitente, porém seus dados não foram informados"},
    {9103,
     "9103-Ja existe titulo em aberto cadastrado para este cedente/seu numero/data "
     "vencimento/valor e emitente"},
    {9104, "9104-Impedido pela legislação vigente"},
    {9106, "9106-Nosso numero nao informado"},
    {9230, "9230-Valor desconto 2 inválido"},
    {9232, "9232-Sacado pertence a empresa do grupo (coligada)"},
    {9233, "9233-Por solicitação da diretoria de crédito/comercial"},
    {9234, "9234-Inexistência de relação com o cedente"},
    {9235, "9235-Outros"},
    {9236, "9236-Recusado - Outros Motivos"},
    {9240, "9240-Data multa menor que data de vencimento do título"},
    {9250, "9250-Tipo de autorização para recebimento de valor divergente inválido"},
    {9251, "9251-Indicativo Tipo de valor ou percentual inválido"},
    {9252, "9252-Quantidade de pagamento parcial inválido"},
    {9254, "9254-Mínimo não aceito para o título"},
    {9255, "9255-Máximo não aceito para o título"},
    {9258, "9258-Data de desconto 3 inválida"},
    {9259, "9259-Valor desconto 3 inválido"},
    {9260, "9260-Mínimo é obrigatório quando informado o tipo valor ou percentual"},
    {9261,
     "9261-Tipo de autorização de recebimento de valor divergente não permitio para tipo de título "
     "31"},
    {9262,
     "9262-Para especie de título diferente de fatura de cartão de crédito não é possível "
     "informar o tipo aceita qualquer valor com range mínimo e máximo  preenchido"},
    {9263,
     "9263-Mínimo e Máximo tem que ser informado para o tipo de autorização de valor divergente "
     "igual a 2"},
    {9264,
     "9264-Mínimo e Máximo não devem ser informados para o tipo de autorização de valor "
     "divergente igual a 3"},
    {9265,
     "9265-Mínimo deve ser informado e Máximo não pode ser informado para o tipo de autorização "
     "de valor divergente igual a 4"},
    {9266, "9266-Valor não permitido para tipo de título fatura de cartão de crédito"},
    {9267,
     "9267-Não é permitido ter juros, multa, abatimento, desconto ou protesto tipo de título "
     "fatura de cartão de crédito"},
    {9999, "9999-Cep do sacado inválido"},
};
constexpr CodigoTexto kTarifaExtrato[] = {
    {9213, "9213-Tarifa de manutenção de título vencido"},
    {9222, "9222-Emissão extrato mov. carteira"},
};
constexpr CodigoTexto kSustadoJudicialmente[] = {{0, "0000-Título sustado judicialmente"}};

// Reasons tried for every occurrence once its own table has given nothing, and the only ones for
// occurrences without a case in Motivo9000. 9052 is the single code here that other tables hold as
// well. A code that makes sense under one occurrence alone belongs in that occurrence's table,
// since from here it would be shown for all of them.
constexpr CodigoTexto kGeral[] = {
    {9024, "9024-Identificação do título inválida"},
    {9025, "9025-Ocorrência não permitida pois o título esta baixado"},
    {9026, "9026-Ocorrência não permitida pois o título esta liquidado"},
    {9027, "9027-Ocorrência não permitida pois o título esta em protesto"},
    {9028, "9028-Não é permitida alteração de vencimento para carteira de desconto"},
    {9029, "9029-Situação do título inválida"},
    {9030, "9030-Não foi possível conceder o abatimento"},
    {9031, "9031-Não existe abatimento a ser cancelado"},
    {9032, "9032-Não foi possível prorrogar a data de vencimento do título"},
    {9033, "9033-Evento não permitido para situação do título"},
    {9034, "9034-Evento não permitido para cheques"},
    {9035, "9035-O código do registro esta diferente de 1"},
    {9036, "9036-Agência inválida"},
    {9037, "9037-Número da Conta Corrente para depósito Inválido"},
    {9038,
     "9038-O Cnpj do cedente passado para o arquivo não confere com o Cnpj do cedente cadastrado "
     "para o arquivo"},
    {9040, "9040-Cnpj do cedente não encontrado no cadastro"},
    {9041, "9041-Tipo do emitente inválido"},
    {9042, "9042-Cnpj do emitente inválido"},
    {9045,
     "9045-Campo nosso numero deve ter um valor de, no máximo , 10 digitos quando a carteira de "
     "cobrança não é direta"},
    {9046, "9046-No campo nosso número a identificação do título esta inválida"},
    {9047, "9047-Banco e conta de cobrança direta não informados"},
    {9049, "9049-Campo aceite enviado com valor nulo ou inválido"},
    {9050, "9050-Data de emisão inválida"},
    {9051, "9051-Data de vencimento inválida"},
    {9052, "9052-Data de desconto inválida"},
    {9053, "9053-Especie de titulo invalida"},
    {9054, "9054-Especie de titulo não encontrada"},
    {9055, "9055-Valor de título inválido"},
    {9056, "9056-Prazo de cartorio invalido"},
    {9057, "9057-Valor de abatimento inválido"},
    {9058, "9058-Valor de desconto inválido"},
    {9059, "9059-Código de ocorrência inválida ou inexistente"},
    {9060, "9060-Tipo de mora inválido"},
    {9062, "9062-Valor de juros ao dia inválido"},
    {9063,
     "9063-A data de juros mora é anterior à data de vencimento. Favor verificar estes campos"},
    {9064, "9064-A data de juros mora inválida"},
    {9065, "9065-Número da sequência diferente do esperado"},
    {9066, "9066-Número de sequencia inválido"},
    {9067, "9067-Registro inválido"},
    {9068, "9068-Cpf do emitente inválido"},
    {9070, "9070-Nome do emitente inválido"},
    {9071, "9071-Endereço do emitente inválido"},
    {9072, "9072-Cidade do emitente inválida"},
    {9073, "9073-Cep do emitente inválido"},
    {9074, "9074-Este contrato não está cadastrado para o cedente"},
    {9075, "9075-Não é permitida a entrada de títulos vencidos"},
    {9078, "9078-Não existe endereço, uf e cidade para o título"},
    {9079, "9079-Nosso número inválido"},
    {9083, "9083-O cedente não pode enviar esse tipo de título com esta carteira"},
    {9107,
     "9107-Tamanho máximo do nosso número para cobrança direta é 10 posições + digito(layout "
     "padrao matera/bradesco)"},
    {9224, "9224-Carteira do Tipo G não pode inserir titulos"},
};

}  // namespace

// Finds the reason for a code in the light of its occurrence, so that specific wording wins over
// general wording. For 9052, toRetornoRegistroRecusado gives "9052-Data de desconto 2 inválida",
// while toRetornoLiquidado finds nothing in its own tables and gives "9052-Data de desconto
// inválida". A new occurrence needs both a table and a case here; without the case its table would
// not be searched.
QString Motivo9000(TFxTipoOcorrencia tipo, int codigo) {
    // Stays empty for an occurrence without a case, which leads straight to kGeral.
    QString texto;
    switch (tipo) {
        case toRetornoAlegacaoDoSacado:
            // The braces make a list of tables, because TextoDoCodigo can search several in one
            // call, as the case for toRetornoLiquidado does.
            texto = TextoDoCodigo({kAlegacao}, codigo);
            break;
        case toRetornoAlteracaoDadosRejeitados:
            texto = TextoDoCodigo({kAlteracaoRejeitada}, codigo);
            break;
        case toRetornoBaixadoViaArquivo:
            texto = TextoDoCodigo({kBaixadoViaArquivo}, codigo);
            break;
        case toRetornoBaixaPorProtesto:
            texto = TextoDoCodigo({kBaixaPorProtesto}, codigo);
            break;
        case toRetornoBaixaSimples:
            texto = TextoDoCodigo({kBaixaSimples}, codigo);
            break;
        case toRetornoCustasEdital:
            texto = TextoDoCodigo({kCustasEdital}, codigo);
            break;
        case toRetornoCustasProtesto:
            texto = TextoDoCodigo({kCustasProtesto}, codigo);
            break;
        case toRetornoCustasSustacaoJudicial:
            texto = TextoDoCodigo({kCustasSustacaoJudicial}, codigo);
            break;
        case toRetornoDespesasProtesto:
            texto = TextoDoCodigo({kDespesasProtesto}, codigo);
            break;
        case toRetornoDespesasSustacaoProtesto:
            texto = TextoDoCodigo({kDespesasSustacao}, codigo);
            break;
        case toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente:
            texto = TextoDoCodigo({kProtestoRejeitado}, codigo);
            break;
        case toRetornoLiquidado:
            // 9210 comes from the first table and codes such as 9105 or 9216 from the second. No
            // code is in both, so swapping them would not change the text.
            texto = TextoDoCodigo({kLiquidadoCheque, kLiquidadoParcialmente}, codigo);
            break;
        case toRetornoLiquidadoEmCartorio:
            texto = TextoDoCodigo({kLiquidadoEmCartorio}, codigo);
            break;
        case toRetornoLiquidadoParcialmente:
            texto = TextoDoCodigo({kLiquidadoParcialmente}, codigo);
            break;
        case toRetornoRegistroRecusado:
            texto = TextoDoCodigo({kRegistroRecusado}, codigo);
            break;
        case toRetornoTarifaExtratoPosicao:
            texto = TextoDoCodigo({kTarifaExtrato}, codigo);
            break;
        case toRetornoTituloSustadoJudicialmente:
            // Code 0 gives the text for a title stayed by the court here and the write-off text
            // under toRetornoBaixadoViaArquivo. Under other occurrences no searched table holds
            // it.
            texto = TextoDoCodigo({kSustadoJudicialmente}, codigo);
            break;
        default:
            break;
    }
    // An empty text is the sign that the occurrence's table lacks the code, so an entry with an
    // empty text would be passed over in favour of kGeral. When kGeral lacks the code too, the
    // caller gets what TextoDoCodigo returns for an unknown code.
    return texto.isEmpty() ? TextoDoCodigo({kGeral}, codigo) : texto;
}

}  // namespace banking
